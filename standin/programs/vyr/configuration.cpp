// vyr: showing and changing the configuration of an instance.
#include "standin/machine/configuration.h"

#include <cstdio>

#include "common/text.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

void printLine(std::string_view description, std::string_view name, const std::string& value) {
  std::printf(" %-36s %17s = %s\n", std::string(description).c_str(),
              ('(' + std::string(name) + ')').c_str(), value.c_str());
}

void printMonitorSwitches(unsigned bits) {
  for (const std::string_view name : kMonitorSwitches) {
    printLine("  Monitor switch", name, bits & 1 ? "ON" : "OFF");
    bits >>= 1;
  }
}

Status show(const Instance& instance) {
  const Outcome<Configuration> configuration = Configuration::read(instance);
  if (!configuration) return configuration.status();

  std::printf("Database manager configuration\n\n");
  for (const Parameter& parameter : allParameters()) {
    if (parameter.access == Parameter::Access::WriteOnly) continue;
    const std::string value = configuration->value(parameter.token);
    printLine(parameter.description, parameter.name, parameter.display(value));
    if (parameter.token == ConfigToken::monswitches) {
      printMonitorSwitches(parseNumber<unsigned>(value).value_or(0));
    }
  }
  return {};
}

int get(Arguments arguments) {
  return arguments.empty() ? finish(withCurrentInstance(show)) : Exit::Usage;
}

int update(Arguments arguments) {
  if (arguments.empty() || arguments.size() % 2 != 0) return Exit::Usage;
  std::vector<Setting> changes;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    changes.push_back({arguments[i], arguments[i + 1]});
  }
  const Status status = withCurrentInstance(
      [&](const Instance& instance) { return updateConfiguration(instance, changes); });
  if (status.ok()) std::printf("The configuration was updated.\n");
  return finish(status);
}

const Program kGet("vyr get dbm cfg", "", get);
const Program kUpdate("vyr update dbm cfg using", "NAME VALUE [NAME VALUE...]", update);

}  // namespace
}  // namespace vyr::standin
