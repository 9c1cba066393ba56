// The records that the governor's procedures fill: a user's effective profile and a job.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/memory_block.h"
#include "platform/query_latch.h"

namespace vyr::qgov {

// A length or null indicator of the call-level interface (its SQLLEN).
using Indicator = long;

inline constexpr Indicator kNullData = -1;
inline constexpr Indicator kNulTerminated = -3;

inline constexpr char kHeldJob = 'E';
inline constexpr char kQueuedJob = 'Q';
inline constexpr char kPublicResult[] = "PUBLIC";

struct UserSettings {
  char firstLetter[2];
  char authId[31];
  bool holdFlag;
  char secondLetter[2];
  int16_t smallIntegers[4];
  double doubles[5];  // The first is the limit of a job; the fifth, the cost threshold.
  int32_t integerB;
  int32_t integerA;
  Indicator firstTextIndicator;
  char firstText[33];
  Indicator secondTextIndicator;
  char secondText[129];

  double costThreshold() const { return doubles[4]; }
  bool hasSecondText() const { return secondTextIndicator != kNullData; }
};

struct TimestampWithIndicator {
  Indicator indicator;
  char text[27];
};

struct Job {
  int32_t jobNumber;
  char submitTimestamp[27];
  char classLetter[2];
  char statusLetter[2];
  char thirdLetter[2];
  char optionChar[2];
  char presenceLetter[2];
  int32_t queryHash;
  int32_t securityHash;
  int32_t jobInteger;
  int16_t jobSmallInteger;
  double cost;
  double limit;
  int16_t secondSmallInteger;
  char timestamps[2][27];
  TimestampWithIndicator rowTimestamps[3];
  int32_t integerB;
  Indicator rowIntegerIndicator;
  int32_t rowInteger;
  Indicator rowDoubleIndicator;
  double rowDouble;
  double integerAAsDouble;
  char source[129];
  Indicator resultDestinationIndicator;
  char resultDestination[129];
  Indicator resultNameIndicator;
  char resultName[129];
  Indicator resultTableIndicator;
  char resultTable[129];
  char process[33];
  char hostName[256];
  Indicator statusTextIndicator;
  char statusText[1025];
  Indicator statementTextIndicator;
  char statementText[65536];
  Indicator publicTextIndicator;
  char publicText[1025];
};

// Empties the record: no text, every number 0, and the fields that a job row may leave out null.
void initJob(Job& job);

// The job's source, process, limit and cost, from this process, the profile and the block.
void setJobAttributes(Job& job, const UserSettings& settings, const QLParms& parms);

// A job record from the memory service, empty and with its attributes set. When none can be had,
// the block says so (-1219) and the result is the memory service's code.
int newJob(MemoryBlock<Job>& job, const UserSettings& settings, QLParms& parms);

// An sqlcode with its tokens, already separated, cut to what the token area holds.
void setSqlcode(sqlca& ca, int32_t sqlcode, std::string_view tokens);

// The block's sqlcode for what became of a job, with the job's number as the token.
void setJobSqlcode(QLParms& parms, int32_t sqlcode, int32_t jobNumber);

}  // namespace vyr::qgov
