#include "standin/machine/diagnostic_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <tuple>

#include "common/file.h"
#include "common/text.h"
#include "standin/machine/configuration.h"
#include "standin/machine/messages.h"

namespace vyr::standin {
namespace {

// A log that root starts goes to the directory's owner, who must be able to go on with it.
UniqueFd openLogIn(const std::string& directory) {
  const std::string path = directory + "/vyrdiag.log";
  constexpr int kAppend = O_WRONLY | O_APPEND | O_NOFOLLOW;
  UniqueFd log = openFile(path, kAppend | O_CREAT | O_EXCL, 0644);
  if (!log) return openFile(path, kAppend);

  struct stat owner {};
  if (geteuid() == 0 && stat(directory.c_str(), &owner) == 0) {
    std::ignore = fchown(log.get(), owner.st_uid, owner.st_gid);
  }
  return log;
}

UniqueFd openLog(const Machine& machine, const Outcome<Instance>& instance) {
  if (!instance) return openLogIn(machine.stateDirectory());
  const Outcome<Configuration> configuration = Configuration::read(*instance);
  const std::string chosen = configuration ? configuration->value(ConfigToken::diagpath) : "";
  UniqueFd log = chosen.empty() ? UniqueFd() : openLogIn(chosen);
  return log ? std::move(log) : openLogIn(instance->dumpDirectory());
}

bool isPrintable(std::string_view bytes) {
  return std::ranges::all_of(bytes, [](char c) { return (c >= ' ' && c <= '~') || c == '\n'; });
}

template <typename Number>
std::string numberAt(const void* value) {
  Number number;
  std::memcpy(&number, value, sizeof number);
  return std::to_string(number);
}

}  // namespace

void logRecord(std::string_view origin, std::string_view text) {
  const Machine machine = Machine::local();
  const Outcome<Instance> instance = machine.currentInstance();
  std::string record = recordStamp() + " instance " + (instance ? instance->name() : "-");
  record.append(" ").append(origin).append("\n").append(text).append("\n\n");
  if (const UniqueFd log = openLog(machine, instance)) std::ignore = writeAll(log.get(), record);
}

void logFailure(std::string_view origin, const Status& status) {
  if (status.code() < 0) logRecord(origin, messageFor(status));
}

std::string recordStamp() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  char time[32];
  std::strftime(time, sizeof time, "%F %T", localtime_r(&now.tv_sec, &local));
  return formatText("%s.%06ld %s[%d]", time, now.tv_nsec / 1000, program_invocation_short_name,
                    getpid());
}

std::string describeValue(const void* value, size_t size) {
  if (!value) return "";
  const std::string_view bytes(static_cast<const char*>(value), size);
  if (isPrintable(bytes)) return std::string(bytes);
  if (size == sizeof(int8_t)) return numberAt<uint8_t>(value);
  if (size == sizeof(int16_t)) return numberAt<int16_t>(value);
  if (size == sizeof(int32_t)) return numberAt<int32_t>(value);

  const std::string_view unpadded = bytes.substr(0, bytes.find_last_not_of('\0') + 1);
  if (isPrintable(unpadded)) return std::string(unpadded);
  std::string hexadecimal = "0x";
  for (const unsigned char byte : bytes) hexadecimal += formatText("%02X", byte);
  return hexadecimal;
}

}  // namespace vyr::standin
