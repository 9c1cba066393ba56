// The keywords that a response file may hold, each with the prefixes under which it is accepted
// and the rules that its value must pass. The rule language is read by checkRules (rules.h).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vyr {

// The forms under which a row's name is accepted: alone, or behind a prefix.
namespace KeywordForm {
enum : uint8_t { Bare = 0x1, Vyr = 0x2, Admin = 0x4, Txmg = 0x8, Ctlsrv = 0x10 };
}  // namespace KeywordForm

struct KeywordRow {
  const char* name;      // upper case, without prefix
  bool multiple;         // may appear more than once in one file
  const char* rule;      // a value that matches no alternative is invalid; null: any value
  const char* reserved;  // a value that matches it is invalid; null: none
  uint8_t forms;
  bool enabled;  // a disabled row is never matched
};

std::span<const KeywordRow> kwTable();

// The row that accepts the name as written (prefix and name in any case), or -1.
int findKeywordRow(std::string_view name);

}  // namespace vyr
