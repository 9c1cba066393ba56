// What a service tool asks of the client library around its work: its set-up, the user's
// authority, and stopping the database manager that it started.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"

// A result of sqlex_get_user_authinfo with this bit means that the user lacks the authority.
inline constexpr int32_t kAuthorityMissing = 0x40000000;
inline constexpr uint32_t kServiceToolAppData = 0x68211;

VYR_API_BEGIN

int sqlo_create_init_app_data(uint32_t flags);

// Whether the connecting user holds system administration authority over the instance. The
// first four arguments are 1 and `record` is null.
int32_t sqlex_get_user_authinfo(int, int, int, int, void* record, sqlca* ca);

// Stops the current instance's database manager: SqlCode::ManagerNotStarted when it does not
// run. Ends no connection of another process.
int sqlestop_api(sqlca* ca);

VYR_API_END
