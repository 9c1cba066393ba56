// The precompiler services: they compile SQL statements into the sections of a package, and
// write the package's bind file.
//
// One precompile at a time per process: sqlaoptions, vyrInitialize, then for each host variable
// sqlaalhv and for each statement vyrCompileSql, and at the end sqlafini.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"

inline constexpr uint32_t kPrecompilerVersion = 7010000;
inline constexpr size_t kMaxOptions = 68;

// The options, by number. Each takes a word after its keyword, but BINDFILE, whose word is
// optional.
namespace PrecompileOption {
enum Value : uint32_t {
  DateTime = 1,       // DEF USA EUR ISO JIS LOC: 0 to 5
  Package = 2,        // the package name
  BindFile = 3,       // 1, and the bind file name when one follows
  Messages = 4,       // the message file name
  Isolation = 5,      // UR CS RS RR: 0 to 3
  Blocking = 7,       // ALL NO UNAMBIG: no meaning for SQLJ
  Qualifier = 34,     // the schema of unqualified names, at most 30 characters
  DynamicRules = 61,  // RUN BIND: 0 or 1
};
}  // namespace PrecompileOption

namespace DateTimeFormat {
inline constexpr uint32_t Iso = 3;
}
namespace DynamicRule {
inline constexpr uint32_t Bind = 1;
}

// A number, or for the name options the address of a NUL-terminated text in the list's memory.
struct sqla_option {
  uint32_t type;
  uintptr_t value;
};

struct sqla_options_header {
  uint32_t allocated;
  uint32_t used;
};

struct sqla_options {
  sqla_options_header header;
  sqla_option option[kMaxOptions];
};

// The names that the options give, empty when they give none.
struct sqla_option_names {
  char messageFile[256];
  char packageName[9];
  char bindFile[256];
};

// A text with its length in front, as the options arrive.
struct sqla_option_string {
  uint16_t length;
  char data[1];
};

// Host variables of one statement: two slots for each, the variable and its indicator. The
// compile writes each slot's usage code.
namespace HostUsage {
enum Value : uint16_t {
  Input = 0,
  Output = 2,
  Indicator = 4,
  PackageSetName = 8,  // The name of a SET CURRENT PACKAGESET; no variable at run time.
};
}  // namespace HostUsage

struct sqla_hvar_slot {
  uint16_t id;     // From sqlaalhv.
  uint16_t usage;  // A HostUsage, written by the compile.
};

struct sqla_hvar_list {
  uint16_t capacity;
  uint16_t count;
  sqla_hvar_slot slot[1];  // `capacity` of them.
};

constexpr size_t hvarListSize(size_t slots) {
  return sizeof(sqla_hvar_list) + (slots > 0 ? slots - 1 : 0) * sizeof(sqla_hvar_slot);
}

namespace CompileAttribute {
enum Value : int32_t {
  StatementType = 8,  // The run-time call type, or kSetPackageSet.
  NameOffset = 9,     // Where a SET CURRENT PACKAGESET's name lies in the text,
  NameLength = 10,    // and how long it is.
};
}  // namespace CompileAttribute

inline constexpr int32_t kSetPackageSet = 43;
inline constexpr size_t kMaxAttributes = 11;

struct sqla_attribute {
  int32_t code;
  int32_t value;
};

// One statement to compile. In the text each ':' stands for the next host-variable slot; a ':'
// that follows it, after blanks, stands for the slot of its indicator.
struct sqla_compile_record {
  const char* text;
  uint32_t length;
  uint16_t statementNumber;       // 1 and up; the sections follow the order of compiling.
  sqla_hvar_list* hostVariables;  // May be null.
  uint16_t section;               // out
  uint16_t attributeCount;        // out
  sqla_attribute attributes[kMaxAttributes];  // out
};

VYR_API_BEGIN

// Parses "KEYWORD value ..." into a list that the caller frees with sqlaoptions_free. Unknown
// keywords and values that a keyword does not take fail.
int sqlaoptions(const sqla_option_string* text, sqla_options** options, sqla_option_names* names,
                sqlca* ca);
int sqlaoptions_free(sqla_options* options);

// Starts a precompile and writes the package's identifier (idLength bytes) into `programId`.
// Warns with +20 about options that mean nothing here; their numbers are its tokens.
int vyrInitialize(uint32_t version, const sqla_options* options, const char* packageName,
                  const char* bindFile, uint8_t* programId, uint16_t idLength, sqlca* ca);

// Declares a host variable of the statements to come.
int sqlaalhv(uint16_t nameLength, const char* name, int16_t sqlType, uint32_t length, uint16_t* id,
             sqlca* ca);

// The outcome of the compile is the sqlcode in `ca`.
int vyrCompileSql(uint32_t version, sqla_compile_record* record, sqlca* ca);

// Ends the precompile: `write` 1 writes the bind file, 0 abandons it.
int sqlafini(int16_t write, sqlca* ca);

// The keyword of an option number that a +20 warning names, for display.
int sqlage_convert_warn20(int32_t sqlcode, const char* token, char* name, size_t capacity);

VYR_API_END
