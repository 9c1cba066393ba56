// SQLite is set up once, before anything of the library uses it. No count of its memory is kept:
// that would take a lock on every allocation.
#include <sqlite3.h>

namespace {

[[gnu::constructor]] void setUpSqlite() { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); }

}  // namespace
