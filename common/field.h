// Fixed-width text fields, as the product's records hold them. Every copy into one goes through
// this header, and cuts.
#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

namespace vyr {

// A C text as a view. Null counts as empty.
inline std::string_view textOf(const char* text) { return text ? text : ""; }

// The text up to its NUL, reading at most `width` bytes. Null counts as empty.
inline std::string_view textOf(const char* text, size_t width) {
  return text ? std::string_view(text, strnlen(text, width)) : "";
}

template <size_t N>
std::string_view fieldText(const char (&field)[N]) {
  return textOf(field, N);
}

// Writes as much of `text` as fits `capacity` bytes with a NUL, and nothing behind that NUL.
// Returns whether all of it fitted.
inline bool copyText(char* target, size_t capacity, std::string_view text) {
  if (capacity == 0) return false;
  const size_t length = std::min(text.size(), capacity - 1);
  if (length > 0) std::memmove(target, text.data(), length);
  target[length] = '\0';
  return length == text.size();
}

// As copyText, and clears the rest of the field, so that no old bytes travel with a record.
template <size_t N>
bool copyField(char (&field)[N], std::string_view text) {
  const bool fitted = copyText(field, N, text);
  std::fill(field + std::min(text.size(), N - 1), field + N, '\0');
  return fitted;
}

// Fills `width` bytes that have no terminator: the text cut to the width, padded with blanks.
inline void padText(char* target, size_t width, std::string_view text) {
  std::fill(target + text.copy(target, width), target + width, ' ');
}

template <size_t N>
void padField(char (&field)[N], std::string_view text) {
  padText(field, N, text);
}

// The text of a blank-padded field.
template <size_t N>
std::string_view paddedText(const char (&field)[N]) {
  const std::string_view text = fieldText(field);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace vyr
