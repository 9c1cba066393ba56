/*
 * Builds one piece of a connection string: key K with value a;b} gives K={a;b}}}; while a plain
 * value stays unquoted.
 */
#include "cfgapi/core/bind/connection_text.h"

namespace vyr {

std::string connectionKeyword(std::string_view key, std::string_view value) {
  std::string text(key);
  text += '=';
  if (value.find_first_of(";{}") == value.npos) {
    text += value;
  } else {
    text += '{';
    for (const char c : value) {
      text += c;
      if (c == '}') text += '}';
    }
    text += '}';
  }
  return text + ';';
}

}  // namespace vyr
