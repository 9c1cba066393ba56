// The records that the remote-server requests exchange with the server procedures and the server
// agent, as far as the text codec and the queue transfer take part.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cfgapi/core/requests.h"

// The remote requests on the sync point manager values.
inline constexpr unsigned long kGetSyncPointRequest = 80;
inline constexpr unsigned long kSetSyncPointRequest = 81;

struct cfgsSPMParms {
  char tpMonName[20];
  char tmDatabase[9];
  char spmName[9];
  char spmLogPath[230];
  int32_t spmLogFileSize;
  int32_t spmMaxResync;
};
static_assert(sizeof(cfgsSPMParms) == 276);

// The server and the login that a remote request attaches with.
struct cfgsAttach {
  char nodeName[9];
  char instanceName[9];
  char userId[31];
  char password[129];
};

struct cfgsUpdSPMParms {
  cfgsAttach attach;
  uint32_t version6;
  char spmText[4100];
  cfgsSPMParms values;
};

struct cfgsTestDBConnect {
  cfgsAttach attach;
  cfgDBConnectCell* firstCell;
};

// The record types of the server agent's queues, and the length of each record.
namespace QueueRecord {
enum Type : uint32_t { Netbios = 1, Tcpip = 2, SyncPoint = 3, Appc = 4, Text = 5, Ipxspx = 8 };
}  // namespace QueueRecord
using CFG_QUE_TYPE = QueueRecord::Type;  // The type word of a header message.

inline constexpr size_t kNetbiosRecordSize = 12;
inline constexpr size_t kTcpipRecordSize = 276;
inline constexpr size_t kSyncPointRecordSize = 276;
inline constexpr size_t kAppcRecordSize = 160;
inline constexpr size_t kIpxspxRecordSize = 330;

// The protocol value records. The same bytes travel on the server agent's queues and as the
// variables of the server procedures.
struct cfgsNETBIOS {
  char workstationName[10];
  uint16_t adapter;
};
static_assert(sizeof(cfgsNETBIOS) == kNetbiosRecordSize);

struct cfgsTCPIP {
  char hostName[256];
  char serviceName[16];
  int32_t port;
};
static_assert(sizeof(cfgsTCPIP) == kTcpipRecordSize);

struct cfgsAPPC {
  char tpName[65];
  char reserved[3];
  char appcWord[4];
  int32_t appcValue1;
  int32_t appcValue2;
  char linkAddress[13];
  char localXidBlock[9];
  char localXidNumber[9];
  char localCpNetId[9];
  char localCpName[9];
  char localLuNetId[9];
  char localLuName[9];
  char reserved2;
  char defaultLu[4];
  int32_t appcSpare;  // 1 when the server's query filled the values.
  char quietMode[4];
};
static_assert(sizeof(cfgsAPPC) == kAppcRecordSize);
static_assert(offsetof(cfgsAPPC, localXidBlock) == 93 && offsetof(cfgsAPPC, defaultLu) == 148);

struct cfgsIPXSPX {
  char fileServer[49];
  char objectName[49];
  char socket[5];
  char internetworkAddress[49];
  char binderyUser[49];
  char binderyPassword[129];
};
static_assert(sizeof(cfgsIPXSPX) == kIpxspxRecordSize);
