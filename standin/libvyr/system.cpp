#include "platform/libvyr/system.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "common/process.h"
#include "standin/machine/machine.h"
#include "standin/machine/os_error.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

constexpr sqlo_product kProduct = {8, "VYR/UNIX"};
constexpr int32_t kPlatform = 18;

std::vector<std::string> unpackArguments(const char* block) {
  std::vector<std::string> arguments;
  for (; *block; block += arguments.back().size() + 1) arguments.emplace_back(block);
  return arguments;
}

std::string locateProgram(const std::string& name) {
  const std::string ours = Machine::local().productDirectory() + "/bin/" + name;
  return name.find('/') == name.npos && access(ours.c_str(), X_OK) == 0 ? ours : name;
}

}  // namespace

int sqlogmblk(int, size_t size, int, void** block) {
  if (!block) return OsError::BadArgument;
  *block = std::malloc(std::max<size_t>(size, 1));
  return *block ? 0 : OsError::NoMemory;
}

int sqlofmblkEx(void* block) {
  std::free(block);
  return 0;
}

int sqlogmt2(sqlo_gmt* time) {
  using namespace std::chrono;
  if (!time) return OsError::BadArgument;
  static microseconds last;
  last = std::max(last + 1us, duration_cast<microseconds>(system_clock::now().time_since_epoch()));
  *time = {static_cast<uint32_t>(last / 1s), static_cast<uint32_t>((last % 1s).count())};
  return 0;
}

int sqloexec2(const char* program, const char* arguments, int option, int* exitCode,
              int* abnormalEnd) {
  if (!program || !arguments || option != kExecAndWait || !exitCode || !abnormalEnd) {
    return OsError::BadArgument;
  }
  const auto status = runChild(unpackArguments(arguments), {.program = locateProgram(program)});
  if (!status) return lastOsError();
  *exitCode = WIFEXITED(*status) ? WEXITSTATUS(*status) : 0;
  *abnormalEnd = WIFSIGNALED(*status) ? WTERMSIG(*status) : 0;
  return 0;
}

const sqlo_product* sqlo_my_product() { return &kProduct; }

int32_t sqlo_my_platform() { return kPlatform; }

const char* sqlosignature() { return "VYR07010"; }
