// Feeds the link's reader whatever a child might send: the bytes arrive through a real socket,
// and the reader takes commands and their requests until the link would end.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>

#include "common/file.h"
#include "extensions/qgov/link/requests.h"

using namespace vyr;
using namespace vyr::qgov;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return 0;
  UniqueFd child(ends[0]);
  const int socket = ends[1];
  const UniqueFd closeSocket(socket);
  // A socket pair holds far more than the inputs that are worth fuzzing.
  if (!writeAll(child.get(), {reinterpret_cast<const char*>(data), size})) return 0;
  child.reset();

  const auto job = std::make_unique<Job>();
  const auto parms = std::make_unique<QLParms>();
  initJob(*job);
  LinkReader reader(socket);
  LinkRequest request{*job, *parms, 0};
  for (uint8_t number = 0; reader.byte(number);) {
    const CommandSpec* spec = findCommand(number);
    if (!spec || spec->command == Command::EndSession) break;
    if (spec->readRequest && !spec->readRequest(reader, request)) break;
    if (spec->command == Command::ExceptionThrown) break;
  }
  return 0;
}
