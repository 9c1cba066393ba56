#include "common/quote.h"

namespace vyr {
namespace {

constexpr std::string_view kPlainShellCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@%+=:,./-";

// The text with each `quote` in it replaced by `replacement`.
std::string replaced(std::string_view text, char quote, std::string_view replacement) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c == quote) {
      result += replacement;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace

std::string sqlString(std::string_view text) { return '\'' + replaced(text, '\'', "''") + '\''; }

std::string sqlName(std::string_view name) { return '"' + sqlNameInside(name) + '"'; }

std::string sqlNameInside(std::string_view name) { return replaced(name, '"', "\"\""); }

std::string shellWord(std::string_view text) {
  if (!text.empty() && text.find_first_not_of(kPlainShellCharacters) == text.npos) {
    return std::string(text);
  }
  return '\'' + shellQuotedInside(text) + '\'';
}

// A quote ends the quoted piece, stands escaped, and opens the next.
std::string shellQuotedInside(std::string_view text) { return replaced(text, '\'', "'\\''"); }

}  // namespace vyr
