#include "platform/libvyr/processes.h"

#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "common/field.h"
#include "common/process.h"
#include "standin/machine/os_error.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

std::vector<std::string> unpackArguments(const char* block) {
  std::vector<std::string> arguments;
  for (; *block; block += arguments.back().size() + 1) arguments.emplace_back(block);
  return arguments;
}

}  // namespace

int sqloexec(const char* program, const char* arguments, const char* environment, int mode,
             int priority) {
  if (!program || !arguments || !*arguments || environment || mode != kExecDetached ||
      priority != kExecSamePriority) {
    return OsError::BadArgument;
  }
  return startDetachedChild(unpackArguments(arguments), {.program = program}) ? 0 : lastOsError();
}

int sqlohsig_PFN1(int signal, SignalHandler handler, SignalHandler* previous) {
  struct sigaction action = {};
  struct sigaction before = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  if (sigaction(signal, &action, &before) != 0) return OsError::BadArgument;
  if (previous) *previous = before.sa_handler;
  return 0;
}

int sqlogpnm(char* name, size_t capacity) {
  if (!name || capacity == 0) return OsError::BadArgument;
  copyText(name, capacity, program_invocation_short_name);
  return 0;
}
