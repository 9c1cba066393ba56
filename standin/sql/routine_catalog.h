// The catalog of tables, columns, versions, routines and sequences, with the packed descriptors
// and internal descriptors that the engine keeps in it.
//
//   packed descriptor    u32 length at 0; u32 offset of the index area at 60 (0: none); u16 number
//                        of index entries at 68; the first column's name length at 364 and the
//                        name at 448. Index entries of 256 bytes: u16 parts 200 and 56 at 2 and
//                        4, s16 8 at 8 (0 at an old level), no logical name.
//   internal descriptor  of a function, 920 bytes: at 664 the u16 length of its implementation's
//                        name, at 666 the name in an area of 254 bytes.
#pragma once

#include <string>
#include <string_view>

#include "standin/machine/status.h"

struct sqlite3;

namespace vyr::standin {

class Connection;

// The fix level that a new database has.
inline constexpr int kCurrentLevel = 7020400;
inline constexpr int kOldLevel = 7010000;

Status createRoutineCatalog(sqlite3* db, bool oldLevel);

std::string packedDescriptor(int indexes, bool repaired, std::string_view firstColumn = "");
std::string internalDescriptor(std::string_view implementation);

// CREATE PROCEDURE, CREATE FUNCTION and the view of the sequences: false for any other text.
Outcome<bool> createRoutine(Connection& connection, std::string_view text);

// Stores a table's packed descriptor: SqlCode::UndefinedName when there is no such table.
Status writePackedDescriptor(Connection& connection, std::string_view schema, std::string_view name,
                             std::string_view descriptor);

}  // namespace vyr::standin
