#include "platform/libvyr/tablespaces.h"

#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/field.h"
#include "standin/libvyr/reporting.h"
#include "standin/sql/errors.h"
#include "standin/sql/session.h"
#include "standin/sql/system_catalog.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

struct ContainerQuery {
  bool open = false;
  std::vector<SQLB_TBSCONTQRY_DATA> containers;
  size_t next = 0;
};

ContainerQuery query;

Status readContainers(sqlite3* db, uint32_t tablespace) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, kContainerQuery, -1, &statement, nullptr) != SQLITE_OK) {
    return sqliteStatus(db);
  }
  sqlite3_bind_int64(statement, 1, tablespace);
  query.containers.clear();
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    SQLB_TBSCONTQRY_DATA& c = query.containers.emplace_back();
    c.id = static_cast<uint32_t>(sqlite3_column_int64(statement, 0));
    c.nTbs = 1;
    c.tbsID = tablespace;
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    copyField(c.name, textOf(name));
    c.nameLen = static_cast<uint32_t>(strnlen(c.name, sizeof c.name));
    c.contType = sqlite3_column_int(statement, 2);
    c.totalPages = c.useablePages = sqlite3_column_int(statement, 3);
    c.ok = 1;
  }
  const Status status = rc == SQLITE_DONE ? Status() : sqliteStatus(db);
  sqlite3_finalize(statement);
  return status;
}

Status openQuery(uint32_t tablespace, uint32_t* count) {
  if (!count) return badArgument("count");
  const Connection* connection = Session::get().connection();
  if (!connection) return {SqlCode::NoConnection};
  if (query.open) return {SqlCode::CursorOpen, {"container query"}};
  if (!tablespaceExists(connection->db(), tablespace)) {
    return {SqlCode::UndefinedName, {std::to_string(tablespace)}};
  }
  if (Status status = readContainers(connection->db(), tablespace); !status.ok()) return status;
  query.open = true;
  query.next = 0;
  *count = static_cast<uint32_t>(query.containers.size());
  return {};
}

Status fetch(uint32_t room, SQLB_TBSCONTQRY_DATA* containers, uint32_t* fetched) {
  if (!containers || !fetched) return badArgument("containers");
  if (!query.open) return {SqlCode::CursorNotOpen, {"container query"}};
  *fetched = 0;
  while (*fetched < room && query.next < query.containers.size()) {
    containers[(*fetched)++] = query.containers[query.next++];
  }
  return *fetched > 0 || room == 0 ? Status() : Status(SqlCode::NoRow);
}

}  // namespace

int sqlbotcq(sqlca* ca, uint32_t tablespaceId, uint32_t* count) {
  return reportAndLog(ca, openQuery(tablespaceId, count));
}

int sqlbftcq(sqlca* ca, uint32_t room, SQLB_TBSCONTQRY_DATA* containers, uint32_t* fetched) {
  const Status status = fetch(room, containers, fetched);
  return status.code() == SqlCode::NoRow ? report(ca, status) : reportAndLog(ca, status);
}

int sqlbctcq(sqlca* ca) {
  if (!query.open) return reportAndLog(ca, {SqlCode::CursorNotOpen, {"container query"}});
  query = {};
  return report(ca, {});
}
