// The GUI link: starts the query window program, waits for it to connect, and answers its
// commands until it ends the link. The outcome is in the block's sqlca.
#pragma once

#include "extensions/qgov/cli.h"
#include "extensions/qgov/governor/records.h"
#include "extensions/qgov/thread_context.h"
#include "platform/query_latch.h"

namespace vyr::qgov {

inline constexpr char PROGRAM_NAME[] = "vyrql";

// Returns 0, or the memory service's code or -1 when the link could not be run.
int processGuiRequest(SQLHENV env, SQLHDBC connection, QLParms& parms, const UserSettings& settings,
                      ThreadContext& context);

}  // namespace vyr::qgov
