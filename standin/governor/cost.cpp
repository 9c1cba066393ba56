#include "standin/governor/cost.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "common/text.h"
#include "common/undo.h"
#include "standin/governor/quoting.h"
#include "standin/sql/errors.h"
#include "standin/sql/translation.h"

namespace vyr::standin::governor {
namespace {

Outcome<int64_t> rowsOf(sqlite3* db, const std::string& table) {
  const std::string sql = "SELECT count(*) FROM " + quotedName(table);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    return sqliteStatus(db);
  }
  const Undo finalize([&] { sqlite3_finalize(statement); });
  if (sqlite3_step(statement) != SQLITE_ROW) return sqliteStatus(db);
  return sqlite3_column_int64(statement, 0);
}

// The word after a table's name in the query, skipping AS: its alias, when it has one.
std::vector<std::string> aliasesOf(std::string_view sql, const std::string& quotedTable) {
  std::vector<std::string> aliases;
  for (size_t at = sql.find(quotedTable); at != sql.npos; at = sql.find(quotedTable, at + 1)) {
    std::vector<std::string_view> next = words(sql.substr(at + quotedTable.size(), 80));
    if (!next.empty() && equalsIgnoreCase(next[0], "AS")) next.erase(next.begin());
    if (next.empty()) continue;
    std::string_view alias = next[0];
    alias = alias.substr(0, alias.find_first_of(",)"));
    if (!alias.empty() &&
        std::ranges::all_of(alias, [](char c) { return isLetter(c) || isDigit(c) || c == '_'; })) {
      aliases.emplace_back(alias);
    }
  }
  return aliases;
}

// The plan names a table by its alias where the query gives one.
std::map<std::string, int64_t> rowsByName(sqlite3* db, const Translation& translation) {
  std::map<std::string, int64_t> rows;
  for (const std::string& table : translation.tables) {
    const Outcome<int64_t> count = rowsOf(db, table);
    if (!count) continue;
    rows[table] = *count;
    for (const std::string& alias : aliasesOf(translation.sql, quotedName(table)))
      rows[alias] = *count;
  }
  return rows;
}

double factorOf(std::string_view detail, const std::map<std::string, int64_t>& rows) {
  const bool scan = detail.starts_with("SCAN ");
  if (!scan && !detail.starts_with("SEARCH ")) return 1;
  std::string_view name = detail.substr(detail.find(' ') + 1);
  name = name.substr(0, name.find(' '));
  const auto found = rows.find(std::string(name));
  const double count = found == rows.end() ? 1 : static_cast<double>(found->second);
  return scan ? count + 1 : std::log2(count + 1) + 1;
}

}  // namespace

Outcome<int64_t> costOf(Connection& connection, std::string_view statement) {
  const Outcome<Translation> translation = translate(statement, connection.naming());
  if (!translation) return translation.status();
  sqlite3* db = connection.db();
  const std::map<std::string, int64_t> rows = rowsByName(db, *translation);

  const std::string sql = "EXPLAIN QUERY PLAN " + translation->sql;
  sqlite3_stmt* plan = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &plan, nullptr) != SQLITE_OK) {
    return sqliteStatus(db);
  }
  const Undo finalize([&] { sqlite3_finalize(plan); });
  double cost = 1;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(plan)) == SQLITE_ROW) {
    cost *= factorOf(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)), rows);
  }
  if (rc != SQLITE_DONE) return sqliteStatus(db);
  constexpr double kLargest = std::numeric_limits<int32_t>::max();
  return static_cast<int64_t>(std::clamp(std::round(cost), 1.0, kLargest));
}

Outcome<double> estimateCost(std::string_view alias, std::string_view statement) {
  Outcome<std::unique_ptr<Connection>> connection = Connection::open(alias, std::nullopt);
  if (!connection) return connection.status();
  const Outcome<int64_t> cost = costOf(**connection, statement);
  if (!cost) return cost.status();
  return static_cast<double>(*cost);
}

}  // namespace vyr::standin::governor
