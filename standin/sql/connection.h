// A connection to a database of the current instance, as the embedded-SQL run time and the
// call-level interface both make it. A unit of work begins by itself with the first statement.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "standin/machine/machine.h"
#include "standin/sql/statement.h"

struct sqlite3;

namespace vyr::standin {

// Who connects. Without a login the connection is the calling system user's.
struct Login {
  std::string user;
  std::string password;
  std::string newPassword;  // Changed before the connect, when not empty.
};

class Connection {
 public:
  // SqlCode::ManagerNotStarted, UnknownAlias, LoginRefused and the like when it cannot be made.
  static Outcome<std::unique_ptr<Connection>> open(std::string_view alias,
                                                   const std::optional<Login>& login);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  // Rolls back what is not committed.
  ~Connection();

  const Instance& instance() const { return instance_; }
  const std::string& alias() const { return alias_; }
  const std::string& authorizationId() const { return naming_.user; }
  const NamingContext& naming() const { return naming_; }
  sqlite3* db() const { return db_; }

  // Prepares a statement within the unit of work.
  Outcome<std::unique_ptr<Statement>> prepare(std::string_view text);

  Status commit();
  Status rollback();

  // Whether the unit of work has changed anything.
  bool changed() const;

  // Begins a unit of work, unless one is open. A statement prepared earlier needs it after a
  // COMMIT.
  Status begin();

 private:
  Connection(Instance instance, sqlite3* db, std::string alias, NamingContext naming, int lock)
      : instance_(std::move(instance)),
        db_(db),
        alias_(std::move(alias)),
        naming_(std::move(naming)),
        lock_(lock) {}

  Instance instance_;
  sqlite3* db_;
  std::string alias_;
  NamingContext naming_;
  int lock_;
  int64_t changesAtBegin_ = 0;
};

// The system user that runs this process, in upper case.
std::string systemUser();

}  // namespace vyr::standin
