#include "standin/programs/sqlj/group_descriptor.h"

#include <cstring>

#include "common/text.h"

namespace vyr::standin {
namespace {

constexpr int kControlEntries = 12;
constexpr char kStatementKindDynamic = '3';
constexpr char kCurrentOf[] = "CURRENT OF ";
constexpr char kStopAfter[] = "STOP AFTER FIRST";

struct TypeName {
  std::string_view name;
  int16_t type;
  int16_t length;
};

constexpr TypeName kTypes[] = {
    {"int", SqlType::Integer, 4},   {"smallint", SqlType::Smallint, 2},
    {"bigint", SqlType::Bigint, 8}, {"double", SqlType::Float, 8},
    {"char", SqlType::Char, 0},     {"varchar", SqlType::Varchar, 0},
    {"blob", SqlType::Blob, 0},
};

template <typename T>
std::string bytesOf(T value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string join(const std::vector<int>& values, size_t first, size_t count, bool asDigits) {
  std::string text;
  for (size_t i = first; i < first + count && i < values.size(); ++i) {
    if (asDigits) {
      text += static_cast<char>('0' + values[i]);
    } else {
      text += (text.empty() ? "" : ",") + std::to_string(values[i]);
    }
  }
  return text;
}

bool isLob(int16_t type) { return SqlType::withoutIndicator(type) == SqlType::Blob; }

}  // namespace

Outcome<StepVariable> parseStepVariable(std::string_view text) {
  StepVariable variable{};
  if (text.starts_with("out:")) variable.output = true, text.remove_prefix(4);
  if (text.starts_with("null:")) variable.null = true, text.remove_prefix(5);
  const size_t colon = text.find(':');
  const std::string_view name = text.substr(0, colon);
  const std::string_view value = colon == text.npos ? "" : text.substr(colon + 1);
  const Status bad(SqlCode::BadArgument, {std::string(text)});
  for (const TypeName& type : kTypes) {
    if (name != type.name) continue;
    variable.type = SqlType::withIndicator(type.type);
    variable.length = type.length;
    if (type.length == 0) {  // Texts: the value, or for an output its room.
      const auto room = parseNumber<int16_t>(value);
      if (variable.output && !room) return bad;
      variable.length = variable.output ? *room : static_cast<int16_t>(value.size());
      variable.bytes = variable.output ? std::string(*room, '\0') : std::string(value);
      if (SqlType::withoutIndicator(type.type) == SqlType::Varchar) {
        variable.bytes =
            bytesOf(static_cast<uint16_t>(variable.output ? 0 : value.size())) + variable.bytes;
      }
      return variable;
    }
    if (variable.output || variable.null) {
      variable.bytes.assign(type.length, '\0');
    } else if (type.type == SqlType::Float) {
      variable.bytes = bytesOf(std::strtod(std::string(value).c_str(), nullptr));
    } else {
      const auto number = parseNumber<int64_t>(value);
      if (!number) return bad;
      if (type.length == 2) variable.bytes = bytesOf(static_cast<int16_t>(*number));
      if (type.length == 4) variable.bytes = bytesOf(static_cast<int32_t>(*number));
      if (type.length == 8) variable.bytes = bytesOf(*number);
    }
    return variable;
  }
  return bad;
}

std::string showValue(const sqlvar& entry) {
  if (SqlType::hasIndicator(entry.sqltype) && entry.sqlind && *entry.sqlind < 0) return "NULL";
  const char* data = entry.sqldata;
  switch (SqlType::withoutIndicator(entry.sqltype)) {
    case SqlType::Integer: {
      int32_t value;
      std::memcpy(&value, data, sizeof value);
      return std::to_string(value);
    }
    case SqlType::Smallint: {
      int16_t value;
      std::memcpy(&value, data, sizeof value);
      return std::to_string(value);
    }
    case SqlType::Bigint: {
      int64_t value;
      std::memcpy(&value, data, sizeof value);
      return std::to_string(value);
    }
    case SqlType::Float: {
      double value;
      std::memcpy(&value, data, sizeof value);
      return formatText("%g", value);
    }
    case SqlType::Varchar: {
      uint16_t length;
      std::memcpy(&length, data, sizeof length);
      return std::string(data + 2, std::min<size_t>(length, entry.sqllen));
    }
    default: return std::string(trim(std::string_view(data, entry.sqllen), " "));
  }
}

Outcome<GroupStep> parseStep(std::string_view line) {
  GroupStep step;
  const std::vector<std::string_view> all = words(line);
  if (all.empty()) return Status(SqlCode::BadArgument, {"step"});
  const auto entry = parseNumber<int>(all[0]);
  if (!entry) return Status(SqlCode::BadArgument, {std::string(all[0])});
  step.entry = *entry;
  for (size_t i = 1; i < all.size(); ++i) {
    if (all[i].starts_with("call=")) {
      step.callType = parseNumber<int>(all[i].substr(5)).value_or(-1);
    } else if (all[i].starts_with("cursor=")) {
      step.cursor = all[i].substr(7);
    } else {
      Outcome<StepVariable> variable = parseStepVariable(all[i]);
      if (!variable) return variable.status();
      step.variables.push_back(*variable);
    }
  }
  return step;
}

GroupDescriptor::GroupDescriptor(const InstallRecord& record, const GroupStep& step)
    : indicators_(step.variables.size()),
      lengths_(step.variables.size()),
      hostVariables_(step.variables.size()) {
  const int firstSlot = record.firstStatement(step.entry);
  const int slots = record.statementSlots(step.entry);
  const std::string kinds = join(record.statementKinds, firstSlot, slots, true);
  const bool dynamic = !kinds.empty() && kinds[0] == kStatementKindDynamic;
  bool doubled = false;
  for (const StepVariable& variable : step.variables) doubled |= isLob(variable.type);

  const size_t used = hostVariables_ + kControlEntries + (dynamic ? 1 : 0);
  const size_t allocated = doubled ? 2 * used : used;
  storage_.resize((sqldaSize(allocated) + 7) / 8);
  sqlda& da = *get();
  std::memcpy(da.sqldaid, "SQLDA   ", sizeof da.sqldaid);
  if (doubled) da.sqldaid[kSqldaDoubledAt] = kSqldaDoubled;
  da.sqldabc = static_cast<int32_t>(sqldaSize(allocated));
  da.sqln = static_cast<int16_t>(allocated);
  da.sqld = static_cast<int16_t>(used);
  for (size_t i = 0; i < step.variables.size(); ++i) addVariable(i, step.variables[i], used);
  addControlEntries(record, step, kinds, dynamic);
}

void GroupDescriptor::addVariable(size_t i, const StepVariable& variable, size_t used) {
  sqlda& da = *get();
  sqlvar& entry = da.sqlvar[i];
  entry.sqltype = variable.type;
  entry.sqllen = variable.length;
  buffers_.push_back(std::make_unique<char[]>(variable.bytes.size() + 8));
  std::memcpy(buffers_.back().get(), variable.bytes.data(), variable.bytes.size());
  entry.sqldata = buffers_.back().get();
  indicators_[i] = variable.null ? -1 : 0;
  entry.sqlind = &indicators_[i];
  if (isLob(variable.type)) {
    auto& second = reinterpret_cast<sqlvar2&>(da.sqlvar[used + i]);
    lengths_[i] = static_cast<uint32_t>(variable.bytes.size());
    second.sqllonglen = static_cast<uint32_t>(variable.bytes.size());
    second.sqldatalen = &lengths_[i];
  }
}

// A step that names its own call (a FETCH or CLOSE of a cursor) gives its own directions;
// otherwise they are the usage codes of the entry's statements.
void GroupDescriptor::addControlEntries(const InstallRecord& record, const GroupStep& step,
                                        const std::string& kinds, bool dynamic) {
  const int e = step.entry;
  const int firstSlot = record.firstStatement(e);
  const int slots = record.statementSlots(e);
  size_t usageCount = 0;
  for (int k = firstSlot; k < firstSlot + slots; ++k) {
    if (static_cast<size_t>(k) < record.variableCounts.size())
      usageCount += record.variableCounts[k];
  }
  std::string directions = join(record.usageCodes, record.firstUsage(e), usageCount, true);
  std::string counts = join(record.variableCounts, firstSlot, slots, false);
  if (step.callType >= 0) {
    directions.clear();
    for (const StepVariable& variable : step.variables) directions += variable.output ? '2' : '0';
    counts = std::to_string(step.variables.size());
  }
  const std::string& text = record.texts.contains(e) ? record.texts.at(e) : std::string();
  const bool block = record.roles[e] == EntryRole::Block;
  const size_t currentOf = toUpper(text).find(kCurrentOf);

  sqlvar* next = &get()->sqlvar[hostVariables_];
  if (dynamic) addText(*next++, "x" + step.cursor + "," + record.programId);
  addText(*next++, record.programId);
  addNumber(*next++, SqlType::Smallint, step.callType >= 0 ? step.callType : record.callTypes[e]);
  addNumber(*next++, SqlType::Smallint, record.sections[e]);
  addText(*next++, directions);
  addText(*next++, "");
  addNumber(*next++, SqlType::Integer, block ? record.statementCounts[e] : 0);
  addNumber(*next++, SqlType::Integer, block && toUpper(text).find(kStopAfter) != text.npos);
  addText(*next++, counts);
  addText(*next++, kinds);
  addText(*next++, record.procedures.contains(e) ? record.procedures.at(e) : "");
  addText(*next++, dynamic && currentOf != text.npos
                       ? text.substr(0, currentOf + std::strlen(kCurrentOf))
                       : "");
  addText(*next++, "");
}

void GroupDescriptor::addText(sqlvar& entry, const std::string& text) {
  const auto length = static_cast<uint16_t>(text.size());
  buffers_.push_back(std::make_unique<char[]>(text.size() + sizeof length));
  std::memcpy(buffers_.back().get(), &length, sizeof length);
  std::memcpy(buffers_.back().get() + sizeof length, text.data(), text.size());
  entry.sqltype = SqlType::Varchar;
  entry.sqllen = static_cast<int16_t>(text.size());
  entry.sqldata = buffers_.back().get();
}

void GroupDescriptor::addNumber(sqlvar& entry, int16_t type, int32_t value) {
  const size_t size = type == SqlType::Smallint ? 2 : 4;
  buffers_.push_back(std::make_unique<char[]>(4));
  if (size == 2) {
    const auto narrow = static_cast<int16_t>(value);
    std::memcpy(buffers_.back().get(), &narrow, size);
  } else {
    std::memcpy(buffers_.back().get(), &value, size);
  }
  entry.sqltype = type;
  entry.sqllen = static_cast<int16_t>(size);
  entry.sqldata = buffers_.back().get();
}

}  // namespace vyr::standin
