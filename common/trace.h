#pragma once

#include <string_view>
#include <type_traits>

#include "platform/libvyr.h"

namespace vyr {

// A value for a trace point or a first-failure record: a text, or the bytes of a number or record.
struct TraceItem {
  TraceItem() = default;
  TraceItem(std::string_view text) : data(text.data()), size(text.size()) {}

  template <typename T>
  TraceItem(const T& value) {
    if constexpr (std::is_convertible_v<T, const char*>) {
      const char* text = value;
      if (text) *this = TraceItem(std::string_view(text));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      *this = TraceItem(std::string_view(value));
    } else {
      data = &value;
      size = sizeof value;
    }
  }

  const void* data = nullptr;
  size_t size = 0;
};

// One call of a traced function: an entry point now, an exit point at the end of the scope, and
// the data points, error points and first-failure records between them.
class TraceScope {
 public:
  // The entries of a library have trace kinds of their own.
  enum class Level { Internal, Api };

  static constexpr int kFailureRecord = 0x4002;
  static constexpr int kDetailRecord = 2;

  TraceScope(uint8_t component, uint16_t function, Level level = Level::Internal)
      : component_(component), function_(function), api_(level == Level::Api) {
    if (on()) sqltrac0(point(api_ ? TraceKind::ApiEntry : TraceKind::Entry), 0);
  }
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;
  ~TraceScope() {
    if (on()) sqltretc(point(api_ ? TraceKind::ApiExit : TraceKind::Exit), kExitProbe, result_);
  }

  // `return trace.leave(rc);` gives the exit point its result.
  int32_t leave(int32_t result) { return result_ = result; }

  // Each takes one to three items.
  void data(int probe, const auto&... items) const {
    if (on()) write(point(api_ ? TraceKind::ApiData : TraceKind::Data), probe, items...);
  }
  void error(int probe, const auto&... items) const {
    if (on()) write(point(TraceKind::Error), probe, items...);
  }

  // These go to the diagnostic log, whether or not tracing is on.
  void logFailure(int probe, const char* text, TraceItem value = {},
                  int recordType = kFailureRecord) const {
    log(component_, function_, probe, text, value, recordType);
  }
  void logDetail(int probe, const char* label, TraceItem value,
                 int recordType = kDetailRecord) const {
    log(0, function_, probe, label, value, recordType);
  }
  void logResult(int probe, int32_t result) const {
    sqlt_logerr_zrc(component_, function_, probe, result, kErrorSeverity);
  }

  // A record for a function that keeps no trace scope.
  static void log(int component, uint16_t function, int probe, const char* text, TraceItem value,
                  int recordType) {
    sqltfast2(component, function, probe, 0, 0, text, value.data, value.size, 0, 0, 0, 0,
              recordType, 0, 0, nullptr, nullptr);
  }

 private:
  static constexpr int kErrorSeverity = 2;

  static bool on() { return sqltevents[0] != 0; }
  uint32_t point(TraceKind kind) const { return tracePoint(kind, component_, function_); }

  static void write(uint32_t point, int probe, TraceItem a) {
    sqltrace(point, probe, a.size, a.data);
  }
  static void write(uint32_t point, int probe, TraceItem a, TraceItem b) {
    sqltrac2(point, probe, a.size, a.data, b.size, b.data);
  }
  static void write(uint32_t point, int probe, TraceItem a, TraceItem b, TraceItem c) {
    sqltrac3(point, probe, a.size, a.data, b.size, b.data, c.size, c.data);
  }

  uint8_t component_;
  uint16_t function_;
  bool api_;
  int32_t result_ = 0;
};

}  // namespace vyr
