// colregen: recomputes the generated columns of a table that is still check-pending, row by row,
// committing as it goes, for when one statement would need more log space than there is.
#pragma once

#include <cstdint>

#include "platform/sqlca.h"

namespace vyr::colregen {

inline constexpr int kUsageShown = -1;
inline constexpr int kBadOption = -2;
inline constexpr int kFailed = -1;

struct Options {
  char database[9];
  char user[31];
  char password[19];
  char schema[129];
  char table[129];
  int32_t commitCount;
};

extern sqlca ca;
extern Options options;

// Returns 0, kUsageShown or kBadOption.
int process_input(int argc, char** argv);

// Returns 0 or a failure code.
int update_generated_columns();

}  // namespace vyr::colregen
