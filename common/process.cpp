/*
 * Starts programs through posix_spawnp and collects their end. A SpawnRequest gathers the argument
 * and environment pointers, the stream redirections and the signal mask, and both start functions
 * launch through its spawn. startChild leaves a child that waitForChild has to reap, while
 * startDetachedChild forks a go-between and reaps that itself.
 */
#include "common/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string_view>

namespace vyr {
namespace {

// The pointers borrow the strings' own buffers, so `texts` must outlive them unchanged. The null
// at the end is the terminator that the spawn call expects.
std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
  std::vector<std::string> entries = overrides;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    // The prefix keeps its '=', so an override PATH=/opt replaces PATH=/bin but leaves PATHS=/x
    // alone.
    const std::string_view prefix = text.substr(0, text.find('=') + 1);
    const auto overridesIt = [&](const std::string& other) { return other.starts_with(prefix); };
    if (std::ranges::none_of(overrides, overridesIt)) entries.emplace_back(text);
  }
  return entries;
}

struct SpawnOptions {
  explicit SpawnOptions(const ChildSetup& setup) {
    posix_spawn_file_actions_init(&actions);
    redirect(setup.input, STDIN_FILENO);
    redirect(setup.output, STDOUT_FILENO);
    redirect(setup.errors, STDERR_FILENO);
    // File actions run in the order they were added: closing before the dup2 calls would take away
    // the descriptors they copy from.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (!setup.directory.empty()) {
      posix_spawn_file_actions_addchdir_np(&actions, setup.directory.c_str());
    }

    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  }

  ~SpawnOptions() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }

  void redirect(int from, int to) {
    if (from >= 0) posix_spawn_file_actions_adddup2(&actions, from, to);
  }

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

// Everything that a spawn needs, made before it: a forked copy of this process then allocates
// nothing.
struct SpawnRequest {
  SpawnRequest(const std::vector<std::string>& arguments, const ChildSetup& setup)
      : options(setup),
        program(setup.program.empty() ? arguments.front() : setup.program),
        environmentTexts(environmentWith(setup.environment)),
        argumentPointers(pointersTo(arguments)),
        environmentPointers(pointersTo(environmentTexts)) {}

  int spawn(pid_t& child) const {
    return posix_spawnp(&child, program.c_str(), &options.actions, &options.attributes,
                        argumentPointers.data(), environmentPointers.data());
  }

  SpawnOptions options;
  std::string program;
  // Members are initialized in the order of declaration, so these texts have to stand before
  // environmentPointers, which point into them.
  std::vector<std::string> environmentTexts;
  std::vector<char*> argumentPointers;
  std::vector<char*> environmentPointers;
};

}  // namespace

std::optional<pid_t> startChild(const std::vector<std::string>& arguments,
                                const ChildSetup& setup) {
  if (arguments.empty()) return errno = EINVAL, std::nullopt;
  pid_t child = 0;
  const int error = SpawnRequest(arguments, setup).spawn(child);
  if (error == 0) return child;
  // posix_spawnp returns its error instead of setting errno.
  errno = error;
  return std::nullopt;
}

bool startDetachedChild(const std::vector<std::string>& arguments, const ChildSetup& setup) {
  if (arguments.empty()) return errno = EINVAL, false;
  const SpawnRequest request(arguments, setup);
  // The go-between starts the child and ends at once, so the child is never our zombie, and its
  // exit status carries the spawn's result.
  const pid_t between = fork();
  if (between < 0) return false;
  if (between == 0) {
    pid_t child = 0;
    // _exit leaves out the exit handlers and stdio buffers copied from the parent. ENOENT, for
    // example, becomes exit status 2, which the parent puts back into errno.
    _exit(request.spawn(child));
  }
  int status = 0;
  if (TEMP_FAILURE_RETRY(waitpid(between, &status, 0)) < 0) return false;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  // A go-between killed by a signal has no exit status to pass on, so the caller gets ECHILD.
  errno = WIFEXITED(status) ? WEXITSTATUS(status) : ECHILD;
  return false;
}

std::optional<int> waitForChild(pid_t child) {
  int status = 0;
  if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) < 0) return std::nullopt;
  // This is the raw status, to be taken apart with the wait macros: on Linux an exit with 3 reads
  // as 768.
  return status;
}

std::optional<int> runChild(const std::vector<std::string>& arguments, const ChildSetup& setup) {
  const std::optional<pid_t> child = startChild(arguments, setup);
  return child ? waitForChild(*child) : std::nullopt;
}

}  // namespace vyr
