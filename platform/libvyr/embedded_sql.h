// The embedded-SQL run time: how a program runs the sections of its package.
//
// One statement is one sequence: sqlastrt, the host-variable calls, sqlacall (or sqlacmpd for
// each part of a compound statement, then sqlacall), sqlastop. The sqlca given to sqlastrt
// receives the outcome. A static section's text is in the program's bind file, bound into the
// database as its package by sqlabndx; a dynamic section gets its text from sqlastls.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/program_id.h"
#include "platform/sqlca.h"
#include "platform/sqlda.h"

// What sqlacall does.
namespace CallType {
enum Value : uint16_t {
  Close = 20,
  Commit = 21,
  ExecuteImmediate = 23,
  Execute = 24,
  Fetch = 25,
  Open = 26,
  Prepare = 27,
  Rollback = 28,
  Connect = 29,
};
}  // namespace CallType

// The section of a CONNECT call says which form it is. Its input list holds the database name,
// then the user and the password, each as NUL-terminated text.
namespace ConnectForm {
enum Value : uint16_t { Plain = 0, Reset = 3, To = 4, ToUserUsing = 5 };
}  // namespace ConnectForm

// Host-variable lists. List 1 is the caller's sqlda (sqlausda); others are numbered by the caller.
inline constexpr uint16_t kDescriptorList = 1;

// One host variable, as sqlasetda takes it. `sqllen` of a DECIMAL holds precision and scale as
// sqlvar does; of a BLOB, the room behind its 32-bit length.
struct sqla_setdata_list {
  int16_t sqltype;
  uint32_t sqllen;
  void* sqldata;
  int16_t* sqlind;
};

// Bind options: a header, then `allocated` entries of which `used` count.
struct sqloptheader {
  uint32_t allocated;
  uint32_t used;
};
struct sqloptions {
  uint32_t type;
  uintptr_t val;  // A number, or the address of a text: a 16-bit length, then its characters.
};
struct sqlopt {
  sqloptheader header;
  __extension__ sqloptions option[0];
};

namespace BindOption {
enum Value : uint32_t {
  Grant = 6,  // The value is a text: the user, or PUBLIC, that may run the package.
};
}  // namespace BindOption

VYR_API_BEGIN

// Begins a sequence for the caller's package. `runTime` may be null.
int sqlastrt(const sqla_program_id* program, const sqla_rtinfo* runTime, sqlca* ca);

// Prepares list `list` for `count` variables of the statement with the serial `statement`.
// When the list already holds them for that statement the sqlcode is kListKept, and the caller
// may skip sqlasetda.
int sqlaaloc(uint16_t list, uint16_t count, uint16_t statement, void* reserved);

// Sets variables `first` to first + count - 1 of a list (counted from 0).
int sqlasetda(uint16_t list, uint16_t first, uint16_t count, const sqla_setdata_list* variables,
              void* reserved1, void* reserved2);

// Sets one variable. `lengthBuffer`, for a LOB, is where its actual length is kept; else null.
int sqlastvr(uint16_t list, uint16_t index, uint16_t type, uint32_t length, uint32_t* lengthBuffer,
             void* data, int16_t* indicator, void* reserved);

// Makes the caller's descriptor list `list` (kDescriptorList): the target of describe and fetch,
// or the input of an execute.
int sqlausda(uint16_t list, sqlda* descriptor, void* reserved);

// The text of the next PREPARE or EXECUTE IMMEDIATE. Length 0: up to its NUL.
int sqlastls(uint32_t length, const char* text, void* reserved);

// Runs the statement. `input` and `output` name lists, or are 0.
int sqlacall(uint16_t callType, uint16_t section, uint16_t input, uint16_t output, void* reserved);

// Adds one part to the compound statement that the next sqlacall runs (callType Execute or
// Commit). The parts run in order, and the first that fails ends the statement.
int sqlacmpd(uint16_t callType, uint16_t section, uint16_t input, uint16_t output, void* reserved);

// Ends the sequence.
int sqlastop(void* reserved);

// Binds the bind file at `path` into the connected database as its package, and writes what it
// found to `messageFile` (null: no file). `options` may be null.
int sqlabndx(const char* path, const char* messageFile, const sqlopt* options, sqlca* ca);

VYR_API_END
