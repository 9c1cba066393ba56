// cfgisfa: the entry through which a front end reads and changes the configuration of a server
// on another machine. Every request but the profile of one system attaches to the server with the
// request's node, user and password, and calls the server's procedures.
#pragma once

#include <cstdint>

#include "cfgapi/core/export.h"
#include "cfgapi/core/remote_records.h"
#include "platform/sqlca.h"

// The request codes of cfgisfa.
namespace RemoteRequest {
enum Code : long {
  Close = -1,
  Open = 0,
  ServerValues = 19,
  GenerateProfile = 24,
  UpdateComm = 52,
  VerifyAndUpdate = 65,
  Update = 66,
  GetSyncPoint = 80,
  SetSyncPoint = 81,
  TestConnections = 84,
  Import = 85,
};
}  // namespace RemoteRequest

// The protocols of a server, as bits. None is a protocol of its own for an update.
namespace ServerProtocol {
enum Bits : uint32_t { Netbios = 1, Tcpip = 2, Appc = 4, Ipxspx = 8, None = 16 };
}  // namespace ServerProtocol

// One handle of cfgisfa. It shares nothing with a handle of cfgicfa.
struct cfgsIntCB {
  char* messageBuffer;       // 1024 bytes.
  char* messageExpln;        // 8192 bytes.
  uint32_t serverProtocols;  // As the last code 19 found them.
  int32_t appcDefaultValue1;
  int32_t appcDefaultValue2;
  char appcDefaultLinkAddress[16];
  int32_t platform;  // Of the attached server, by its product; 0 when none matched.
};

// Code 19: the server's protocols with their current values and their defaults.
struct cfgsServerValues {
  uint32_t protocols;   // Out.
  int32_t serverValue;  // Out.
  int32_t platform;     // Out.
  cfgsAttach attach;
  cfgsAPPC appc;
  cfgsTCPIP tcpip;
  cfgsNETBIOS netbios;
  cfgsIPXSPX ipxspx;
  char serverText16[16];
  char serverText9[9];
  cfgsAPPC defaultAppc;
  cfgsTCPIP defaultTcpip;
  cfgsNETBIOS defaultNetbios;
  cfgsIPXSPX defaultIpxspx;
};

// Code 24: has the discovery service write the named system's profile.
struct cfgsGenProfile {
  char systemName[9];
  char profileText[256];  // The directory and the file's name, separated by one blank.
};

// Code 52: the protocols that the server instance listens on from now on.
struct cfgsUpdVYRCOMMData {
  uint32_t protocols;
  cfgsAttach attach;
};

// Codes 65 and 66: the new values of one protocol of the server instance.
struct cfgsUpdServerValues {
  uint32_t protocol;  // One ServerProtocol.
  char nodeName[9];
  char instanceName[9];
  cfgsAPPC appc;
  cfgsTCPIP tcpip;
  cfgsNETBIOS netbios;
  cfgsIPXSPX ipxspx;
  char userId[31];
  char password[129];
};

// Code 85: a profile of this machine, imported into the server instance.
struct cfgsRemImpParms {
  cfgsAttach attach;
  char profilePath[255];
};

// The operations behind the codes. Each runs on the attach that cfgisfa made.
CFGAPI_EXPORT int cfgsGetServerValues(cfgsIntCB* cb, cfgsServerValues* request, sqlca* ca);
CFGAPI_EXPORT int cfgsGenerateProfile(cfgsIntCB* cb, cfgsGenProfile* request, sqlca* ca);
CFGAPI_EXPORT int cfgsUpdateVYRCOMM(cfgsIntCB* cb, cfgsUpdVYRCOMMData* request, sqlca* ca);
// Verifies the values where the server has the protocol, and applies them when they are usable.
// A verification outcome that is not 0 comes back as the result.
CFGAPI_EXPORT int cfgsUpdServerVerify(cfgsIntCB* cb, cfgsUpdServerValues* request, sqlca* ca);
CFGAPI_EXPORT int cfgsUpdServerApply(cfgsIntCB* cb, cfgsUpdServerValues* request, sqlca* ca);
// Servers before version 7 have procedures of their own for the sync point values. The update
// has the name of its record, which is therefore named as a struct wherever it follows.
CFGAPI_EXPORT int cfgsGetSPMParms(cfgsIntCB* cb, struct cfgsUpdSPMParms* request, int version,
                                  sqlca* ca);
CFGAPI_EXPORT int cfgsUpdSPMParms(cfgsIntCB* cb, struct cfgsUpdSPMParms* request, int version,
                                  sqlca* ca);
// Each cell of the chain receives its result and the addresses of its own message and
// explanation buffers, which stay with the cell.
CFGAPI_EXPORT int cfgsTestConnect(cfgsIntCB* cb, cfgsTestDBConnect* request, int version,
                                  sqlca* ca);
CFGAPI_EXPORT int cfgsRemoteImport(cfgsIntCB* cb, cfgsRemImpParms* request, sqlca* ca);
