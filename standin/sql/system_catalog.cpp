/*
 * Creates the catalog tables in a SQLite database and answers questions about table spaces,
 * tables, defaults, generated columns and pending checks. createSystemCatalog has to run first and
 * once for a database, as its plain CREATE TABLE statements fail on tables that exist. The later
 * functions read or change those tables, or ask SQLite's own schema, mostly through a small class
 * that prepares, binds and finalizes one statement.
 */
#include "standin/sql/system_catalog.h"

#include <sqlite3.h>

#include <filesystem>

#include "common/text.h"
#include "standin/sql/errors.h"
#include "standin/sql/routine_catalog.h"
#include "standin/sql/tokenizer.h"
#include "standin/sql/translation.h"

namespace vyr::standin {
namespace {

// Each dotted name is quoted as one identifier; unquoted, SQLite would look for an attached
// database called SYSCAT. The table space numbers 0 to 2 must agree with the loop in containers.
constexpr char kTables[] = R"(
  CREATE TABLE "SYSCAT.TABLESPACES" (TBSPACE TEXT UNIQUE, TBSPACEID INTEGER PRIMARY KEY,
                                     NGNAME TEXT);
  CREATE TABLE "SYSCAT.NODEGROUPDEF" (NGNAME TEXT, NODENUM INTEGER, IN_USE TEXT,
                                      PRIMARY KEY (NGNAME, NODENUM));
  CREATE TABLE "SYSQOR.SYSCONTAINERS" (TBSPACEID INTEGER, CONTAINERID INTEGER, CONTAINER TEXT,
                                       TYPE INTEGER, TOTALPAGES INTEGER,
                                       PRIMARY KEY (TBSPACEID, CONTAINERID));
  CREATE TABLE "SYSQOR.SYSNODE" (NODENUM INTEGER);
  CREATE TABLE "SYSQOR.SYSGENCOLUMNS" (TABSCHEMA TEXT, TABNAME TEXT, COLNAME TEXT, COLNO INTEGER,
                                       TEXT TEXT, PRIMARY KEY (TABSCHEMA, TABNAME, COLNAME));
  CREATE TABLE "SYSQOR.SYSCHECKPENDING" (TABSCHEMA TEXT, TABNAME TEXT,
                                         PRIMARY KEY (TABSCHEMA, TABNAME));
  INSERT INTO "SYSQOR.SYSNODE" VALUES (0);
  INSERT INTO "SYSCAT.TABLESPACES" VALUES ('SYSCATSPACE', 0, 'QORCATGROUP'),
                                          ('TEMPSPACE1', 1, 'QORTEMPGROUP'),
                                          ('USERSPACE1', 2, 'QORDEFAULTGROUP');
  INSERT INTO "SYSCAT.NODEGROUPDEF" VALUES ('QORCATGROUP', 0, 'Y'), ('QORDEFAULTGROUP', 0, 'Y');
)";

// One directory container for each table space, beside the database's file.
std::string containers(const std::string& file) {
  // The directory is the file's path without its extension: /data/sample.db gives /data/sample,
  // and table space 1 gets /data/sample/SQLT0001.0. Only the text is recorded; nothing is made on
  // disk.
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

// sqlite3_exec stops at the first statement that fails and opens no transaction around them, so
// undoing the earlier ones is up to a transaction of the caller's. The routine catalog is created
// only when all of them succeeded.
Status createSystemCatalog(sqlite3* db, const std::string& file, bool oldLevel) {
  const std::string sql = kTables + containers(file);
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    return sqliteStatus(db);
  }
  return createRoutineCatalog(db, oldLevel);
}

bool tablespaceExists(sqlite3* db, uint32_t tablespace) {
  sqlite3_stmt* statement = nullptr;
  constexpr char kQuery[] = "SELECT 1 FROM \"SYSCAT.TABLESPACES\" WHERE TBSPACEID = ?1";
  if (sqlite3_prepare_v2(db, kQuery, -1, &statement, nullptr) != SQLITE_OK) return false;
  // Bound as 64 bits, so that a number above 2147483647 does not turn negative.
  sqlite3_bind_int64(statement, 1, tablespace);
  const bool found = sqlite3_step(statement) == SQLITE_ROW;
  sqlite3_finalize(statement);
  return found;
}

namespace {

// A statement with texts bound to its parameters, in order.
class Query {
 public:
  // A failed prepare leaves the statement null, which row answers with false and run with the
  // connection's error. The texts are copied, because callers pass temporaries such as tableName's
  // result, gone by the time the statement is stepped.
  Query(sqlite3* db, const char* sql, std::initializer_list<std::string_view> texts) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) return;
    int index = 0;
    for (std::string_view text : texts) {
      sqlite3_bind_text(statement_, ++index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT);
    }
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  ~Query() { sqlite3_finalize(statement_); }

