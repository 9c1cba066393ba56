// Result rows: headings, values and the descriptor's buffers.
#pragma once

#include "platform/sqlda.h"

namespace vyr::qrybench {

// The entries that a statement's descriptor has until its description asks for more.
inline constexpr int kDescriptorEntries = 255;

// An empty descriptor of `entries` entries, or null after its message. free_sqlda releases it
// with its column buffers.
sqlda* new_sqlda(int entries);

// Gives each described column its buffer, sized from the description. False when one could not
// be had: the message is printed, and the statement is abandoned.
bool allocate_sqlda(sqlda* descriptor);
void free_sqlda(sqlda* descriptor);
void print_headings(const sqlda* descriptor);
// Prints one row. The widths are the headings', which print_headings gave. Rows are gathered
// and written in large pieces: flush_rows writes what is gathered, before anything else is.
void echo_sqlda(const sqlda* descriptor);
void flush_rows();

// Packed decimal as text: sign, digits, point, scale digits. Non-zero when it cannot be made.
int sqlrxd2a(const unsigned char* packed, char* text, int precision, int scale);

}  // namespace vyr::qrybench
