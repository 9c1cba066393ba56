// How a program's result becomes its exit status.
#pragma once

namespace vyr {

// The system keeps only the low eight bits of an exit status, so a failure such as -1024 or 512
// would read as success. Such a failure ends with 1.
constexpr int exitStatusOf(int result) {
  if (result == 0 || (result & 0xFF) != 0) return result;
  return 1;
}

}  // namespace vyr
