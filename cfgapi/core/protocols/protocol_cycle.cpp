#include "cfgapi/core/protocols/protocol_cycle.h"

namespace vyr {

void prepareRecord(const cfgIntCB& cb, caProIf_data_t& data, ProtocolSelector protocol,
                   bool withInstance) {
  data.protocol = protocol;
  if (withInstance) copyField(data.instanceName, textOf(cb.currentInstanceName()));
  copyField(data.libraryPath, textOf(const_cast<cfgIntCB&>(cb).getLibraryPath()));
}

int ProtocolCycle::initialize() {
  control_ = {};
  const int rc = caProIfInit(&data_, &control_);
  open_ = rc == 0;
  return rc;
}

int ProtocolCycle::terminate() {
  if (!open_) return 0;
  open_ = false;
  return caProIfTerm(&data_, &control_);
}

int initializeOrFail(ProtocolCycle& cycle, Operation& op) {
  const int rc = cycle.initialize();
  if (rc == 0) return 0;
  op.trace().logFailure(1, "PIF initialize failed: rc = ", rc);
  return op.fail(Result::Internal, Reason::ProtocolInitFailed);
}

int terminateAndJudge(ProtocolCycle& cycle, Operation& op, int result) {
  const int rc = cycle.terminate();
  if (rc == 0 || result != Result::Ok) return result;
  op.trace().logFailure(2, "PIF terminate failed: rc = ", rc);
  return op.fail(Result::Internal, Reason::ProtocolTermFailed);
}

}  // namespace vyr
