#pragma once

#include <cstddef>
#include <cstdint>

// The SQL communication area: how the client library reports the outcome of a call.
struct sqlca {
  char sqlcaid[8];    // "SQLCA   "
  int32_t sqlcabc;    // The record's size.
  int32_t sqlcode;    // 0 success, negative an error, positive a warning.
  int16_t sqlerrml;   // Bytes used in the token area.
  char sqlerrmc[70];  // Message tokens, each followed by kTokenSeparator.
  char sqlerrp[8];    // Who reported. Not terminated.
  int32_t sqlerrd[6];
  char sqlwarn[11];
  char sqlstate[5];
};
static_assert(sizeof(sqlca) == 136);
static_assert(offsetof(sqlca, sqlcode) == 12 && offsetof(sqlca, sqlerrmc) == 18);
static_assert(offsetof(sqlca, sqlerrp) == 88 && offsetof(sqlca, sqlerrd) == 96);
static_assert(offsetof(sqlca, sqlwarn) == 120 && offsetof(sqlca, sqlstate) == 131);

inline constexpr char kTokenSeparator = '\xFF';
