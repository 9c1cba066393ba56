#include "installer/batch/response/rules.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/text.h"

namespace vyr {
namespace {

enum class Outcome { Match, NoMatch, Malformed };

bool isBlank(char c) { return kWhiteSpace.find(c) != std::string_view::npos; }

// Walks one rule text. The text is a copy, so the C number readers find its end.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool atEnd() const { return position_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[position_]; }
  const char* here() const { return text_.c_str() + position_; }
  void skip(size_t count = 1) { position_ += count; }
  void skipBlanks() {
    while (!atEnd() && isBlank(peek())) ++position_;
  }
  bool take(char c) {
    if (peek() != c) return false;
    ++position_;
    return true;
  }
  std::string_view rest() const { return std::string_view(text_).substr(position_); }

  std::optional<double> real() {
    char* end = nullptr;
    const double number = std::strtod(here(), &end);
    if (end == here()) return std::nullopt;
    position_ = end - text_.c_str();
    return number;
  }
  // base 10, or 0 for the C forms: 0x hexadecimal, leading 0 octal.
  std::optional<long long> integer(int base) {
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(here(), &end, base);
    if (end == here() || errno == ERANGE) return std::nullopt;
    position_ = end - text_.c_str();
    return number;
  }
  std::optional<std::string> quoted() {
    size_t length = 0;
    auto set = getQuotedString(rest(), length);
    if (set) position_ += length;
    return set;
  }

