// Attaching to an instance of another server, and running that server's procedures.
#pragma once

#include <cstddef>

#include "platform/api.h"
#include "platform/sqlca.h"
#include "platform/sqlda.h"

// Where an attach's sqlca tells the server's version: two decimal digits of the reporter field.
inline constexpr size_t kServerVersionAt = 3;
// The tokens of a successful attach; the last names the server's product and platform.
inline constexpr int kAttachTokenCount = 5;

VYR_API_BEGIN

// Attaches this process to the server instance that the node of the current instance's node
// directory leads to, after checking the login against that instance. On success the sqlcode is
// 0, the reporter field holds the server's signature (version at kServerVersionAt) and the token
// area the five attach tokens. An attach replaces the one before it and lasts for the process.
int sqleatin_api(const char* node, const char* user, const char* password, sqlca* ca);

// Runs the procedure "LIBRARY!NAME" of the attached server, in a process of that server, so that
// nothing of this process's instance changes. `reserved` is 0. The procedure reads the input
// variables and fills the output variables that the descriptors point to; output variable 0 is
// an INTEGER, the procedure's return code. 0, or the failure in the sqlca: no attach, no such
// procedure, or the procedure could not be run.
int sqleInstanceDari(const char* procedure, int reserved, sqlda* input, sqlda* output, sqlca* ca);

VYR_API_END
