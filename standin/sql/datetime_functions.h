// The product's DATE and TIME functions, which SQLite's own date() and time() do not match: they
// keep the product's forms, and a text that is no date or time is refused rather than made NULL.
#pragma once

#include <sqlite3.h>

namespace vyr::standin {

// The names that the translation gives DATE( and TIME( calls.
inline constexpr char kDateFunction[] = "vyr_date";
inline constexpr char kTimeFunction[] = "vyr_time";

// Message starts of the refusals, which the error mapping turns into -180 and -181.
inline constexpr char kDatetimeForm[] = "datetime form: ";
inline constexpr char kDatetimeRange[] = "datetime range: ";

void addDatetimeFunctions(sqlite3* db);

}  // namespace vyr::standin
