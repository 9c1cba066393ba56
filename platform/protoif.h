// libprotoif and its twin for the installers, libinstprotoif: the communication protocols.
//
// A cycle is Init, any of the other calls, then Term, all on the same record and control block.
// Both start out cleared. Texts end with a NUL. Every call returns 0 or a set of the result bits
// of the record's protocol.
#pragma once

#include <cstdint>

#include "platform/api.h"

enum class ProtocolSelector : uint8_t { Netbios = 1, Tcpip = 3, Appc = 4, Ipxspx = 5 };

namespace ProtocolResult {
enum Value : int {
  NothingToChange = 0x1,  // caProIfChange only.
  Unavailable = 0x2000,   // The stack is not there.
  BadCall = 0x4000,       // An unknown protocol, no Init, or a call that the protocol lacks.
  NotStored = 0x8000,     // The protocol's files cannot be read or written.
};
}  // namespace ProtocolResult

namespace TcpipResult {
enum Value : int {
  // Query
  HostUnknown = 0x1,
  ServiceUnknown = 0x2,
  NoNameServer = 0x4,
  // Verify, Add and Delete
  EntryExists = 0x1,
  NameInUse = 0x2,
  PortInUse = 0x4,
  BadEntry = 0x8,
};
}  // namespace TcpipResult

namespace NetbiosResult {
enum Value : int { NoAdapter = 0x1, NameInUse = 0x2, BadName = 0x4, NotInstalled = 0x10 };
}  // namespace NetbiosResult

namespace IpxspxResult {
enum Value : int {
  BadFileServer = 0x2,
  UnknownFileServer = 0x4,
  AlreadyRegistered = 0x20,
  BadObjectName = 0x40,
  BadSocket = 0x80,
  SocketInUse = 0x800,
  LoginRefused = 0x1000,
};
}  // namespace IpxspxResult

namespace AppcResult {
enum Value : int {
  UnknownDestination = 0x4,  // Query
  TpNameInUse = 0x1,         // Verify
  BadTpName = 0x2,
};
}  // namespace AppcResult

// Values that one local instance uses already, and that a generated value must avoid.
struct caProIf_dbm_cfg_t {
  char nname[9];
  char fileServer[49];
  char objectName[49];
  char socket[5];
  char tpName[88];
  caProIf_dbm_cfg_t* next;
};

// One symbolic destination. The chain belongs to the library, until Term.
struct caProIf_name_list_t {
  char name[12];
  caProIf_name_list_t* next;
};

struct caProIf_tcpip_t {
  char hostName[256];  // Empty: this machine.
  char ipAddress[16];
  char serviceName[16];
  int32_t port;
};

struct caProIf_netbios_t {
  uint16_t adapter;
  char reserved[13];
  char nname[9];
};

struct caProIf_ipxspx_t {
  char fileServer[49];
  char objectName[49];
  char socket[5];
  char network[9];
  char node[13];
  char userId[49];
  char password[129];
};

struct caProIf_appc_t {
  int32_t reserved;
  caProIf_name_list_t* nameList;
  char symDestName[9];
  uint8_t linkType;  // 1 by link address, 2 by TCP/IP server name.
  char tcpipServerName[256];
  char linkAddress[13];
  char partnerExtra1[4];
  char partnerExtra2[6];
  char partnerCpNetId[9];
  char partnerCpName[9];
  char partnerLuNetId[9];
  char partnerLuName[9];
  char tpName[65];
  int32_t tpNameHex;
  int32_t stackType;
  int32_t stackLevel;
  char localLinkAddress[13];
  char localXidBlock[4];
  char localXidNumber[6];
  char localCpNetId[9];
  char localCpName[9];
  char localLuNetId[9];
  char localLuName[9];
  char localTpName[65];
  int32_t localTpValue;
  int32_t defaultLu;
  int32_t localFlag;
  char sessionMode[9];
  char sessionLimit[6];
  char maxRuSize[6];
  int32_t quietMode;
};

struct caProIf_data_t {
  ProtocolSelector protocol;
  caProIf_dbm_cfg_t* nameList;
  char instanceName[9];
  uint8_t selector;  // 1: the values are those of a server.
  char libraryPath[1122];
  union {
    caProIf_appc_t appc;  // The largest: clearing or copying it covers the others.
    caProIf_tcpip_t tcpip;
    caProIf_netbios_t netbios;
    caProIf_ipxspx_t ipxspx;
  };
};

struct caProIf_ctl_t {
  char opaque[36];
};

VYR_API_BEGIN

int caProIfInit(caProIf_data_t* data, caProIf_ctl_t* control);
int caProIfQuery(caProIf_data_t* data, caProIf_ctl_t* control);
int caProIfGen(caProIf_data_t* data, caProIf_ctl_t* control);
int caProIfVerify(caProIf_data_t* data, caProIf_ctl_t* control);
int caProIfAdd(caProIf_data_t* data, caProIf_ctl_t* control);
int caProIfChange(caProIf_data_t* data, caProIf_data_t* newData, caProIf_ctl_t* control);
int caProIfDelete(caProIf_data_t* data, caProIf_ctl_t* control);
int caProIfTerm(caProIf_data_t* data, caProIf_ctl_t* control);

VYR_API_END
