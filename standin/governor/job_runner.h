// Runs the governor's queued jobs: each query's rows go into a result table of their own in the
// job's database, and the job goes from queued through running to done, in error or cancelled.
#pragma once

#include <string>
#include <string_view>

#include "standin/machine/status.h"

namespace vyr::standin::governor {

inline constexpr char kRunnerProgram[] = "vqgrun";

// Starts a runner in the background for the database of the alias.
void startRunner(std::string_view alias);

// Runs jobs until none is queued. A job that is cancelled while it runs is stopped.
Status runQueuedJobs(std::string_view alias);

// The statement that reads a finished job's result.
std::string resultSelect(std::string_view resultTable);

}  // namespace vyr::standin::governor
