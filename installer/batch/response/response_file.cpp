#include "installer/batch/response/response_file.h"

#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "common/text.h"

namespace vyr {
namespace {

constexpr size_t kLongestFileName = 1023;
constexpr size_t kLongestDirectoryNames = 255;

}  // namespace

bool readResponseLine(FILE* stream, ResponseLine& line) {
  line.text.clear();
  line.tooLong = false;
  size_t length = 0;
  for (int c = std::getc(stream); c != EOF; c = std::getc(stream)) {
    if (c == '\n') {
      line.text += '\n';
      return true;
    }
    // What does not fit is read on to the line end and dropped.
    if (length < kLongestResponseLine) line.text += static_cast<char>(c);
    line.tooLong = ++length > kLongestResponseLine;
  }
  return length > 0;
}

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
  std::vector<bool> replaced;
  const int invalid = readEntries(stream, replaced);
  if (std::ferror(stream)) {
    entries_.clear();
    status_ = ResponseStatus::ReadError;
    return;
  }
  dropReplaced(replaced);

  if (invalid > 0) status_ = ResponseStatus::SomeInvalid;
  checkDirectoryNames();
  checkBackupTarget();
  CheckAgentKeywords(AgentGroup::Instance);
  CheckAgentKeywords(AgentGroup::DataLink);
  CheckAgentKeywords(AgentGroup::ControlServer);
}

int ResponseFile::readEntries(FILE* stream, std::vector<bool>& replaced) {
  std::unordered_map<std::string, size_t> lastOfName;
  int invalid = 0;
  ResponseLine line;
  for (int32_t number = 1; readResponseLine(stream, line); ++number) {
    keyword entry(line.text, number, this);
    if (line.tooLong) entry.refuse();
    const int32_t status = entry.getStatus();
    if (!line.tooLong && status != KeywordStatus::NotKeyword && !entry.getValue()) continue;
    if (status != KeywordStatus::Valid) ++invalid;
    // A line that is no keyword, or too long, replaces nothing: each one is reported.
    if (!entry.allowMultiple() && entry.getName() && status != KeywordStatus::NotKeyword &&
        !line.tooLong) {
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
  return invalid;
}

// In one pass, so that a file of many repeated names stays fast.
void ResponseFile::dropReplaced(const std::vector<bool>& replaced) {
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (replaced[i]) continue;
    if (kept != i) entries_[kept] = std::move(entries_[i]);
    ++kept;
  }
  entries_.resize(kept);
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

// The agent limits of a group, each as its entry was when the check began.
struct AgentLimits {
  Limit anchors, connect, requests, agents, clients, routines, coordinators, initial, pool, logical;
};

constexpr long kAutomatic = -1;

// The request blocks must cover the anchors and the connections.
void checkRequests(const AgentLimits& l, const auto& fail) {
  if (!l.requests) return;
  if (l.anchors && l.anchors.number > l.requests.number) fail({&l.requests, &l.anchors});
  if (l.connect && l.connect.number > l.requests.number) fail({&l.requests, &l.connect});
}

// No kind of agent may outnumber the agents, nor may coordinators and initial agents together.
void checkAgents(const AgentLimits& l, const auto& fail) {
  if (!l.agents) return;
  for (const Limit* limit : {&l.clients, &l.routines, &l.coordinators, &l.initial, &l.pool})
    if (*limit && limit->number > l.agents.number) fail({&l.agents, limit});
  if (l.coordinators && l.initial && l.coordinators.number != kAutomatic &&
      l.coordinators.number + l.initial.number > l.agents.number)
    fail({&l.agents, &l.coordinators, &l.initial});
}

// An automatic number of coordinators is what the agents leave over; when that is not known,
// only an automatic number of clients and routines fits under it.
void checkCoordinators(const AgentLimits& l, const auto& fail) {
  if (!l.coordinators) return;
  long limit = l.coordinators.number;
  if (l.coordinators.number == kAutomatic)
    limit = l.agents && l.initial ? l.agents.number - l.initial.number : kAutomatic;
  if (l.clients && l.clients.number > limit) fail({&l.coordinators, &l.clients});
  if (l.routines && l.routines.number > limit) fail({&l.coordinators, &l.routines});
  if (l.logical) {
    const long logicalNumber =
        l.logical.number == kAutomatic ? l.coordinators.number : l.logical.number;
    if (logicalNumber < l.coordinators.number) fail({&l.logical, &l.coordinators});
  }
}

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
  const AgentLimits limits{find("FCM_NUM_ANCHORS"), find("FCM_NUM_CONNECT"), find("FCM_NUM_RQB"),
                           find("MAXAGENTS"),       find("MAXCAGENTS"),      find("MAXDARI"),
                           find("MAX_COORDAGENTS"), find("NUM_INITAGENTS"),  find("NUM_POOLAGENTS"),
                           find("MAX_LOGICAGENTS")};
  const auto fail = [&](std::initializer_list<const Limit*> failed) {
    for (const Limit* limit : failed) limit->entry->invalidate();
    status_ = ResponseStatus::SomeInvalid;
  };
  checkRequests(limits, fail);
  checkAgents(limits, fail);
  checkCoordinators(limits, fail);
}

}  // namespace vyr
