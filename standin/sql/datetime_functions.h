// The product's DATE, TIME and TIMESTAMP functions and casts, which SQLite's own do not match:
// they keep the product's forms, and a text that is none is refused rather than made NULL or a
// number.
#pragma once

#include <sqlite3.h>

namespace vyr::standin {

// The names that the translation gives DATE(x), TIME(x) and TIMESTAMP(x), and CASTs to them.
inline constexpr char kDateFunction[] = "vyr_date";
inline constexpr char kTimeFunction[] = "vyr_time";
inline constexpr char kTimestampFunction[] = "vyr_timestamp";

// Message starts of the refusals, which the error mapping turns into -180 and -181.
inline constexpr char kDatetimeForm[] = "datetime form: ";
inline constexpr char kDatetimeRange[] = "datetime range: ";

void addDatetimeFunctions(sqlite3* db);

}  // namespace vyr::standin
