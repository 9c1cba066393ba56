// The sqlca that an extension hands back before it knows the outcome.
#pragma once

#include <cstring>

#include "platform/sqlca.h"

namespace vyr::extensions {

// All zero, but for the eye-catcher, the size and blank warning flags.
inline void blankSqlca(sqlca& ca) {
  std::memset(&ca, 0, sizeof ca);
  std::memcpy(ca.sqlcaid, "SQLCA   ", sizeof ca.sqlcaid);
  ca.sqlcabc = sizeof ca;
  std::memset(ca.sqlwarn, ' ', sizeof ca.sqlwarn);
}

}  // namespace vyr::extensions
