#include "cfgserv/wrappers/protocol_cycle.h"

namespace vyr {

int ServerProtocolCycle::init(const char* text) {
  const int rc = caProIfInit(&data_, &control_);
  if (rc != 0) {
    op_.trace().logFailure(1, text, rc);
    op_.trace().logDetail(2, "Protocol: ", static_cast<int>(data_.protocol));
  }
  return rc;
}

int ServerProtocolCycle::initFailed() {
  return op_.fail(Result::Internal, Reason::ProtocolInitFailed);
}

int ServerProtocolCycle::term(int result, bool stands) {
  const int rc = caProIfTerm(&data_, &control_);
  if (rc == 0 || !stands) return result;
  op_.trace().logFailure(3, "PIF terminate failed: rc = ", rc);
  return op_.fail(Result::Internal, Reason::ProtocolTermFailed);
}

}  // namespace vyr
