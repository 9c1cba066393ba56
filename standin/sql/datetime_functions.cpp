/*
 * Checks date, time and timestamp texts inside SQLite and hands them back in one fixed form. The
 * SQL functions share their stages: a NULL argument gives NULL, then the shape of the text is
 * tested, then the ranges of its numbers, and only then is a result set. That order matters,
 * because the range tests read digits at fixed places and rely on the shape test having found them
 * there. A failed stage ends in an error whose first words tell a bad shape from a bad range.
 */
#include "standin/sql/datetime_functions.h"

#include <chrono>
#include <string>
#include <string_view>

namespace vyr::standin {
namespace {

// The length test comes first, so a text that is too short gives false instead of a read past its
// end.
bool digitsAt(std::string_view text, size_t at, size_t count) {
  if (at + count > text.size()) return false;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// Checks nothing itself: the same range must have passed digitsAt before. For "0131" at 2 with
// count 2, n goes 3, then 3 * 10 + 1 = 31.
int numberAt(std::string_view text, size_t at, size_t count) {
  int n = 0;
  for (size_t i = at; i < at + count; ++i) n = n * 10 + (text[i] - '0');
  return n;
}

// yyyy-mm-dd at the start of the text.
bool dateForm(std::string_view t) {
  // The size test stands before t[4] and t[7] are read. Longer texts pass as well, so a caller
  // that wants a bare date also tests for size 10.
  return digitsAt(t, 0, 4) && t.size() >= 10 && t[4] == '-' && digitsAt(t, 5, 2) && t[7] == '-' &&
         digitsAt(t, 8, 2);
}

bool dateInRange(std::string_view t) {
  using namespace std::chrono;
  // The calendar type knows the lengths of months and leap years: 2024-02-29 is ok, 2023-02-29 is
  // not.
  const year_month_day day{year(numberAt(t, 0, 4)), month(static_cast<unsigned>(numberAt(t, 5, 2))),
                           std::chrono::day(static_cast<unsigned>(numberAt(t, 8, 2)))};
  // std::chrono takes 0 as a valid year, so year 0000 needs a test of its own.
  return numberAt(t, 0, 4) >= 1 && day.ok();
}

// hh.mm.ss at `at`.
bool timeForm(std::string_view t, size_t at) {
  return digitsAt(t, at, 2) && t.size() >= at + 8 && t[at + 2] == '.' && digitsAt(t, at + 3, 2) &&
         t[at + 5] == '.' && digitsAt(t, at + 6, 2);
}

bool timeInRange(std::string_view t, size_t at, int lastHour) {
  const int hours = numberAt(t, at, 2);
  const int minutes = numberAt(t, at + 3, 2);
  const int seconds = numberAt(t, at + 6, 2);
  // Hour 24 counts only as the very end of a day: with lastHour 24, 24.00.00 passes and 24.00.01
  // fails. With lastHour 23, hour 24 fails the test below.
  if (hours == 24 && lastHour == 24) return minutes == 0 && seconds == 0;
  return hours <= lastHour && minutes <= 59 && seconds <= 59;
}

// yyyy-mm-dd-hh.mm.ss, with or without .nnnnnn.
bool timestampForm(std::string_view t) {
  if (!dateForm(t) || t.size() < 19 || t[10] != '-' || !timeForm(t, 11)) return false;
  // Two sizes fit: 19 without a fraction, and 26, which is 19 plus the point and six digits. A
  // fraction of three digits is refused.
  return t.size() == 19 || (t.size() == 26 && t[19] == '.' && digitsAt(t, 20, 6));
}

void refuse(sqlite3_context* context, const char* start, std::string_view function) {
  // Gives for example "datetime form: DATE". The error mapping finds its rule by the start and
  // takes the rest as the name to show, so nothing may come before or after these two.
  const std::string message = start + std::string(function);
  sqlite3_result_error(context, message.c_str(), static_cast<int>(message.size()));
}

std::string_view textOf(sqlite3_value* value) {
  // The text is fetched before its byte count, because fetching can convert the value to UTF-8 and
  // so change the count. The view borrows SQLite's memory and is good only during the call.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_value_bytes(value)))
              : std::string_view();
}

// DATE(text): a date, or the date of a timestamp.
void date(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return sqlite3_result_null(context);
  const std::string_view t = textOf(arguments[0]);
  const bool form = sqlite3_value_type(arguments[0]) == SQLITE_TEXT &&
                    ((t.size() == 10 && dateForm(t)) || timestampForm(t));
  if (!form) return refuse(context, kDatetimeForm, "DATE");
  // The time of a timestamp is checked although it is then cut off: 2024-01-31-25.00.00 is
  // refused, not turned into 2024-01-31.
  if (!dateInRange(t) || (t.size() > 10 && !timeInRange(t, 11, 23)))
    return refuse(context, kDatetimeRange, "DATE");
  sqlite3_result_text(context, t.data(), 10, SQLITE_TRANSIENT);
}

// TIME(text): a time, or the time of a timestamp.
void time(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return sqlite3_result_null(context);
  const std::string_view t = textOf(arguments[0]);
  const bool text = sqlite3_value_type(arguments[0]) == SQLITE_TEXT;
  if (text && t.size() == 8 && timeForm(t, 0)) {
    // A bare time may be 24.00.00, while the time within a timestamp ends at hour 23.
    if (!timeInRange(t, 0, 24)) return refuse(context, kDatetimeRange, "TIME");
    return sqlite3_result_text(context, t.data(), 8, SQLITE_TRANSIENT);
  }
  if (!text || !timestampForm(t)) return refuse(context, kDatetimeForm, "TIME");
  if (!dateInRange(t) || !timeInRange(t, 11, 23)) return refuse(context, kDatetimeRange, "TIME");
  sqlite3_result_text(context, t.data() + 11, 8, SQLITE_TRANSIENT);
}

// TIMESTAMP(text): a timestamp, its fraction written out when it has none.
void timestamp(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return sqlite3_result_null(context);
  const std::string_view t = textOf(arguments[0]);
  if (sqlite3_value_type(arguments[0]) != SQLITE_TEXT || !timestampForm(t))
    return refuse(context, kDatetimeForm, "TIMESTAMP");
  if (!dateInRange(t) || !timeInRange(t, 11, 23))
    return refuse(context, kDatetimeRange, "TIMESTAMP");
  // Both forms come out 26 characters long, so results compare as text in order of time.
  const std::string full = t.size() == 19 ? std::string(t) + ".000000" : std::string(t);
  sqlite3_result_text(context, full.data(), static_cast<int>(full.size()), SQLITE_TRANSIENT);
}

// TIMESTAMP(date, time).
void timestampOfParts(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL ||
      sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
    return sqlite3_result_null(context);
  }
  const std::string_view d = textOf(arguments[0]);
  const std::string_view t = textOf(arguments[1]);
  if (sqlite3_value_type(arguments[0]) != SQLITE_TEXT ||
      sqlite3_value_type(arguments[1]) != SQLITE_TEXT || d.size() != 10 || !dateForm(d) ||
      t.size() != 8 || !timeForm(t, 0)) {
    return refuse(context, kDatetimeForm, "TIMESTAMP");
  }
  if (!dateInRange(d) || !timeInRange(t, 0, 23))
    return refuse(context, kDatetimeRange, "TIMESTAMP");
  const std::string full = std::string(d) + "-" + std::string(t) + ".000000";
  // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which it must, as the local string ends
  // with this call.
  sqlite3_result_text(context, full.data(), static_cast<int>(full.size()), SQLITE_TRANSIENT);
}

}  // namespace

void addDatetimeFunctions(sqlite3* db) {
  // The results depend on the arguments alone. SQLite accepts only functions marked deterministic
  // in index expressions and generated columns.
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(db, kDateFunction, 1, kFlags, nullptr, date, nullptr, nullptr);
  sqlite3_create_function(db, kTimeFunction, 1, kFlags, nullptr, time, nullptr, nullptr);
  sqlite3_create_function(db, kTimestampFunction, 1, kFlags, nullptr, timestamp, nullptr, nullptr);
  // SQLite tells functions of one name apart by their argument count, so this adds to the one
  // above and does not replace it.
  sqlite3_create_function(db, kTimestampFunction, 2, kFlags, nullptr, timestampOfParts, nullptr,
                          nullptr);
}

}  // namespace vyr::standin
