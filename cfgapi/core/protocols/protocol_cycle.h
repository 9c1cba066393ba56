// One exchange with the protocol-interface library: Init, the calls of the operation, then Term,
// all on the same record and control block.
#pragma once

#include "cfgapi/core/control_block.h"
#include "cfgapi/core/reporting/operation.h"

namespace vyr {

// Fills the common part of a record: the protocol, the library path and, when asked, the current
// instance.
void prepareRecord(const cfgIntCB& cb, caProIf_data_t& data, ProtocolSelector protocol,
                   bool withInstance = true);

class ProtocolCycle {
 public:
  explicit ProtocolCycle(caProIf_data_t& data) : data_(data) {}
  ProtocolCycle(const ProtocolCycle&) = delete;
  ProtocolCycle& operator=(const ProtocolCycle&) = delete;
  ~ProtocolCycle() { terminate(); }

  // caProIfInit's answer. A cycle whose Init failed is not terminated.
  int initialize();
  caProIf_data_t* data() { return &data_; }
  caProIf_ctl_t* control() { return &control_; }
  // caProIfTerm's answer; 0 when there is nothing to end.
  int terminate();

 private:
  caProIf_data_t& data_;
  caProIf_ctl_t control_{};
  bool open_ = false;
};

// Init with the usual outcome of a failure: a first-failure record and -3000 reason 2.
int initializeOrFail(ProtocolCycle& cycle, Operation& op);

// Ends the cycle; a Term failure is reported when the operation had no result yet.
int terminateAndJudge(ProtocolCycle& cycle, Operation& op, int result);

}  // namespace vyr
