#include "standin/sql/procedures.h"

#include <map>
#include <string>

#include "common/text.h"

namespace vyr::standin {
namespace {

std::map<std::string, Procedure>& procedures() {
  static std::map<std::string, Procedure> registered;
  return registered;
}

}  // namespace

ProcedureEntry::ProcedureEntry(std::string_view name, Procedure procedure) {
  procedures()[toUpper(name)] = procedure;
}

const Procedure* findProcedure(std::string_view name) {
  const auto found = procedures().find(toUpper(name));
  return found == procedures().end() ? nullptr : &found->second;
}

}  // namespace vyr::standin
