// The query governor's stored procedures, as a CALL on a connection reaches them. Each takes the
// values of its parameter markers in order, writes its output parameters into the same list, and
// may return a result set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/machine/status.h"
#include "standin/sql/connection.h"
#include "standin/sql/describe.h"
#include "standin/sql/values.h"

namespace vyr::standin::governor {

using ResultRows = std::vector<std::vector<Value>>;

struct ProcedureResult {
  bool hasResultSet = false;
  std::vector<Column> columns;  // Of the result set.
  ResultRows rows;
};

// The governor's procedures, by number: the names are without the procedure library.
inline constexpr size_t kProcedureCount = 14;
std::string_view procedureName(size_t number);
inline constexpr std::string_view kProcedureLibrary = "vyrqgSTP!";

Outcome<ProcedureResult> callProcedure(Connection& connection, std::string_view name,
                                       std::vector<Value>& parameters);

// The time of day as the governor writes it: "YYYY-MM-DD-HH.MM.SS.ffffff".
std::string serverTimestamp();

}  // namespace vyr::standin::governor
