// The governor's stored procedures, one function each. Every function reports through the block:
// it copies its statement's sqlca into the block's, and the caller tests that sqlcode. A value
// that cannot be had is the function's default.
#pragma once

#include <cstdint>

#include "extensions/qgov/cli.h"
#include "extensions/qgov/governor/records.h"
#include "platform/query_latch.h"

namespace vyr::qgov {

inline constexpr int kServerTimeSize = 27;
inline constexpr int kDestinationNameSize = 33;

// Whether the statement is only being explained (+217); then the block says "not governed", 0.
bool isExplainModeExplain(SQLHENV env, SQLHDBC connection, QLParms& parms);
bool validUser(SQLHENV env, SQLHDBC connection, QLParms& parms);
// The block's statement text in native form, into its native SQL field.
void getNativeSQL(SQLHENV env, SQLHDBC connection, QLParms& parms);
int32_t calculateCost(SQLHENV env, SQLHDBC connection, QLParms& parms);
void getUserSettings(SQLHENV env, SQLHDBC connection, QLParms& parms, UserSettings& settings);
int32_t getJobSequenceNumber(SQLHENV env, SQLHDBC connection, QLParms& parms);  // -1: none
int32_t computeQueryHash(SQLHENV env, SQLHDBC connection, QLParms& parms);
int32_t computeSecurityHash(SQLHENV env, SQLHDBC connection, QLParms& parms, int32_t jobNumber);

// An open statement over the jobs of a query hash, read with getJob. 0 when there are none.
SQLHSTMT getJobsForQueryHashHandle(SQLHENV env, SQLHDBC connection, QLParms& parms,
                                   int32_t queryHash);
// The next row into `job`. At the end, or on a failure, frees the statement.
bool getJob(SQLHENV env, SQLHDBC connection, QLParms& parms, SQLHSTMT statement, Job& job);

SQLHSTMT getResultDestinationsHandle(SQLHENV env, SQLHDBC connection, QLParms& parms);
bool getResultDestination(SQLHENV env, SQLHDBC connection, QLParms& parms, SQLHSTMT statement,
                          char (&name)[kDestinationNameSize]);

bool getServerTime(SQLHENV env, SQLHDBC connection, QLParms& parms,
                   char (&timestamp)[kServerTimeSize]);
// The job's status letter and status text.
bool getJobStatus(SQLHENV env, SQLHDBC connection, QLParms& parms, Job& job);
void insertJob(SQLHENV env, SQLHDBC connection, QLParms& parms, Job& job);
void setResultDestination(SQLHENV env, SQLHDBC connection, QLParms& parms, int32_t jobNumber,
                          Job& job);
// The job's result table and name, and into the block's native SQL field the statement that
// reads the result.
bool setResultSql(SQLHENV env, SQLHDBC connection, QLParms& parms, int32_t jobNumber, Job& job);
void cancelJob(SQLHENV env, SQLHDBC connection, QLParms& parms, int32_t jobNumber);
void dropResult(SQLHENV env, SQLHDBC connection, QLParms& parms, int32_t jobNumber);

}  // namespace vyr::qgov
