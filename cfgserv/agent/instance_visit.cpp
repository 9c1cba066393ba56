#include "cfgserv/agent/instance_visit.h"

#include "common/field.h"

namespace vyr {

int lookupAdminServer(Operation& op, char (&name)[kInstanceNameSize]) {
  const int rc = sqloLookupVariableEx("VYRADMINSERVER", name, sizeof name, nullptr, kAnyPartition,
                                      kAllRegistryLevels);
  if (rc == 0 && !fieldText(name).empty()) return 0;
  op.trace().logFailure(10, "Lookup admin server failed: rc = ", rc);
  return op.failLookup("VYRADMINSERVER", rc, Reason::AdminServerLookupFailed);
}

Switch switchInstance(const TraceScope& trace, const char* instance, sqlca* ca) {
  const int rc = sqlesins(instance, ca);
  if (rc == 0 && ca->sqlcode == 0) return Switch::Done;
  trace.logFailure(11, "Switch instance failed: sqlcode = ", ca->sqlcode);
  trace.logDetail(12, "Instance: ", textOf(instance));
  return rc != 0 ? Switch::CallFailed : Switch::Refused;
}

int switchFailure(Operation& op, Switch outcome) {
  if (outcome == Switch::CallFailed) return op.fail(Result::Internal, Reason::InstanceSwitchFailed);
  return op.passOn(Result::ClientError);
}

InstanceVisit::~InstanceVisit() {
  if (!inside_) return;
  sqlca separate{};
  leaveInto(&separate);
}

int InstanceVisit::enter(const char* instance) {
  const Switch outcome = switchInstance(op_.trace(), instance, op_.ca());
  if (outcome != Switch::Done) return switchFailure(op_, outcome);
  inside_ = true;
  return 0;
}

int InstanceVisit::leave() {
  const Switch outcome = switchInstance(op_.trace(), admin_, op_.ca());
  if (outcome != Switch::Done) return switchFailure(op_, outcome);
  inside_ = false;
  return 0;
}

Switch InstanceVisit::leaveInto(sqlca* separate) {
  const Switch outcome = switchInstance(op_.trace(), admin_, separate);
  if (outcome == Switch::Done) inside_ = false;
  return outcome;
}

}  // namespace vyr
