#include "standin/sql/system_catalog.h"

#include <sqlite3.h>

#include <filesystem>

#include "common/text.h"
#include "standin/sql/errors.h"
#include "standin/sql/tokenizer.h"

namespace vyr::standin {
namespace {

constexpr char kTables[] = R"(
  CREATE TABLE "SYSCAT.TABLESPACES" (TBSPACE TEXT UNIQUE, TBSPACEID INTEGER PRIMARY KEY,
                                     NGNAME TEXT);
  CREATE TABLE "SYSCAT.NODEGROUPDEF" (NGNAME TEXT, NODENUM INTEGER, IN_USE TEXT,
                                      PRIMARY KEY (NGNAME, NODENUM));
  CREATE TABLE "SYSQOR.SYSCONTAINERS" (TBSPACEID INTEGER, CONTAINERID INTEGER, CONTAINER TEXT,
                                       TYPE INTEGER, TOTALPAGES INTEGER,
                                       PRIMARY KEY (TBSPACEID, CONTAINERID));
  CREATE TABLE "SYSQOR.SYSNODE" (NODENUM INTEGER);
  INSERT INTO "SYSQOR.SYSNODE" VALUES (0);
  INSERT INTO "SYSCAT.TABLESPACES" VALUES ('SYSCATSPACE', 0, 'QORCATGROUP'),
                                          ('TEMPSPACE1', 1, 'QORTEMPGROUP'),
                                          ('USERSPACE1', 2, 'QORDEFAULTGROUP');
  INSERT INTO "SYSCAT.NODEGROUPDEF" VALUES ('QORCATGROUP', 0, 'Y'), ('QORDEFAULTGROUP', 0, 'Y');
)";

// One directory container for each table space, beside the database's file.
std::string containers(const std::string& file) {
  const std::string directory =
      std::filesystem::path(file).parent_path() / std::filesystem::path(file).stem();
  std::string sql;
  for (int tablespace = 0; tablespace < 3; ++tablespace) {
    sql +=
        formatText("INSERT INTO \"SYSQOR.SYSCONTAINERS\" VALUES (%d, 0, %s, 0, 0);", tablespace,
                   quoteString(formatText("%s/SQLT%04d.0", directory.c_str(), tablespace)).c_str());
  }
  return sql;
}

}  // namespace

Status createSystemCatalog(sqlite3* db, const std::string& file) {
  const std::string sql = kTables + containers(file);
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? Status()
                                                                               : sqliteStatus(db);
}

bool tablespaceExists(sqlite3* db, uint32_t tablespace) {
  sqlite3_stmt* statement = nullptr;
  constexpr char kQuery[] = "SELECT 1 FROM \"SYSCAT.TABLESPACES\" WHERE TBSPACEID = ?1";
  if (sqlite3_prepare_v2(db, kQuery, -1, &statement, nullptr) != SQLITE_OK) return false;
  sqlite3_bind_int64(statement, 1, tablespace);
  const bool found = sqlite3_step(statement) == SQLITE_ROW;
  sqlite3_finalize(statement);
  return found;
}

}  // namespace vyr::standin
