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
};

// On the real machine the account of the instance's name becomes its owner, and the account's
// password its first login. On a simulated one the caller owns it. A failure leaves nothing behind.
Status createInstance(const Machine& machine, const InstanceRequest& request);

}  // namespace vyr::standin
