// Operations on plain text. Letter case is that of ASCII, whatever the locale.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
constexpr char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string toUpper(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool containsIgnoreCase(std::string_view text, std::string_view part);

// Whether the text is one or more decimal digits.
bool isDigits(std::string_view text);

inline constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
std::string_view trim(std::string_view text, std::string_view characters = kWhiteSpace);

// The pieces between separators, empty ones included. A last separator ends the last piece.
std::vector<std::string_view> split(std::string_view text, char separator);

// The runs of characters between white space.
std::vector<std::string_view> words(std::string_view text);

// The number that the whole text spells, when it fits a T.
template <typename T>
std::optional<T> parseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// printf into a string. The format is always a literal.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

}  // namespace vyr
