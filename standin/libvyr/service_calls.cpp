#include "platform/libvyr/service_calls.h"

#include <sys/stat.h>
#include <unistd.h>

#include "standin/libvyr/reporting.h"
#include "standin/machine/machine.h"
#include "standin/sql/manager.h"

using namespace vyr::standin;

namespace {

uint32_t appData = 0;

}  // namespace

int sqlo_create_init_app_data(uint32_t flags) {
  appData = flags;
  return 0;
}

// The instance's owner and root hold the authority.
int32_t sqlex_get_user_authinfo(int, int, int, int, void*, sqlca* ca) {
  const Outcome<Instance> instance = Machine::local().currentInstance();
  if (!instance) {
    reportAndLog(ca, instance.status());
    return kAuthorityMissing;
  }
  struct stat owner {};
  const bool owns = stat(instance->directory().c_str(), &owner) == 0 && owner.st_uid == geteuid();
  report(ca, {});
  return owns || geteuid() == 0 ? 0 : kAuthorityMissing;
}

int sqlestop_api(sqlca* ca) { return report(ca, withCurrentInstance(stopManager)); }
