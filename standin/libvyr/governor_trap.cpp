#include "platform/libvyr/governor_trap.h"

#include "standin/libvyr/reporting.h"

using namespace vyr::standin;

namespace {

GovernorTrap::Value trap = GovernorTrap::Enable;

}  // namespace

int VQG_EnableDisableTrap_api(int32_t request, sqlca* ca) {
  if (request < GovernorTrap::Enable || request > GovernorTrap::Exempt) {
    return report(ca, badArgument("request"));
  }
  if (trap != GovernorTrap::Exempt) trap = static_cast<GovernorTrap::Value>(request);
  return report(ca, {});
}
