/*
 * Turns a command byte into a row of one constant table and reads the values that follow the byte
 * into the LinkRequest. findCommand gives the row, and its reader, when there is one, writes
 * straight into the link's job, the call's SQLCA or the request's number. The order of the calls
 * in a reader is the order of the values in the request, so the two must change together.
 */
#include "extensions/qgov/link/requests.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "common/field.h"

namespace vyr::qgov {
namespace {

bool readNumber(LinkReader& reader, LinkRequest& request) { return reader.int32(request.number); }

// The job number goes into the link's job and not into request.number, where readNumber would put
// it.
bool readSecurityHashJob(LinkReader& reader, LinkRequest& request) {
  return reader.int32(request.job.jobNumber);
}

// A failed read of the number ends the request there and leaves the job's destination untouched.
bool readResultDestination(LinkReader& reader, LinkRequest& request) {
  Job& job = request.job;
  return reader.int32(request.number) &&
         reader.string(job.resultDestination, &job.resultDestinationIndicator);
}

// A flag comes ahead of the text. When it is false the request has no text, which counts as
// success and leaves the job's text and indicator as they were.
bool readPublicText(LinkReader& reader, Job& job) {
  bool present = false;
  if (!reader.boolean(present)) return false;
  if (!present) return true;
  job.publicTextIndicator = kNulTerminated;
  return reader.string(job.publicText);
}

bool readInsertJob(LinkReader& reader, LinkRequest& request) {
  Job& job = request.job;
  // Every value is read, whatever came before; the last read decides.
  reader.string(job.submitTimestamp);
  reader.string(job.classLetter);
  reader.string(job.statusLetter);
  reader.string(job.thirdLetter);
  reader.string(job.optionChar);
  reader.int32(job.integerB);
  reader.real(job.integerAAsDouble);
  reader.real(job.rowDouble);
  reader.string(job.presenceLetter);
  reader.int32(job.jobInteger);
  reader.int16(job.jobSmallInteger);
  reader.int16(job.secondSmallInteger);
  reader.string(job.timestamps[0]);
  reader.string(job.timestamps[1]);
  reader.string(job.hostName);
  // Without a public text this takes the flag alone, and the result destination follows it at
  // once.
  readPublicText(reader, job);
  return reader.string(job.resultDestination, &job.resultDestinationIndicator);
}

bool readException(LinkReader& reader, LinkRequest& request) {
  sqlca& ca = request.parms.ca;
  int32_t sqlcode = 0;
  size_t kept = 0;
  if (!reader.int32(sqlcode) || !reader.bytes(ca.sqlerrmc, sizeof ca.sqlerrmc, kept)) return false;
  // The code and the length are stored after both reads succeeded. The length tells how many bytes
  // of sqlerrmc count.
  ca.sqlcode = sqlcode;
  ca.sqlerrml = static_cast<int16_t>(kept);
  return true;
}

// A null reader means that no values follow the command byte. A new command that does send values
// needs its reader here, or they would stay unread on the link. The order of the rows is free,
// because findCommand searches by command.
constexpr auto kCommands = std::to_array<CommandSpec>({
    {Command::GetOptionFlag, "GET_OPTION_FLAG", nullptr},
    {Command::GetOptionText, "GET_OPTION_TEXT", nullptr},
    {Command::GetAuthId, "GET_AUTH_ID", nullptr},
    {Command::GetStatementText, "GET_STATEMENT_TEXT", nullptr},
    {Command::GetOptionChar, "GET_OPTION_CHAR", nullptr},
    {Command::GetRunMode, "GET_RUN_MODE", nullptr},
    {Command::GetWaitTimeout, "GET_WAIT_TIMEOUT", nullptr},
    {Command::GetPublicResult, "GET_PUBLIC_RESULT", nullptr},
    {Command::GetQueryHash, "GET_QUERY_HASH", nullptr},
    {Command::GetSecurityHash, "GET_SECURITY_HASH", readSecurityHashJob},
    {Command::GetJobsForQueryHash, "GET_JOBS_FOR_QUERY_HASH", readNumber},
    {Command::GetUserSettings, "GET_USER_SETTINGS", nullptr},
    {Command::GetResultDestinations, "GET_RESULT_DESTINATIONS", nullptr},
    {Command::GetJobSequenceNumber, "GET_JOB_SEQUENCE_NUMBER", nullptr},
    {Command::GetServerTime, "GET_SERVER_TIME", nullptr},
    {Command::GetJobStatus, "GET_JOB_STATUS", nullptr},
    {Command::GetDatabaseAlias, "GET_DATABASE_ALIAS", nullptr},
    {Command::GetResultDestination, "GET_RESULT_DESTINATION", nullptr},
    {Command::InsertJob, "INSERT_JOB", readInsertJob},
    {Command::SetResultDestination, "SET_RESULT_DESTINATION", readResultDestination},
    {Command::SetResultSql, "SET_RESULT_SQL", readNumber},
    {Command::CancelJob, "CANCEL_JOB", readNumber},
    {Command::DropResult, "DROP_RESULT", readNumber},
    {Command::ExceptionThrown, "EXCEPTION_THROWN", readException},
    {Command::EndSession, "END_SESSION", nullptr},
});

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and the caller
// frees nothing.
const CommandSpec* findCommand(uint8_t number) {
  const auto found =
      std::ranges::find(kCommands, static_cast<Command>(number), &CommandSpec::command);
  return found == kCommands.end() ? nullptr : &*found;
}

}  // namespace vyr::qgov
