// The call-level interface and the embedded-SQL run time of one process share its connection: a
// bind reaches the database that the interface connected to last.
#pragma once

#include "standin/sql/connection.h"

namespace vyr::standin {

// Null when the interface has no connection open.
Connection* cliConnection();

}  // namespace vyr::standin
