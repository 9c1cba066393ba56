// Indicator markers behind the host-variable markers of a statement text.
#include <algorithm>

#include "extensions/libjbind/profile_state.h"

namespace vyr::sqlj {
namespace {

constexpr char kIndicatorMarker[] = ":      ";

}  // namespace

std::string jsqlInsertIndicatorVars(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 7 * std::count(text.begin(), text.end(), ':'));
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    size_t end = i + 1;
    if (c == '\'' || c == '"') {
      // A quote is doubled inside its literal or name.
      while (end < text.size() &&
             !(text[end] == c && (end + 1 == text.size() || text[end + 1] != c))) {
        end += text[end] == c ? 2 : 1;
      }
      end = std::min(end + 1, text.size());
    } else if (text.substr(i, 2) == "--") {
      end = std::min(text.find('\n', i), text.size());
    } else if (text.substr(i, 2) == "/*") {
      end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
    }
    out.append(text.substr(i, end - i));
    if (c == ':') {
      while (end < text.size() && text[end] == ' ') out += text[end++];
      out += kIndicatorMarker;
    }
    i = end;
  }
  return out;
}

}  // namespace vyr::sqlj
