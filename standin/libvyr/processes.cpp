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

// Per signal, the action that the last call of sqlohsig_PFN1 replaced.
struct Replaced {
  bool known;
  struct sigaction action;
};
Replaced replacedActions[NSIG] = {};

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
  if (signal <= 0 || signal >= NSIG) return OsError::BadArgument;
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // The handler that was handed back goes back as it was installed: its flags, such as
  // SA_RESTART, and its mask come with it.
  Replaced& replaced = replacedActions[signal];
  if (replaced.known && replaced.action.sa_handler == handler) action = replaced.action;
  struct sigaction before = {};
  if (sigaction(signal, &action, &before) != 0) return OsError::BadArgument;
  replaced = {.known = true, .action = before};
  if (previous) *previous = before.sa_handler;
  return 0;
}

int sqlogpnm(char* name, size_t capacity) {
  if (!name || capacity == 0) return OsError::BadArgument;
  copyText(name, capacity, program_invocation_short_name);
  return 0;
}
