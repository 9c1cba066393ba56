#include "standin/governor/governor_tables.h"

#include <unistd.h>

namespace vyr::standin::governor {
namespace {

constexpr char kSchema[] = R"(
CREATE TABLE users (
  authid TEXT PRIMARY KEY, hold TEXT NOT NULL DEFAULT 'N', second_letter TEXT NOT NULL DEFAULT '',
  small1 INTEGER NOT NULL DEFAULT 0, small2 INTEGER NOT NULL DEFAULT 0,
  small3 INTEGER NOT NULL DEFAULT 0, small4 INTEGER NOT NULL DEFAULT 0,
  job_limit INTEGER NOT NULL, double2 INTEGER NOT NULL DEFAULT 0,
  double3 INTEGER NOT NULL DEFAULT 0, double4 INTEGER NOT NULL DEFAULT 0,
  threshold INTEGER NOT NULL, integer_a INTEGER NOT NULL DEFAULT 0,
  integer_b INTEGER NOT NULL DEFAULT 0, first_text TEXT, second_text TEXT);
CREATE TABLE destinations (name TEXT PRIMARY KEY);
CREATE TABLE job_numbers (next INTEGER NOT NULL);
INSERT INTO job_numbers VALUES (1);
CREATE TABLE jobs (
  number INTEGER PRIMARY KEY, submitted TEXT NOT NULL, class TEXT, status TEXT NOT NULL,
  third TEXT, option TEXT, integer_b INTEGER, integer_a REAL, row_double REAL, presence TEXT,
  query_hash INTEGER, security_hash INTEGER, job_integer INTEGER, job_small INTEGER,
  job_limit REAL, second_small INTEGER, stamp1 TEXT, stamp2 TEXT, authid TEXT NOT NULL,
  source TEXT, process TEXT, host TEXT, statement TEXT, public TEXT, native_sql TEXT NOT NULL,
  destination TEXT, cost INTEGER NOT NULL DEFAULT 0, started TEXT, ended TEXT,
  result_rows INTEGER, result_table TEXT, status_text TEXT NOT NULL DEFAULT '');
CREATE INDEX jobs_by_query ON jobs (query_hash);
CREATE INDEX jobs_by_status ON jobs (status);
)";

}  // namespace

std::string governorFileOf(const std::string& databaseFile) { return databaseFile + ".governor"; }

Status createGovernorTables(const std::string& databaseFile, int64_t threshold, int64_t limit) {
  const std::string file = governorFileOf(databaseFile);
  if (access(file.c_str(), F_OK) == 0) return {SqlCode::GovernorExists, {file}};
  if (Status status = Store::create(file, kSchema); !status.ok()) return status;
  const Outcome<std::shared_ptr<Store>> store = Store::open(file);
  if (!store) return store.status();
  return (*store)->execute("INSERT INTO users (authid, job_limit, threshold) VALUES (?, ?, ?)",
                           {kPublicProfile, limit, threshold});
}

Outcome<std::shared_ptr<Store>> openGovernorTables(const std::string& databaseFile) {
  const std::string file = governorFileOf(databaseFile);
  if (access(file.c_str(), F_OK) != 0) return Status(SqlCode::GovernorNotSetUp, {file});
  return Store::open(file);
}

}  // namespace vyr::standin::governor
