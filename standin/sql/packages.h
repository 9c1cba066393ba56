// The packages bound into a database: its sections, by package.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/sql/bind_file.h"
#include "standin/sql/connection.h"

namespace vyr::standin {

struct Package {
  std::string token;
  std::map<int, Section> sections;
};

// Checks each static section against the database and stores the package, replacing one of the
// same creator and name, and commits. What fails goes to `messages`; then nothing is stored.
Status bindPackage(Connection& connection, const BindFile& file, std::string_view grantee,
                   std::vector<std::string>& messages);

// SqlCode::UnknownPackage when the database has none of that name.
Outcome<Package> findPackage(Connection& connection, std::string_view creator,
                             std::string_view name);

}  // namespace vyr::standin