 private:
  std::string text_;
  size_t position_ = 0;
};

// After a bound: a blank or `separator`; after a blank, white space and then the separator.
bool closeBound(Cursor& rule, char separator, std::string_view allowed) {
  if (rule.atEnd() || allowed.find(rule.peek()) == std::string_view::npos) return false;
  rule.skipBlanks();
  return rule.take(separator);
}

std::optional<long long> wholeInteger(const std::string& value) {
  char* end = nullptr;
  errno = 0;
  const long long number = std::strtoll(value.c_str(), &end, 10);
  if (end == value.c_str() || *end != '\0' || errno == ERANGE) return std::nullopt;
  if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
  return number;
}

std::optional<double> wholeReal(const std::string& value) {
  char* end = nullptr;
  errno = 0;
  const double number = std::strtod(value.c_str(), &end);
  if (end == value.c_str() || *end != '\0' || errno == ERANGE) return std::nullopt;
  return number;
}

Outcome bounds(Cursor& rule, std::string_view value, bool integer) {
  const auto low = rule.real();
  if (!low || !closeBound(rule, ',', " ,")) return Outcome::Malformed;
  const auto high = rule.real();
  if (!high || !closeBound(rule, ')', " )")) return Outcome::Malformed;
  const std::string text(value);
  std::optional<double> number = wholeReal(text);
  if (integer) {
    const auto whole = wholeInteger(text);
    number = whole ? std::optional<double>(double(*whole)) : std::nullopt;
  }
  return number && *low <= *number && *number <= *high ? Outcome::Match : Outcome::NoMatch;
}

bool inSet(unsigned char byte, const std::string& set) {
  if (set.empty()) return true;
  if (set[0] == '!') return set.find(char(byte), 1) == std::string::npos;
  return set.find(char(byte)) != std::string::npos;
}

Outcome range(Cursor& rule, std::string_view value) {
  const auto low = rule.integer(10);
  if (!low || !closeBound(rule, ',', " ,")) return Outcome::Malformed;
  const auto high = rule.integer(10);
  if (!high || !closeBound(rule, ',', " ,")) return Outcome::Malformed;
  rule.skipBlanks();
  const auto separators = rule.quoted();
  rule.skipBlanks();
  if (!separators || !rule.take(')')) return Outcome::Malformed;

  Cursor text{value};
  const auto first = text.integer(10);
  if (!first || text.atEnd() || *first < INT32_MIN || *first > INT32_MAX) return Outcome::NoMatch;
  if (*first < *low || *first > *high) return Outcome::NoMatch;
  const char* afterFirst = text.here();
  text.skipBlanks();
  if (!separators->empty()) {
    if (text.atEnd() || separators->find(text.peek()) == std::string::npos) return Outcome::NoMatch;
    text.skip();
    text.skipBlanks();
  } else if (text.here() == afterFirst) {
    return Outcome::NoMatch;
  }
  const auto second = wholeInteger(std::string(text.rest()));
  if (!second || *second < *low || *second > *high || *first > *second) return Outcome::NoMatch;
  return Outcome::Match;
}

// A bound of S or L: a C integer that a blank, a comma or `also` closes.
std::optional<long long> lengthBound(Cursor& rule, std::string_view closers) {
  const auto bound = rule.integer(0);
  if (!bound || rule.atEnd() || closers.find(rule.peek()) == std::string_view::npos)
    return std::nullopt;
  rule.skipBlanks();
  return bound;
}

Outcome text(Cursor& rule, std::string_view value) {
  const auto low = lengthBound(rule, " ,)");
  if (!low) return Outcome::Malformed;
  long long high = INT32_MAX;
  std::string chars, first;
  bool haveFirst = false;
  if (rule.take(',')) {
    rule.skipBlanks();
    const auto bound = lengthBound(rule, " ,)");
    if (!bound) return Outcome::Malformed;
    high = *bound;
    if (rule.take(',')) {
      rule.skipBlanks();
      const auto set = rule.quoted();
      if (!set) return Outcome::Malformed;
      chars = *set;
      rule.skipBlanks();
      if (rule.take(',')) {
        rule.skipBlanks();
        const auto firstSet = rule.quoted();
        if (!firstSet) return Outcome::Malformed;
        first = *firstSet;
        haveFirst = true;
        rule.skipBlanks();
      }
    }
  }
  if (!rule.take(')')) return Outcome::Malformed;

  const auto length = static_cast<long long>(value.size());
  if (length < *low || length > high) return Outcome::NoMatch;
  if (value.empty()) return Outcome::Match;
  if (!inSet(value[0], haveFirst ? first : chars)) return Outcome::NoMatch;
  for (size_t i = 1; i < value.size(); ++i)
    if (!inSet(value[i], chars)) return Outcome::NoMatch;
  return Outcome::Match;
}

// The nested rule of a list, up to the parenthesis that closes the list.
std::optional<std::string> nestedRule(Cursor& rule) {
  const std::string_view rest = rule.rest();
  int depth = 1;
  bool quoted = false;
  for (size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '\'') {
      if (quoted && i + 1 < rest.size() && rest[i + 1] == '\'') {
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (!quoted && c == '(') {
      ++depth;
    } else if (!quoted && c == ')' && --depth == 0) {
      rule.skip(i + 1);
      if (trim(rest.substr(0, i)).empty()) return std::nullopt;
      return std::string(rest.substr(0, i));
    }
  }
  return std::nullopt;
}

Outcome list(Cursor& rule, std::string_view value, RuleContext& context) {
  const auto low = lengthBound(rule, " ,");
  if (!low || !rule.take(',')) return Outcome::Malformed;
  rule.skipBlanks();
  const auto high = lengthBound(rule, " ,");
  if (!high || !rule.take(',')) return Outcome::Malformed;
  rule.skipBlanks();
  const auto separators = rule.quoted();
  if (!separators || separators->empty()) return Outcome::Malformed;
  rule.skipBlanks();
  if (!rule.take(',')) return Outcome::Malformed;
  rule.skipBlanks();
  const auto nested = nestedRule(rule);
  if (!nested) return Outcome::Malformed;

  long long count = 0;
  bool allMatched = true;
  std::string_view rest = value;
  while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
  while (!rest.empty()) {
    const size_t cut = rest.find_first_of(*separators);
    const std::string_view item = trim(rest.substr(0, cut));
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    if (item.empty()) continue;
    if (++count > *high) continue;
    if (!checkRules(item, *nested, context)) allMatched = false;
  }
  return allMatched && *low <= count && count <= *high ? Outcome::Match : Outcome::NoMatch;
}

Outcome readableFile(Cursor& rule, std::string_view value, RuleContext& context) {
  rule.skipBlanks();
  if (!rule.take(')')) return Outcome::Malformed;
  const bool absolute = !value.empty() && value.front() == '/';
  std::string path = absolute ? std::string(value) : std::string(context.directory) += value;
  if (!absolute && path.size() >= 1024) return Outcome::NoMatch;
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return Outcome::NoMatch;
  std::fclose(file);
  if (!absolute) context.resolvedPath = std::move(path);
  return Outcome::Match;
}

// The literal run of a word from `position` to the next single star; "**" reads as one star.
std::string literalRun(std::string_view word, size_t& position) {
  std::string run;
  while (position < word.size()) {
    if (word[position] == '*') {
      if (position + 1 < word.size() && word[position + 1] == '*') {
        run += '*';
        position += 2;
        continue;
      }
      break;
    }
    run += word[position++];
  }
  return run;
}

size_t findIgnoringCase(std::string_view text, std::string_view part, size_t from) {
  for (size_t at = from; at + part.size() <= text.size(); ++at)
    if (equalsIgnoreCase(text.substr(at, part.size()), part)) return at;
  return std::string_view::npos;
}

constexpr size_t kLongestSearch = 255;

// Left to right without backtracking: each star takes the first place where its run occurs.
bool matchWord(std::string_view word, std::string_view value) {
  size_t position = 0;
  const std::string head = literalRun(word, position);
  if (value.size() < head.size() || !equalsIgnoreCase(value.substr(0, head.size()), head))
    return false;
  size_t at = head.size();
  while (position < word.size()) {
    ++position;  // the star
    if (position == word.size()) return true;
    std::string run = literalRun(word, position);
    if (run.size() > kLongestSearch) run.resize(kLongestSearch);
    const size_t found = findIgnoringCase(value, run, at);
    if (found == std::string_view::npos) return false;
    at = found + run.size();
  }
  return at == value.size();
}

Outcome alternative(Cursor& rule, std::string_view value, RuleContext& context) {
  const std::string_view rest = rule.rest();
  if (rest.size() >= 2 && rest[1] == '(') {
    const char kind = toUpper(rest[0]);
    if (std::string_view("IFRSLP").find(kind) != std::string_view::npos) {
      rule.skip(2);
      switch (kind) {
        case 'I': return bounds(rule, value, true);
        case 'F': return bounds(rule, value, false);
        case 'R': return range(rule, value);
        case 'S': return text(rule, value);
        case 'L': return list(rule, value, context);
        default: return readableFile(rule, value, context);
      }
    }
  }
  size_t length = 0;
  while (length < rest.size() && !isBlank(rest[length])) ++length;
  rule.skip(length);
  return matchWord(rest.substr(0, length), value) ? Outcome::Match : Outcome::NoMatch;
}

}  // namespace

std::optional<std::string> getQuotedString(std::string_view text, size_t& length) {
  if (text.empty() || text[0] != '\'') return std::nullopt;
  std::string set;
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] != '\'') {
      set += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '\'') {
      set += '\'';
      ++i;
    } else {
      length = i + 1;
      return set;
    }
  }
  return std::nullopt;
}

bool checkRules(std::string_view value, std::string_view rules, RuleContext& context) {
  Cursor rule{rules};
  for (rule.skipBlanks(); !rule.atEnd(); rule.skipBlanks()) {
    switch (alternative(rule, value, context)) {
      case Outcome::Match: return true;
      case Outcome::Malformed: return true;
      case Outcome::NoMatch: break;
    }
  }
  return false;
}

}  // namespace vyr
