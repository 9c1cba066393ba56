// The types of a statement's "?" markers, read from where they stand: an INSERT's column list,
// or a comparison or assignment with a column.
#pragma once

#include <optional>
#include <vector>

#include "standin/sql/connection.h"

namespace vyr::standin {

// One shape for each marker, in order; nothing for a marker whose column cannot be found.
std::vector<std::optional<SqlShape>> parameterTypes(Connection& connection, std::string_view sql);

}  // namespace vyr::standin
