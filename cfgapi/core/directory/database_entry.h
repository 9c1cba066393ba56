#pragma once

#include "cfgapi/core/control_block.h"

namespace vyr {

// Takes a database out of the directories: its DCS entry (unless its type keeps it), then its
// database entry. When the second step fails, the DCS entry is added again. The database object
// stays.
int uncatalogDatabaseEntry(cfgIntCB* cb, cfgDatabase& database, sqlca* ca);

// Whether the database's DCS entry goes and comes with it.
bool hasDcsEntry(const cfgDatabase& database);

}  // namespace vyr
