// Starting and stopping the current instance's database manager. A connect needs it started.
#pragma once

#include "platform/api.h"
#include "platform/sqlca.h"

VYR_API_BEGIN

// SqlCode::ManagerActive when it runs already.
int sqlestar_api(sqlca* ca);

// SqlCode::ManagerNotStarted when it does not run. Ends no connection of another process.
int sqlepstp_api(sqlca* ca);

VYR_API_END
