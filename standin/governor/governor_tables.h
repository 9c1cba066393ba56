// The query governor's tables of one database: its users' profiles, its result destinations and
// its jobs. They live in a file of their own beside the database, so that an application's open
// unit of work on the database never holds up the governor, and each change commits at once.
#pragma once

#include <memory>
#include <string>

#include "standin/machine/status.h"
#include "standin/machine/store.h"

namespace vyr::standin::governor {

// The profile that holds for every user without one of their own.
inline constexpr char kPublicProfile[] = "PUBLIC";

std::string governorFileOf(const std::string& databaseFile);

// Makes the tables, with a PUBLIC profile of the given threshold and job limit.
Status createGovernorTables(const std::string& databaseFile, int64_t threshold, int64_t limit);

// SqlCode::GovernorNotSetUp when they were never made.
Outcome<std::shared_ptr<Store>> openGovernorTables(const std::string& databaseFile);

}  // namespace vyr::standin::governor
