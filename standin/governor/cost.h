// What a query costs the database: read from SQLite's plan of it and the sizes of the tables that
// it reads. A loop over a table costs its rows, a search by key their logarithm, and nested loops
// multiply, so that a cross join costs far more than a key lookup.
#pragma once

#include <cstdint>
#include <string_view>

#include "standin/machine/status.h"
#include "standin/sql/connection.h"

namespace vyr::standin::governor {

// At least 1, and at most what an INTEGER holds.
Outcome<int64_t> costOf(Connection& connection, std::string_view statement);

// The same on a connection of its own to the database of the alias, as the calling user.
Outcome<double> estimateCost(std::string_view alias, std::string_view statement);

}  // namespace vyr::standin::governor
