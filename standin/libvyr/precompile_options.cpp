// The option string of a precompile: keywords, each with its value.
#include <cstring>
#include <string>
#include <vector>

#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr/precompiler.h"
#include "platform/libvyr/system.h"
#include "standin/libvyr/reporting.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

enum class ValueKind { Word, Name, OptionalName };

struct OptionRule {
  const char* keyword;
  uint32_t number;
  ValueKind kind;
  std::vector<const char*> words;  // For ValueKind::Word: the value is the word's position.
  size_t longest = 0;              // For names.
};

const std::vector<OptionRule>& optionRules() {
  static const std::vector<OptionRule> rules = {
      {"DATETIME",
       PrecompileOption::DateTime,
       ValueKind::Word,
       {"DEF", "USA", "EUR", "ISO", "JIS", "LOC"}},
      {"PACKAGE", PrecompileOption::Package, ValueKind::Name, {}, 8},
      {"BINDFILE", PrecompileOption::BindFile, ValueKind::OptionalName, {}, 255},
      {"MESSAGES", PrecompileOption::Messages, ValueKind::Name, {}, 255},
      {"ISOLATION", PrecompileOption::Isolation, ValueKind::Word, {"UR", "CS", "RS", "RR"}},
      {"BLOCKING", PrecompileOption::Blocking, ValueKind::Word, {"ALL", "NO", "UNAMBIG"}},
      {"QUALIFIER", PrecompileOption::Qualifier, ValueKind::Name, {}, 30},
      {"DYNAMICRULES", PrecompileOption::DynamicRules, ValueKind::Word, {"RUN", "BIND"}},
  };
  return rules;
}

const OptionRule* findRule(std::string_view keyword) {
  for (const OptionRule& rule : optionRules()) {
    if (equalsIgnoreCase(keyword, rule.keyword)) return &rule;
  }
  return nullptr;
}

struct ParsedOption {
  uint32_t number;
  uint32_t value;
  std::string name;
  bool hasName;
};

Outcome<std::vector<ParsedOption>> parseOptions(std::string_view text) {
  std::vector<ParsedOption> parsed;
  const std::vector<std::string_view> all = words(text);
  for (size_t i = 0; i < all.size(); ++i) {
    const OptionRule* rule = findRule(all[i]);
    if (!rule) return Status(SqlCode::UnknownOption, {std::string(all[i])});
    if (parsed.size() == kMaxOptions) return Status(SqlCode::BadOptionValue, {rule->keyword, ""});
    const bool valueFollows = i + 1 < all.size() && !findRule(all[i + 1]);
    if (rule->kind == ValueKind::OptionalName && !valueFollows) {
      parsed.push_back({rule->number, 1, "", false});
      continue;
    }
    if (!valueFollows) return Status(SqlCode::BadOptionValue, {rule->keyword, ""});
    const std::string_view value = all[++i];
    const Status bad(SqlCode::BadOptionValue, {rule->keyword, std::string(value)});
    if (rule->kind == ValueKind::Word) {
      uint32_t position = 0;
      while (position < rule->words.size() && !equalsIgnoreCase(value, rule->words[position])) {
        ++position;
      }
      if (position == rule->words.size()) return bad;
      parsed.push_back({rule->number, position, "", false});
    } else {
      if (value.size() > rule->longest) return bad;
      parsed.push_back({rule->number, 1, std::string(value), true});
    }
  }
  return parsed;
}

void fillNames(const std::vector<ParsedOption>& parsed, sqla_option_names& names) {
  names = {};
  for (const ParsedOption& option : parsed) {
    if (option.number == PrecompileOption::Messages) copyField(names.messageFile, option.name);
    if (option.number == PrecompileOption::Package) copyField(names.packageName, option.name);
    if (option.number == PrecompileOption::BindFile) copyField(names.bindFile, option.name);
  }
}

}  // namespace

int sqlaoptions(const sqla_option_string* text, sqla_options** options, sqla_option_names* names,
                sqlca* ca) {
  if (!text || !options || !names) return report(ca, badArgument("options"));
  *options = nullptr;
  Outcome<std::vector<ParsedOption>> parsed = parseOptions({text->data, text->length});
  if (!parsed) return report(ca, parsed.status());

  // The names live behind the list, in its one block.
  size_t textBytes = 0;
  for (const ParsedOption& option : *parsed) textBytes += option.name.size() + 1;
  void* block = nullptr;
  if (sqlogmblk(0, sizeof(sqla_options) + textBytes, 0, &block) != 0) {
    return report(ca, {SqlCode::NoMemory});
  }
  auto* list = static_cast<sqla_options*>(block);
  list->header = {kMaxOptions, static_cast<uint32_t>(parsed->size())};
  char* next = reinterpret_cast<char*>(list + 1);
  for (size_t i = 0; i < parsed->size(); ++i) {
    const ParsedOption& option = (*parsed)[i];
    list->option[i] = {option.number, option.value};
    if (!option.hasName) continue;
    std::memcpy(next, option.name.c_str(), option.name.size() + 1);
    list->option[i].value = reinterpret_cast<uintptr_t>(next);
    next += option.name.size() + 1;
  }
  fillNames(*parsed, *names);
  *options = list;
  return report(ca, {});
}

int sqlaoptions_free(sqla_options* options) { return sqlofmblkEx(options); }

int sqlage_convert_warn20(int32_t, const char* token, char* name, size_t capacity) {
  const std::optional<uint32_t> number = parseNumber<uint32_t>(textOf(token));
  for (const OptionRule& rule : optionRules()) {
    if (number == rule.number) return copyText(name, capacity, rule.keyword) ? 0 : -1;
  }
  copyText(name, capacity, textOf(token));
  return -1;
}
