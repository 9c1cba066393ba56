// srvaid INSTANCE vyrtrc ARGUMENTS...: runs the trace program. A dump file without a directory
// goes to the instance's dump directory.
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/process.h"
#include "platform/libvyr.h"
#include "tools/srvaid/srvaid.h"

namespace vyr::srvaid {
namespace {

constexpr char kTraceProgram[] = "vyrtrc";
constexpr char kDumpWord[] = "dmp";
constexpr char kDumpDirectory[] = "/vyrdump/";
constexpr int kStartFailure = 127;  // As a shell reports a program that it cannot run.

// The trace program's "nothing to do" counts as success.
constexpr int kNothingToDo = 1 << 8;

std::string commandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) line += (line.empty() ? "" : " ") + argument;
  return line;
}

int reportFailure(int code, const std::vector<std::string>& arguments) {
  std::printf("Error (%d) occured while processing vyrservice cmd (%s).\n", code,
              commandLine(arguments).c_str());
  return code;
}

// Where a dump file goes: as given, or without a directory in the dump directory.
int placeDumpFile(const char* file, std::string& placed) {
  char directory[kInstallPathSize];
  char name[kInstallPathSize];
  if (const int rc = sqloppth(file, directory, sizeof directory, name, sizeof name)) return rc;
  if (directory[0] != '\0') {
    placed = file;
    return 0;
  }
  char instancePath[kInstallPathSize];
  if (const int rc = sqloGetInstancePath(instancePath, sizeof instancePath)) return rc;
  placed = std::string(instancePath) + kDumpDirectory;
  if (placed.back() != '/') placed += '/';
  placed += name;
  return 0;
}

// The exit status for a trace program that failed: its own exit code, else its wait status.
int exitStatusFor(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : waitStatus;
}

}  // namespace

int processTraceCmd(const char* instance, int count, char** arguments) {
  std::vector<std::string> line = {kTraceProgram};
  if (std::strcmp(arguments[0], kDumpWord) != 0) {
    line.insert(line.end(), arguments, arguments + count);
  } else if (count < 2) {
    return reportFailure(OsError::BadArgument, {kTraceProgram, kDumpWord});
  } else {
    std::string placed;
    line.insert(line.end(), {kDumpWord, arguments[1]});
    if (const int rc = placeDumpFile(arguments[1], placed)) return reportFailure(rc, line);
    line.back() = placed;
  }

  std::printf("%s%s INSTANCE NAME: %s\n%s\n\n", kMarker, kPrefix, instance, kPrefix);
  std::fflush(stdout);
  const std::optional<int> ended = runChild(line);
  const int result = !ended ? kStartFailure << 8 : *ended == kNothingToDo ? 0 : *ended;
  if (result == 0) return 0;
  reportFailure(result, line);
  return exitStatusFor(result);
}

}  // namespace vyr::srvaid
