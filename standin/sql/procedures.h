// Stored procedures that a CALL reaches, by the name that the CALL gives ("LIBRARY!ENTRY" or a
// plain name), in upper case. A CALL of a name that none has registered is
// SqlCode::UnknownFunction.
#pragma once

#include <string_view>
#include <vector>

#include "standin/sql/connection.h"

namespace vyr::standin {

struct ProcedureCall {
  Connection& connection;
  std::vector<Value>& arguments;  // In order; the procedure sets its output arguments.
  std::vector<Column> columns{};  // Of the result set, when it returns one.
  std::vector<std::vector<Value>> rows{};
};

using Procedure = Status (*)(ProcedureCall& call);

// Defining one at namespace scope registers it.
struct ProcedureEntry {
  ProcedureEntry(std::string_view name, Procedure procedure);
};

const Procedure* findProcedure(std::string_view name);

}  // namespace vyr::standin
