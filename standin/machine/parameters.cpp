/*
 * Finds parameters in the table and converts their values between what a person types and the text
 * that is kept. parse first turns a keyword into its value, then lets the checker for the type
 * test it against the range and spell it in one standard form; display goes the other way and
 * relies on that form to find the keyword. A refused value becomes a Status that carries the name
 * and the allowed range.
 */
#include "standin/machine/parameters.h"

#include <algorithm>
#include <cmath>

#include "common/text.h"

namespace vyr::standin {
namespace {

using Range = Parameter::Range;

std::pair<std::string_view, std::string_view> splitKeyword(std::string_view entry) {
  const size_t equals = entry.find('=');
  // Without an equals sign, npos + 1 wraps to 0, so the entry is both word and value.
  return {entry.substr(0, equals), entry.substr(equals + 1)};
}

std::string_view resolveKeyword(std::string_view keywords, std::string_view input) {
  for (const std::string_view entry : words(keywords)) {
    const auto [word, value] = splitKeyword(entry);
    if (equalsIgnoreCase(word, input)) return value;
  }
  return input;
}

bool contains(const Range& range, double value) {
  return (value >= range.lowest && value <= range.highest) || (range.automatic && value == -1);
}

std::optional<std::string> checkedText(const Range& range, std::string_view text) {
  const bool fits = contains(range, static_cast<double>(text.size()));
  if (!fits || text.find_first_of("\r\n") != text.npos) return std::nullopt;
  return std::string(text);
}

std::optional<std::string> checkedFloat(const Range& range, std::string_view text) {
  const std::optional<float> value = parseNumber<float>(text);
  if (!value || !contains(range, *value)) return std::nullopt;
  char shortest[32];
  // The shortest digits that read back as the same float, so "0.50" becomes "0.5".
  return std::string(shortest, std::to_chars(shortest, std::end(shortest), *value).ptr);
}

std::optional<std::string> checkedInteger(const Range& range, std::string_view text) {
  const std::optional<int64_t> value = parseNumber<int64_t>(text);
  if (!value || !contains(range, static_cast<double>(*value))) return std::nullopt;
  return std::to_string(*value);
}

std::string describeRange(const Parameter& parameter) {
  const Range& range = parameter.range;
  if (parameter.type == Parameter::Type::Text) {
    return formatText("up to %.0f characters", range.highest);
  }
  // Seven digits show the largest bound, 2097152, in full; plain %g would give 2.09715e+06. They
  // also hide the float rounding in 0.1F.
  std::string allowed = formatText("%.7g to %.7g", range.lowest, range.highest);
  if (range.automatic) allowed += ", -1";
  for (const std::string_view entry : words(parameter.keywords)) {
    allowed.append(", ").append(splitKeyword(entry).first);
  }
  return allowed;
}

template <typename Predicate>
const Parameter* findWhere(Predicate matches) {
  const auto found = std::ranges::find_if(allParameters(), matches);
  return found == allParameters().end() ? nullptr : &*found;
}

}  // namespace

Outcome<std::string> Parameter::parse(std::string_view input) const {
  // The checkers share one signature, so the choice is a plain function pointer. All integer types
  // use checkedInteger.
  const auto checked = type == Type::Text    ? checkedText
                       : type == Type::Float ? checkedFloat
                                             : checkedInteger;
  if (auto value = checked(range, resolveKeyword(keywords, input))) return *std::move(value);
  return Status(SqlCode::ValueOutOfRange, {std::string(name), describeRange(*this)});
}

std::string Parameter::display(const std::string& value) const {
  for (const std::string_view entry : words(keywords)) {
    const auto [word, meaning] = splitKeyword(entry);
    if (meaning == value) return std::string(word);
  }
  return value;
}

const Parameter* findParameter(ConfigToken token) {
  return findWhere([&](const Parameter& parameter) { return parameter.token == token; });
}

const Parameter* findParameter(std::string_view name) {
  return findWhere([&](const Parameter& other) { return equalsIgnoreCase(other.name, name); });
}

}  // namespace vyr::standin
