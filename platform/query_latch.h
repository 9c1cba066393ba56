// The query hook: the block that a host hands to the hook's entry for each dynamic query, and the
// entry itself. The host owns and fills the block; the hook writes back the fields marked "out".
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"

inline constexpr char kRunModeBackground = 'R';
inline constexpr char kRunModeConfirm = 'C';

struct QLParms {
  char databaseAlias[9];
  char authId[31];
  char statementText[65536];
  char nativeSql[65536];  // Out: the query in native form; after a finished background job, the
                          // statement that reads the job's result.
  char runMode;           // kRunModeBackground: a job in the background; others: ask the user.
  int32_t waitTimeout;    // Seconds to wait for a background job; 0: until it ends.
  char cancelOnSignal;    // Non-zero: SIGINT and SIGTERM cancel the job (modes 'R' and 'C').
  char optionChar;
  char publicResult;  // The job's result is public.
  char optionFlag;
  char optionText[1025];
  char resultDestination[43];
  int32_t codePage;  // Of the text fields.
  sqlca ca;          // Out: the outcome.
  char governed;     // Out: 1 while the hook governs the query, 0 when it does not.
  double cost;       // Out: the estimated cost of a governed query.
};

VYR_API_BEGIN

// Governs one query. The outcome is in the block; the result is that of putting the caller's
// signal mask back (0). Calls must not overlap.
int32_t runQueryLatch(QLParms* parms);

VYR_API_END
