// The server configuration agent: one request from its command line, answered on the named
// queues that its starter created.
//
//   cfgserv CODE N REPLYQUEUE [arguments of the request]
//
// Before the reply queue is open the agent can only exit: 33 when VYRADMINSERVER is not found or
// empty, 22 when that instance cannot be made current, 45 when the reply queue cannot be opened.
// From then on it sends exactly one final reply, which carries the request's sqlca, and exits
// with the result code.
#pragma once

#include <cstdint>

#include "cfgapi/core/remote_records.h"
#include "platform/sqlca.h"

// The request codes, the first argument.
enum cfgsRequestCode : int {
  CFGS_REQ_GET_DBM_PARMS = 1,        // Every instance, or all but one.
  CFGS_REQ_GET_INST_DBM_PARMS = 19,  // One instance, or every one.
  CFGS_REQ_CONFIG = 20,
  CFGS_REQ_GET_SPM = 82,
  CFGS_REQ_UPD_SPM = 83,
  CFGS_REQ_TEST_CONNECT = 84,
  CFGS_REQ_REM_IMP = 85,
};

// The exit statuses of a run that could send no reply.
namespace AgentExit {
enum Status : int { Usage = 2, NoInstance = 22, NoAdminServer = 33, NoReplyQueue = 45 };
}  // namespace AgentExit

// The starter waits this long for the agent's final reply, and ends the agent after that.
inline constexpr int kStarterWaitSeconds = 60;
// The longest wait for what the starter is to put on the data queue: short of the starter's own
// wait, so that the final reply that tells of the missing message still reaches it.
inline constexpr int kRequestWaitMilliseconds = (kStarterWaitSeconds - 10) * 1000;

// Which instances the parameter queries report.
namespace Scope {
enum Value : int { Every = 1, Only = 2, AllBut = 3 };
}  // namespace Scope

// The protocols of the parameter queries, as bits, and of a configuration, as one of them.
namespace AgentProtocol {
enum Bits : uint32_t {
  Netbios = 0x1,
  Tcpip = 0x2,
  Appc = 0x4,
  Ipxspx = 0x8,
  None = 0x10,
  TcpipWithoutPort = 0x40,
};
}  // namespace AgentProtocol

// The values of a configuration, by protocol.
struct cfgsDBMParms {
  char svcename[15];
  char nname[9];
  uint16_t adapter;
  char tpname[65];
  char fileServer[49];
  char objectName[49];
  char socket[5];
  char binderyUser[49];
  char binderyPassword[129];
};

// The whole run: reads the command line, answers, and returns the exit status.
int cfgsMain(int argc, char** argv);

// The handlers. Each works in the target instance and makes the administration-server instance
// current again before it returns, and reports its own failures into `ca`.
int cfgGetDBMParms(int scope, uint32_t protocols, const char* dataQueue, const char* instance,
                   sqlca* ca);
int cfgsConfig(const char* instance, uint32_t protocol, cfgsDBMParms* values, sqlca* ca);
int cfgGetSPMValues(const char* dataQueue, const char* instance, sqlca* ca);
int cfgUpdSPMValues(const char* instance, cfgsSPMParms* values, sqlca* ca);
int cfgTestDBConnect(const char* dataQueue, const char* instance, sqlca* ca);
int cfgRemImp(const char* instance, const char* profile, sqlca* ca);
