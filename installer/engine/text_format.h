// Fills the conversions of a message text with values. The texts come from the resource file
// and the catalog, so they are never handed to printf: only %s, %d, %i, %u and %%, each with an
// optional "-" and width, are filled, in order; an argument of the other kind is converted.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vyr {

class FormatArg {
 public:
  FormatArg(int number) : number_(number), isNumber_(true) {}
  FormatArg(std::string_view text) : text_(text) {}
  FormatArg(const char* text) : text_(text ? text : "") {}
  FormatArg(const std::string& text) : text_(text) {}

  // A piece of a command line that the program built itself, such as an option with its value:
  // it is put into the template before the line is split into words.
  static FormatArg Raw(std::string_view text) {
    FormatArg arg(text);
    arg.isRaw_ = true;
    return arg;
  }
  bool isRaw() const { return isRaw_; }
  // A value that a shell line always shows between single quotes, also when it is plain.
  static FormatArg Quoted(std::string_view text) {
    FormatArg arg(text);
    arg.isQuoted_ = true;
    return arg;
  }
  bool isQuoted() const { return isQuoted_; }

  std::string asText() const;
  int asNumber() const;

 private:
  std::string_view text_;
  int number_ = 0;
  bool isNumber_ = false;
  bool isRaw_ = false;
  bool isQuoted_ = false;
};

using FormatArgs = std::initializer_list<FormatArg>;

// A conversion without an argument is left out. The result is cut at `limit` bytes.
std::string fillText(std::string_view text, FormatArgs arguments, size_t limit = 1023);

// The kinds of the conversions of a text, in order: "s", "d" and so on. Used to check that a
// text fits its callers.
std::string conversionsOf(std::string_view text);

}  // namespace vyr
