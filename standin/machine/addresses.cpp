#include "standin/machine/addresses.h"

#include "common/text.h"
#include "platform/libvyr/directories.h"
#include "standin/machine/configuration.h"
#include "standin/machine/services.h"
#include "standin/machine/settings_file.h"
#include "standin/machine/stack_state.h"

namespace vyr::standin {
namespace {

constexpr std::string_view kDirectAddressing = "*";

std::string parameter(const Instance& instance, ConfigToken token) {
  const auto configuration = Configuration::read(instance);
  return configuration ? configuration->value(token) : "";
}

std::optional<int> portNamed(const Machine& machine, std::string_view service) {
  if (service.empty()) return std::nullopt;
  if (isDigits(service)) return parseNumber<int>(service);
  const auto services = Services::of(machine);
  return services ? (*services)->portOf(service) : std::nullopt;
}

std::string stackValue(const Machine& machine, std::string_view stack, const std::string& key) {
  const StackState state(machine, stack);
  if (!state.isOn()) return "";
  const auto settings = state.read();
  return settings ? (*settings)->valueOf(key) : "";
}

// Whether the instance answers at the address of a protocol that only a stack of its machine
// carries. An empty name answers nowhere.
bool answersOnStack(const Instance& instance, const Address& at) {
  const Machine& machine = instance.machine();
  switch (at.protocol) {
    case Protocol::Netbios: {
      const std::string name = parameter(instance, ConfigToken::nname);
      return StackState(machine, StackState::kNetbios).isOn() && !name.empty() &&
             equalsIgnoreCase(name, at.address);
    }
    case Protocol::Ipxspx: {
      if (at.address == kDirectAddressing) {
        const std::string address = internetworkAddressOf(instance);
        return !address.empty() && equalsIgnoreCase(address, at.qualifier);
      }
      const std::string object = parameter(instance, ConfigToken::nwobjname);
      const std::string server = stackValue(machine, StackState::kIpxspx, "fileServer");
      return !object.empty() && !server.empty() && equalsIgnoreCase(server, at.address) &&
             equalsIgnoreCase(object, at.qualifier);
    }
    default: return false;
  }
}

}  // namespace

std::vector<Machine> knownMachines(const Machine& here) {
  std::vector<Machine> machines{here};
  if (const auto hosts = readSettings(here.hostMapFile())) {
    for (const Setting& host : (*hosts)->all()) {
      if (host.value != here.root()) machines.emplace_back(host.value);
    }
  }
  return machines;
}

std::vector<Instance> instancesOf(const Machine& machine) {
  std::vector<Instance> instances;
  if (const auto list = readSettings(machine.instanceListFile())) {
    for (const Setting& entry : (*list)->all()) {
      if (auto instance = machine.findInstance(entry.name)) instances.push_back(*instance);
    }
  }
  return instances;
}

std::optional<int> portOf(const Instance& instance) {
  return portNamed(instance.machine(), parameter(instance, ConfigToken::svcename));
}

std::string internetworkAddressOf(const Instance& instance) {
  const Machine& machine = instance.machine();
  const std::string network = stackValue(machine, StackState::kIpxspx, "network");
  const std::string node = stackValue(machine, StackState::kIpxspx, "node");
  const std::string socket = parameter(instance, ConfigToken::nwsocket);
  if (network.empty() || node.empty() || socket.empty()) return "";
  return network + '.' + node + '.' + socket;
}

std::optional<Instance> instanceAt(const Machine& here, const Address& at) {
  switch (at.protocol) {
    case Protocol::Tcpip: {
      const auto machine = here.findHost(at.address);
      const auto port = portNamed(here, at.qualifier);
      if (!machine || !port) return std::nullopt;
      for (const Instance& instance : instancesOf(*machine)) {
        if (portOf(instance) == port) return instance;
      }
      return std::nullopt;
    }
    case Protocol::Local: {
      auto instance = here.findInstance(at.address);
      return instance ? std::optional<Instance>(*instance) : std::nullopt;
    }
    default:
      for (const Machine& machine : knownMachines(here)) {
        for (const Instance& instance : instancesOf(machine)) {
          if (answersOnStack(instance, at)) return instance;
        }
      }
      return std::nullopt;
  }
}

std::optional<Machine> machineAt(const Machine& here, const Address& at) {
  if (at.protocol == Protocol::Tcpip) return here.findHost(at.address);
  if (at.protocol == Protocol::Local) return here;
  const auto instance = instanceAt(here, at);
  return instance ? std::optional<Machine>(instance->machine()) : std::nullopt;
}

}  // namespace vyr::standin
