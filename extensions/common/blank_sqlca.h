// The sqlca that an extension hands back before it knows the outcome.
#pragma once

#include <cstring>

#include "common/field.h"
#include "platform/sqlca.h"

namespace vyr::extensions {

// All zero, but for the eye-catcher, the size and blank warning flags.
inline void blankSqlca(sqlca& ca) {
  std::memset(&ca, 0, sizeof ca);
  padField(ca.sqlcaid, "SQLCA");
  ca.sqlcabc = sizeof ca;
  padField(ca.sqlwarn, "");
}

}  // namespace vyr::extensions
