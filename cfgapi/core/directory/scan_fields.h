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

// Without its trailing blanks.
template <size_t N>
std::string trimmedField(const char (&field)[N]) {
  return std::string(paddedText(field));
}

}  // namespace vyr
