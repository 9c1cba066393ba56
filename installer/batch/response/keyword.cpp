#include "installer/batch/response/keyword.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "common/text.h"
#include "installer/batch/response/keyword_table.h"
#include "installer/batch/response/response_file.h"
#include "installer/batch/response/rules.h"

namespace vyr {
namespace {

bool isBlank(char c) { return kWhiteSpace.find(c) != std::string_view::npos; }

// The length of the character at the start of `text`; a byte that starts none counts as one.
size_t characterLength(std::string_view text, std::mbstate_t& state) {
  if (MB_CUR_MAX == 1) return 1;
  const size_t length = std::mbrlen(text.data(), text.size(), &state);
  if (length == 0 || length > text.size()) {
    state = std::mbstate_t{};
    return 1;
  }
  return length;
}

struct LineParts {
  bool empty = false;
  std::string name;
  std::optional<std::string> value;
};

LineParts splitLine(std::string_view line) {
  LineParts parts;
  size_t start = 0;
  while (start < line.size() && isBlank(line[start])) ++start;
  if (start == line.size() || line[start] == '*' || line[start] == '#') {
    parts.empty = true;
    return parts;
  }
  constexpr size_t kNone = std::string_view::npos;
  size_t equals = kNone, run = kNone, cut = line.size();
  std::mbstate_t state{};
  for (size_t at = start; at < line.size();) {
    const size_t length = characterLength(line.substr(at), state);
    const char c = line[at];
    if (equals == kNone) {
      if (length == 1 && isBlank(c)) {
        if (run == kNone) run = at;
      } else if (length == 1 && c == '=') {
        equals = at;
      } else {
        run = kNone;
      }
    }
    if (length == 1 && (c == '*' || c == '#') && at + 1 < line.size() && line[at + 1] == c) {
      cut = at;
      break;
    }
    at += length;
  }
  size_t nameEnd = run != kNone ? run : equals != kNone ? equals : cut;
  if (nameEnd > cut) nameEnd = cut;
  parts.name = std::string(line.substr(start, nameEnd - start));
  if (equals != kNone && equals < cut)
    parts.value = std::string(line.substr(equals + 1, cut - equals - 1));
  return parts;
}

bool isBlankWord(const char* text) { return text && strcmp_ci(text, "BLANK") == 0; }

// One word of the options variable: a flag, its variant or a joined argument.
bool isValidOption(std::string_view token) {
  if (token.size() < 2 || (token[0] != '-' && token[0] != '+')) return false;
  const char option = token[1];
  if (std::strchr("acopstvwx", option))
    return token.size() == 2 || (token.size() == 3 && token[2] == '-');
  if (option == 'e') {
    const bool kind = token.size() >= 3 && (token[2] == 'c' || token[2] == 's');
    return kind && (token.size() == 3 || (token.size() == 4 && token[3] == '-'));
  }
  if (std::strchr("flrz", option)) return token.size() >= 3 || token[0] == '+';
  return false;
}

constexpr size_t kOptionsChecked = 511;

}  // namespace

keyword::keyword(std::string_view line, int32_t lineNumber, const ResponseFile* file)
    : status_(KeywordStatus::Valid), line_(lineNumber), file_(file) {
  LineParts parts = splitLine(line);
  if (parts.empty) return;
  setName(parts.name.c_str());
  setValue(parts.value ? parts.value->c_str() : nullptr);
  validate();
}

keyword::keyword(const char* prefix, const char* name, const char* value, const ResponseFile* file)
    : status_(KeywordStatus::Valid), line_(kBuiltEntry), file_(file) {
  std::string full = prefix ? prefix : "";
  full += name ? name : "";
  setName(full.c_str());
  setValue(value);
  validate();
}

const char* keyword::getValue() const {
  if (!value_) return nullptr;
  if (status_ == KeywordStatus::Valid && isBlankWord(value_->c_str())) return "";
  return value_->c_str();
}

bool keyword::allowMultiple() const { return row_ >= 0 && kwTable()[row_].multiple; }

const char* keyword::getRule() const { return row_ >= 0 ? kwTable()[row_].rule : nullptr; }

void keyword::invalidate() {
  if (status_ == KeywordStatus::Valid) status_ = KeywordStatus::InvalidValue;
}

void keyword::refuse() {
  status_ = row_ >= 0 ? KeywordStatus::InvalidValue : KeywordStatus::NotKeyword;
}

void keyword::setName(const char* name) {
  name_.reset();
  row_ = -1;
  if (!name || !*name) return;
  name_ = name;
  row_ = findKeywordRow(*name_);
  if (row_ < 0) status_ = KeywordStatus::NotKeyword;
}

void keyword::setValue(const char* value) {
  value_.reset();
  if (!value) return;
  const std::string_view trimmed = trim(value);
  if (!trimmed.empty()) value_ = std::string(trimmed);
}

void keyword::validate() {
  if (row_ < 0) {
    status_ = KeywordStatus::NotKeyword;
    return;
  }
  if (!value_) {
    status_ = KeywordStatus::Valid;
    return;
  }
  const KeywordRow& row = kwTable()[row_];
  if (row.rule && !checkRules(value_->c_str(), row.rule)) status_ = KeywordStatus::InvalidValue;
  if (status_ == KeywordStatus::Valid && row.reserved && checkRules(value_->c_str(), row.reserved))
    status_ = KeywordStatus::InvalidValue;
  if (status_ == KeywordStatus::Valid && std::strcmp(row.name, "VYROPTIONS") == 0 &&
      !isBlankWord(value_->c_str()) && !optionsAreValid())
    status_ = KeywordStatus::InvalidValue;
}

bool keyword::optionsAreValid() const {
  const std::string_view checked = std::string_view(*value_).substr(0, kOptionsChecked);
  for (std::string_view token : words(checked))
    if (!isValidOption(token)) return false;
  return true;
}

bool keyword::checkRules(const char* value, const char* rules) {
  if (!value || !rules) return true;
  std::string_view directory;
  if (file_) {
    const std::string_view fileName = file_->getFileName();
    const size_t slash = fileName.rfind('/');
    if (slash != std::string_view::npos) directory = fileName.substr(0, slash + 1);
  }
  RuleContext context{directory, std::nullopt};
  const bool passed = vyr::checkRules(value, rules, context);
  if (passed && context.resolvedPath) value_ = std::move(*context.resolvedPath);
  return passed;
}

int strncmp_ci(const char* left, const char* right, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const int a = static_cast<unsigned char>(toUpper(left[i]));
    const int b = static_cast<unsigned char>(toUpper(right[i]));
    if (a != b) return a < b ? -1 : 1;
    if (a == 0) break;
  }
  return 0;
}

int strcmp_ci(const char* left, const char* right) { return strncmp_ci(left, right, SIZE_MAX); }

bool IsValueOk(const char* prefix, const char* name, const char* value) {
  if (!name || !*name || !value || !*value || isBlankWord(value)) return false;
  if (trim(value).empty()) return false;
  return keyword(prefix, name, value, nullptr).getStatus() == KeywordStatus::Valid;
}

}  // namespace vyr
