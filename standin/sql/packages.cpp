#include "standin/sql/packages.h"

#include <sqlite3.h>

#include "common/text.h"
#include "common/undo.h"
#include "standin/sql/database.h"
#include "standin/sql/errors.h"

namespace vyr::standin {
namespace {

const std::string kEnsureTables = formatText(
    "CREATE TABLE IF NOT EXISTS %s (creator TEXT, name TEXT, token TEXT, options TEXT,"
    " grantee TEXT, bound TEXT, PRIMARY KEY (creator, name));"
    "CREATE TABLE IF NOT EXISTS %s (creator TEXT, name TEXT, section INTEGER, cursor TEXT,"
    " hold INTEGER, text TEXT, PRIMARY KEY (creator, name, section));",
    kPackagesTable, kSectionsTable);

// Runs one statement of ours with text arguments.
Status run(sqlite3* db, const std::string& sql, const std::vector<std::string>& arguments) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    return sqliteStatus(db);
  const Undo finalize([&] { sqlite3_finalize(statement); });
  for (size_t i = 0; i < arguments.size(); ++i) {
    sqlite3_bind_text(statement, int(i) + 1, arguments[i].c_str(), -1, SQLITE_TRANSIENT);
  }
  while (true) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) return sqliteStatus(db);
  }
}

Status checkSection(Connection& connection, const Section& section,
                    std::vector<std::string>& messages) {
  // A CALL names its procedure at run time.
  if (section.dynamic || section.text.starts_with("CALL ")) return {};
  Outcome<std::unique_ptr<Statement>> statement = connection.prepare(section.text);
  if (statement) return {};
  const Status& status = statement.status();
  std::string tokens;
  for (const std::string& token : status.tokens()) tokens += (tokens.empty() ? "" : ", ") + token;
  messages.push_back(
      formatText("section %d: sqlcode %d %s", section.number, status.code(), tokens.c_str()));
  return status;
}

}  // namespace

Status bindPackage(Connection& connection, const BindFile& file, std::string_view grantee,
                   std::vector<std::string>& messages) {
  if (Status status = connection.commit(); !status.ok()) return status;
  Status first;
  for (const Section& section : file.sections) {
    Status status = checkSection(connection, section, messages);
    if (first.ok() && !status.ok()) first = std::move(status);
  }
  (void)connection.rollback();
  if (!first.ok()) return first;

  sqlite3* db = connection.db();
  Status status = run(db, "BEGIN", {});
  if (status.ok() &&
      sqlite3_exec(db, kEnsureTables.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    status = sqliteStatus(db);
  }
  const std::string where = " WHERE creator = ? AND name = ?";
  if (status.ok())
    status =
        run(db, std::string("DELETE FROM ") + kPackagesTable + where, {file.creator, file.package});
  if (status.ok())
    status =
        run(db, std::string("DELETE FROM ") + kSectionsTable + where, {file.creator, file.package});
  if (status.ok()) {
    status = run(
        db,
        std::string("INSERT INTO ") + kPackagesTable + " VALUES (?, ?, ?, ?, ?, datetime('now'))",
        {file.creator, file.package, file.token, file.options, std::string(grantee)});
  }
  for (const Section& s : file.sections) {
    if (!status.ok()) break;
    status = run(db, std::string("INSERT INTO ") + kSectionsTable + " VALUES (?, ?, ?, ?, ?, ?)",
                 {file.creator, file.package, std::to_string(s.number), s.cursor,
                  s.hold ? "1" : "0", s.dynamic ? "" : s.text});
  }
  if (status.ok()) status = connection.commit();
  if (!status.ok()) (void)connection.rollback();
  return status;
}

Outcome<Package> findPackage(Connection& connection, std::string_view creator,
                             std::string_view name) {
  sqlite3* db = connection.db();
  const std::string sql = std::string(
                              "SELECT p.token, s.section, s.cursor, s.hold, s.text, s.text IS NULL "
                              "OR s.text = '' FROM ") +
                          kPackagesTable + " p LEFT JOIN " + kSectionsTable +
                          " s USING (creator, name) WHERE creator = ? AND name = ?";
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    const Status status = sqliteStatus(db);
    if (status.code() == SqlCode::UndefinedName) return Status(SqlCode::UnknownPackage);
    return status;
  }
  const Undo finalize([&] { sqlite3_finalize(statement); });
  sqlite3_bind_text(statement, 1, std::string(creator).c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(statement, 2, std::string(name).c_str(), -1, SQLITE_TRANSIENT);
  Package package;
  bool found = false;
  int rc = SQLITE_OK;
  const auto text = [&](int column) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(t ? t : "");
  };
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    found = true;
    package.token = text(0);
    if (sqlite3_column_type(statement, 1) == SQLITE_NULL) continue;
    Section section;
    section.number = sqlite3_column_int(statement, 1);
    section.cursor = text(2);
    section.hold = sqlite3_column_int(statement, 3) != 0;
    section.text = text(4);
    section.dynamic = sqlite3_column_int(statement, 5) != 0;
    package.sections[section.number] = std::move(section);
  }
  if (rc != SQLITE_DONE) return sqliteStatus(db);
  if (!found) return Status(SqlCode::UnknownPackage);
  return package;
}

}  // namespace vyr::standin
