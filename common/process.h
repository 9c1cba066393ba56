// The one way to start a child program. No shell is involved.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace vyr {

struct ChildSetup {
  std::string program{};                   // Default: the first argument. Searched in PATH.
  std::string directory{};                 // Default: ours.
  std::vector<std::string> environment{};  // "NAME=value" entries that override ours.
  int input = -1;                          // Descriptors for the standard streams. Default: ours.
  int output = -1;
  int errors = -1;
};

// Starts a child with no signal blocked and no descriptor of ours beyond the standard streams.
// When the program cannot be run there is no child, and errno says why.
std::optional<pid_t> startChild(const std::vector<std::string>& arguments,
                                const ChildSetup& setup = {});

// Starts a child that runs on by itself: it is never our zombie, and nobody waits for it. Says
// whether it started; when the program cannot be run, errno says why.
bool startDetachedChild(const std::vector<std::string>& arguments, const ChildSetup& setup = {});

// Waits for the child's end, and returns its wait status.
std::optional<int> waitForChild(pid_t child);

// Both of the above.
std::optional<int> runChild(const std::vector<std::string>& arguments,
                            const ChildSetup& setup = {});

}  // namespace vyr
