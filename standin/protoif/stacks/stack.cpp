#include "standin/protoif/stacks/stack.h"

#include "standin/machine/diagnostic_log.h"

namespace vyr::standin {

int Stack::stored(const Status& status) {
  logFailure("protocol interface", status);
  return status.ok() ? 0 : ProtocolResult::NotStored;
}

}  // namespace vyr::standin
