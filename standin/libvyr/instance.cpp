#include "platform/libvyr/instance.h"

#include <cstdlib>

#include "common/field.h"
#include "platform/libvyr/system.h"
#include "standin/libvyr/reporting.h"
#include "standin/libvyr/trace_switch.h"
#include "standin/machine/diagnostic_log.h"
#include "standin/machine/machine.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

sqlz_krcb kernelControlBlock;

Status switchInstance(const char* name) {
  const Outcome<Instance> instance = Machine::local().findInstance(textOf(name));
  if (!instance) return instance.status();
  if (setenv("VYRINSTANCE", instance->name().c_str(), 1) != 0) return {SqlCode::NoMemory};
  followTraceSwitch();
  return {};
}

}  // namespace

sqlz_krcb* sqlz_krcbp = &kernelControlBlock;

int sqloinca(sqlca* ca) { return report(ca, {}); }

int sqleCommonInitializationForAPIs(sqlca* ca) {
  followTraceSwitch();
  return report(ca, {});
}

int sqlegins_api(char name[kInstanceNameSize], sqlca* ca) {
  if (!name) return reportAndLog(ca, badArgument("name"));
  const Outcome<Instance> instance = Machine::local().currentInstance();
  if (instance) copyText(name, kInstanceNameSize, instance->name());
  return reportAndLog(ca, instance.status());
}

int sqlesins(const char* name, sqlca* ca) { return reportAndLog(ca, switchInstance(name)); }

int sqlosins(const char* name) {
  const Status status = switchInstance(name);
  logFailure(__func__, status);
  return status.code();
}

// An instance sees the product through links in its own directory, where its owner may write.
int sqloipth(char path[kInstallPathSize]) {
  if (!path) return OsError::BadArgument;
  const Machine machine = Machine::local();
  const Outcome<Instance> instance = machine.currentInstance();
  const std::string directory = instance ? instance->directory() : machine.productDirectory();
  return copyText(path, kInstallPathSize, directory) ? 0 : OsError::BufferTooSmall;
}

int sqloGetInstancePath(char* path, size_t capacity) {
  if (!path) return OsError::BadArgument;
  const Outcome<Instance> instance = Machine::local().currentInstance();
  if (!instance) return OsError::NotFound;
  return copyText(path, capacity, instance->directory()) ? 0 : OsError::BufferTooSmall;
}
