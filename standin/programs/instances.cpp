// The programs that create, list and drop instances.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "common/file.h"
#include "common/undo.h"
#include "standin/machine/instance_creation.h"
#include "standin/machine/instance_removal.h"
#include "standin/machine/login_profile.h"
#include "standin/machine/settings_file.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

// The environment script of an instance, empty when there is no such instance.
std::string scriptOf(const Machine& machine, const std::string& name) {
  const Outcome<Instance> instance = machine.findInstance(name);
  return instance ? scriptPath(*instance) : "";
}

int create(InstanceRequest request, Arguments name) {
  if (name.size() != 1) return Exit::Usage;
  request.name = name.front();
  const Machine machine = Machine::local();
  if (!request.fencedUser.empty() && !machine.simulated() && !getpwnam(request.fencedUser.c_str()))
    return fail("the fenced user " + request.fencedUser + " does not exist");
  const Status status = createInstance(machine, request);
  if (status.ok()) std::printf("The instance %s was created.\n", request.name.c_str());
  return finish(status);
}

int vyricrt(Arguments arguments) {
  InstanceRequest request;
  while (takeOption(arguments, "-a", request.authentication) ||
         takeOption(arguments, "-u", request.fencedUser)) {
  }
  return create(request, arguments);
}

int vasicrt(Arguments arguments) { return create({.name = "", .administration = true}, arguments); }

int drop(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  const Machine machine = Machine::local();
  const std::string script = scriptOf(machine, arguments.front());
  Status status = dropInstance(machine, arguments.front());
  if (status.ok() && !machine.simulated() && !script.empty())
    status = removeFromLoginProfile(arguments.front(), script);
  if (status.ok()) std::printf("The instance %s was dropped.\n", arguments.front().c_str());
  return finish(status);
}

// Lists the instances of the machine: the administration server, or all others.
int list(bool administration) {
  const Machine machine = Machine::local();
  const std::optional<std::string> registry = readFile(machine.globalRegistryFile());
  const std::string admin = Settings(registry.value_or("")).valueOf("VYRADMINSERVER");
  const Settings instances(readFile(machine.instanceListFile()).value_or(""));
  for (const Setting& entry : instances.all()) {
    if ((entry.name == admin) == administration) std::printf("%s\n", entry.name.c_str());
  }
  return Exit::Ok;
}

int vyrilist(Arguments arguments) { return arguments.empty() ? list(false) : Exit::Usage; }
int vasilist(Arguments arguments) { return arguments.empty() ? list(true) : Exit::Usage; }

const Program kVyricrt("vyricrt", "[-a AUTHENTICATION] [-u FENCED-USER] NAME", vyricrt);
const Program kVasicrt("vasicrt", "NAME", vasicrt);
const Program kVyridrop("vyridrop", "NAME", drop);
const Program kVasidrop("vasidrop", "NAME", drop);
const Program kVyrilist("vyrilist", "", vyrilist);
const Program kVasilist("vasilist", "", vasilist);

}  // namespace
}  // namespace vyr::standin
