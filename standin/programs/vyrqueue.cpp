// vyrqueue: makes, empties and removes the named queues of the current user, so that a person
// can start the configuration agent by hand and read what it answered. `dump` writes each unread
// message whole, its length word included, to standard output.
#include <unistd.h>

#include <string>
#include <vector>

#include "common/file.h"
#include "standin/machine/queue.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

int failed(const char* action, std::string_view name, int rc) {
  return fail(std::string(action) + " queue " + std::string(name) +
              " failed: rc = " + std::to_string(rc));
}

int dump(std::string_view name) {
  UniqueFd queue;
  if (const int rc = openQueue(Machine::local(), name, queue)) return failed("Open", name, rc);
  std::vector<std::string> messages;
  const int rc = takeAllMessages(queue.get(), messages);
  for (const std::string& message : messages) {
    if (!writeAll(STDOUT_FILENO, message)) return fail("cannot write the messages");
  }
  return rc == 0 ? Exit::Ok : failed("Read", name, rc);
}

int vyrqueue(Arguments arguments) {
  if (arguments.size() != 2) return Exit::Usage;
  const std::string_view action = arguments[0], name = arguments[1];
  if (action == "create") {
    const int rc = createQueue(Machine::local(), name);
    return rc == 0 ? Exit::Ok : failed("Create", name, rc);
  }
  if (action == "remove") {
    const int rc = removeQueue(Machine::local(), name);
    return rc == 0 ? Exit::Ok : failed("Remove", name, rc);
  }
  if (action == "dump") return dump(name);
  return Exit::Usage;
}

const Program kVyrqueue("vyrqueue", "create | dump | remove NAME", vyrqueue);

}  // namespace
}  // namespace vyr::standin
