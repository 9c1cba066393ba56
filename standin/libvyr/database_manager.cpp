#include "platform/libvyr/database_manager.h"

#include "standin/libvyr/reporting.h"
#include "standin/sql/manager.h"

using namespace vyr::standin;

int sqlestar_api(sqlca* ca) { return report(ca, withCurrentInstance(startManager)); }
