// The trace and the diagnostic log. Neither reports a failure.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"

enum class TraceKind : uint8_t {
  Error = 0x04,
  ApiEntry = 0x14,
  ApiExit = 0x15,
  ApiData = 0x19,
  Entry = 0x1E,
  Exit = 0x1F,
  Data = 0x23,
};

constexpr uint32_t tracePoint(TraceKind kind, uint8_t component, uint16_t function) {
  return static_cast<uint32_t>(kind) << 24 | static_cast<uint32_t>(component) << 16 | function;
}

inline constexpr int kExitProbe = 254;

VYR_API_BEGIN

// Tracing is on while the first word is not 0. Callers make no trace call otherwise.
extern uint32_t sqltevents[2];

void sqltrac0(uint32_t point, int probe);
void sqltrace(uint32_t point, int probe, size_t length, const void* data);
void sqltrac2(uint32_t point, int probe, size_t length1, const void* data1, size_t length2,
              const void* data2);
void sqltrac3(uint32_t point, int probe, size_t length1, const void* data1, size_t length2,
              const void* data2, size_t length3, const void* data3);
void sqltretc(uint32_t point, int probe, int32_t result);

// Writes a first-failure record: a text, and the value behind it. Unnamed arguments are 0 or null.
// A value that is a text is given without its NUL.
void sqltfast2(int component, int function, int probe, int, int, const char* text,
               const void* value, size_t valueLength, int, int, int, int, int recordType, int, int,
               const void*, const void*);

// Logs a failing call's result.
void sqlt_logerr_zrc(int component, int function, int probe, int32_t result, int severity);

VYR_API_END
