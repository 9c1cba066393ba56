#include "standin/machine/instance_removal.h"

#include <filesystem>

#include "standin/machine/settings_file.h"

namespace vyr::standin {

Status dropInstance(const Machine& machine, const std::string& name) {
  const Outcome<Instance> instance = machine.findInstance(name);
  if (!instance) return instance.status();
  Status status = editSettings(machine.instanceListFile(), [&](Settings& list) {
    list.remove(name);
    return Status();
  });
  if (!status.ok()) return status;
  status = editSettings(machine.globalRegistryFile(), [&](Settings& registry) {
    if (registry.valueOf("VYRADMINSERVER") == name) registry.remove("VYRADMINSERVER");
    return Status();
  });
  if (!status.ok()) return status;
  std::error_code error;
  std::filesystem::remove_all(instance->directory(), error);
  errno = error.value();
  return error ? Status::fromErrno(instance->directory()) : Status();
}

}  // namespace vyr::standin
