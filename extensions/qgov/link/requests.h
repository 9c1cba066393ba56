// The values that the child sends after a command byte, read into where the command uses them.
#pragma once

#include <cstdint>
#include <string_view>

#include "extensions/qgov/governor/records.h"
#include "extensions/qgov/link/commands.h"
#include "extensions/qgov/link/link_reader.h"
#include "platform/query_latch.h"

namespace vyr::qgov {

struct LinkRequest {
  Job& job;        // The link's job.
  QLParms& parms;  // The call's block.
  int32_t number;  // The job number or query hash that the request names.
};

struct CommandSpec {
  Command command;
  const char* name;  // The step of a failed read.
  // Reads the request; false when it cannot be had whole. Null when the command has none.
  bool (*readRequest)(LinkReader& reader, LinkRequest& request);
};

// Null for a number that is no command.
const CommandSpec* findCommand(uint8_t number);

}  // namespace vyr::qgov
