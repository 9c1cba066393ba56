// The trace points of the query governor's hook, and where its diagnostic records come from.
#pragma once

#include <cstdint>

namespace vyr::qgov {

inline constexpr uint8_t kQgovComponent = 192;

namespace QgovFunction {
enum Value : uint16_t {
  RunQueryLatch = 1,
  ProcedureCall = 2,
  SubmitJob = 3,
  GuiLink = 4,
  CommunicationError = 5,
};
}  // namespace QgovFunction

}  // namespace vyr::qgov
