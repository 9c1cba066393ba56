// One prepared statement on a connection to a database.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "standin/sql/describe.h"
#include "standin/sql/translation.h"
#include "standin/sql/values.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vyr::standin {

class Statement {
 public:
  static Outcome<std::unique_ptr<Statement>> prepare(sqlite3* db, std::string_view text,
                                                     const NamingContext& naming);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  StatementKind kind() const { return translation_.kind; }
  bool isQuery() const;
  const std::vector<Column>& columns() const { return columns_; }
  int parameterCount() const;

  // Binds the values to the markers in order; missing ones are null.
  Status bind(const std::vector<Value>& values);

  // True with a row, false at the end.
  Outcome<bool> step();
  Value value(int column) const;
  // The column's value into a host variable; the common pairs of types go without a copy.
  Status write(int column, const HostVariable& variable) const;
  // The same for the pairs that need no conversion; false, and nothing written, for the others.
  bool writeDirectly(int column, const HostVariable& variable) const;

  // Rows that the last run changed.
  int64_t changes() const { return changes_; }
  void reset();

 private:
  Statement(sqlite3* db, sqlite3_stmt* statement, Translation translation)
      : db_(db), statement_(statement), translation_(std::move(translation)) {}

  sqlite3* db_;
  sqlite3_stmt* statement_;
  Translation translation_;
  std::vector<Column> columns_;
  int64_t changes_ = 0;
};

}  // namespace vyr::standin
