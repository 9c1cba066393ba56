/*
 * Wraps each governor procedure in a function that binds arguments to a ProcedureCall, executes
 * the CALL text and hands back outputs or a fetched row. The binding order must match the
 * parameter markers in the text. The sqlca reaches the block when the ProcedureCall is destroyed,
 * so functions that test parms.ca.sqlcode themselves close an inner scope first, or call report.
 * Two pairs work as cursors: a Handle function leaves a statement open, and its reader takes it
 * over once per row until a fetch fails.
 */
#include "extensions/qgov/governor/calls.h"

#include <cstring>

#include "common/field.h"
#include "extensions/qgov/governor/procedure_call.h"
#include "platform/sqlcode.h"

namespace vyr::qgov {
namespace {

// Lengths in characters without the terminating NUL. The short form of inText takes the buffer to
// be one byte larger than the length given.
constexpr int kAuthIdSize = 30;
constexpr int kLetterSize = 1;
constexpr int kTimestampSize = 26;
constexpr int kLongTextSize = 32700;
constexpr int kPublicTextSize = 1024;
constexpr int kSourceSize = 128;
constexpr int kHostNameSize = 255;

// SQL_NO_DATA does not count as success, which is what ends the row readers below.
bool succeeded(SQLRETURN result) {
  return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}

int lengthOf(const char* text) { return static_cast<int>(std::strlen(text)); }

// Turns the explain-only warning into a plain success for an ungoverned query; any other sqlcode
// is left alone.
void clearExplainOnly(QLParms& parms) {
  if (parms.ca.sqlcode != SqlCode::ExplainOnly) return;
  parms.ca.sqlcode = 0;
  parms.governed = 0;
}

// The text must hold exactly one marker. Binding takes the address of the by-value jobNumber,
// which lives until execute has read it.
void callWithJobNumber(SQLHENV env, SQLHDBC connection, QLParms& parms, const char* text,
                       int32_t jobNumber) {
  ProcedureCall call(env, connection, parms);
  if (!call) return;
  call.inInteger(jobNumber);
  call.execute(text);
}

}  // namespace

bool isExplainModeExplain(SQLHENV env, SQLHDBC connection, QLParms& parms) {
  {
    // The statement is run only for the sqlcode it produces; the fetched value is not used. The
    // inner scope makes the destructor copy the sqlca before the test below. With +217 the block
    // ends up with sqlcode 0 and governed 0, and the function returns true; a real error returns
    // false and stays in the block.
    ProcedureCall call(env, connection, parms);
    if (!call) return false;
    int32_t one = 0;
    call.execute("values 1");
    call.columnInteger(1, one);
    call.fetch();
  }
  if (parms.ca.sqlcode != SqlCode::ExplainOnly) return false;
  clearExplainOnly(parms);
  return true;
}

bool validUser(SQLHENV env, SQLHDBC connection, QLParms& parms) {
  bool valid = false;
  {
    ProcedureCall call(env, connection, parms);
    if (!call) return false;
    call.inText(parms.authId, kAuthIdSize);
    // The procedure has no output parameter: the user is valid if the CALL itself succeeds, even
    // with a warning.
    valid = succeeded(call.execute("call vyrqgSTP!vqgValidateUser(?)"));
  }
  clearExplainOnly(parms);
  return valid;
}

// Works on the connection without a statement of its own, so the block's sqlca is not touched. If
// the conversion fails, the original text serves as the native text.
void getNativeSQL(SQLHENV, SQLHDBC connection, QLParms& parms) {
  SQLINTEGER length = 0;
  const SQLRETURN result =
      SQLNativeSql(connection, reinterpret_cast<SQLCHAR*>(parms.statementText), SQL_NTS,
                   reinterpret_cast<SQLCHAR*>(parms.nativeSql), sizeof parms.nativeSql, &length);
  if (!succeeded(result) || length == SQL_NULL_DATA) {
    copyField(parms.nativeSql, fieldText(parms.statementText));
    return;
  }
  // The length reported is that of the whole converted text, which can exceed the buffer. The
  // clamp keeps the terminator inside: for a buffer of 100 bytes, a length of 120 would put it at
  // index 99.
  parms.nativeSql[std::clamp<SQLINTEGER>(length, 0, sizeof parms.nativeSql - 1)] = '\0';
}

// On failure the result stays 0, which looks like a very cheap query, so the caller must test
// sqlcode before using it.
int32_t calculateCost(SQLHENV env, SQLHDBC connection, QLParms& parms) {
  int32_t cost = 0;
  ProcedureCall call(env, connection, parms);
  if (!call) return cost;
  call.inText(parms.nativeSql, lengthOf(parms.nativeSql), sizeof parms.nativeSql, nullptr);
  call.outInteger(cost);
  call.execute("call vyrqgSTP!vqgCalculateCost(?,?)");
  return cost;
}

// The first two parameters are in-out: firstLetter goes in empty, and authId must already hold the
// user whose settings are wanted. If no statement can be allocated, the settings stay as the
// caller passed them.
void getUserSettings(SQLHENV env, SQLHDBC connection, QLParms& parms, UserSettings& settings) {
  char hold[2] = {};
  {
    ProcedureCall call(env, connection, parms);
    if (!call) return;
    settings.firstLetter[0] = '\0';
    call.outChar(settings.firstLetter, sizeof settings.firstLetter, nullptr, true);
    call.outChar(settings.authId, sizeof settings.authId, nullptr, true);
    call.outChar(hold, sizeof hold, nullptr);
    call.outChar(settings.secondLetter, sizeof settings.secondLetter, nullptr);
    // The lengths of these two arrays are part of the marker count, so changing either means
    // changing the CALL text as well.
    for (int16_t& value : settings.smallIntegers) call.outSmallInteger(value);
    for (double& value : settings.doubles) call.outDouble(value);
    call.outInteger(settings.integerA);
    call.outInteger(settings.integerB);
    call.outChar(settings.firstText, sizeof settings.firstText, &settings.firstTextIndicator);
    call.outChar(settings.secondText, sizeof settings.secondText, &settings.secondTextIndicator);
    call.execute("call vyrqgSTP!spGetEffectiveUserProfile(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  }
  // hold starts zeroed, so a call that returns nothing gives false.
  settings.holdFlag = hold[0] == 'Y';
}

int32_t getJobSequenceNumber(SQLHENV env, SQLHDBC connection, QLParms& parms) {
  int32_t number = -1;
  ProcedureCall call(env, connection, parms);
  if (!call) return number;
  call.outInteger(number);
  call.execute("call vyrqgSTP!vqgGetJobSeqNo(?)");
  return number;
}

// Uses the same procedure as computeSecurityHash, but passes 0 and NULL in place of the job number
// and authId. Between two queries only the native text differs, so equal texts send equal input
// whoever submits them.
int32_t computeQueryHash(SQLHENV env, SQLHDBC connection, QLParms& parms) {
  int32_t hash = 0;
  ProcedureCall call(env, connection, parms);
  if (!call) return hash;
  int32_t zero = 0;
  Indicator null = kNullData;
  call.inInteger(zero);
  call.inText("", 0, &null);
  call.inText(parms.nativeSql, lengthOf(parms.nativeSql));
  call.outInteger(hash);
  call.execute("call vyrqgSTP!vqgComputeHash(?,?,?,?)");
  return hash;
}

int32_t computeSecurityHash(SQLHENV env, SQLHDBC connection, QLParms& parms, int32_t jobNumber) {
  int32_t hash = 0;
  ProcedureCall call(env, connection, parms);
  if (!call) return hash;
  call.inInteger(jobNumber);
  call.inText(parms.authId, lengthOf(parms.authId));
  call.inText(parms.nativeSql, lengthOf(parms.nativeSql));
  call.outInteger(hash);
  call.execute("call vyrqgSTP!vqgComputeHash(?,?,?,?)");
  return hash;
}

SQLHSTMT getJobsForQueryHashHandle(SQLHENV env, SQLHDBC connection, QLParms& parms,
                                   int32_t queryHash) {
  ProcedureCall call(env, connection, parms);
  if (!call) return nullptr;
  call.inInteger(queryHash);
  call.execute("call spReturnJTBasedOnQTH(?)");
  const int32_t sqlcode = call.report();
  // report copies the sqlca early, because the choice to keep the statement depends on it. Without
  // keep, the destructor frees the statement, so a null result leaves nothing open.
  return sqlcode == SqlCode::NoRow || sqlcode < 0 ? nullptr : call.keep();
}

// Takes the statement over for a single row and binds the columns afresh, so each call may pass a
// different job. After a successful fetch keep leaves the statement open for the next call;
// otherwise the destructor frees it and the caller must not use the handle again. A caller that
// stops before the end still has an open statement.
bool getJob(SQLHENV env, SQLHDBC connection, QLParms& parms, SQLHSTMT statement, Job& job) {
  ProcedureCall call(env, connection, parms, statement);
  call.columnInteger(1, job.jobNumber);
  call.columnText(4, job.statusLetter, sizeof job.statusLetter);
  call.columnText(5, job.thirdLetter, sizeof job.thirdLetter);
  call.columnText(6, job.optionChar, sizeof job.optionChar);
  call.columnInteger(10, job.jobInteger);
  call.columnText(17, job.timestamps[0], sizeof job.timestamps[0]);
  call.columnText(18, job.timestamps[1], sizeof job.timestamps[1]);
  for (SQLUSMALLINT i = 0; i < 3; ++i) {
    TimestampWithIndicator& timestamp = job.rowTimestamps[i];
    call.columnText(19 + i, timestamp.text, sizeof timestamp.text, &timestamp.indicator);
  }
  call.columnInteger(24, job.rowInteger, &job.rowIntegerIndicator);
  call.columnDouble(25, job.rowDouble, &job.rowDoubleIndicator);
  call.columnText(33, job.resultDestination, sizeof job.resultDestination,
                  &job.resultDestinationIndicator);
  call.columnText(35, job.resultTable, sizeof job.resultTable, &job.resultTableIndicator);
  call.columnText(39, job.statusText, sizeof job.statusText, &job.statusTextIndicator);
  call.columnText(41, job.statementText, sizeof job.statementText, &job.statementTextIndicator);
  if (!succeeded(call.fetch())) return false;
  call.keep();
  return true;
}

SQLHSTMT getResultDestinationsHandle(SQLHENV env, SQLHDBC connection, QLParms& parms) {
  ProcedureCall call(env, connection, parms);
  if (!call) return nullptr;
  call.execute("call spReturnResDests()");
  return call.report() < 0 ? nullptr : call.keep();
}

bool getResultDestination(SQLHENV env, SQLHDBC connection, QLParms& parms, SQLHSTMT statement,
                          char (&name)[kDestinationNameSize]) {
  ProcedureCall call(env, connection, parms, statement);
  call.columnText(1, name, sizeof name);
  if (!succeeded(call.fetch())) return false;
  call.keep();
  return true;
}

bool getServerTime(SQLHENV env, SQLHDBC connection, QLParms& parms,
                   char (&timestamp)[kServerTimeSize]) {
  ProcedureCall call(env, connection, parms);
  if (!call) return false;
  if (!succeeded(call.execute("call spReturnServerTime()"))) return false;
  call.columnText(1, timestamp, sizeof timestamp);
  return succeeded(call.fetch());
}

// job.jobNumber is the input and must be set; only the status letter, the status text and its
// indicator are written.
bool getJobStatus(SQLHENV env, SQLHDBC connection, QLParms& parms, Job& job) {
  ProcedureCall call(env, connection, parms);
  if (!call) return false;
  call.inInteger(job.jobNumber);
  if (!succeeded(call.execute("call spReturnJobStatus(?)"))) return false;
  call.columnText(1, job.statusLetter, sizeof job.statusLetter);
  call.columnText(2, job.statusText, sizeof job.statusText, &job.statusTextIndicator);
  return succeeded(call.fetch());
}

void insertJob(SQLHENV env, SQLHDBC connection, QLParms& parms, Job& job) {
  ProcedureCall call(env, connection, parms);
  if (!call) return;
  // A held job whose cost is within its limit, and that has not been changed since its submit,
  // needs no approval.
  double approvedCost = 0;
  // With cost 80, limit 100 and equal timestamps, a held job becomes queued and approvedCost is
  // 80. With cost 120 it stays held and approvedCost is 0. The new letter is written into the
  // caller's job, so it must be set before the statement runs.
  if (job.statusLetter[0] == kHeldJob && job.cost <= job.limit &&
      std::memcmp(job.timestamps[0], job.timestamps[1], kTimestampSize) == 0) {
    job.statusLetter[0] = kQueuedJob;
    approvedCost = job.cost;
  }
  Indicator nulTerminated[2] = {kNulTerminated, kNulTerminated};
  // These bindings follow the 28 markers one by one, with authId bound twice; adding, removing or
  // moving one shifts all that follow.
  call.inInteger(job.jobNumber);
  call.inText(job.submitTimestamp, kTimestampSize);
  call.inText(job.classLetter, kLetterSize);
  call.inText(job.statusLetter, kLetterSize);
  call.inText(job.thirdLetter, kLetterSize);
  call.inText(job.optionChar, kLetterSize);
  call.inInteger(job.integerB);
  call.inDouble(job.integerAAsDouble);
  call.inDouble(job.rowDouble);
  call.inText(job.presenceLetter, kLetterSize);
  call.inInteger(job.queryHash);
  call.inInteger(job.securityHash);
  call.inInteger(job.jobInteger);
  call.inSmallInteger(job.jobSmallInteger);
  call.inDouble(job.limit);
  call.inSmallInteger(job.secondSmallInteger);
  call.inText(job.timestamps[0], kTimestampSize);
  call.inText(job.timestamps[1], kTimestampSize);
  call.inText(parms.authId, kAuthIdSize);
  call.inText(job.source, kSourceSize);
  call.inText(job.process, kSourceSize);
  call.inText(job.hostName, kHostNameSize);
  call.inText(parms.authId, kAuthIdSize);
  // The two statement texts come from buffers of the block's size, so that neither is cut.
  call.inText(parms.statementText, kLongTextSize, sizeof parms.statementText, nullptr);
  // initJob sets this indicator to null data, so the text is sent as NULL until someone sets the
  // indicator.
  call.inText(job.publicText, kPublicTextSize, &job.publicTextIndicator);
  call.inText(parms.nativeSql, kLongTextSize, sizeof parms.nativeSql, &nulTerminated[0]);
  call.inText(job.resultDestination, lengthOf(job.resultDestination), sizeof job.resultDestination,
              &nulTerminated[1]);
  call.inDouble(approvedCost);
  call.execute(
      "call vyrqgSTP!vqgInsertJob(?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?,?,?,?, ?,?,?)");
}

void setResultDestination(SQLHENV env, SQLHDBC connection, QLParms& parms, int32_t jobNumber,
                          Job& job) {
  ProcedureCall call(env, connection, parms);
  if (!call) return;
  call.inInteger(jobNumber);
  call.inText(job.resultDestination, lengthOf(job.resultDestination),
              &job.resultDestinationIndicator);
  call.execute("call spUpdateResultsDest(?,?)");
}

// Overwrites the block's native SQL with the statement that reads the result, so whatever needs
// the query's own native text, such as insertJob or the hash functions, must run before. Only a
// negative sqlcode counts as failure here, which the inner scope brings into the block before the
// test.
bool setResultSql(SQLHENV env, SQLHDBC connection, QLParms& parms, int32_t jobNumber, Job& job) {
  {
    ProcedureCall call(env, connection, parms);
    if (!call) return false;
    call.inInteger(jobNumber);
    if (succeeded(call.execute("call spReturnResultSelect(?)"))) {
      call.columnText(1, job.resultTable, sizeof job.resultTable, &job.resultTableIndicator);
      call.columnText(2, parms.nativeSql, sizeof parms.nativeSql, &job.statementTextIndicator);
      call.columnText(3, job.resultName, sizeof job.resultName, &job.resultNameIndicator);
      call.fetch();
    }
  }
  return parms.ca.sqlcode >= 0;
}

void cancelJob(SQLHENV env, SQLHDBC connection, QLParms& parms, int32_t jobNumber) {
  callWithJobNumber(env, connection, parms, "call vyrqgSTP!vqgCancelJob(?)", jobNumber);
}

void dropResult(SQLHENV env, SQLHDBC connection, QLParms& parms, int32_t jobNumber) {
  callWithJobNumber(env, connection, parms, "call spUpdateJobStatus2(?)", jobNumber);
}

}  // namespace vyr::qgov
