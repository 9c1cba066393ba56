#pragma once

#include <string>

#include "platform/libvyr/configuration.h"
#include "standin/machine/machine.h"

namespace vyr::standin {

struct InstanceRequest {
  std::string name;
  NodeType::Value nodeType = NodeType::Server;
  std::string authentication = "SERVER";
  bool administration = false;  // It becomes the machine's VYRADMINSERVER.
  std::string fencedUser{};     // Runs the instance's routines; empty: the owner does.
};

// On the real machine the account of the instance's name becomes its owner, the account's
// password its first login, and its login profile reads the instance's environment script. On a
// simulated one the caller owns it. A failure leaves nothing behind, and a creation that was
// killed leaves what the next one clears away, or names.
Status createInstance(const Machine& machine, const InstanceRequest& request);

// The instance's environment script.
std::string scriptPath(const Instance& instance);

}  // namespace vyr::standin
