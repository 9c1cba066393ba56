// The programs that create instances.
#include <pwd.h>

#include <cstdio>

#include "standin/machine/instance_creation.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

int create(InstanceRequest request, Arguments name) {
  if (name.size() != 1) return Exit::Usage;
  request.name = name.front();
  const Status status = createInstance(Machine::local(), request);
  if (status.ok()) std::printf("The instance %s was created.\n", request.name.c_str());
  return finish(status);
}

int vyricrt(Arguments arguments) {
  InstanceRequest request;
  std::string fenced;
  takeOption(arguments, "-a", request.authentication);
  // The fenced user runs the instance's routines; the installers name it.
  if (takeOption(arguments, "-u", fenced) && !Machine::local().simulated() &&
      !getpwnam(fenced.c_str())) {
    return fail("there is no account " + fenced + " for the fenced user");
  }
  return create(request, arguments);
}

int vasicrt(Arguments arguments) { return create({.name = "", .administration = true}, arguments); }

const Program kVyricrt("vyricrt", "[-a AUTHENTICATION] [-u FENCED] NAME", vyricrt);
const Program kVasicrt("vasicrt", "NAME", vasicrt);

}  // namespace
}  // namespace vyr::standin
