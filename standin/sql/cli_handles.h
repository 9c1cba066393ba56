// The handles of the call-level interface: an environment, its connections and their
// statements. Each keeps the diagnostic and the sqlca of its last call.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/libvyr/cli.h"
#include "standin/sql/connection.h"

namespace vyr::standin::cli {

struct Diagnostics {
  std::optional<Status> last;  // Of the last call that failed or warned.
  sqlca ca{};
  SQLRETURN note(const Status& status);  // Keeps it and answers the call's SqlReturn.
};

struct Environment {
  Diagnostics diagnostics;
};

struct ConnectionHandle {
  Environment* environment = nullptr;
  std::unique_ptr<Connection> connection;
  bool autocommit = true;
  Diagnostics diagnostics;
};

// A bound parameter or column of the caller's.
struct Binding {
  SQLSMALLINT direction = SQL_PARAM_INPUT;
  SQLSMALLINT cType = SQL_C_DEFAULT;
  SQLSMALLINT sqlType = SQL_UNKNOWN_TYPE;
  SQLPOINTER value = nullptr;
  SQLLEN capacity = 0;
  SQLLEN* indicator = nullptr;
};

struct StatementHandle {
  ConnectionHandle* owner = nullptr;
  std::unique_ptr<Statement> statement;
  // A CALL: the procedure's name and its result set.
  std::string procedure;
  size_t procedureArguments = 0;
  std::vector<Column> resultColumns;
  std::vector<std::vector<Value>> resultRows;
  size_t nextRow = 0;
  bool open = false;
  bool hasRow = false;
  int64_t rowCount = -1;
  std::vector<Binding> parameters;
  std::vector<Binding> columns;
  Diagnostics diagnostics;

  const std::vector<Column>& described() const;
  Value value(int column) const;
};

// Reads values from the caller's buffers, and writes them there.
Outcome<Value> readBinding(const Binding& binding);
Status writeBinding(const Value& value, const Binding& binding);

Status prepare(StatementHandle& handle, std::string_view text);
Status execute(StatementHandle& handle);
Status fetch(StatementHandle& handle);
void closeCursor(StatementHandle& handle);

}  // namespace vyr::standin::cli
