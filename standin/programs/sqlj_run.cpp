// vyrsqljrun: the engine's side of the SQLJ run time. It loads the statement routine library,
// connects to a database, and for each step on standard input ("ENTRY [call=N] [cursor=NAME]
// VARIABLE...") builds the routine's descriptor from the profile's install record, calls the
// routine and prints its sqlcode and outputs.
#include <dlfcn.h>

#include <cstdio>
#include <iostream>

#include "common/field.h"
#include "common/text.h"
#include "common/undo.h"
#include "platform/libvyr.h"
#include "standin/programs/program.h"
#include "standin/programs/sqlj/group_descriptor.h"
#include "standin/programs/sqlj/install_record.h"
#include "standin/programs/sqlj/runtime_connection.h"

namespace vyr::standin {
namespace {

using Routine = int (*)(void*, void*, sqlda*, sqlca*);
constexpr char kRoutineName[] = "jrtshim";

int runStep(Routine routine, const InstallRecord& record, const std::string& line) {
  const Outcome<GroupStep> step = parseStep(line);
  if (!step) return finish(step.status());
  if (step->entry < 0 || static_cast<size_t>(step->entry) >= record.callTypes.size()) {
    return fail("there is no entry " + std::to_string(step->entry));
  }
  GroupDescriptor descriptor(record, *step);
  sqlca ca{};
  routine(nullptr, nullptr, descriptor.get(), &ca);
  std::printf("%d: %s\n", step->entry, messageLine(ca).c_str());
  for (size_t i = 0; i < descriptor.hostVariables(); ++i) {
    if (step->variables[i].output) {
      std::printf("  %zu = %s\n", i, showValue(descriptor.get()->sqlvar[i]).c_str());
    }
  }
  return ca.sqlcode < 0 ? Exit::Failed : Exit::Ok;
}

int vyrsqljrun(Arguments arguments) {
  if (arguments.size() != 3) return Exit::Usage;
  const std::string& library = arguments[0];
  const Outcome<InstallRecord> record = readInstallRecord(arguments[2]);
  if (!record) return finish(record.status());

  void* loaded = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!loaded) return fail(dlerror());
  const Undo unload([&] { dlclose(loaded); });
  auto routine = reinterpret_cast<Routine>(dlsym(loaded, kRoutineName));
  if (!routine) return fail(library + " has no entry " + kRoutineName);

  sqlca ca{};
  const RuntimeConnection connection(arguments[1], ca);
  if (ca.sqlcode < 0) return fail(messageLine(ca));

  int status = Exit::Ok;
  for (std::string line; std::getline(std::cin, line);) {
    if (trim(line).empty() || line.starts_with('#')) continue;
    if (runStep(routine, *record, line) != Exit::Ok) status = Exit::Failed;
  }
  return status;
}

const Program kProgram("vyrsqljrun", "LIBRARY DATABASE INSTALL-RECORD < STEPS", vyrsqljrun);

}  // namespace
}  // namespace vyr::standin
