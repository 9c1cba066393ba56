// vqgrun: runs the query governor's queued jobs of a database, until none is left.
#include "standin/governor/job_runner.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

int vqgrun(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  return finish(governor::runQueuedJobs(arguments[0]));
}

const Program kVqgrun(governor::kRunnerProgram, "DATABASE", vqgrun);

}  // namespace
}  // namespace vyr::standin
