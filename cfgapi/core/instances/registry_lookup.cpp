/*
 * Reads one registry variable into the caller's buffer, taking an unset variable as success with
 * empty text and turning other failures into a trace record and a result of the operation.
 */
#include "cfgapi/core/instances/registry_lookup.h"

#include <cstring>

#include "platform/libvyr.h"

namespace vyr {

int lookUpVariable(const char* variable, char* buffer, size_t capacity, const char* failureText,
                   int otherReason, Operation& op) {
  std::memset(buffer, 0, capacity);
  const int rc =
      sqloLookupVariableEx(variable, buffer, capacity, nullptr, kAnyPartition, kAllRegistryLevels);
  if (rc == RegistryResult::Ok) return 0;
  buffer[0] = '\0';
  if (rc == RegistryResult::NotSet) return 0;
  op.trace().logFailure(30, failureText, rc);
  return op.failLookup(variable, rc, otherReason);
}

}  // namespace vyr
