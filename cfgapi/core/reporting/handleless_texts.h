// The texts of a call that has no handle, or no longer one: a close, and a refusal for want of a
// handle. A caller's message and explanation pointers then point here, so that a front end that
// prints them after such a call reads texts that stay valid for the life of the process.
#pragma once

#include "platform/sqlca.h"

namespace vyr {

// Points the caller's pointers that are given at the shared texts: empty after a success, else
// the texts of the sqlca's code from the catalogs that `catalogs` selects first.
void publishHandlelessTexts(char** message, char** explanation, int result, unsigned int catalogs,
                            sqlca& ca);

}  // namespace vyr
