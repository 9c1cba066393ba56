// The installer's call trace for service staff: one line per event, indented by nesting. It is
// off unless VYRITRC is set to a non-empty value when Start runs. A password never reaches it.
// A trace file that is not safe to write stays closed, and Refusal tells why.
#pragma once

#include <string>
#include <string_view>

namespace vyr {

class VYRITrace {
 public:
  static void Start(const char* path);
  static void Stop();
  static const std::string& Refusal();

  [[gnu::format(printf, 1, 2)]] static void Log(const char* format, ...);
  static void Entry(std::string_view name);
  static void Exit(std::string_view name);
  static void Integer(std::string_view name, int value);
  static void String(std::string_view name, std::string_view value);
};

// Traces the entry of an operation now and its exit at the end of the scope.
class [[nodiscard]] TraceCall {
 public:
  explicit TraceCall(std::string_view name) : name_(name) { VYRITrace::Entry(name_); }
  TraceCall(const TraceCall&) = delete;
  TraceCall& operator=(const TraceCall&) = delete;
  ~TraceCall() { VYRITrace::Exit(name_); }

 private:
  std::string_view name_;
};

}  // namespace vyr
