// One entry of a response file: a keyword, its value and whether the keyword table accepts them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

class ResponseFile;

namespace KeywordStatus {
enum : int32_t { Valid = 0, NotKeyword = 1, InvalidValue = 2 };
}  // namespace KeywordStatus

// The line number of an entry that was built from parts rather than read.
inline constexpr int32_t kBuiltEntry = -1;

class keyword {
 public:
  // No name, no value, status NotKeyword, line 0.
  keyword() = default;
  // Reads one line of a response file: NAME = VALUE, with "**" or "##" starting a remark. A
  // blank line or one whose first character is * or # gives an entry without name or value.
  keyword(std::string_view line, int32_t lineNumber, const ResponseFile* file);
  // The name is the prefix (which may be null) followed by `name`.
  keyword(const char* prefix, const char* name, const char* value, const ResponseFile* file);

  // Null when there is none.
  const char* getName() const { return name_ ? name_->c_str() : nullptr; }
  // The trimmed value, or null; a valid "BLANK" in any case reads as "".
  const char* getValue() const;
  // The value as the file spelled it, trimmed.
  int32_t getStatus() const { return status_; }
  int32_t getLineNumber() const { return line_; }
  bool allowMultiple() const;
  // The value rule of the entry's keyword, or null.
  const char* getRule() const;
  // Turns a valid entry into one with an invalid value.
  void invalidate();
  // Refuses the entry whatever it holds: a known keyword's value is invalid, anything else is no
  // keyword.
  void refuse();

  // Looks the name up in the keyword table; an unknown name makes the status NotKeyword.
  void setName(const char* name);
  // Keeps the value without its surrounding white space; an empty one counts as none.
  void setValue(const char* value);
  // Tests the value against the row's rules.
  void validate();
  // Whether the value passes the rule text. A rule that reads a file relative to the response
  // file replaces the entry's value by the full path.
  bool checkRules(const char* value, const char* rules);

 private:
  bool optionsAreValid() const;

  std::optional<std::string> name_;
  std::optional<std::string> value_;
  int32_t status_ = KeywordStatus::NotKeyword;
  int32_t line_ = 0;
  const ResponseFile* file_ = nullptr;
  int32_t row_ = -1;
};

// Compare two texts byte by byte after toupper, giving -1, 0 or 1; strncmp_ci looks at no more
// than n bytes.
int strcmp_ci(const char* left, const char* right);
int strncmp_ci(const char* left, const char* right, size_t n);

// Whether the value is one that the keyword takes, and is neither empty nor BLANK.
bool IsValueOk(const char* prefix, const char* name, const char* value);

}  // namespace vyr
