// The bindery of the machine's one file server lives in the IPX/SPX stack's state: a line
// "user.NAME" holds the password hash of each bindery user, a line "object.NAME" the instance
// that registered the object. A refused login changes nothing.
#include "platform/libvyr/bindery.h"

#include "common/field.h"
#include "common/text.h"
#include "standin/libvyr/reporting.h"
#include "standin/machine/configuration.h"
#include "standin/machine/logins.h"
#include "standin/machine/stack_state.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

Status changeEntry(RegisterLocation location, const sqle_reg_nwbindery* login, bool registering) {
  if (location != RegisterLocation::NwBindery || !login) return badArgument("login");
  const Machine machine = Machine::local();
  const Outcome<Instance> instance = machine.currentInstance();
  if (!instance) return instance.status();
  const Outcome<Configuration> configuration = Configuration::read(*instance);
  if (!configuration) return configuration.status();
  const std::string server = configuration->value(ConfigToken::nwfsname);
  const std::string object = toUpper(configuration->value(ConfigToken::nwobjname));
  const StackState state(machine, StackState::kIpxspx);
  if (!state.isOn() || object.empty()) return Status(SqlCode::BinderyUnusable);

  const std::string user = toUpper(fieldText(login->uid));
  const std::string password(fieldText(login->pswd));
  return state.edit([&](Settings& settings) {
    if (!equalsIgnoreCase(server, settings.valueOf("fileServer"))) {
      return Status(SqlCode::BinderyUnusable);
    }
    if (!hashMatches(settings.valueOf("user." + user), password)) {
      return Status(SqlCode::BinderyLoginFailed, {user});
    }
    const std::string key = "object." + object;
    if (registering) {
      if (settings.find(key)) return Status(SqlCode::AlreadyRegistered);
      settings.set(key, instance->name());
    } else if (!settings.remove(key)) {
      return Status(SqlCode::NotRegistered);
    }
    return Status();
  });
}

}  // namespace

int sqleregs_api(RegisterLocation location, const sqle_reg_nwbindery* login, sqlca* ca) {
  return reportAndLog(ca, changeEntry(location, login, true));
}

int sqledreg_api(RegisterLocation location, const sqle_reg_nwbindery* login, sqlca* ca) {
  return reportAndLog(ca, changeEntry(location, login, false));
}
