// One Init, work, Term sequence of a wrapper on one record and one control block.
#pragma once

#include "cfgapi/core/reporting/operation.h"
#include "platform/protoif.h"

namespace vyr {

class ServerProtocolCycle {
 public:
  ServerProtocolCycle(Operation& op, caProIf_data_t& data) : op_(op), data_(data) {}
  ServerProtocolCycle(const ServerProtocolCycle&) = delete;
  ServerProtocolCycle& operator=(const ServerProtocolCycle&) = delete;

  // Init. Its answer, logged with the protocol when it is not 0.
  int init(const char* text = "PIF initialize failed: rc = ");
  // An Init failure as the common rule reports it: Result::Internal with
  // Reason::ProtocolInitFailed, and no Term.
  int initFailed();
  // Term. A failure replaces the result only when `stands` says the result so far is kept.
  int term(int result, bool stands);

  caProIf_ctl_t* control() { return &control_; }

 private:
  Operation& op_;
  caProIf_data_t& data_;
  caProIf_ctl_t control_{};
};

}  // namespace vyr
