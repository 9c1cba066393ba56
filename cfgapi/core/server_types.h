// What the library knows of the servers of the product family, by the DBMS name each reports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

// The server-type bits of a bind connection, from the DBMS name and version.
uint32_t serverTypesOf(std::string_view dbmsName, std::string_view dbmsVersion);

// The platform code of a local product that the table knows, else 0.
int platformOfProduct(std::string_view productName);

// The description that a connection test shows for a server: product and version, or empty when
// the DBMS name is not one of the family's.
std::string serverDescription(std::string_view dbmsName, std::string_view dbmsVersion);

}  // namespace vyr
