// The trace points of jrtshim.
#pragma once

#include <cstdint>

namespace vyr::sqlj {

inline constexpr uint8_t kJrtshimComponent = 98;

namespace JrtshimFunction {
enum Value : uint16_t {
  RunGroup = 1,
};
}  // namespace JrtshimFunction

}  // namespace vyr::sqlj
