// The containers of a table space of the connected database.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"

namespace ContainerType {
enum Value : int32_t {
  Path = 0,
  Device = 1,
  File = 2,
  StripedDevice = 5,
  StripedFile = 6,
};
}  // namespace ContainerType

struct SQLB_TBSCONTQRY_DATA {
  uint32_t id;
  uint32_t nTbs;  // Table spaces that share it.
  uint32_t tbsID;
  uint32_t nameLen;
  char name[256];  // NUL-terminated.
  uint32_t underDBDir;
  int32_t contType;
  int32_t totalPages;
  int32_t useablePages;
  uint32_t ok;
};
static_assert(sizeof(SQLB_TBSCONTQRY_DATA) == 292);
static_assert(offsetof(SQLB_TBSCONTQRY_DATA, name) == 16);
static_assert(offsetof(SQLB_TBSCONTQRY_DATA, contType) == 276);
static_assert(offsetof(SQLB_TBSCONTQRY_DATA, totalPages) == 280);

VYR_API_BEGIN

// Opens the query of one table space; `count` receives the number of its containers. One query
// is open at a time.
int sqlbotcq(sqlca* ca, uint32_t tablespaceId, uint32_t* count);

// Fills up to `room` records; `fetched` receives how many. SqlCode::NoRow after the last.
int sqlbftcq(sqlca* ca, uint32_t room, SQLB_TBSCONTQRY_DATA* containers, uint32_t* fetched);

int sqlbctcq(sqlca* ca);

VYR_API_END
