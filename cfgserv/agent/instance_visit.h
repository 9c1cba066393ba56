// The administration-server instance, and the visits of the handlers to their target instance.
#pragma once

#include "cfgapi/core/reporting/operation.h"
#include "platform/libvyr.h"

namespace vyr {

// The lookup of VYRADMINSERVER. 0, or an own failure recorded in `op`.
int lookupAdminServer(Operation& op, char (&name)[kInstanceNameSize]);

// How making an instance current ended. Refused leaves the library's sqlcode in the sqlca.
enum class Switch { Done, CallFailed, Refused };

// Makes the instance current into `ca`; a failure goes to the diagnostic log.
Switch switchInstance(const TraceScope& trace, const char* instance, sqlca* ca);

// A switch's failure as a handler's result: Result::Internal with Reason::InstanceSwitchFailed,
// or the library's sqlca.
int switchFailure(Operation& op, Switch outcome);

// While a handler works in its target instance. A visit that ends without leave() makes the
// administration-server instance current again with an sqlca of its own, and only logs a failure.
class InstanceVisit {
 public:
  InstanceVisit(Operation& op, const char* admin) : op_(op), admin_(admin) {}
  InstanceVisit(const InstanceVisit&) = delete;
  InstanceVisit& operator=(const InstanceVisit&) = delete;
  ~InstanceVisit();

  // Into the request's sqlca. 0, or the failure as the handler's result.
  int enter(const char* instance);
  int leave();
  // Into `separate`, which the caller then reads.
  Switch leaveInto(sqlca* separate);

 private:
  Operation& op_;
  const char* admin_;
  bool inside_ = false;
};

}  // namespace vyr
