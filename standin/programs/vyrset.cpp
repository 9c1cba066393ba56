// vyrset: shows and sets registry variables. NAME= with no value removes one.
#include <cstdio>

#include "standin/machine/registry.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

struct Request {
  bool global = false;
  std::string instance;
  std::vector<std::string> operands;
};

std::optional<Request> parse(Arguments arguments) {
  Request request;
  while (!arguments.empty()) {
    if (takeWord(arguments, "-g")) {
      request.global = true;
    } else if (!takeOption(arguments, "-i", request.instance)) {
      if (arguments.front().starts_with('-')) return std::nullopt;
      request.operands.push_back(arguments.front());
      arguments = arguments.subspan(1);
    }
  }
  const bool twoProfiles = request.global && !request.instance.empty();
  if (twoProfiles || request.operands.size() > 1) return std::nullopt;
  return request;
}

Outcome<RegistryProfile> chooseProfile(const Request& request) {
  const Machine machine = Machine::local();
  if (request.global) return RegistryProfile(machine);
  const Outcome<Instance> instance =
      request.instance.empty() ? machine.currentInstance() : machine.findInstance(request.instance);
  if (!instance) return instance.status();
  return RegistryProfile(*instance);
}

int list(const RegistryProfile& profile) {
  const Outcome<std::vector<Setting>> variables = profile.variables();
  if (!variables) return finish(variables.status());
  for (const auto& [name, value] : *variables) std::printf("%s=%s\n", name.c_str(), value.c_str());
  return Exit::Ok;
}

int show(const RegistryProfile& profile, const std::string& name) {
  const Outcome<std::optional<std::string>> value = profile.find(name);
  if (!value) return finish(value.status());
  if (!value->has_value()) return fail(name + " is not set");
  std::printf("%s\n", (*value)->c_str());
  return Exit::Ok;
}

int vyrset(Arguments arguments) {
  const std::optional<Request> request = parse(arguments);
  if (!request) return Exit::Usage;
  const Outcome<RegistryProfile> profile = chooseProfile(*request);
  if (!profile) return finish(profile.status());
  if (request->operands.empty()) return list(*profile);

  const std::string& operand = request->operands.front();
  const size_t equals = operand.find('=');
  if (equals == operand.npos) return show(*profile, operand);
  const std::string name = operand.substr(0, equals);
  const std::string value = operand.substr(equals + 1);
  return finish(value.empty() ? profile->remove(name) : profile->set(name, value));
}

const Program kVyrset("vyrset", "[-g | -i INSTANCE] [NAME[=VALUE]]", vyrset);

}  // namespace
}  // namespace vyr::standin
