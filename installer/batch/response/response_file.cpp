#include "installer/batch/response/response_file.h"

#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "common/text.h"

namespace vyr {
namespace {

// A line is read with a buffer of this size; a longer one is read as several lines.
constexpr size_t kLineBuffer = 1024;
constexpr size_t kLongestFileName = 1023;
constexpr size_t kLongestDirectoryNames = 255;

}  // namespace

ResponseFile::ResponseFile(const char* path) {
  if (!path) {
    status_ = ResponseStatus::NotOpened;
    return;
  }
  fileName_ = std::string(path).substr(0, kLongestFileName);
  FILE* stream = std::fopen(path, "r");
  if (!stream) {
    status_ = ResponseStatus::NotOpened;
    return;
  }
  ParseResponseFile(stream);
  std::fclose(stream);
}

ResponseFile::ResponseFile(FILE* stream, std::string_view name)
    : fileName_(name.substr(0, kLongestFileName)) {
  ParseResponseFile(stream);
}

keyword* ResponseFile::getKeyword(int32_t index) {
  if (index < 0 || index >= numberOfKeywords()) return nullptr;
  return &entries_[index];
}

int32_t ResponseFile::getKeywordIndex(const char* name, int32_t from) const {
  if (!name) return -1;
  for (int32_t i = from < 0 ? 0 : from; i < numberOfKeywords(); ++i) {
    const char* other = entries_[i].getName();
    if (other && strcmp_ci(other, name) == 0) return i;
  }
  return -1;
}

keyword* ResponseFile::getKeyword(const char* name, int32_t from) {
  return getKeyword(getKeywordIndex(name, from));
}

void ResponseFile::ParseResponseFile(FILE* stream) {
  entries_.clear();
  if (!stream) {
    status_ = ResponseStatus::ReadError;
    return;
  }
  std::rewind(stream);
  // Entries that a later line of the same name replaced are dropped at the end, in one pass.
  std::vector<bool> replaced;
  std::unordered_map<std::string, size_t> lastOfName;
  int invalid = 0;
  char line[kLineBuffer];
  for (int32_t number = 1; std::fgets(line, sizeof line, stream); ++number) {
    keyword entry(std::string_view(line, std::strlen(line)), number, this);
    const int32_t status = entry.getStatus();
    if (status != KeywordStatus::NotKeyword && !entry.getValue()) continue;
    if (status != KeywordStatus::Valid) ++invalid;
    // A line that is no keyword replaces nothing: each one is reported.
    if (!entry.allowMultiple() && entry.getName() && status != KeywordStatus::NotKeyword) {
      auto [earlier, fresh] = lastOfName.try_emplace(toUpper(entry.getName()), entries_.size());
      if (!fresh) {
        replaced[earlier->second] = true;
        if (entries_[earlier->second].getStatus() != KeywordStatus::Valid) --invalid;
        earlier->second = entries_.size();
      }
    }
    entries_.push_back(std::move(entry));
    replaced.push_back(false);
  }
  if (std::ferror(stream)) {
    entries_.clear();
    status_ = ResponseStatus::ReadError;
    return;
  }
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (replaced[i]) continue;
    if (kept != i) entries_[kept] = std::move(entries_[i]);
    ++kept;
  }
  entries_.resize(kept);

  if (invalid > 0) status_ = ResponseStatus::SomeInvalid;
  checkDirectoryNames();
  checkBackupTarget();
  CheckAgentKeywords(AgentGroup::Instance);
  CheckAgentKeywords(AgentGroup::DataLink);
  CheckAgentKeywords(AgentGroup::ControlServer);
}

void ResponseFile::checkDirectoryNames() {
  keyword* object = getKeyword("VYR.DIR_OBJ_NAME", 0);
  keyword* path = getKeyword("VYR.DIR_PATH_NAME", 0);
  if (!object || !path) return;
  if (std::strlen(object->getValue()) + std::strlen(path->getValue()) <= kLongestDirectoryNames)
    return;
  object->invalidate();
  path->invalidate();
  status_ = ResponseStatus::SomeInvalid;
}

void ResponseFile::checkBackupTarget() {
  keyword* target = getKeyword("TXMG.TXMG_BACKUP_TARGET", 0);
  keyword* directory = getKeyword("TXMG.TXMG_BACKUP_DIR_NAME", 0);
  if (!target || !directory) return;
  const char* kind = target->getValue();
  if (strcmp_ci(kind, "VLT") != 0 && strcmp_ci(kind, "BKSV") != 0) return;
  if (!*directory->getValue()) return;
  directory->invalidate();
  status_ = ResponseStatus::SomeInvalid;
}

namespace {

// One agent parameter of a group: present when its entry was valid as the check began.
struct Limit {
  keyword* entry = nullptr;
  long number = 0;
  explicit operator bool() const { return entry != nullptr; }
};

}  // namespace

void ResponseFile::CheckAgentKeywords(int32_t group) {
  const char* prefix = group == AgentGroup::Instance        ? "VYR."
                       : group == AgentGroup::DataLink      ? "TXMG."
                       : group == AgentGroup::ControlServer ? "CTLSRV."
                                                            : nullptr;
  if (!prefix) return;
  auto find = [&](const char* name) {
    Limit limit;
    keyword* entry = getKeyword((std::string(prefix) + name).c_str(), 0);
    if (!entry || entry->getStatus() != KeywordStatus::Valid) return limit;
    limit.entry = entry;
    limit.number = std::strtol(entry->getValue(), nullptr, 10);
    return limit;
  };
  const Limit anchors = find("FCM_NUM_ANCHORS"), connect = find("FCM_NUM_CONNECT"),
              requests = find("FCM_NUM_RQB"), agents = find("MAXAGENTS"),
              clients = find("MAXCAGENTS"), routines = find("MAXDARI"),
              coordinators = find("MAX_COORDAGENTS"), initial = find("NUM_INITAGENTS"),
              pool = find("NUM_POOLAGENTS"), logical = find("MAX_LOGICAGENTS");
  auto fail = [&](std::initializer_list<const Limit*> limits) {
    for (const Limit* limit : limits) limit->entry->invalidate();
    status_ = ResponseStatus::SomeInvalid;
  };
  constexpr long kAutomatic = -1;

  if (requests) {
    if (anchors && anchors.number > requests.number) fail({&requests, &anchors});
    if (connect && connect.number > requests.number) fail({&requests, &connect});
  }
  if (agents) {
    for (const Limit* limit : {&clients, &routines, &coordinators, &initial, &pool})
      if (*limit && limit->number > agents.number) fail({&agents, limit});
    if (coordinators && initial && coordinators.number != kAutomatic &&
        coordinators.number + initial.number > agents.number)
      fail({&agents, &coordinators, &initial});
  }
  if (coordinators) {
    // An automatic number of coordinators is what the agents leave over; when that is not
    // known, only an automatic number of clients and routines fits under it.
    long limit = coordinators.number;
    if (coordinators.number == kAutomatic)
      limit = agents && initial ? agents.number - initial.number : kAutomatic;
    if (clients && clients.number > limit) fail({&coordinators, &clients});
    if (routines && routines.number > limit) fail({&coordinators, &routines});
    if (logical) {
      const long logicalNumber =
          logical.number == kAutomatic ? coordinators.number : logical.number;
      if (logicalNumber < coordinators.number) fail({&logical, &coordinators});
    }
  }
}

}  // namespace vyr
