#include "standin/governor/procedures.h"

#include <sqlite3.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>

#include "common/text.h"
#include "common/undo.h"
#include "standin/governor/cost.h"
#include "standin/governor/governor_tables.h"
#include "standin/governor/job_runner.h"
#include "standin/governor/quoting.h"
#include "standin/sql/database.h"
#include "standin/sql/errors.h"

namespace vyr::standin::governor {
namespace {

struct Call {
  Connection& connection;
  const std::string& databaseFile;
  Store& store;
  std::vector<Value>& parameters;
  std::string_view name;
};

using Handler = Outcome<ProcedureResult> (*)(Call&);

enum class Kind { Integer, Real, Text };

Column columnOf(Kind kind, std::string name) {
  const char* type = kind == Kind::Integer ? "INTEGER"
                     : kind == Kind::Real  ? "DOUBLE"
                                           : "VARCHAR(254)";
  return {shapeOf(type), true, std::move(name)};
}

ProcedureResult resultSet(std::initializer_list<Kind> kinds, ResultRows rows) {
  ProcedureResult result{.hasResultSet = true, .columns = {}, .rows = std::move(rows)};
  for (const Kind kind : kinds) {
    result.columns.push_back(columnOf(kind, formatText("C%zu", result.columns.size() + 1)));
  }
  return result;
}

int64_t integerAt(const Call& call, size_t index) {
  const Value& value = call.parameters[index];
  if (const auto* number = std::get_if<int64_t>(&value)) return *number;
  if (const auto* real = std::get_if<double>(&value)) return static_cast<int64_t>(*real);
  if (const auto* text = std::get_if<std::string>(&value))
    return parseNumber<int64_t>(trim(*text)).value_or(0);
  return 0;
}

std::string textAt(const Call& call, size_t index) {
  const Value& value = call.parameters[index];
  return std::holds_alternative<std::monostate>(value) ? "" : std::string(trim(textOf(value)));
}

bool isNullAt(const Call& call, size_t index) {
  return std::holds_alternative<std::monostate>(call.parameters[index]);
}

ProcedureResult noResultSet() { return {}; }

// The user's own profile, else PUBLIC's.
Status findProfile(Call& call, const std::string& user,
                   const std::function<void(const Store::Row&)>& visit) {
  bool found = false;
  Status status = call.store.query(
      "SELECT hold, second_letter, small1, small2, small3, small4, job_limit, double2, double3,"
      " double4, threshold, integer_a, integer_b, first_text, second_text FROM users"
      " WHERE authid IN (?, ?) ORDER BY authid = ? LIMIT 1",
      {user, kPublicProfile, kPublicProfile}, [&](const Store::Row& row) {
        found = true;
        visit(row);
      });
  if (status.ok() && !found) return {SqlCode::NotAGovernorUser, {user}};
  return status;
}

Outcome<ProcedureResult> validateUser(Call& call) {
  const std::string user = toUpper(textAt(call, 0));
  if (Status status = findProfile(call, user, [](const Store::Row&) {}); !status.ok())
    return status;
  return noResultSet();
}

Outcome<ProcedureResult> calculateCost(Call& call) {
  const Outcome<int64_t> cost = costOf(call.connection, textAt(call, 0));
  if (!cost) return cost.status();
  call.parameters[1] = *cost;
  return noResultSet();
}

Outcome<ProcedureResult> effectiveProfile(Call& call) {
  const std::string user = toUpper(textAt(call, 1));
  std::vector<Value>& out = call.parameters;
  Status status = findProfile(call, user, [&](const Store::Row& row) {
    out[0] = std::string();
    out[1] = user;
    out[2] = row.text(0);
    out[3] = row.text(1);
    for (int i = 0; i < 4; ++i) out[4 + i] = row.number(2 + i);
    for (int i = 0; i < 5; ++i) out[8 + i] = static_cast<double>(row.number(6 + i));
    out[13] = row.number(11);
    out[14] = row.number(12);
    for (int i = 0; i < 2; ++i) {
      out[15 + i] = row.isNull(13 + i) ? Value() : Value(row.text(13 + i));
    }
  });
  if (!status.ok()) return status;
  return noResultSet();
}

Outcome<ProcedureResult> nextJobNumber(Call& call) {
  int64_t number = 0;
  Status status = call.store.transaction([&] {
    Status read = call.store.query("SELECT next FROM job_numbers", {},
                                   [&](const Store::Row& row) { number = row.number(0); });
    if (!read.ok()) return read;
    return call.store.execute("UPDATE job_numbers SET next = next + 1");
  });
  if (!status.ok()) return status;
  call.parameters[0] = number;
  return noResultSet();
}

// FNV-1a over the parts, each ended by a NUL.
Outcome<ProcedureResult> computeHash(Call& call) {
  uint32_t hash = 2166136261u;
  const auto mix = [&](std::string_view text) {
    for (char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    hash = hash * 16777619u;
  };
  const int64_t number = integerAt(call, 0);
  if (number != 0) mix(std::to_string(number));
  if (!isNullAt(call, 1)) mix(toUpper(textAt(call, 1)));
  mix(textAt(call, 2));
  call.parameters[3] = static_cast<int64_t>(static_cast<int32_t>(hash & 0x7fffffff));
  return noResultSet();
}

// The columns of a job row, in the order that the hook reads them.
struct RowColumn {
  const char* name;
  Kind kind;
};
constexpr std::array<RowColumn, 41> kJobRow = {{
    {"number", Kind::Integer},
    {"submitted", Kind::Text},
    {"class", Kind::Text},
    {"status", Kind::Text},
    {"third", Kind::Text},
    {"option", Kind::Text},
    {"integer_b", Kind::Integer},
    {"integer_a", Kind::Real},
    {"row_double", Kind::Real},
    {"job_integer", Kind::Integer},
    {"query_hash", Kind::Integer},
    {"security_hash", Kind::Integer},
    {"presence", Kind::Text},
    {"job_small", Kind::Integer},
    {"job_limit", Kind::Real},
    {"second_small", Kind::Integer},
    {"stamp1", Kind::Text},
    {"stamp2", Kind::Text},
    {"submitted", Kind::Text},
    {"started", Kind::Text},
    {"ended", Kind::Text},
    {"authid", Kind::Text},
    {"source", Kind::Text},
    {"result_rows", Kind::Integer},
    {"cost", Kind::Real},
    {"process", Kind::Text},
    {"host", Kind::Text},
    {"public", Kind::Text},
    {"native_sql", Kind::Text},
    {"job_limit", Kind::Real},
    {"second_small", Kind::Integer},
    {"class", Kind::Text},
    {"destination", Kind::Text},
    {"result_table", Kind::Text},
    {"result_table", Kind::Text},
    {"authid", Kind::Text},
    {"source", Kind::Text},
    {"process", Kind::Text},
    {"status_text", Kind::Text},
    {"host", Kind::Text},
    {"statement", Kind::Text},
}};

Value valueOf(const Store::Row& row, int column, Kind kind) {
  if (row.isNull(column)) return {};
  switch (kind) {
    case Kind::Integer: return row.number(column);
    case Kind::Real: return row.real(column);
    case Kind::Text: break;
  }
  return row.text(column);
}

Outcome<ProcedureResult> jobsOfQuery(Call& call) {
  static const std::string sql = [] {
    std::string select = "SELECT ";
    for (const RowColumn& column : kJobRow) (select += column.name) += ", ";
    return select.substr(0, select.size() - 2) + " FROM jobs WHERE query_hash = ? ORDER BY number";
  }();
  ResultRows rows;
  Status status = call.store.query(sql.c_str(), {integerAt(call, 0)}, [&](const Store::Row& row) {
    std::vector<Value>& values = rows.emplace_back();
    for (size_t i = 0; i < kJobRow.size(); ++i) values.push_back(valueOf(row, i, kJobRow[i].kind));
  });
  if (!status.ok()) return status;
  if (rows.empty()) return Status(SqlCode::NoRow);
  ProcedureResult result = resultSet({}, std::move(rows));
  for (const RowColumn& column : kJobRow) {
    result.columns.push_back(columnOf(column.kind, toUpper(column.name)));
  }
  return result;
}

Outcome<ProcedureResult> resultDestinations(Call& call) {
  ResultRows rows;
  Status status = call.store.query("SELECT name FROM destinations ORDER BY name", {},
                                   [&](const Store::Row& row) { rows.push_back({row.text(0)}); });
  if (!status.ok()) return status;
  return resultSet({Kind::Text}, std::move(rows));
}

Outcome<ProcedureResult> serverTime(Call&) {
  return resultSet({Kind::Text}, {{serverTimestamp()}});
}

Outcome<ProcedureResult> jobStatus(Call& call) {
  const int64_t number = integerAt(call, 0);
  ResultRows rows;
  Status status = call.store.query("SELECT status, status_text FROM jobs WHERE number = ?",
                                   {number}, [&](const Store::Row& row) {
                                     rows.push_back({row.text(0), row.text(1)});
                                   });
  if (!status.ok()) return status;
  if (rows.empty()) return Status(SqlCode::UnknownJob, {std::to_string(number)});
  return resultSet({Kind::Text, Kind::Text}, std::move(rows));
}

Outcome<ProcedureResult> insertJob(Call& call) {
  const Outcome<int64_t> cost = costOf(call.connection, textAt(call, 25));
  const std::string status = textAt(call, 3);
  const std::string submitted = textAt(call, 1);
  const std::string stamp1 = textAt(call, 16), stamp2 = textAt(call, 17);
  const std::string klass = textAt(call, 2), third = textAt(call, 4), option = textAt(call, 5);
  const std::string presence = textAt(call, 9), authid = toUpper(textAt(call, 18));
  const std::string source = textAt(call, 19), process = textAt(call, 20), host = textAt(call, 21);
  const std::string statement = textAt(call, 23), publicText = textAt(call, 24);
  const std::string nativeSql = textAt(call, 25), destination = textAt(call, 26);
  Status inserted = call.store.execute(
      "INSERT INTO jobs (number, submitted, class, status, third, option, integer_b, integer_a,"
      " row_double, presence, query_hash, security_hash, job_integer, job_small, job_limit,"
      " second_small, stamp1, stamp2, authid, source, process, host, statement, public,"
      " native_sql, destination, cost, status_text)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
      " NULLIF(?, ''), ?, 'Queued')",
      {integerAt(call, 0),
       submitted,
       klass,
       status,
       third,
       option,
       integerAt(call, 6),
       integerAt(call, 7),
       integerAt(call, 8),
       presence,
       integerAt(call, 10),
       integerAt(call, 11),
       integerAt(call, 12),
       integerAt(call, 13),
       integerAt(call, 14),
       integerAt(call, 15),
       stamp1,
       stamp2,
       authid,
       source,
       process,
       host,
       statement,
       publicText,
       nativeSql,
       destination,
       cost ? *cost : integerAt(call, 27)});
  if (!inserted.ok()) return inserted;
  if (status == "Q") startRunner(call.connection.alias());
  return noResultSet();
}

Outcome<ProcedureResult> updateDestination(Call& call) {
  const int64_t number = integerAt(call, 0);
  Status status = call.store.change("UPDATE jobs SET destination = NULLIF(?, '') WHERE number = ?",
                                    {textAt(call, 1), number},
                                    Status(SqlCode::UnknownJob, {std::to_string(number)}));
  if (!status.ok()) return status;
  return noResultSet();
}

Outcome<ProcedureResult> resultSelectOf(Call& call) {
  ResultRows rows;
  Status status = call.store.query(
      "SELECT result_table FROM jobs WHERE number = ? AND status = 'D' AND result_table IS NOT "
      "NULL",
      {integerAt(call, 0)}, [&](const Store::Row& row) {
        const std::string table = row.text(0);
        rows.push_back({table, resultSelect(table), table});
      });
  if (!status.ok()) return status;
  return resultSet({Kind::Text, Kind::Text, Kind::Text}, std::move(rows));
}

Outcome<ProcedureResult> cancelJob(Call& call) {
  const int64_t number = integerAt(call, 0);
  Status status = call.store.change(
      "UPDATE jobs SET status = 'C', status_text = 'Cancelled', ended = ?"
      " WHERE number = ? AND status IN ('E', 'H', 'M', 'Q', 'R', 'S')",
      {serverTimestamp(), number}, Status(SqlCode::JobNotCancellable, {std::to_string(number)}));
  if (!status.ok()) return status;
  return noResultSet();
}

// The table goes on a connection of its own, which commits at once: the caller's unit of work
// stays as it was.
Status dropTable(const std::string& databaseFile, const std::string& table) {
  const Outcome<sqlite3*> db = openDatabaseFile(databaseFile);
  if (!db) return db.status();
  const Undo close([&] { sqlite3_close(*db); });
  const std::string sql = "DROP TABLE IF EXISTS " + quotedName(table);
  return sqlite3_exec(*db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? Status()
                                                                                : sqliteStatus(*db);
}

Outcome<ProcedureResult> dropResult(Call& call) {
  const int64_t number = integerAt(call, 0);
  std::string table;
  Status status = call.store.query("SELECT result_table FROM jobs WHERE number = ?", {number},
                                   [&](const Store::Row& row) { table = row.text(0); });
  if (status.ok() && !table.empty()) status = dropTable(call.databaseFile, table);
  if (!status.ok()) return status;
  status = call.store.change(
      "UPDATE jobs SET result_table = NULL, status_text = 'The result was dropped.'"
      " WHERE number = ?",
      {number}, Status(SqlCode::UnknownJob, {std::to_string(number)}));
  if (!status.ok()) return status;
  return noResultSet();
}

struct Procedure {
  const char* name;
  size_t parameters;
  Handler handler;
};

constexpr Procedure kProcedures[] = {
    {"vqgValidateUser", 1, validateUser},
    {"vqgCalculateCost", 2, calculateCost},
    {"spGetEffectiveUserProfile", 17, effectiveProfile},
    {"vqgGetJobSeqNo", 1, nextJobNumber},
    {"vqgComputeHash", 4, computeHash},
    {"spReturnJTBasedOnQTH", 1, jobsOfQuery},
    {"spReturnResDests", 0, resultDestinations},
    {"spReturnServerTime", 0, serverTime},
    {"spReturnJobStatus", 1, jobStatus},
    {"vqgInsertJob", 28, insertJob},
    {"spUpdateResultsDest", 2, updateDestination},
    {"spReturnResultSelect", 1, resultSelectOf},
    {"vqgCancelJob", 1, cancelJob},
    {"spUpdateJobStatus2", 1, dropResult},
};

// Looking a database up in the directory costs more than most procedures, so the answer is
// kept for as long as the database's file is there.
Outcome<std::string> databaseFileOf(const Connection& connection) {
  static std::map<std::string, std::string> files;
  const std::string key = connection.instance().directory() + '\n' + connection.alias();
  const auto found = files.find(key);
  if (found != files.end() && access(found->second.c_str(), F_OK) == 0) return found->second;
  const Outcome<DatabaseLocation> location =
      locateDatabase(connection.instance(), connection.alias());
  if (!location) return location.status();
  return files[key] = location->file;
}

const Procedure* findProcedure(std::string_view name) {
  if (name.size() > kProcedureLibrary.size() &&
      equalsIgnoreCase(name.substr(0, kProcedureLibrary.size()), kProcedureLibrary)) {
    name.remove_prefix(kProcedureLibrary.size());
  }
  for (const Procedure& procedure : kProcedures) {
    if (equalsIgnoreCase(procedure.name, name)) return &procedure;
  }
  return nullptr;
}

}  // namespace

std::string_view procedureName(size_t number) {
  static_assert(std::size(kProcedures) == kProcedureCount);
  return number < kProcedureCount ? kProcedures[number].name : "";
}

Outcome<ProcedureResult> callProcedure(Connection& connection, std::string_view name,
                                       std::vector<Value>& parameters) {
  const Procedure* procedure = findProcedure(name);
  if (!procedure) return Status(SqlCode::UnknownFunction, {std::string(name)});
  if (parameters.size() != procedure->parameters) {
    return Status(SqlCode::WrongArgumentCount, {std::string(name)});
  }
  const Outcome<std::string> databaseFile = databaseFileOf(connection);
  if (!databaseFile) return databaseFile.status();
  const Outcome<std::shared_ptr<Store>> store = openGovernorTables(*databaseFile);
  if (!store) return store.status();
  Call call{connection, *databaseFile, **store, parameters, name};
  return procedure->handler(call);
}

std::string serverTimestamp() {
  timeval now{};
  gettimeofday(&now, nullptr);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d-%H.%M.%S", &local);
  return formatText("%s.%06ld", text, static_cast<long>(now.tv_usec));
}

}  // namespace vyr::standin::governor
