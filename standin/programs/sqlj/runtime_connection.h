// A connection of this process's embedded-SQL run time, made as an application makes it.
#pragma once

#include <string>

#include "platform/sqlca.h"

namespace vyr::standin {

class RuntimeConnection {
 public:
  // CONNECT TO the database; `ca` tells whether it worked.
  RuntimeConnection(const std::string& database, sqlca& ca);
  RuntimeConnection(const RuntimeConnection&) = delete;
  RuntimeConnection& operator=(const RuntimeConnection&) = delete;
  // CONNECT RESET, which commits.
  ~RuntimeConnection();
};

// The message for an sqlca, on one line.
std::string messageLine(const sqlca& ca);

}  // namespace vyr::standin
