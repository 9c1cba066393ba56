#include "extensions/qgov/link/command_loop.h"

#include <csignal>
#include <memory>

#include "common/field.h"
#include "common/memory_block.h"
#include "extensions/qgov/governor/calls.h"
#include "extensions/qgov/kill_signals.h"
#include "extensions/qgov/link/communication_error.h"
#include "extensions/qgov/link/link_reader.h"
#include "extensions/qgov/link/link_writer.h"
#include "extensions/qgov/link/requests.h"
#include "platform/sqlcode.h"

namespace vyr::qgov {
namespace {

struct Exchange {
  LinkState& state;
  SQLHENV env;
  SQLHDBC db;
  QLParms& parms;
  LinkRequest request;
  LinkWriter& reply;
  bool requestRead;  // False: the procedure is skipped, and the reply still goes.
};

using Action = void (*)(Exchange&);

void sendUnicode(Exchange& exchange, const char* text) {
  exchange.reply.unicodeString(textOf(text), exchange.parms.codePage);
}

// A null column leaves its buffer as the row before left it, so the indicator decides.
template <size_t N>
std::string_view nullable(Indicator indicator, const char (&text)[N]) {
  return indicator == kNullData ? std::string_view() : fieldText(text);
}

void sendJobRow(LinkWriter& reply, const Job& row) {
  reply.boolean(true);
  reply.int32(row.jobNumber);
  reply.string(fieldText(row.statusLetter));
  reply.string(fieldText(row.thirdLetter));
  reply.string(fieldText(row.optionChar));
  reply.int32(row.jobInteger);
  reply.string(fieldText(row.timestamps[0]));
  reply.string(fieldText(row.timestamps[1]));
  for (const TimestampWithIndicator& timestamp : row.rowTimestamps) {
    reply.string(nullable(timestamp.indicator, timestamp.text));
  }
  reply.int32(row.rowIntegerIndicator == kNullData ? 0 : row.rowInteger);
  reply.real(row.rowDoubleIndicator == kNullData ? 0 : row.rowDouble);
  reply.string(nullable(row.resultDestinationIndicator, row.resultDestination));
  reply.string(nullable(row.resultTableIndicator, row.resultTable));
  reply.string(nullable(row.statusTextIndicator, row.statusText));
  reply.string(nullable(row.statementTextIndicator, row.statementText));
}

void getOptionFlag(Exchange& e) { e.reply.boolean(e.parms.optionFlag); }
void getOptionText(Exchange& e) { sendUnicode(e, e.parms.optionText); }
void getAuthId(Exchange& e) { sendUnicode(e, e.parms.authId); }
void getStatementText(Exchange& e) { sendUnicode(e, e.parms.statementText); }
void getOptionChar(Exchange& e) { e.reply.character(e.parms.optionChar); }
void getRunMode(Exchange& e) { e.reply.character(e.parms.runMode); }
void getWaitTimeout(Exchange& e) { e.reply.int32(e.parms.waitTimeout); }
void getPublicResult(Exchange& e) { e.reply.boolean(e.parms.publicResult); }
void getDatabaseAlias(Exchange& e) { sendUnicode(e, e.parms.databaseAlias); }
void getBlockResultDestination(Exchange& e) { sendUnicode(e, e.parms.resultDestination); }

void getQueryHash(Exchange& e) {
  e.state.job.queryHash = computeQueryHash(e.env, e.db, e.parms);
  e.reply.sqlcodeBlock(e.parms.ca);
  if (e.parms.ca.sqlcode >= 0) e.reply.int32(e.state.job.queryHash);
}

void getSecurityHash(Exchange& e) {
  Job& job = e.state.job;
  if (e.requestRead) job.securityHash = computeSecurityHash(e.env, e.db, e.parms, job.jobNumber);
  e.reply.sqlcodeBlock(e.parms.ca);
  if (e.parms.ca.sqlcode >= 0) e.reply.int32(job.securityHash);
}

void getJobsForQueryHash(Exchange& e) {
  QLParms& parms = e.parms;
  SQLHSTMT rows =
      e.requestRead ? getJobsForQueryHashHandle(e.env, e.db, e.parms, e.request.number) : nullptr;
  MemoryBlock<Job> row;
  if (rows && allocate(row, 1) != 0) {
    SQLFreeHandle(SQL_HANDLE_STMT, rows);
    rows = nullptr;
    parms.ca.sqlcode = SqlCode::NoPrivateMemory;
  }
  e.reply.sqlcodeBlock(parms.ca);
  if (rows && parms.ca.sqlcode >= 0) {
    initJob(row[0]);
    while (getJob(e.env, e.db, e.parms, rows, row[0])) sendJobRow(e.reply, row[0]);
  }
  e.reply.boolean(false);
}

void getUserSettingsReply(Exchange& e) {
  const UserSettings& settings = e.state.settings;
  e.reply.boolean(settings.holdFlag);
  for (int i = 1; i < 4; ++i) e.reply.int16(settings.smallIntegers[i]);
  e.reply.real(settings.doubles[0]);
  e.reply.real(settings.costThreshold());
  e.reply.int32(settings.integerA);
  e.reply.int32(settings.integerB);
  e.reply.boolean(settings.hasSecondText());
  if (settings.hasSecondText()) e.reply.string(fieldText(settings.secondText));
}

void getResultDestinations(Exchange& e) {
  const SQLHSTMT names = getResultDestinationsHandle(e.env, e.db, e.parms);
  e.reply.sqlcodeBlock(e.parms.ca);
  char name[kDestinationNameSize] = {};
  if (names && e.parms.ca.sqlcode >= 0) {
    while (getResultDestination(e.env, e.db, e.parms, names, name)) {
      e.reply.boolean(true);
      e.reply.string(fieldText(name));
    }
  }
  e.reply.boolean(false);
}

void getJobSequenceNumberReply(Exchange& e) {
  e.state.job.jobNumber = getJobSequenceNumber(e.env, e.db, e.parms);
  e.reply.sqlcodeBlock(e.parms.ca);
  if (e.parms.ca.sqlcode >= 0) e.reply.int32(e.state.job.jobNumber);
}

void getServerTimeReply(Exchange& e) {
  char timestamp[kServerTimeSize] = {};
  getServerTime(e.env, e.db, e.parms, timestamp);
  e.reply.sqlcodeBlock(e.parms.ca);
  if (e.parms.ca.sqlcode >= 0) e.reply.string(fieldText(timestamp));
}

void getJobStatusReply(Exchange& e) {
  Job& job = e.state.job;
  getJobStatus(e.env, e.db, e.parms, job);
  e.reply.sqlcodeBlock(e.parms.ca);
  if (e.parms.ca.sqlcode < 0) return;
  e.reply.string(fieldText(job.statusLetter));
  e.reply.string(nullable(job.statusTextIndicator, job.statusText));
}

void insertJobReply(Exchange& e) {
  if (e.requestRead) insertJob(e.env, e.db, e.parms, e.state.job);
  e.reply.sqlcodeBlock(e.parms.ca);
}

void setResultDestinationReply(Exchange& e) {
  if (e.requestRead) setResultDestination(e.env, e.db, e.parms, e.request.number, e.state.job);
  e.reply.sqlcodeBlock(e.parms.ca);
}

void setResultSqlReply(Exchange& e) {
  const bool read =
      e.requestRead && setResultSql(e.env, e.db, e.parms, e.request.number, e.state.job);
  e.reply.sqlcodeBlock(e.parms.ca);
  if (e.parms.ca.sqlcode < 0) return;
  e.reply.boolean(read);
  if (read) e.reply.string(fieldText(e.state.job.resultTable));
}

void cancelJobReply(Exchange& e) {
  if (e.requestRead) cancelJob(e.env, e.db, e.parms, e.request.number);
  e.reply.sqlcodeBlock(e.parms.ca);
}

void dropResultReply(Exchange& e) {
  if (e.requestRead) dropResult(e.env, e.db, e.parms, e.request.number);
  e.reply.sqlcodeBlock(e.parms.ca);
}

void acknowledge(Exchange& e) { e.reply.ack(); }

struct CommandAction {
  Command command;
  Action act;
  bool endsLink;
};

constexpr CommandAction kActions[] = {
    {Command::GetOptionFlag, getOptionFlag, false},
    {Command::GetOptionText, getOptionText, false},
    {Command::GetAuthId, getAuthId, false},
    {Command::GetStatementText, getStatementText, false},
    {Command::GetOptionChar, getOptionChar, false},
    {Command::GetRunMode, getRunMode, false},
    {Command::GetWaitTimeout, getWaitTimeout, false},
    {Command::GetPublicResult, getPublicResult, false},
    {Command::GetQueryHash, getQueryHash, false},
    {Command::GetSecurityHash, getSecurityHash, false},
    {Command::GetJobsForQueryHash, getJobsForQueryHash, false},
    {Command::GetUserSettings, getUserSettingsReply, false},
    {Command::GetResultDestinations, getResultDestinations, false},
    {Command::GetJobSequenceNumber, getJobSequenceNumberReply, false},
    {Command::GetServerTime, getServerTimeReply, false},
    {Command::GetJobStatus, getJobStatusReply, false},
    {Command::GetDatabaseAlias, getDatabaseAlias, false},
    {Command::GetResultDestination, getBlockResultDestination, false},
    {Command::InsertJob, insertJobReply, false},
    {Command::SetResultDestination, setResultDestinationReply, false},
    {Command::SetResultSql, setResultSqlReply, false},
    {Command::CancelJob, cancelJobReply, false},
    {Command::DropResult, dropResultReply, false},
    {Command::ExceptionThrown, acknowledge, true},
    {Command::EndSession, acknowledge, true},
};

const CommandAction* actionFor(Command command) {
  for (const CommandAction& action : kActions) {
    if (action.command == command) return &action;
  }
  return nullptr;
}

void clearSqlcode(sqlca& ca) {
  ca.sqlcode = 0;
  ca.sqlerrml = 0;
  std::fill(std::begin(ca.sqlerrmc), std::end(ca.sqlerrmc), '\0');
}

// A step of the link failed. When a kill signal's safe point cancelled the job and closed the
// socket, the failure is only its echo, and the cancel stays the outcome.
void linkFailed(sqlca& ca, const char* step, int error) {
  if (ca.sqlcode != SqlCode::JobCancelled) setCommunicationErrorCode(ca, step, error);
}

}  // namespace

void serveCommands(LinkState& state) {
  QLParms& parms = state.parms;
  ThreadContext& context = state.context;
  LinkReader reader(context.dataSocket);
  LinkWriter reply;
  for (;;) {
    // A safe point between commands, also when the next one has been read already.
    serveKillSignals();
    uint8_t number = 0;
    if (!reader.byte(number)) return linkFailed(parms.ca, "tcpipRecv.command", reader.error());
    clearSqlcode(parms.ca);
    const CommandSpec* spec = findCommand(number);
    if (!spec) return setCommunicationErrorCode(parms.ca, "Unknown command:", number);
    Exchange exchange{state, state.env, state.connection, parms, {state.job, parms, 0},
                      reply, true};
    if (spec->readRequest && !spec->readRequest(reader, exchange.request)) {
      linkFailed(parms.ca, spec->name, reader.error());
      exchange.requestRead = false;
    }
    const CommandAction* action = actionFor(spec->command);
    action->act(exchange);
    // The inserted job is the signal's to cancel from now on, also while its reply goes out;
    // a caller that blocks the signals is interrupted only once the child has the reply.
    const bool inserted = spec->command == Command::InsertJob;
    if (inserted) context.insertedJob = &state.job;
    const int sendError = context.dataSocket >= 0 ? reply.send(context.dataSocket) : EBADF;
    if (inserted) unblockKillSignals();
    if (!exchange.requestRead || action->endsLink) return;
    if (sendError != 0) return linkFailed(parms.ca, "tcpipSend", sendError);
  }
}

}  // namespace vyr::qgov
