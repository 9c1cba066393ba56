// Table names in SQL that the governor makes itself. Quoting is done here, and only here.
#pragma once

#include <string>
#include <string_view>

namespace vyr::standin::governor {

inline std::string quotedName(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) (quoted += c) += c == '"' ? "\"" : "";
  return quoted + '"';
}

}  // namespace vyr::standin::governor
