// The one-byte commands that the GUI child sends over the link.
#pragma once

#include <cstdint>

namespace vyr::qgov {

enum class Command : uint8_t {
  GetOptionFlag = 1,
  GetOptionText = 2,
  GetAuthId = 3,
  GetStatementText = 4,
  GetOptionChar = 5,
  GetRunMode = 6,
  GetWaitTimeout = 7,
  GetPublicResult = 8,
  GetQueryHash = 11,
  GetSecurityHash = 12,
  GetJobsForQueryHash = 13,
  GetUserSettings = 14,
  GetResultDestinations = 15,
  GetJobSequenceNumber = 16,
  GetServerTime = 17,
  GetJobStatus = 18,
  GetDatabaseAlias = 19,
  GetResultDestination = 20,
  InsertJob = 41,
  SetResultDestination = 42,
  SetResultSql = 43,
  CancelJob = 44,
  DropResult = 45,
  ExceptionThrown = 99,
  EndSession = 100,
};

}  // namespace vyr::qgov
