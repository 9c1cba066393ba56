// One call of jrtshim: a plan read from the control entries, then its run.
#pragma once

#include "platform/sqlca.h"
#include "platform/sqlda.h"

namespace vyr::sqlj {

// Runs the group that `descriptor` describes and leaves its outcome in `ca`. Bad control entries,
// or no descriptor, fill `ca` before any call of the run time, and nothing runs.
void runStatementGroup(sqlda* descriptor, sqlca& ca);

}  // namespace vyr::sqlj
