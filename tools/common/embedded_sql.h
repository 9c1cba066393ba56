// One statement of a tool's package through the embedded-SQL run time: its input variables in
// list 2, its output variables in list 3, and the outcome in the tool's sqlca.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/libvyr/embedded_sql.h"

namespace vyr::tools {

struct SqlPackage {
  const sqla_program_id* program;
  const sqla_rtinfo* runTime;
  sqlca* ca;
};

using HostVariables = std::initializer_list<sqla_setdata_list>;

// Runs one call of `type` on `section`; `statement` is the statement's serial in the program.
// Returns the sqlcode.
int32_t runSql(const SqlPackage& package, uint16_t type, uint16_t section, uint16_t statement,
               HostVariables inputs = {}, HostVariables outputs = {});

// The same with the text of a PREPARE or EXECUTE IMMEDIATE.
int32_t runSqlText(const SqlPackage& package, uint16_t type, uint16_t section, const char* text);

// A NUL-terminated text field of the caller's, with its room.
struct TextField {
  char* text = nullptr;
  uint16_t room = 0;
};

// CONNECT TO `database`, with USER and USING when a user is given. Returns the sqlcode.
int32_t connectTo(const SqlPackage& package, uint16_t statement, TextField database,
                  TextField user = {}, TextField password = {});

// Asks the engine to enter or leave its catalog service mode. Returns the request's own code; the
// sqlcode is in the package's sqlca.
int32_t serviceRequest(const SqlPackage& package, uint16_t request);

}  // namespace vyr::tools
