// Result rows: headings, values and the descriptor's buffers.
#pragma once

#include "platform/sqlda.h"

namespace vyr::qrybench {

// The entries that a statement's descriptor has until its description asks for more.
inline constexpr int kDescriptorEntries = 255;

// An empty descriptor of `entries` entries, or null after its message. free_sqlda releases it
// with its column buffers.
sqlda* new_sqlda(int entries);

// What became of a descriptor's columns: each has its buffer, or one could not be had (the
// statement is abandoned), or one has a type that the tool cannot show (the run ends). The
// message is printed either way.
enum class Columns { Ready, OutOfMemory, UnknownType };

// Gives each described column its buffer, sized from the description.
[[nodiscard]] Columns allocate_sqlda(sqlda* descriptor);
void free_sqlda(sqlda* descriptor);
void print_headings(const sqlda* descriptor);
// Prints one row in the widths of the headings. Rows are gathered and written in large pieces:
// flush_rows writes what is gathered, before anything else is. False when a value cannot be
// shown: its message is printed, and the run ends.
[[nodiscard]] bool echo_sqlda(const sqlda* descriptor);
void flush_rows();

// Packed decimal as text: sign, digits, point, scale digits. Non-zero when it cannot be made.
int sqlrxd2a(const unsigned char* packed, char* text, int precision, int scale);

}  // namespace vyr::qrybench
