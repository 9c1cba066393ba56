// The databases of an instance. A database is an SQLite file, catalogued in the instance's
// database directory under its name.
#pragma once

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

// The file of the database that an alias of the directory names.
struct DatabaseLocation {
  std::string alias;
  std::string name;
  std::string file;
};
Outcome<DatabaseLocation> locateDatabase(const Instance& instance, std::string_view alias);

// Opens the file for SQL, set up as every connection needs it.
Outcome<sqlite3*> openDatabaseFile(const std::string& file);

}  // namespace vyr::standin
