#include "standin/machine/machine.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "common/field.h"
#include "common/text.h"

namespace vyr::standin {

Machine::Machine(std::string_view root) : root_(root.substr(0, root.find_last_not_of('/') + 1)) {}

Machine Machine::local() { return Machine(textOf(std::getenv("VYR_ROOT"))); }

std::string Machine::hostName() const {
  if (simulated()) return root_.substr(root_.rfind('/') + 1);
  char name[HOST_NAME_MAX + 1] = {};
  gethostname(name, HOST_NAME_MAX);
  return name;
}

// This machine is found without the host map, which a protocol query would otherwise read for
// every lookup of a service.
std::optional<Machine> Machine::findHost(std::string_view name) const {
  const bool isThisOne = equalsIgnoreCase(name, hostName()) ||
                         equalsIgnoreCase(name, "localhost") || name == "127.0.0.1";
  if (isThisOne) return *this;
  if (const auto hosts = readSettings(hostMapFile())) {
    if (const std::string* root = (*hosts)->find(toUpper(name))) return Machine(*root);
  }
  return std::nullopt;
}

Outcome<Instance> Machine::findInstance(std::string_view name) const {
  const auto list = readSettings(instanceListFile());
  if (!list) return list.status();
  const std::string* directory = (*list)->find(std::string(name));
  if (!directory) return Status(SqlCode::UnknownInstance, {std::string(name)});
  return Instance(*this, std::string(name), root_ + *directory);
}

Outcome<Instance> Machine::currentInstance() const {
  const std::string_view selected = textOf(std::getenv("VYRINSTANCE"));
  if (!selected.empty()) return findInstance(selected);
  const auto registry = readSettings(globalRegistryFile());
  if (!registry) return registry.status();
  return findInstance((*registry)->valueOf("VYRINSTDEF"));
}

}  // namespace vyr::standin
