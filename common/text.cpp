/*
 * Compares, searches, trims, splits and formats text. The views that trim, split and words return
 * point into the caller's text, which must outlive them.
 */
#include "common/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace vyr {

std::string toUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = toUpper(c);
  return upper;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return toUpper(x) == toUpper(y); });
}

bool containsIgnoreCase(std::string_view text, std::string_view part) {
  const auto same = [](char x, char y) { return toUpper(x) == toUpper(y); };
  // An empty part is found in an empty text too, where the search returns the end.
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end() ||
         part.empty();
}

bool isDigits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, isDigit); }

std::string_view trim(std::string_view text, std::string_view characters) {
  // A text of nothing but such characters becomes empty here; the next line then turns npos + 1
  // into 0.
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    pieces.push_back(text.substr(0, text.find(separator)));
    // "a,,b" gives a, an empty piece and b; "a," gives just a, since nothing is left behind the
    // separator.
    text.remove_prefix(std::min(pieces.back().size() + 1, text.size()));
  }
  return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  for (text = trim(text); !text.empty(); text = trim(text.substr(found.back().size()))) {
    found.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return found;
}

std::string formatText(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // The first pass measures and uses up the argument list, so the list is started again for the
  // second. A formatting error counts as length 0.
  std::string text(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
  va_end(arguments);

  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace vyr
