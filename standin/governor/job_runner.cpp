#include "standin/governor/job_runner.h"

#include <sqlite3.h>

#include <string>

#include "common/process.h"
#include "common/text.h"
#include "common/undo.h"
#include "standin/governor/governor_tables.h"
#include "standin/governor/procedures.h"
#include "standin/governor/quoting.h"
#include "standin/machine/machine.h"
#include "standin/sql/database.h"
#include "standin/sql/errors.h"
#include "standin/sql/translation.h"

namespace vyr::standin::governor {
namespace {

constexpr char kResultSchema[] = "QGOV";
// Virtual machine steps between two looks at whether the job was cancelled.
constexpr int kStepsBetweenLooks = 100'000;

struct QueuedJob {
  int64_t number = 0;
  std::string nativeSql;
  std::string authid;
};

std::optional<QueuedJob> claimNextJob(Store& store) {
  std::optional<QueuedJob> job;
  const Status status = store.transaction([&] {
    Status found = store.query(
        "SELECT number, native_sql, authid FROM jobs WHERE status = 'Q' ORDER BY number LIMIT 1",
        {}, [&](const Store::Row& row) {
          job = QueuedJob{row.number(0), row.text(1), row.text(2)};
        });
    if (!found.ok() || !job) return found;
    return store.execute(
        "UPDATE jobs SET status = 'R', status_text = 'Running', started = ? WHERE number = ?",
        {serverTimestamp(), job->number});
  });
  return status.ok() ? job : std::nullopt;
}

struct CancelWatch {
  Store& store;
  int64_t number;
};

int stopWhenCancelled(void* context) {
  const auto* watch = static_cast<CancelWatch*>(context);
  bool cancelled = false;
  (void)watch->store.query("SELECT 1 FROM jobs WHERE number = ? AND status = 'C'", {watch->number},
                           [&](const Store::Row&) { cancelled = true; });
  return cancelled ? 1 : 0;
}

// Runs the query into its result table. Returns the rows, or why there are none.
Outcome<int64_t> runIntoTable(sqlite3* db, Store& store, const QueuedJob& job,
                              const std::string& table) {
  const Outcome<Translation> translation =
      translate(job.nativeSql, NamingContext{.schema = job.authid, .user = job.authid});
  if (!translation) return translation.status();
  if (translation->kind != StatementKind::Query) return Status(SqlCode::JobNotAQuery);
  CancelWatch watch{store, job.number};
  sqlite3_progress_handler(db, kStepsBetweenLooks, stopWhenCancelled, &watch);
  const Undo stopWatching([&] { sqlite3_progress_handler(db, 0, nullptr, nullptr); });
  const std::string sql = "DROP TABLE IF EXISTS " + quotedName(table) + "; CREATE TABLE " +
                          quotedName(table) + " AS " + translation->sql;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    return sqliteStatus(db);
  }
  return static_cast<int64_t>(sqlite3_changes64(db));
}

void finishJob(Store& store, sqlite3* db, const QueuedJob& job) {
  const std::string table = std::string(kResultSchema) + ".RESULT_" + std::to_string(job.number);
  const Outcome<int64_t> rows = runIntoTable(db, store, job, table);
  const std::string now = serverTimestamp();
  if (rows) {
    const Status done = store.change(
        "UPDATE jobs SET status = 'D', status_text = 'Done', ended = ?, result_rows = ?,"
        " result_table = ? WHERE number = ? AND status = 'R'",
        {now, *rows, table, job.number}, Status(SqlCode::JobCancelled));
    if (done.ok()) return;
  }
  // Cancelled meanwhile, or failed: no result stays behind.
  sqlite3_exec(db, ("DROP TABLE IF EXISTS " + quotedName(table)).c_str(), nullptr, nullptr,
               nullptr);
  const std::string why = rows ? "" : formatText("Failed with sqlcode %d", rows.status().code());
  (void)store.execute(
      "UPDATE jobs SET status = 'X', status_text = ?, ended = ? WHERE number = ? AND status = 'R'",
      {why, now, job.number});
}

}  // namespace

void startRunner(std::string_view alias) {
  const std::string program = Machine::local().productDirectory() + "/bin/" + kRunnerProgram;
  (void)startDetachedChild({kRunnerProgram, std::string(alias)}, {.program = program});
}

Status runQueuedJobs(std::string_view alias) {
  const Outcome<Instance> instance = Machine::local().currentInstance();
  if (!instance) return instance.status();
  const Outcome<DatabaseLocation> location = locateDatabase(*instance, alias);
  if (!location) return location.status();
  const Outcome<std::shared_ptr<Store>> store = openGovernorTables(location->file);
  if (!store) return store.status();
  const Outcome<sqlite3*> db = openDatabaseFile(location->file);
  if (!db) return db.status();
  const Undo close([&] { sqlite3_close(*db); });
  while (const std::optional<QueuedJob> job = claimNextJob(**store)) finishJob(**store, *db, *job);
  return {};
}

std::string resultSelect(std::string_view resultTable) {
  return "SELECT * FROM " + std::string(resultTable);
}

}  // namespace vyr::standin::governor
