// The databases of an instance. A database is an SQLite file, catalogued in the instance's
// database directory under its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "standin/machine/machine.h"

struct sqlite3;

namespace vyr::standin {

// The tables that every database has: its packages and their sections.
inline constexpr char kPackagesTable[] = "\"SYSQOR.PACKAGES\"";
inline constexpr char kSectionsTable[] = "\"SYSQOR.SECTIONS\"";

// At the old level its catalog has every defect that an earlier fix level left in it.
Status createDatabase(const Instance& instance, std::string_view name, bool oldLevel = false);

// Refuses while another process is connected.
Status dropDatabase(const Instance& instance, std::string_view name);

// The file of the database that an alias of the directory names. A remote entry leads through
// its node to the instance that serves that address, on this machine or another, and to the
// database of the entry's name there.
struct DatabaseLocation {
  std::string alias;
  std::string name;
  std::string file;
  std::optional<Instance> server{};  // When the database is a remote entry's.
};
Outcome<DatabaseLocation> locateDatabase(const Instance& instance, std::string_view alias);

// Opens the file for SQL, set up as every connection needs it.
Outcome<sqlite3*> openDatabaseFile(const std::string& file);

}  // namespace vyr::standin
