// The types of a statement's "?" markers, read from where they stand: an INSERT's column list,
// or a comparison or assignment with a column.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standin/sql/connection.h"

namespace vyr::standin {

// The shapes of the columns found so far, by "TABLE COLUMN". A change of the schema empties it.
using ShapeCache = std::map<std::string, std::optional<SqlShape>>;

// One shape for each marker, in order; nothing for a marker whose column cannot be found.
std::vector<std::optional<SqlShape>> parameterTypes(Connection& connection, ShapeCache& cache,
                                                    std::string_view sql);

}  // namespace vyr::standin
