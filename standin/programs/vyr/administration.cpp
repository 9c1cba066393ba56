// vyr: the commands of the administration server, and the end of a command session.
#include <cstdio>

#include "standin/machine/configuration.h"
#include "standin/machine/settings_file.h"
#include "standin/programs/program.h"
#include "standin/sql/manager.h"

namespace vyr::standin {
namespace {

// Runs `work` on the current instance when it is the machine's administration server.
template <typename Work>
int onAdministrationServer(Work work) {
  const Outcome<Instance> instance = Machine::local().currentInstance();
  if (!instance) return finish(instance.status());
  const auto registry = readSettings(instance->machine().globalRegistryFile());
  if (!registry) return finish(registry.status());
  if ((*registry)->valueOf("VYRADMINSERVER") != instance->name())
    return fail(instance->name() + " is not the administration server");
  return finish(work(*instance));
}

int update(Arguments arguments) {
  if (arguments.empty() || arguments.size() % 2 != 0) return Exit::Usage;
  std::vector<Setting> changes;
  for (size_t i = 0; i < arguments.size(); i += 2)
    changes.push_back({arguments[i], arguments[i + 1]});
  const int status = onAdministrationServer(
      [&](const Instance& instance) { return updateConfiguration(instance, changes); });
  if (status == Exit::Ok)
    std::printf("The configuration of the administration server was updated.\n");
  return status;
}

int start(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  const bool starting = arguments[0] == "start";
  if (!starting && arguments[0] != "stop") return Exit::Usage;
  const int status = onAdministrationServer(starting ? startManager : stopManager);
  if (status == Exit::Ok)
    std::printf("The administration server was %s.\n", starting ? "started" : "stopped");
  return status;
}

// The product's command session keeps a back end per shell; here every command is its own
// session, so there is nothing left to end but the word of it.
int terminate(Arguments arguments) {
  if (!arguments.empty()) return Exit::Usage;
  std::printf("The command session has ended.\n");
  return Exit::Ok;
}

const Program kUpdate("vyr update admin cfg using", "NAME VALUE [NAME VALUE...]", update);
const Program kAdmin("vyradmin", "start | stop", start);
const Program kTerminate("vyr terminate", "", terminate);

}  // namespace
}  // namespace vyr::standin
