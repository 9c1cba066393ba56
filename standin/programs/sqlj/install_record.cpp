#include "standin/programs/sqlj/install_record.h"

#include <numeric>

#include "common/file.h"
#include "common/text.h"

namespace vyr::standin {
namespace {

std::vector<int> numbers(std::string_view text) {
  std::vector<int> values;
  if (text.empty()) return values;
  for (std::string_view item : split(text, ','))
    values.push_back(parseNumber<int>(item).value_or(0));
  return values;
}

}  // namespace

Outcome<InstallRecord> readInstallRecord(const std::string& path) {
  const std::optional<std::string> contents = readFile(path);
  if (!contents) return Status::fromErrno(path);
  InstallRecord record;
  const std::map<std::string_view, std::vector<int>*> lists = {
      {"callTypes", &record.callTypes},
      {"sections", &record.sections},
      {"statementCounts", &record.statementCounts},
      {"roles", &record.roles},
      {"statementKinds", &record.statementKinds},
      {"variableCounts", &record.variableCounts},
      {"usageCodes", &record.usageCodes}};
  for (std::string_view line : split(*contents, '\n')) {
    const size_t blank = line.find(' ');
    const std::string_view name = line.substr(0, blank);
    const std::string_view rest = blank == line.npos ? "" : line.substr(blank + 1);
    if (name == "programId") {
      record.programId = rest;
    } else if (const auto list = lists.find(name); list != lists.end()) {
      *list->second = numbers(rest);
    } else if (name == "sql" || name == "procedure") {
      const size_t gap = rest.find(' ');
      const int entry = parseNumber<int>(rest.substr(0, gap)).value_or(-1);
      const std::string_view value = gap == rest.npos ? "" : rest.substr(gap + 1);
      (name == "sql" ? record.texts : record.procedures)[entry] = value;
    } else if (!line.empty()) {
      return Status(SqlCode::BadArgument, {std::string(line.substr(0, 40))});
    }
  }
  if (record.sections.size() != record.callTypes.size() ||
      record.statementCounts.size() != record.callTypes.size() ||
      record.roles.size() != record.callTypes.size() ||
      record.variableCounts.size() != record.statementKinds.size()) {
    return Status(SqlCode::BadArgument, {path});
  }
  return record;
}

int InstallRecord::statementSlots(int entry) const {
  return roles[entry] == EntryRole::Block ? statementCounts[entry] : 1;
}

int InstallRecord::firstStatement(int entry) const {
  int first = 0;
  for (int i = 0; i < entry; ++i) first += statementSlots(i);
  return first;
}

int InstallRecord::firstUsage(int entry) const {
  const int first = firstStatement(entry);
  const int end = std::min<int>(first, static_cast<int>(variableCounts.size()));
  return std::accumulate(variableCounts.begin(), variableCounts.begin() + end, 0);
}

}  // namespace vyr::standin
