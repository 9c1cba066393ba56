// The system catalog that every database has, beside its packages: table spaces, the partitions
// of its node groups, and the containers of its table spaces.
#pragma once

#include <cstdint>
#include <string>

#include "standin/machine/status.h"

struct sqlite3;

namespace vyr::standin {

// The containers of the table space bound to parameter 1: id, name, type and total pages.
inline constexpr char kContainerQuery[] =
    "SELECT CONTAINERID, CONTAINER, TYPE, TOTALPAGES FROM \"SYSQOR.SYSCONTAINERS\""
    " WHERE TBSPACEID = ?1 ORDER BY CONTAINERID";

// Makes the catalog of a new database, whose file is `file`.
Status createSystemCatalog(sqlite3* db, const std::string& file);

bool tablespaceExists(sqlite3* db, uint32_t tablespace);

}  // namespace vyr::standin
