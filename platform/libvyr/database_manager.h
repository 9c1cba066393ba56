// Starting the current instance's database manager. A connect needs it.
#pragma once

#include "platform/api.h"
#include "platform/sqlca.h"

VYR_API_BEGIN

// SqlCode::ManagerActive when it runs already.
int sqlestar_api(sqlca* ca);

VYR_API_END
