#include "tools/proclist/process_info.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "common/file.h"
#include "common/text.h"

namespace vyr::proclist {
namespace {

constexpr int kMaxCpu = 99;

// The fields of /proc/PID/stat from the state on, so that field 3 of the manual is [0].
struct StatFields {
  static constexpr int kParent = 1, kUserTime = 11, kSystemTime = 12, kStartTime = 19,
                       kVirtualSize = 20, kResidentPages = 21, kProcessor = 36;
  std::vector<std::string> fields;
  long long at(int index) const {
    return index < static_cast<int>(fields.size())
               ? parseNumber<long long>(fields[index]).value_or(0)
               : 0;
  }
};

std::optional<StatFields> readStat(pid_t pid) {
  const std::optional<std::string> text = readFile(formatText("/proc/%d/stat", pid));
  if (!text) return std::nullopt;
  const size_t end = text->rfind(')');  // The command may hold blanks and parentheses.
  if (end == std::string::npos) return std::nullopt;
  StatFields stat;
  for (const std::string_view field : words(std::string_view(*text).substr(end + 1))) {
    stat.fields.emplace_back(field);
  }
  return stat.fields.size() > StatFields::kProcessor ? std::optional(stat) : std::nullopt;
}

std::optional<uid_t> realUser(pid_t pid) {
  const std::optional<std::string> text = readFile(formatText("/proc/%d/status", pid));
  if (!text) return std::nullopt;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("Uid:")) continue;
    const std::vector<std::string_view> ids = words(std::string_view(line).substr(4));
    if (!ids.empty()) return parseNumber<uid_t>(ids.front());
  }
  return std::nullopt;
}

time_t bootTime() {
  const std::string text = readFile("/proc/stat").value_or("");
  const size_t at = text.find("\nbtime ");
  return at == std::string::npos ? 0 : std::atoll(text.c_str() + at + 7);
}

}  // namespace

std::optional<prpsinfo> getprpsinfo(pid_t pid) {
  const std::optional<StatFields> stat = readStat(pid);
  const std::optional<uid_t> user = stat ? realUser(pid) : std::nullopt;
  if (!user) return std::nullopt;

  static const long ticks = sysconf(_SC_CLK_TCK);
  static const long pageSize = sysconf(_SC_PAGESIZE);
  static const time_t booted = bootTime();
  const long long cpuTicks = stat->at(StatFields::kUserTime) + stat->at(StatFields::kSystemTime);
  const time_t started = booted + stat->at(StatFields::kStartTime) / ticks;
  const long long lived = std::max<long long>(1, time(nullptr) - started);

  return prpsinfo{
      .user = *user,
      .pid = pid,
      .parent = static_cast<pid_t>(stat->at(StatFields::kParent)),
      .cpu = static_cast<int8_t>(std::min<long long>(kMaxCpu, cpuTicks * 100 / ticks / lived)),
      .size = static_cast<long>(stat->at(StatFields::kVirtualSize) / pageSize),
      .resident = static_cast<long>(stat->at(StatFields::kResidentPages) * (pageSize / 1024)),
      .processor = static_cast<uint8_t>(stat->at(StatFields::kProcessor)),
      .started = started,
      .seconds = static_cast<long>(cpuTicks / ticks),
  };
}

}  // namespace vyr::proclist
