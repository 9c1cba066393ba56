#include "extensions/jrtshim/control_entries.h"

#include <algorithm>
#include <cstring>

#include "common/text.h"

namespace vyr::sqlj {
namespace {

enum ControlEntry : int {
  DynamicTextEntry = 13,
  ProgramIdEntry = 12,
  CallTypeEntry = 11,
  SectionEntry = 10,
  DirectionsEntry = 9,
  StatementCountEntry = 7,
  StopAfterFirstEntry = 6,
  VariableCountsEntry = 5,
  KindsEntry = 4,
  NameEntry = 3,
  BeforeEntry = 2,
  AfterEntry = 1,
};

// A VARCHAR never reaches past the entry's declared length.
std::string_view textAt(const sqlvar& entry) {
  if (!entry.sqldata || entry.sqllen <= 0) return {};
  uint16_t length = 0;
  std::memcpy(&length, entry.sqldata, sizeof length);
  return {entry.sqldata + sizeof length, std::min<size_t>(length, entry.sqllen)};
}

template <typename T>
T numberAt(const sqlvar& entry) {
  T value = 0;
  if (entry.sqldata) std::memcpy(&value, entry.sqldata, sizeof value);
  return value;
}

// The number that starts at the front of `text`, as strtol reads it, modulo 2^32.
uint32_t leadingNumber(std::string_view text) {
  size_t i = text.find_first_not_of(kWhiteSpace);
  if (i == text.npos) return 0;
  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  uint32_t value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
  return negative ? 0 - value : value;
}

}  // namespace

ProgramId readProgramId(std::string_view text) {
  ProgramId id;
  for (; !text.empty(); ++id.given) {
    if (id.given < sizeof id.bytes) id.bytes[id.given] = static_cast<uint8_t>(leadingNumber(text));
    const size_t comma = text.find(',');
    text = comma == text.npos ? std::string_view() : text.substr(comma + 1);
  }
  return id;
}

std::optional<DynamicPiece> readDynamicPiece(std::string_view text) {
  if (text.empty()) return std::nullopt;
  text.remove_prefix(1);
  const size_t comma = text.find(',');
  if (comma == text.npos) return std::nullopt;
  return DynamicPiece{text.substr(0, comma), readProgramId(text.substr(comma + 1))};
}

int32_t NumberList::next() {
  if (rest_.empty()) return 0;
  const size_t comma = rest_.find(',');
  const int32_t value = static_cast<int32_t>(leadingNumber(rest_.substr(0, comma)));
  rest_ = comma == rest_.npos ? std::string_view() : rest_.substr(comma + 1);
  return value;
}

std::optional<ControlEntries> readControlEntries(const sqlda& descriptor) {
  const int used = descriptor.sqld;
  if (used < kControlEntries || used > descriptor.sqln) return std::nullopt;
  const auto entry = [&](ControlEntry back) -> const sqlvar& {
    return descriptor.sqlvar[used - back];
  };

  ControlEntries control;
  control.kinds = textAt(entry(KindsEntry));
  control.dynamic = !control.kinds.empty() && control.kinds[0] == StatementKind::Dynamic;
  const int controlCount = control.dynamic ? kDynamicControlEntries : kControlEntries;
  if (used < controlCount) return std::nullopt;
  control.hostVariables = used - controlCount;

  control.id = readProgramId(textAt(entry(ProgramIdEntry)));
  control.callType = numberAt<int16_t>(entry(CallTypeEntry));
  control.section = numberAt<int16_t>(entry(SectionEntry));
  control.directions = textAt(entry(DirectionsEntry));
  control.statementCount = numberAt<int32_t>(entry(StatementCountEntry));
  control.stopAfterFirst = numberAt<int32_t>(entry(StopAfterFirstEntry));
  control.variableCounts = textAt(entry(VariableCountsEntry));
  control.name = textAt(entry(NameEntry)).substr(0, kNameCapacity - 1);
  control.before = textAt(entry(BeforeEntry));
  control.after = textAt(entry(AfterEntry));
  if (control.dynamic) control.dynamicText = textAt(entry(DynamicTextEntry));
  return control;
}

}  // namespace vyr::sqlj
