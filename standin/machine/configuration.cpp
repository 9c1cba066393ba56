#include "standin/machine/configuration.h"

#include <algorithm>

#include "common/text.h"

namespace vyr::standin {
namespace {

constexpr int64_t kSwitchesToken = static_cast<int64_t>(ConfigToken::monswitches);

Status setMonitorSwitch(Store& store, int64_t bit, const Setting& change) {
  const bool on = equalsIgnoreCase(change.value, "ON");
  if (!on && !equalsIgnoreCase(change.value, "OFF")) {
    return {SqlCode::ValueOutOfRange, {toUpper(change.name), "ON, OFF"}};
  }
  return store.execute(
      "INSERT INTO configuration VALUES (?1, ?3) "
      "ON CONFLICT DO UPDATE SET value = (value & ~?2) | ?3",
      {kSwitchesToken, bit, on ? bit : 0});
}

Status applyChange(Store& store, const Setting& change) {
  const auto* monitorSwitch = std::ranges::find(kMonitorSwitches, toUpper(change.name));
  if (monitorSwitch != std::end(kMonitorSwitches)) {
    return setMonitorSwitch(store, 1 << (monitorSwitch - kMonitorSwitches), change);
  }

  const Parameter* parameter = findParameter(change.name);
  if (!parameter) return {SqlCode::UnknownParameter, {change.name}};
  if (parameter->access == Parameter::Access::ReadOnly) {
    return {SqlCode::ReadOnlyParameter, {std::string(parameter->name)}};
  }
  const Outcome<std::string> value = parameter->parse(change.value);
  if (!value) return value.status();
  return store.execute("INSERT OR REPLACE INTO configuration VALUES (?, ?)",
                       {static_cast<int64_t>(parameter->token), *value});
}

}  // namespace

Outcome<Configuration> Configuration::read(const Instance& instance) {
  Configuration configuration;
  const Status status = instance.withStore([&](Store& store) {
    return store.query("SELECT token, value FROM configuration", {}, [&](const Store::Row& row) {
      configuration.changed_[static_cast<ConfigToken>(row.number(0))] = row.text(1);
    });
  });
  if (!status.ok()) return status;
  return configuration;
}

std::string Configuration::value(ConfigToken token) const {
  const auto changed = changed_.find(token);
  if (changed != changed_.end()) return changed->second;
  const Parameter* parameter = findParameter(token);
  return parameter ? std::string(parameter->defaultValue) : "";
}

Status updateConfiguration(const Instance& instance, const std::vector<Setting>& changes) {
  return instance.withStore([&](Store& store) {
    return store.transaction([&] {
      for (const Setting& change : changes) {
        if (Status status = applyChange(store, change); !status.ok()) return status;
      }
      return Status();
    });
  });
}

}  // namespace vyr::standin
