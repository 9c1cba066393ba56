// What the call-level interface offers its own utilities: the bind files it needs.
#pragma once

#include <cstddef>

#include "platform/api.h"
#include "platform/libvyr/cli.h"
#include "platform/libvyr/embedded_sql.h"

VYR_API_BEGIN

// Writes the names of the interface's bind files, separated by blanks, at `list` (the free end of
// a caller's list, `room` bytes left), and hands back a new option block with room for
// `optionCount` options (the caller returns it to the memory service). SQL_ERROR when the names do
// not fit.
SQLRETURN CLI_utlGetBindFiles(SQLHDBC connection, char* list, size_t room, sqlopt** options,
                              SQLUINTEGER optionCount);

VYR_API_END
