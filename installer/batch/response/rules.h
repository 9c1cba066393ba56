// The language of the keyword table's value rules. A rule is a list of alternatives separated by
// white space; a value passes when one of them matches it:
//
//   I(min,max)  F(min,max)        a whole integer or number within the bounds
//   R(min,max,'seps')             a range "a<sep>b" with min <= a <= b <= max
//   S(min[,max[,'chars'[,'first']]])
//                                 a text of min to max bytes, of those characters; a set that
//                                 begins with ! names the characters that may not occur
//   L(min,max,'seps',rule)        a list of min to max items, each passing the nested rule
//   P()                           a file that can be read, relative to the response file
//   WORD                          the word in any case; * matches any run, ** is a star
//
// A malformed rule accepts every value: a fault of the table never turns a value away.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyr {

struct RuleContext {
  // The folder that a relative P() path starts from: the response file's, with its final "/".
  std::string_view directory;
  // Set by P() to the path that it opened, when the value was relative.
  std::optional<std::string> resolvedPath;
};

bool checkRules(std::string_view value, std::string_view rules, RuleContext& context);

// Reads the quoted set that starts at `text[0]` (a single quote). On success gives the set with
// its doubled quotes made single, and the length up to and including the closing quote.
std::optional<std::string> getQuotedString(std::string_view text, size_t& length);

}  // namespace vyr
