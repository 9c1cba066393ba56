#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "standin/machine/settings_file.h"
#include "standin/machine/status.h"
#include "standin/machine/store.h"

namespace vyr::standin {

class Instance;

// A machine that has the product: this one, or one that is simulated under a root directory.
class Machine {
 public:
  explicit Machine(std::string_view root);

  // The machine that VYR_ROOT selects.
  static Machine local();

  // Empty for the real machine.
  const std::string& root() const { return root_; }
  bool simulated() const { return !root_.empty(); }

  std::string productDirectory() const { return root_ + "/opt/RIVave/V7.1"; }
  std::string stateDirectory() const { return root_ + "/var/vyr/v71"; }
  std::string servicesFile() const { return root_ + "/etc/services"; }
  std::string globalRegistryFile() const { return stateDirectory() + "/default.env"; }

  // One line NAME=DIRECTORY for each instance, the directory as the machine itself sees it.
  std::string instanceListFile() const { return stateDirectory() + "/profiles.reg"; }

  // One line NAME=ROOT for each other machine, the name in upper case.
  std::string hostMapFile() const { return stateDirectory() + "/hosts"; }

  // The name by which other machines know this one.
  std::string hostName() const;

  // The machine that a host name leads to: this one, or one of the host map.
  std::optional<Machine> findHost(std::string_view name) const;

  Outcome<Instance> findInstance(std::string_view name) const;

  // The instance that VYRINSTANCE names, or else the registry's VYRINSTDEF.
  Outcome<Instance> currentInstance() const;

 private:
  std::string root_;
};

// An instance. Its configuration, registry, directories and logins are in one store.
class Instance {
 public:
  Instance(Machine machine, std::string name, std::string directory)
      : machine_(std::move(machine)), name_(std::move(name)), directory_(std::move(directory)) {}

  const Machine& machine() const { return machine_; }
  const std::string& name() const { return name_; }

  // "sqllib", in the owner's home directory.
  const std::string& directory() const { return directory_; }
  std::string homeDirectory() const { return directory_.substr(0, directory_.rfind('/')); }
  std::string dumpDirectory() const { return directory_ + "/vyrdump"; }
  std::string storeFile() const { return directory_ + "/instance.state"; }
  // A copy of the registry that every user may read, as the product's registry file is: the
  // store also holds the logins, and only the owner reads it.
  std::string registryFile() const { return directory_ + "/profile.env"; }

  // Trace records are appended to this file for as long as it exists.
  std::string traceFile() const { return dumpDirectory() + "/vyrtrace.live"; }

  // Runs `work` on the store, and returns its Status or Outcome.
  template <typename Work>
  std::invoke_result_t<Work, Store&> withStore(Work work) const {
    const Outcome<std::shared_ptr<Store>> store = Store::open(storeFile());
    if (!store) return store.status();
    return work(**store);
  }

 private:
  Machine machine_;
  std::string name_;
  std::string directory_;
};

// Runs `work` on this process's current instance, and returns its Status or Outcome.
template <typename Work>
std::invoke_result_t<Work, const Instance&> withCurrentInstance(Work work) {
  const Outcome<Instance> instance = Machine::local().currentInstance();
  if (!instance) return instance.status();
  return work(*instance);
}

}  // namespace vyr::standin
