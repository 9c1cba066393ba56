// How the library's entries hand a Status to their callers.
#pragma once

#include "platform/sqlca.h"
#include "standin/machine/status.h"

namespace vyr::standin {

// Fills the sqlca, cutting the tokens to its token area. Returns what the entry returns.
int report(sqlca* ca, const Status& status);

// The same, and an error also goes to the diagnostic log under the name of the calling entry.
int reportAndLog(sqlca* ca, const Status& status, const char* entry = __builtin_FUNCTION());

inline Status badArgument(const char* name) { return {SqlCode::BadArgument, {name}}; }

}  // namespace vyr::standin
