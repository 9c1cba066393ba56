// The system catalog that every database has, beside its packages: table spaces, the partitions
// of its node groups, and the containers of its table spaces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standin/machine/status.h"

struct sqlite3;

namespace vyr::standin {

// The containers of the table space bound to parameter 1: id, name, type and total pages.
inline constexpr char kContainerQuery[] =
    "SELECT CONTAINERID, CONTAINER, TYPE, TOTALPAGES FROM \"SYSQOR.SYSCONTAINERS\""
    " WHERE TBSPACEID = ?1 ORDER BY CONTAINERID";

// The expression of a generated column: schema, table and column bound to parameters 1 to 3.
inline constexpr char kGeneratedColumnQuery[] =
    "SELECT TEXT FROM \"SYSQOR.SYSGENCOLUMNS\" WHERE TABSCHEMA = ?1 AND TABNAME = ?2"
    " AND COLNAME = ?3";

// Makes the catalog of a new database, whose file is `file`. At the old level it has every
// defect that an earlier fix level left in it.
Status createSystemCatalog(sqlite3* db, const std::string& file, bool oldLevel = false);

bool tablespaceExists(sqlite3* db, uint32_t tablespace);
bool tableExists(sqlite3* db, const std::string& schema, const std::string& name);

// The default value that a column of the table declares, as SQL.
std::optional<std::string> declaredDefault(sqlite3* db, const std::string& schema,
                                           const std::string& name, const std::string& column);

// A generated column of the table that was added and is yet to be computed.
Status recordGenerated(sqlite3* db, const std::string& schema, const std::string& name,
                       const std::string& column, const std::string& expression);

// Name and expression of each generated column, in the order of the columns.
std::vector<std::pair<std::string, std::string>> generatedColumns(sqlite3* db,
                                                                  const std::string& schema,
                                                                  const std::string& name);

bool checkPending(sqlite3* db, const std::string& schema, const std::string& name);
Status setCheckPending(sqlite3* db, const std::string& schema, const std::string& name,
                       bool pending);

}  // namespace vyr::standin
