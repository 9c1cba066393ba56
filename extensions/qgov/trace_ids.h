// Where the hook's trace points and diagnostic records come from.
#pragma once

#include <cstdint>

namespace vyr::qgov {

inline constexpr uint8_t kTraceComponent = 192;

namespace TraceFunction {
enum Value : uint16_t {
  RunQueryLatch = 1,
  ProcedureCall = 2,
  SubmitJob = 3,
  GuiLink = 4,
  CommunicationError = 5,
};
}  // namespace TraceFunction

}  // namespace vyr::qgov
