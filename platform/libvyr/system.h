// Memory, time, child programs and facts about the product.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"

// What the calls of the operating-system layer answer when they fail.
namespace OsError {
enum Value : int {
  NotFound = -2538,
  BadPath = -2543,
  BadArgument = -2545,
  NoMemory = -2546,
  AlreadyExists = -2547,
  DiskFull = -2548,
  IoFailure = -2549,
  TimedOut = -2550,
  EndOfFile = -2551,
  BufferTooSmall = -2552,
  Unconvertible = -2553,
  NoSuchDirectory = -6646,
  InUse = -14840,
  AccessDenied = -14847,
};
}  // namespace OsError

struct sqlo_gmt {
  uint32_t seconds;
  uint32_t microseconds;
};

struct sqlo_product {
  uint8_t length;
  char name[31];
};

inline constexpr int kExecAndWait = 6;

VYR_API_BEGIN

// `pool` and `options` are 0. The block is not cleared.
int sqlogmblk(int pool, size_t size, int options, void** block);
int sqlofmblkEx(void* block);

// The time of day. No two calls in a process give the same record.
int sqlogmt2(sqlo_gmt* time);

// Runs a program of the product, or one in PATH, and waits for it (`option` is kExecAndWait).
// `arguments` holds the name and each argument with its NUL, then one more NUL. `abnormalEnd`
// receives the signal that ended the child, or 0.
int sqloexec2(const char* program, const char* arguments, int option, int* exitCode,
              int* abnormalEnd);

const sqlo_product* sqlo_my_product();
int32_t sqlo_my_platform();

// Three letters, then version, release and modification level as "vvrrm".
const char* sqlosignature();

VYR_API_END
