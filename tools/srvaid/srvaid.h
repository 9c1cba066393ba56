// srvaid INSTANCE COMMAND ARGUMENTS...: one service command for an instance. Its answer follows a
// marker on standard output, where a remote service tool looks for it.
#pragma once

namespace vyr::srvaid {

// The program's name with every letter doubled. It has no line end.
inline constexpr char kMarker[] = "SSRRVVAAIIDD";
inline constexpr char kPrefix[] = "** ";

// Each returns the exit status. `arguments` are those after the command word.
int processTraceCmd(const char* instance, int count, char** arguments);
int processDiagCmd(const char* instance, int count, char** arguments);

}  // namespace vyr::srvaid
