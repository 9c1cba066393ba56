// How a program names its package to the embedded-SQL run time.
#pragma once

#include <cstddef>
#include <cstdint>

// The package identifier, in the layout of level 'D'. Texts are padded with blanks.
struct sqla_program_id {
  uint16_t length;  // The leading bytes that carry meaning: 42.
  char levels[6];   // Three 16-bit values, "ADAJAH" from a little-endian precompiler.
  char packageName[8];
  char consistencyToken[8];
  char options[8];
  uint16_t creatorLength;
  char creator[8];
  char reserved[120];
};
static_assert(sizeof(sqla_program_id) == 162);
static_assert(offsetof(sqla_program_id, packageName) == 8);
static_assert(offsetof(sqla_program_id, options) == 24);
static_assert(offsetof(sqla_program_id, creatorLength) == 32);
static_assert(offsetof(sqla_program_id, reserved) == 42);

// The run-time record. It lies directly behind the identifier, and so is not aligned.
struct [[gnu::packed]] sqla_rtinfo {
  char eyeCatcher[8];  // "SQLARTIN"
  uint32_t value;      // 4
  char filler[4];
};
static_assert(sizeof(sqla_rtinfo) == 16);
