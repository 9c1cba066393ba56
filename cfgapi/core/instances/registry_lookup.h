// Registry variables that several operations read, with the way their failures are reported.
#pragma once

#include <cstddef>

#include "cfgapi/core/reporting/operation.h"

namespace vyr {

inline constexpr char CFG_SYSTEM_NAME[] = "VYRSYSTEM";
inline constexpr char kAdminServerVariable[] = "VYRADMINSERVER";
inline constexpr size_t kSystemNameSize = 22;

// Reads a variable into a cleared buffer; one that is not set stays empty. Any other failure
// writes the first-failure record and is the operation's own.
int lookUpVariable(const char* variable, char* buffer, size_t capacity, const char* failureText,
                   int otherReason, Operation& op);

inline int lookUpSystemName(char (&buffer)[kSystemNameSize], Operation& op) {
  return lookUpVariable(CFG_SYSTEM_NAME, buffer, kSystemNameSize,
                        "Lookup system name failed: rc = ", Reason::SystemNameLookupFailed, op);
}

}  // namespace vyr
