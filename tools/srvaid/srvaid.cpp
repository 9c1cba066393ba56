#include "tools/srvaid/srvaid.h"

#include <cstdio>
#include <cstring>

#include "common/exit_status.h"
#include "platform/libvyr.h"

using namespace vyr::srvaid;

namespace {

namespace Exit {
enum Value : int { InvalidCommand = 1, TooFewParameters = 6, NoInstance = -1390 };
}  // namespace Exit

constexpr int kMinArguments = 3;  // Instance, command word, one argument.

}  // namespace

int main(int argc, char** argv) {
  std::fputs(kMarker, stdout);
  int result = 0;
  if (argc - 1 < kMinArguments) {
    std::printf("\nNot enough parameters (%d) in the command!", argc);
    result = Exit::TooFewParameters;
  } else if (const int rc = sqlosins(argv[1]); rc != 0) {
    std::printf("\nFailed (%d) to switch to instance %s!", rc, argv[1]);
    result = Exit::NoInstance;
  } else if (std::strcmp(argv[2], "vyrtrc") == 0) {
    result = processTraceCmd(argv[1], argc - 3, argv + 3);
  } else if (std::strcmp(argv[2], "diag") == 0) {
    result = processDiagCmd(argv[1], argc - 3, argv + 3);
  } else {
    std::printf("\nInvalid command (%s)!", argv[2]);
    result = Exit::InvalidCommand;
  }
  std::fflush(stdout);
  return vyr::exitStatusOf(result);
}
