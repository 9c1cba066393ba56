// Where a statement ends: the product's own reading of SQL text, line by line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"

// What a line leaves open for the next.
namespace ScanState {
enum Value : int32_t { Plain = 0, InString = 1, InQuotedName = 2, InComment = 3 };
}  // namespace ScanState

// What sqlascan found in a piece of text.
struct sqla_scan_result {
  size_t end;      // Offset of the first ";" that ends a statement, or the text's length.
  size_t comment;  // Offset of a "--" comment that runs to the line's end, or the text's length.
};

VYR_API_BEGIN

// Scans `length` bytes of one line, which begins in `*state`, and leaves in `*state` what is still
// open at the line's end (ScanState). Stops at the first ";" or "--" comment outside strings,
// quoted names and comments. Returns 0.
int sqlascan(const char* text, size_t length, int32_t* state, sqla_scan_result* result);

VYR_API_END
