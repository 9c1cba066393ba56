// catfixup: brings a database's system catalog up to the fix level of the database manager. Its
// four fix steps each end their own unit of work: COMMIT when they succeed, else ROLLBACK.
#pragma once

#include <cstdint>

#include "platform/sqlca.h"
#include "tools/common/embedded_sql.h"

namespace vyr::catfixup {

inline constexpr int kDamaged = 3;  // A descriptor that cannot be read or trusted.

extern sqlca ca;
extern char dbname[9];
extern char userid[31];
extern char password[19];
extern const tools::SqlPackage package;

// A first-failure record of the text, and with `withSqlca` the sqlca after it.
void dump_message(const char* text, bool withSqlca, int probe);

// The fix steps; each returns 0 or its failure.
int fix_indexpd();
int fix_versionnumber();
int add_new_for_v71database(bool& versionAdded, bool createProcedures);
int add_missing_sysfun();

// Ends a step's unit of work: COMMIT after success, ROLLBACK after failure. A failed COMMIT
// becomes the step's result.
int end_step(int result, int commitProbe, int rollbackProbe);

// The whole run after the command line; returns the run's result.
int run(bool prompt, bool withLogin);

}  // namespace vyr::catfixup
