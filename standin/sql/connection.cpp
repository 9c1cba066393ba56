/*
 * Opens a connection to a local or remote database and rests its unit of work on SQLite's own
 * transaction state. Connection::open finds the file, checks the manager and the login, takes a
 * shared lock and only then opens the database. begin, commit and rollback ask
 * sqlite3_get_autocommit, which is nonzero while no transaction is open, and return at once when
 * there is nothing to do.
 */
#include "standin/sql/connection.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "common/file.h"
#include "common/text.h"
#include "standin/machine/logins.h"
#include "standin/sql/database.h"
#include "standin/sql/errors.h"
#include "standin/sql/manager.h"

namespace vyr::standin {
namespace {

// The old password has to pass before a new one is set, and a change that fails refuses the
// connection as well.
Status checkWho(const Instance& instance, const Login& login) {
  if (login.user.empty()) return {SqlCode::LoginRefused};
  if (Status status = checkLogin(instance, login.user, login.password); !status.ok()) return status;
  if (login.newPassword.empty()) return {};
  const Status changed = setPassword(instance, login.user, login.newPassword);
  return changed.ok() ? changed : Status(SqlCode::PasswordChangeRefused);
}

}  // namespace

std::string systemUser() {
  const passwd* account = getpwuid(geteuid());
  return toUpper(account ? account->pw_name : std::to_string(geteuid()));
}

Outcome<std::unique_ptr<Connection>> Connection::open(std::string_view alias,
                                                      const std::optional<Login>& login) {
  const Outcome<Instance> local = Machine::local().currentInstance();
  if (!local) return local.status();
  const Outcome<DatabaseLocation> location = locateDatabase(*local, alias);
  // A remote database's server checks the login and must be running.
  const Instance& instance = location && location->server ? *location->server : *local;
  // Tested before the location's own error, so with the manager stopped an unknown alias gives
  // ManagerNotStarted too.
  if (!managerStarted(instance)) return Status(SqlCode::ManagerNotStarted);
  if (!location) return location.status();
  if (login) {
    if (Status status = checkWho(instance, *login); !status.ok()) return status;
  }
  // The shared lock passes to the Connection and makes dropDatabase, which wants an exclusive one,
  // answer DatabaseInUse.
  UniqueFd lock = openFile(location->file + ".users", O_RDWR | O_CREAT, 0600);
  if (lock && flock(lock.get(), LOCK_SH | LOCK_NB) != 0)
    return Status(SqlCode::DatabaseInUse, {location->alias});
  const Outcome<sqlite3*> db = openDatabaseFile(location->file);
  if (!db) return db.status();
  const std::string user = login ? toUpper(login->user) : systemUser();
  return std::unique_ptr<Connection>(
      new Connection(instance, *db, location->alias, {user, user}, lock.release()));
}

Connection::~Connection() {
  // The v2 form accepts statements that are not finalized yet and puts off the real close until
  // they are.
  sqlite3_close_v2(db_);
  if (lock_ >= 0) close(lock_);
}

Status Connection::begin() {
  if (!sqlite3_get_autocommit(db_)) return {};
  if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return sqliteStatus(db_);
  changesAtBegin_ = sqlite3_total_changes64(db_);
  return {};
}

Outcome<std::unique_ptr<Statement>> Connection::prepare(std::string_view text) {
  if (Status status = begin(); !status.ok()) return status;
  return Statement::prepare(db_, text, naming_);
}

Status Connection::commit() {
  if (sqlite3_get_autocommit(db_)) return {};
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return {};
  // Read before the ROLLBACK, which would replace the error kept by the database handle.
  Status failed = sqliteStatus(db_);
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return failed;
}

Status Connection::rollback() {
  if (sqlite3_get_autocommit(db_)) return {};
  if (sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK) return {};
  return sqliteStatus(db_);
}

bool Connection::changed() const {
  // For example, a total of 40 at BEGIN and 43 now means three row changes in this unit of work.
  return !sqlite3_get_autocommit(db_) && sqlite3_total_changes64(db_) != changesAtBegin_;
}

}  // namespace vyr::standin
