#include "tests/extensions/jrtshim/group_descriptor.h"

#include <cstring>

#include "common/field.h"
#include "platform/program_id.h"

namespace vyr::test {
namespace {

bool isLob(int type) {
  const int base = SqlType::withoutIndicator(type);
  return base == SqlType::Blob || base == SqlType::Clob || base == SqlType::Dbclob;
}

}  // namespace

std::string programIdText(const std::vector<uint8_t>& bytes) {
  std::string text;
  for (uint8_t byte : bytes) text += (text.empty() ? "" : ",") + std::to_string(byte);
  return text;
}

std::vector<uint8_t> sampleProgramId(const std::string& name) {
  sqla_program_id id{};
  id.length = 42;
  std::memcpy(id.levels, "ADAJAH", sizeof id.levels);
  std::memset(id.packageName, ' ', sizeof id.packageName);
  std::memcpy(id.packageName, name.data(), std::min(name.size(), sizeof id.packageName));
  std::memcpy(id.consistencyToken, "TOKEN001", sizeof id.consistencyToken);
  std::memcpy(id.options, "011112  ", sizeof id.options);
  id.creatorLength = 8;
  std::memcpy(id.creator, "NULLID  ", sizeof id.creator);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&id);
  return {bytes, bytes + sizeof id};
}

GroupDescriptor::GroupDescriptor(const std::vector<HostVariable>& variables,
                                 const GroupControl& control)
    : indicators_(variables.size()), actualLengths_(variables.size()) {
  const bool dynamic = !control.kinds.empty() && control.kinds[0] == '3';
  bool doubled = false;
  for (const HostVariable& variable : variables) doubled |= isLob(variable.type);
  const size_t used = variables.size() + (dynamic ? 13 : 12);
  const size_t allocated = doubled ? 2 * used : used;
  storage_.resize((sqldaSize(allocated) + 7) / 8);
  sqlda& da = *get();
  padField(da.sqldaid, "SQLDA");
  if (doubled) da.sqldaid[kSqldaDoubledAt] = kSqldaDoubled;
  da.sqldabc = static_cast<int32_t>(sqldaSize(allocated));
  da.sqln = static_cast<int16_t>(allocated);
  da.sqld = static_cast<int16_t>(used);

  for (size_t i = 0; i < variables.size(); ++i) {
    const HostVariable& variable = variables[i];
    sqlvar& entry = da.sqlvar[i];
    entry.sqltype = variable.type;
    entry.sqllen = variable.length;
    buffers_.push_back(std::make_unique<char[]>(variable.value.size() + 8));
    std::memcpy(buffers_.back().get(), variable.value.data(), variable.value.size());
    entry.sqldata = buffers_.back().get();
    entry.sqlind = &indicators_[i];
    if (doubled) {
      auto& second = reinterpret_cast<sqlvar2&>(da.sqlvar[used + i]);
      second.sqllonglen = variable.lobLength;
      second.sqldatalen = &actualLengths_[i];
    }
  }

  sqlvar* next = &da.sqlvar[variables.size()];
  if (dynamic) setText(*next++, control.dynamicText);
  setText(*next++, control.programId);
  setNumber(*next++, SqlType::Smallint, &control.callType, sizeof control.callType);
  setNumber(*next++, SqlType::Smallint, &control.section, sizeof control.section);
  setText(*next++, control.directions);
  setText(*next++, "");
  setNumber(*next++, SqlType::Integer, &control.statementCount, sizeof control.statementCount);
  setNumber(*next++, SqlType::Integer, &control.stopAfterFirst, sizeof control.stopAfterFirst);
  setText(*next++, control.variableCounts);
  setText(*next++, control.kinds);
  setText(*next++, control.name);
  setText(*next++, control.before);
  setText(*next++, control.after);
}

void GroupDescriptor::setText(sqlvar& entry, const std::string& text) {
  const auto length = static_cast<uint16_t>(text.size());
  buffers_.push_back(std::make_unique<char[]>(text.size() + sizeof length));
  std::memcpy(buffers_.back().get(), &length, sizeof length);
  std::memcpy(buffers_.back().get() + sizeof length, text.data(), text.size());
  entry.sqltype = SqlType::Varchar;
  entry.sqllen = static_cast<int16_t>(text.size());
  entry.sqldata = buffers_.back().get();
}

void GroupDescriptor::setNumber(sqlvar& entry, int16_t type, const void* value, size_t size) {
  buffers_.push_back(std::make_unique<char[]>(size));
  std::memcpy(buffers_.back().get(), value, size);
  entry.sqltype = type;
  entry.sqllen = static_cast<int16_t>(size);
  entry.sqldata = buffers_.back().get();
}

}  // namespace vyr::test
