// The command loop of the GUI link, on a connected socket.
#pragma once

#include "extensions/qgov/cli.h"
#include "extensions/qgov/governor/records.h"
#include "extensions/qgov/thread_context.h"
#include "platform/query_latch.h"

namespace vyr::qgov {

struct LinkState {
  SQLHENV env;
  SQLHDBC connection;
  QLParms& parms;
  const UserSettings& settings;
  ThreadContext& context;  // Its data socket is the link's.
  Job& job;                // The link's job.
};

// Answers the child's commands until the link ends.
void serveCommands(LinkState& state);

}  // namespace vyr::qgov
