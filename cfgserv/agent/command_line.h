// The request on the agent's command line, checked and copied into its records.
#pragma once

#include <string_view>

#include "cfgapi/core/results.h"
#include "cfgserv/agent/agent.h"

namespace vyr {

// Program name, request code, number and reply queue.
inline constexpr int kLeastArgumentCount = 4;

struct CommandLine {
  int code = 0;
  int number = 0;  // The protocol mask of a parameter query, the protocol type of a configuration.
  int scope = 0;   // Of a parameter query.
  char dataQueue[20] = {};
  char instance[12] = {};
  char profile[16] = {};
  cfgsDBMParms protocolValues{};
  cfgsSPMParms syncPointValues{};
};

struct CommandLineCheck {
  Reason::Value reason = Reason::None;
  std::string_view word;  // The argument that was refused,
  const char* what = "";  // and what the diagnostic log calls it.
};

// Reads the request. A value that does not fit its field is refused with Reason::BadValue, never
// cut. The bindery password is wiped from `argv`, whether the request is served or refused, and a
// refused one is named without its value.
CommandLineCheck readCommandLine(int argc, char** argv, CommandLine& request);

}  // namespace vyr
