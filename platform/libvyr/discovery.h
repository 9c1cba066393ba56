// The discovery service: which database servers answer, and the server profile of each.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"

// Where a server is reached, by protocol.
struct sqle_disc_address {
  uint8_t protocol;  // 1 NetBIOS, 3 TCP/IP, 5 IPX/SPX, 6 local.
  uint8_t reserved;
  union {
    struct {
      char nname[10];
      uint16_t adapter;
    } netbios;
    char hostName[256];
    struct {
      char fileServer[49];
      char objectName[49];
    } ipxspx;
    char instanceName[256];
  };
};
static_assert(sizeof(sqle_disc_address) == 258);

// One system asked for, and its answer.
struct sqle_disc_entry {
  int32_t type;  // 1 by name, 0 by address.
  char name[12];
  sqle_disc_address* address;
  sqle_disc_entry* next;
  char profile[256];  // The directory and the file name of the answer's profile, with a blank.
  sqlca result;
};

struct sqle_disc_block {
  int32_t reserved;
  sqle_disc_entry* first;
};

enum class DiscoverRequest : int { Directed = 1, Searched = 2, WriteProfile = 3 };
inline constexpr int32_t kDiscoverByName = 1;
inline constexpr int32_t kDiscoverByAddress = 0;

VYR_API_BEGIN

// Directed: answers each entry of the chain, writing the answering system's server profile.
// Searched: hands back in `first` a chain of the systems that answer, one cell and one address
// from the memory service each. WriteProfile: writes the profile of the system that the one
// entry names, as its profile text says. 0, or the failure in the sqlca.
int sqlediscover(DiscoverRequest request, sqle_disc_block* block, sqlca* ca);

VYR_API_END
