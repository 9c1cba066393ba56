/*
 * Submits a query as a governor job and, unless its result goes to a destination, waits for the
 * job by polling its status. The job record is filled from the caller's parameters and settings,
 * completed by governor calls and inserted; only then is cancelling on a signal armed and the wait
 * begun. The last status read becomes either the result's SQL or an sqlcode. The steps share
 * `parms.ca`, where a negative sqlcode stops the insertion, and the `Job` record, whose status
 * letter drives the wait.
 */
#include "extensions/qgov/background_job.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "common/field.h"
#include "common/memory_block.h"
#include "extensions/qgov/governor/calls.h"
#include "extensions/qgov/kill_signals.h"
#include "extensions/qgov/thread_context.h"
#include "platform/sqlcode.h"

namespace vyr::qgov {
namespace {

constexpr int kPollSeconds = 5;
// A status read that fails this many times in a row will not come right by waiting.
constexpr int kFailedReadLimit = 3;

// The letters that end the wait. H is among them although a held job has not run, since waiting
// would not release it. A zero letter does not match, as the view leaves out the terminator.
bool isDone(char status) {
  return std::string_view("ACDHX").find(status) != std::string_view::npos;
}

void fillJob(Job& job, const QLParms& parms, const UserSettings& settings) {
  copyField(job.resultDestination, fieldText(parms.resultDestination));
  if (parms.publicResult) {
    copyField(job.publicText, kPublicResult);
    job.publicTextIndicator = kNulTerminated;
  }
  // A held job starts with the letter that isDone accepts, so the wait can end at its first good
  // status read.
  job.statusLetter[0] = settings.holdFlag ? kHeldJob : kQueuedJob;
  copyField(job.classLetter, "S");
  copyField(job.thirdLetter, "N");
  job.jobSmallInteger = settings.smallIntegers[2];
  job.integerB = settings.integerB;
  job.jobInteger = settings.integerA;
  job.integerAAsDouble = settings.integerA;
  copyField(job.presenceLetter, settings.hasSecondText() ? "Y" : "N");
  job.optionChar[0] = parms.optionChar;
  job.optionChar[1] = '\0';
}

// The governor calls that make the job, each of which may end the path.
bool insertNewJob(SQLHENV env, SQLHDBC connection, QLParms& parms, Job& job) {
  job.queryHash = computeQueryHash(env, connection, parms);
  if (parms.ca.sqlcode < 0) return false;
  if (gethostname(job.hostName, sizeof job.hostName - 1) != 0) job.hostName[0] = '\0';
  // The number has to come before the security hash, which is computed from it.
  job.jobNumber = getJobSequenceNumber(env, connection, parms);
  if (parms.ca.sqlcode < 0) return false;
  job.securityHash = computeSecurityHash(env, connection, parms, job.jobNumber);
  if (parms.ca.sqlcode < 0) return false;
  char now[kServerTimeSize] = {};
  getServerTime(env, connection, parms, now);
  if (parms.ca.sqlcode < 0) return false;
  // One reading of the server's clock fills all three timestamps, so they agree exactly on a new
  // job.
  for (char* timestamp : {job.submitTimestamp, job.timestamps[0], job.timestamps[1]}) {
    copyText(timestamp, kServerTimeSize, fieldText(now));
  }
  insertJob(env, connection, parms, job);
  return parms.ca.sqlcode >= 0;
}

// Only Status leads to a report; after the other two, submitJob reports no status.
enum class WaitEnd { Status, FailedReads, Cancelled };

// Reads the status after each pause, until the job is done or the time is up.
WaitEnd submitWait(SQLHENV env, SQLHDBC connection, QLParms& parms, Job& job,
                   ThreadContext& context) {
  // With a destination for the result there is nothing to wait for: the status is read once and
  // reported.
  if (job.resultDestination[0] != '\0') {
    getJobStatus(env, connection, parms, job);
    return WaitEnd::Status;
  }
  // A timeout of 0 or less means no limit. With 12 seconds the pauses are 5, 5 and 2, and the
  // status is read after each.
  int left = parms.waitTimeout;
  for (int failedReads = 0;;) {
    const int pause = left > 0 ? std::min(kPollSeconds, left) : kPollSeconds;
    // A signal alone does not end the wait. While the context still has its connection, the loop
    // goes on to read the status.
    if (waitFor(-1, pause * 1000) == Wake::Signalled && context.connection == nullptr) {
      return WaitEnd::Cancelled;
    }
    // Only failures in a row count: two failed reads, a good one and two more do not reach the
    // limit of 3.
    failedReads = getJobStatus(env, connection, parms, job) ? 0 : failedReads + 1;
    if (failedReads == kFailedReadLimit) return WaitEnd::FailedReads;
    // After a failed read the letter may be an old one, so it is not trusted to end the wait.
    if (failedReads == 0 && isDone(job.statusLetter[0])) return WaitEnd::Status;
    // Running out of time also ends as Status, so a job whose last letter is Q is reported as
    // JobNotFinished.
    if (left > 0 && (left -= pause) <= 0) return WaitEnd::Status;
  }
}

// D is handled by reportStatus before this call. An unlisted letter gives 0, and `parms.ca` is
// then left alone.
int32_t sqlcodeOfStatus(char status) {
  switch (status) {
    case 'E':
    case 'M':
    case 'Q':
    case 'R':
    case 'S': return SqlCode::JobNotFinished;
    case 'H': return SqlCode::JobHeld;
    case 'A':
    case 'X': return SqlCode::JobEndedInError;
    case 'C': return SqlCode::JobCancelled;
    default: return 0;
  }
}

void reportStatus(SQLHENV env, SQLHDBC connection, QLParms& parms, Job& job) {
  const char status = job.statusLetter[0];
  if (status == 'D') {
    setResultSql(env, connection, parms, job.jobNumber, job);
    return;
  }
  const int32_t sqlcode = sqlcodeOfStatus(status);
  if (sqlcode == 0) return;
  setJobSqlcode(parms, sqlcode, job.jobNumber);
}

}  // namespace

// The return value tells only whether the job record could be made. Past that point the result is
// 0 even if the insertion or the job failed, so callers must look at `parms.ca` as well.
int submitJob(SQLHENV env, SQLHDBC connection, QLParms& parms, const UserSettings& settings,
              ThreadContext& context) {
  MemoryBlock<Job> block;
  if (const int rc = newJob(block, settings, parms); rc != 0) return rc;
  Job& job = block[0];
  fillJob(job, parms, settings);
  if (insertNewJob(env, connection, parms, job)) {
    // Armed only after a successful insertion, since before that there is no job to cancel.
    armCancelOnSignal(context, job);
    if (submitWait(env, connection, parms, job, context) == WaitEnd::Status) {
      reportStatus(env, connection, parms, job);
    }
  }
  // Reached on each path after newJob succeeds, also when the insertion failed and nothing was
  // armed. It must run before the return, while `job` still exists.
  forgetInsertedJob(context, job);
  return 0;
}

}  // namespace vyr::qgov
