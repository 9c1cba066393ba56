#include "installer/engine/text_format.h"

#include <cstdlib>

namespace vyr {
namespace {

constexpr std::string_view kKinds = "sdiu";

struct Conversion {
  size_t length = 0;  // bytes of the conversion, 0 when there is none at this position
  bool leftAlign = false;
  size_t width = 0;
  char kind = 0;
};

Conversion parseConversion(std::string_view text, size_t at) {
  Conversion conversion;
  size_t i = at + 1;
  if (i < text.size() && text[i] == '-') {
    conversion.leftAlign = true;
    ++i;
  }
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    conversion.width = conversion.width * 10 + (text[i] - '0');
    ++i;
  }
  if (i < text.size() && kKinds.find(text[i]) != kKinds.npos) {
    conversion.kind = text[i];
    conversion.length = i + 1 - at;
  }
  return conversion;
}

void append(std::string& result, const Conversion& conversion, std::string piece) {
  if (piece.size() < conversion.width) {
    const std::string padding(conversion.width - piece.size(), ' ');
    piece = conversion.leftAlign ? piece + padding : padding + piece;
  }
  result += piece;
}

}  // namespace

std::string FormatArg::asText() const {
  return isNumber_ ? std::to_string(number_) : std::string(text_);
}

int FormatArg::asNumber() const {
  return isNumber_ ? number_ : std::atoi(std::string(text_).c_str());
}

std::string fillText(std::string_view text, FormatArgs arguments, size_t limit) {
  std::string result;
  auto next = arguments.begin();
  for (size_t i = 0; i < text.size() && result.size() < limit; ++i) {
    if (text[i] != '%') {
      result += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '%') {
      result += '%';
      ++i;
      continue;
    }
    const Conversion conversion = parseConversion(text, i);
    if (conversion.length == 0) {
      result += '%';
      continue;
    }
    if (next != arguments.end()) {
      const bool wantsText = conversion.kind == 's';
      append(result, conversion, wantsText ? next->asText() : std::to_string(next->asNumber()));
      ++next;
    }
    i += conversion.length - 1;
  }
  if (result.size() > limit) result.resize(limit);
  return result;
}

std::string conversionsOf(std::string_view text) {
  std::string kinds;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (i + 1 < text.size() && text[i + 1] == '%') {
      ++i;
      continue;
    }
    const Conversion conversion = parseConversion(text, i);
    if (conversion.length == 0) continue;
    kinds += conversion.kind == 's' ? 's' : 'd';
    i += conversion.length - 1;
  }
  return kinds;
}

}  // namespace vyr
