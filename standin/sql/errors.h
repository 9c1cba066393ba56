// SQLite's failures as the product's sqlcodes, each with the tokens of its message.
#pragma once

#include "platform/sqlca.h"
#include "standin/machine/status.h"

struct sqlite3;

namespace vyr::standin {

// The failure that the connection reports last.
Status sqliteStatus(sqlite3* db);

// The sqlca of an SQL statement's outcome.
void fillSqlca(sqlca& ca, const Status& status);

// The SQLSTATE that goes with an sqlcode.
const char* sqlStateOf(int code);

// A stored name ("SCHEMA.NAME") as a message shows it.
std::string shownName(std::string_view name);

}  // namespace vyr::standin
