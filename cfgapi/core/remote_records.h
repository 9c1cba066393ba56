// The records that the remote-server requests exchange with the server procedures and the server
// agent, as far as the text codec and the queue transfer take part.
#pragma once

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

inline constexpr size_t kNetbiosRecordSize = 12;
inline constexpr size_t kTcpipRecordSize = 276;
inline constexpr size_t kSyncPointRecordSize = 276;
inline constexpr size_t kAppcRecordSize = 160;
inline constexpr size_t kIpxspxRecordSize = 330;
