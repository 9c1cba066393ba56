// The query governor's procedures, as CALL reaches them: by their plain names and with their
// procedure library.
#include <array>
#include <string>
#include <utility>

#include "standin/governor/procedures.h"
#include "standin/sql/procedures.h"

namespace vyr::standin {
namespace {

template <size_t Number>
Status callGovernor(ProcedureCall& call) {
  Outcome<governor::ProcedureResult> result =
      governor::callProcedure(call.connection, governor::procedureName(Number), call.arguments);
  if (!result) return result.status();
  call.columns = std::move(result->columns);
  call.rows = std::move(result->rows);
  return {};
}

template <size_t... Number>
auto registerAll(std::index_sequence<Number...>) {
  const auto withLibrary = [](std::string_view name) {
    return std::string(governor::kProcedureLibrary) + std::string(name);
  };
  return std::array{
      ProcedureEntry(governor::procedureName(Number), callGovernor<Number>)...,
      ProcedureEntry(withLibrary(governor::procedureName(Number)), callGovernor<Number>)...};
}

const auto kEntries = registerAll(std::make_index_sequence<governor::kProcedureCount>());

}  // namespace
}  // namespace vyr::standin
