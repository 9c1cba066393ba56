// Quoting: the one way for a value to become part of a piece of SQL or of a shell line. The value
// is always read back as the one literal it was, whatever it holds.
#pragma once

#include <string>
#include <string_view>

namespace vyr {

// An SQL string constant: between single quotes, a quote inside it doubled.
std::string sqlString(std::string_view text);

// An SQL delimited name: between double quotes, a double quote inside it doubled.
std::string sqlName(std::string_view name);

// The inside of sqlName, for a caller that writes the double quotes itself.
std::string sqlNameInside(std::string_view name);

// One word of a POSIX shell line: unchanged when it holds only plain characters, else between
// single quotes.
std::string shellWord(std::string_view text);

// The inside of a single-quoted piece of a shell line that already stands between quotes.
std::string shellQuotedInside(std::string_view text);

}  // namespace vyr
