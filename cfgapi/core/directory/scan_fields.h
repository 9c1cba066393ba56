// The blank-padded fields of a directory scan's entries, as texts.
#pragma once

#include <cstring>
#include <string>

#include "cfgapi/core/reporting/reporting.h"
#include "common/field.h"

namespace vyr {

// Cut at its first blank after the first character.
template <size_t N>
std::string cutField(const char (&field)[N]) {
  char text[N + 1] = {};
  std::memcpy(text, field, N);
  cfgStripBlanks(text, static_cast<int>(N));
  return text;
}

// Without its trailing blanks. A long field, such as a principal name, is mostly blanks: they are
// passed over eight at a time.
template <size_t N>
std::string trimmedField(const char (&field)[N]) {
  constexpr char kBlanks[] = "        ";
  size_t end = strnlen(field, N);
  while (end >= 8 && std::memcmp(field + end - 8, kBlanks, 8) == 0) end -= 8;
  while (end > 0 && field[end - 1] == ' ') --end;
  return std::string(field, end);
}

}  // namespace vyr
