// The embedded-SQL run time: how a program runs the sections of its package.
//
// One statement is one sequence: sqlastrt, the host-variable calls, sqlacall (or sqlacmpd for
// each part of a compound statement, then sqlacall), sqlastop. After sqlastop the sqlca that
// sqlastrt named holds the outcome.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/program_id.h"
#include "platform/sqlca.h"
#include "platform/sqlda.h"

// What sqlacall and sqlacmpd run.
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

VYR_API_BEGIN

int sqlastrt(const sqla_program_id* program, const sqla_rtinfo* runtime, sqlca* ca);

// Prepares host-variable list `list` of `count` entries for statement number `statement`.
int sqlaaloc(uint16_t list, uint16_t count, uint16_t statement, void* reserved);

// Sets entry `index` of a list. A LOB gives its long length and the address of its actual
// length (`lengthBuffer`); any other variable gives its length and a null `lengthBuffer`.
int sqlastvr(uint16_t list, uint16_t index, int16_t type, uint32_t length, uint32_t* lengthBuffer,
             void* data, int16_t* indicator, void* reserved);

// The text of the next PREPARE or EXECUTE IMMEDIATE; `length` 0 means up to its NUL.
int sqlastls(uint32_t length, const char* text, void* reserved);

// A descriptor that the caller built serves as list `list`.
int sqlausda(uint16_t list, sqlda* descriptor, void* reserved);

int sqlacall(uint16_t callType, uint16_t section, uint16_t input, uint16_t output, void* reserved);

// Adds one part to the compound statement that the next sqlacall runs as a whole.
int sqlacmpd(uint16_t callType, uint16_t section, uint16_t input, uint16_t output, void* reserved);

int sqlastop(void* reserved);

VYR_API_END
