// jrtshim: the server routine that runs one group of SQLJ statements of a bound package.
//
// The engine hands over one descriptor: the host variables, then the control entries that the
// SQLJ run time put behind them (see control_entries.h). The routine registers the variables
// with the embedded-SQL run time, runs the statement, the compound statement or the dynamic
// statement, and copies the run time's sqlca into `ca`. It returns kRoutineDone in every case;
// only `ca` tells the outcome.
#pragma once

#include "platform/api.h"
#include "platform/sqlca.h"
#include "platform/sqlda.h"

inline constexpr int kRoutineDone = 2;

VYR_API_BEGIN
int jrtshim(void* reserved1, void* reserved2, sqlda* descriptor, sqlca* ca);
VYR_API_END
