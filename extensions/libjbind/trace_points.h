// The trace points of libjbind.
#pragma once

#include <cstdint>

namespace vyr::sqlj {

inline constexpr uint8_t kJbindComponent = 97;

namespace JbindFunction {
enum Value : uint16_t {
  ThrowException = 1,
  HandleException = 2,
  GetClassInfo = 3,
  GetTotalStmts = 10,
  Prep = 11,
  PrepInit = 12,
  GetProcName = 13,
  Describe = 20,
  Compile = 21,
};
}  // namespace JbindFunction

}  // namespace vyr::sqlj