  bool row() { return statement_ && sqlite3_step(statement_) == SQLITE_ROW; }
  // For statements that return no rows: a row counts as a failure here, as only SQLITE_DONE
  // passes.
  Status run() {
    if (!statement_ || sqlite3_step(statement_) != SQLITE_DONE) return sqliteStatus(db_);
    return {};
  }
  // Valid only after row returned true. The text is copied since SQLite's pointer ends with the
  // next step; an SQL NULL gives no value.
  std::optional<std::string> text(int column) const {
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return value ? std::optional<std::string>(value) : std::nullopt;
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

bool tableExists(sqlite3* db, const std::string& schema, const std::string& name) {
  Query query(db, "SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1",
              {tableName(schema, name)});
  return query.row();
}

// Gives the default as SQL source, so a text default keeps its quotes: DEFAULT 'A' comes back as
// three characters. No value may mean no such table, no such column or no default.
std::optional<std::string> declaredDefault(sqlite3* db, const std::string& schema,
                                           const std::string& name, const std::string& column) {
  Query query(db, "SELECT dflt_value FROM pragma_table_info(?1) WHERE name = ?2",
              {tableName(schema, name), column});
  return query.row() ? query.text(0) : std::nullopt;
}

// The column's number is the count of the table's columns less one, so this must be called while
// the column is the table's last: with four columns it records 3. Recording a column again
// replaces its expression and its number.
Status recordGenerated(sqlite3* db, const std::string& schema, const std::string& name,
                       const std::string& column, const std::string& expression) {
  Query query(db,
              "INSERT OR REPLACE INTO \"SYSQOR.SYSGENCOLUMNS\" SELECT ?1, ?2, ?3, count(*) - 1, ?4"
              " FROM pragma_table_info(?5)",
              {schema, name, column, expression, tableName(schema, name)});
  return query.run();
}

std::vector<std::pair<std::string, std::string>> generatedColumns(sqlite3* db,
                                                                  const std::string& schema,
                                                                  const std::string& name) {
  Query query(db,
              "SELECT COLNAME, TEXT FROM \"SYSQOR.SYSGENCOLUMNS\" WHERE TABSCHEMA = ?1"
              " AND TABNAME = ?2 ORDER BY COLNO",
              {schema, name});
  // Stays empty when the table has no generated columns and also when the query fails. An
  // expression stored as null is returned as the word NULL, so the second text can be used as SQL.
  std::vector<std::pair<std::string, std::string>> columns;
  while (query.row()) columns.emplace_back(*query.text(0), query.text(1).value_or("NULL"));
  return columns;
}

// The row's presence is the whole state; a failed query reads as not pending.
bool checkPending(sqlite3* db, const std::string& schema, const std::string& name) {
  Query query(db, "SELECT 1 FROM \"SYSQOR.SYSCHECKPENDING\" WHERE TABSCHEMA = ?1 AND TABNAME = ?2",
              {schema, name});
  return query.row();
}

// Can be repeated without error: a second insert is ignored because of the primary key, and a
// delete that finds no row still ends normally. Both statements take the same two parameters, so
// one list serves either.
Status setCheckPending(sqlite3* db, const std::string& schema, const std::string& name,
                       bool pending) {
  Query query(db,
              pending
                  ? "INSERT OR IGNORE INTO \"SYSQOR.SYSCHECKPENDING\" VALUES (?1, ?2)"
                  : "DELETE FROM \"SYSQOR.SYSCHECKPENDING\" WHERE TABSCHEMA = ?1 AND TABNAME = ?2",
              {schema, name});
  return query.run();
}

}  // namespace vyr::standin
