// Where a protocol address leads. Every simulated machine runs on this one, so each protocol is
// answered from the state of the machines that this one knows: itself, and those of its host map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standin/machine/machine.h"

namespace vyr::standin {

// A node's address as the node directory keeps it. TCP/IP: the host, and the service name or
// port; NetBIOS: the workstation name; IPX/SPX: the file server and the object name, or "*" and
// the internetwork address; local: the instance name.
struct Address {
  uint8_t protocol;
  std::string address;
  std::string qualifier{};
};

// This machine first, then those of the host map in its order.
std::vector<Machine> knownMachines(const Machine& here);

// The machine that answers at the address; for TCP/IP the port is not looked at.
std::optional<Machine> machineAt(const Machine& here, const Address& address);

// The instance that serves the address: by its port, workstation name, IPX/SPX object or name.
std::optional<Instance> instanceAt(const Machine& here, const Address& address);

// The instances of a machine, in the order of its instance list.
std::vector<Instance> instancesOf(const Machine& machine);

// The TCP/IP port that an instance's service name stands for, on its own machine.
std::optional<int> portOf(const Instance& instance);

// The internetwork address of an instance that IPX/SPX is on for: "network.node.socket".
std::string internetworkAddressOf(const Instance& instance);

}  // namespace vyr::standin
