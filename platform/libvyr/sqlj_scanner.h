// The statement scanner of the call-level interface, for the SQL texts of SQLJ profiles, whose
// host variables are '?' markers.
#pragma once

#include <cstdint>

#include "platform/api.h"

// What the scanner tells of a statement or a part of a compound block.
namespace ScanKind {
enum Value : int16_t {
  Other = 0,
  Commit = 2,
  Connect = 9,
  Close = 20,
  Execute = 24,
  BeginAtomic = 25,
  BeginNotAtomic = 26,
  EndAtomic = 27,
  EndNotAtomic = 28,
  Undescribable = 29,  // A query that cannot be prepared for its description.
  Query = 30,
  QueryForUpdate = 31,        // A query that says FOR UPDATE itself.
  BeginAtomicStopAfter = 37,  // ... STOP AFTER FIRST ? STATEMENTS
  BeginNotAtomicStopAfter = 38,
  SelectInto = 40,  // Translated into the query that it runs.
  SetPackageSet = 43,
  Release = 44,
};
}  // namespace ScanKind

// One part of a compound block: where its text lies, and its '?' markers.
struct CLI_scn_piece {
  uint32_t offset;
  uint32_t length;
  int16_t kind;
  uint16_t hostVariables;
};

inline constexpr int kScanFailed = -1;

VYR_API_BEGIN

// Splits a block "BEGIN COMPOUND ... ; ... ; END COMPOUND" into its n parts: the opening, the
// statements, the closing. `kinds` has n + 1 places: the kind of each part, then the closing
// kind again. Both lists come from the memory service, and the caller returns them.
int CLI_scnParseCompoundJSQLString(const char* text, uint32_t length, uint16_t* count,
                                   CLI_scn_piece** pieces, int16_t** kinds);

// A statement as it can be described: SELECT ... INTO ... loses its INTO clause.
int CLI_scnTranslateJSQLSelectStmt(const char* text, uint32_t length, char* out, uint32_t capacity,
                                   uint32_t* outLength, int16_t* kind);

// Each '?' marker of the text becomes ':', the precompiler's host-variable marker.
int CLI_scnTranslateJSQLString(const char* text, uint32_t length, char* out, uint32_t capacity,
                               uint32_t* outLength);

// "{call NAME(?, ...)}" or "CALL NAME(...)" as the precompiler takes it: "CALL :(:, ...)", the
// first marker standing for the procedure's name.
int CLI_scnParseJSQLCallStmt(const char* text, uint32_t length, char* out, uint32_t capacity,
                             uint32_t* outLength);

// Where the procedure's name lies in a CALL text. Its length is 0 when there is none.
int CLI_scnGetJSQLProcName(const char* text, uint32_t length, uint32_t* offset,
                           uint32_t* nameLength);

VYR_API_END
