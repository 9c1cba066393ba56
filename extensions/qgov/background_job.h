#pragma once

#include "extensions/qgov/cli.h"
#include "extensions/qgov/governor/records.h"
#include "extensions/qgov/thread_context.h"
#include "platform/query_latch.h"

namespace vyr::qgov {

// Submits the query as a job of the governor and waits for it as the block's wait time-out says.
// The outcome is in the block. Returns 0, or the memory service's code.
int submitJob(SQLHENV env, SQLHDBC connection, QLParms& parms, const UserSettings& settings,
              ThreadContext& context);

}  // namespace vyr::qgov
