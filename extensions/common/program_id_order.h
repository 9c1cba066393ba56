// Package identifiers from a producer of either byte order.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vyr::extensions {

inline constexpr size_t kProgramIdSize = 162;

// What the level letter at byte 2 or 3 of an identifier tells.
struct ProgramIdLayout {
  char letter = '\0';  // 'D', 'C' or 'B'; '\0' when no known letter stands there.
  size_t size = 0;
  bool swapped = false;  // Written in the other byte order.
};

ProgramIdLayout recognizeProgramId(const uint8_t* id);

// Swaps the 16-bit fields of an identifier that was written in the other byte order, in place.
// An identifier of no known layout is left as it is. Returns what was recognized.
ProgramIdLayout putProgramIdInMachineOrder(uint8_t* id);

}  // namespace vyr::extensions
