// vqgsetup: sets up the query governor of a database, and looks after its users, result
// destinations and jobs.
//
//   vqgsetup DATABASE create [-t THRESHOLD] [-l LIMIT]     the tables, with a PUBLIC profile
//   vqgsetup DATABASE user NAME -t THRESHOLD [-l LIMIT] [-hold]
//   vqgsetup DATABASE destination NAME
//   vqgsetup DATABASE hold JOB | release JOB | jobs
//   vqgsetup -D DATABASE [-g NODEGROUP -n NODE] -t SPACE -r RESULT-SPACE -l PATH [-s SIZE] [-o]
//                                                         the governor server's database, as
//                                                         the installers set it up
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "common/text.h"
#include "standin/governor/governor_tables.h"
#include "standin/governor/job_runner.h"
#include "standin/programs/program.h"
#include "standin/sql/database.h"

namespace vyr::standin {
namespace {

constexpr int64_t kDefaultThreshold = 1000;
constexpr int64_t kDefaultLimit = 1'000'000;

struct Limits {
  int64_t threshold = kDefaultThreshold;
  int64_t limit = kDefaultLimit;
  bool hold = false;
};

std::optional<Limits> parseLimits(Arguments arguments) {
  Limits limits;
  std::string value;
  while (!arguments.empty()) {
    if (takeOption(arguments, "-t", value)) {
      if (!parseNumber<int64_t>(value)) return std::nullopt;
      limits.threshold = *parseNumber<int64_t>(value);
    } else if (takeOption(arguments, "-l", value)) {
      if (!parseNumber<int64_t>(value)) return std::nullopt;
      limits.limit = *parseNumber<int64_t>(value);
    } else if (takeWord(arguments, "-hold")) {
      limits.hold = true;
    } else {
      return std::nullopt;
    }
  }
  return limits;
}

int setUser(Store& store, const std::string& name, Arguments arguments) {
  const std::optional<Limits> limits = parseLimits(arguments);
  if (!limits) return Exit::Usage;
  return finish(store.execute(
      "INSERT OR REPLACE INTO users (authid, hold, job_limit, threshold) VALUES (?, ?, ?, ?)",
      {toUpper(name), limits->hold ? "Y" : "N", limits->limit, limits->threshold}));
}

int setJobStatus(Store& store, const std::string& number, const std::string& alias, bool hold) {
  const std::optional<int64_t> job = parseNumber<int64_t>(number);
  if (!job) return Exit::Usage;
  const Status unknown(SqlCode::UnknownJob, {number});
  if (hold) {
    return finish(
        store.change("UPDATE jobs SET status = 'H', status_text = 'Held' WHERE number = ? AND "
                     "status IN ('E', 'Q')",
                     {*job}, unknown));
  }
  Status released = store.change(
      "UPDATE jobs SET status = 'Q', status_text = 'Queued' WHERE number = ? AND status IN ('E', "
      "'H')",
      {*job}, unknown);
  if (released.ok()) governor::startRunner(alias);
  return finish(released);
}

int listJobs(Store& store) {
  return finish(
      store.query("SELECT number, status, cost, authid, status_text FROM jobs ORDER BY number", {},
                  [](const Store::Row& row) {
                    std::printf("%lld %s %lld %s %s\n", static_cast<long long>(row.number(0)),
                                row.text(1).c_str(), static_cast<long long>(row.number(2)),
                                row.text(3).c_str(), row.text(4).c_str());
                  }));
}

// The installers' set-up of a governor server: its database, made when it is missing, and the
// governor's tables in it. Tables of an earlier set-up are kept, or with -o made anew.
int setUpServer(Arguments arguments) {
  std::string database, group, node, space, result, path, size;
  takeOption(arguments, "-D", database);
  const bool grouped = takeOption(arguments, "-g", group);
  if (grouped != takeOption(arguments, "-n", node)) return Exit::Usage;
  const bool complete = takeOption(arguments, "-t", space) && takeOption(arguments, "-r", result) &&
                        takeOption(arguments, "-l", path);
  takeOption(arguments, "-s", size);
  const bool clean = takeWord(arguments, "-o");
  if (database.empty() || !complete || !arguments.empty()) return Exit::Usage;
  if (!size.empty() && !parseNumber<int64_t>(size)) return Exit::Usage;
  return finish(withCurrentInstance([&](const Instance& instance) -> Status {
    Outcome<DatabaseLocation> location = locateDatabase(instance, database);
    if (!location) {
      if (Status status = createDatabase(instance, database); !status.ok()) return status;
      location = locateDatabase(instance, database);
      if (!location) return location.status();
    }
    const std::string tables = governor::governorFileOf(location->file);
    if (clean && unlink(tables.c_str()) != 0 && errno != ENOENT) return Status::fromErrno(tables);
    if (governor::openGovernorTables(location->file)) return Status();
    return governor::createGovernorTables(location->file, kDefaultThreshold, kDefaultLimit);
  }));
}

int vqgsetup(Arguments arguments) {
  if (!arguments.empty() && equalsIgnoreCase(arguments[0], "-D")) return setUpServer(arguments);
  if (arguments.size() < 2) return Exit::Usage;
  const std::string alias = arguments[0];
  const std::string action = arguments[1];
  arguments = arguments.subspan(2);
  const Outcome<Instance> instance = Machine::local().currentInstance();
  if (!instance) return finish(instance.status());
  const Outcome<DatabaseLocation> location = locateDatabase(*instance, alias);
  if (!location) return finish(location.status());

  if (equalsIgnoreCase(action, "create")) {
    const std::optional<Limits> limits = parseLimits(arguments);
    if (!limits) return Exit::Usage;
    return finish(governor::createGovernorTables(location->file, limits->threshold, limits->limit));
  }
  const Outcome<std::shared_ptr<Store>> store = governor::openGovernorTables(location->file);
  if (!store) return finish(store.status());
  if (equalsIgnoreCase(action, "jobs") && arguments.empty()) return listJobs(**store);
  if (arguments.empty()) return Exit::Usage;
  const std::string name = arguments[0];
  if (equalsIgnoreCase(action, "user")) return setUser(**store, name, arguments.subspan(1));
  if (arguments.size() != 1) return Exit::Usage;
  if (equalsIgnoreCase(action, "destination")) {
    return finish((*store)->execute("INSERT OR IGNORE INTO destinations VALUES (?)", {name}));
  }
  if (equalsIgnoreCase(action, "hold")) return setJobStatus(**store, name, alias, true);
  if (equalsIgnoreCase(action, "release")) return setJobStatus(**store, name, alias, false);
  return Exit::Usage;
}

const Program kVqgsetup("vqgsetup",
                        "DATABASE create [-t THRESHOLD] [-l LIMIT] | user NAME -t THRESHOLD "
                        "[-l LIMIT] [-hold] | destination NAME | hold JOB | release JOB | jobs"
                        " | -D DATABASE [-g NODEGROUP -n NODE] -t SPACE -r RESULT-SPACE -l PATH "
                        "[-s SIZE] [-o]",
                        vqgsetup);

}  // namespace
}  // namespace vyr::standin
