// How an operation reports a failure: an sqlca for the caller, and the texts for it.
#pragma once

#include "cfgapi/core/export.h"
#include "platform/sqlca.h"

// Who fills an sqlca: the local operations, or the remote-server ones.
enum class CallerKind : int { Local = 1, Remote = 2 };

// Fills the sqlca: the code, the operation's id (at most 8 characters) and up to 10 tokens. A
// token that does not fit the 70-byte token area is dropped with all that follow it. The first
// two arguments are not read. Returns what initialising the sqlca returned.
CFGAPI_EXPORT int cfgPrepareSqlca(void* context, int callerKind, sqlca* ca, long code,
                                  const char* id, int tokenCount, ...);

// Writes the text (1024 bytes) and the explanation (8192 bytes) of the sqlca's code into the
// buffers that are given. `catalogs` 1 tries the client library's catalogs first, any other value
// the library's own; a code that the first has not is taken from the other. Nothing is written
// for sqlcode 0.
CFGAPI_EXPORT void cfgGetMessage(char* message, char* explanation, unsigned int catalogs,
                                 sqlca* ca);

// Ends the text at its first blank from position 1 on.
CFGAPI_EXPORT void cfgStripBlanks(char* text, int length);
// Turns the trailing blanks of a `length`-byte field into NULs.
CFGAPI_EXPORT void cfgStripEndBlanks(char* text, int length);

inline constexpr int kMessageBufferSize = 1024;
inline constexpr int kExplanationBufferSize = 8192;
inline constexpr char kLibraryTextCatalog[] = "vyrcfa.mo";
inline constexpr char kLibraryHelpCatalog[] = "vyrcfah.mo";
