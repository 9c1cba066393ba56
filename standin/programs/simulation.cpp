// The controls of what is simulated: other machines, and the protocols that this one lacks.
#include <filesystem>
#include <iostream>

#include "common/text.h"
#include "standin/machine/logins.h"
#include "standin/machine/stack_state.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

int addHost(Arguments arguments) {
  if (arguments.size() != 2 || arguments[0].find('=') != std::string::npos) return Exit::Usage;
  std::error_code error;
  const Machine host(std::filesystem::canonical(arguments[1], error).string());
  if (error || !std::filesystem::exists(host.stateDirectory(), error)) {
    return fail("there is no machine under " + arguments[1]);
  }
  return finish(editSettings(Machine::local().hostMapFile(), [&](Settings& hosts) {
    hosts.set(toUpper(arguments[0]), host.root());
    return Status();
  }));
}

int switchStack(Arguments arguments) {
  const bool on = takeWord(arguments, "on");
  if ((!on && !takeWord(arguments, "off")) || arguments.size() != 1) return Exit::Usage;
  for (const auto name : {StackState::kNetbios, StackState::kIpxspx, StackState::kAppc}) {
    const StackState stack(Machine::local(), name);
    if (arguments[0] == name) return finish(on ? stack.switchOn() : stack.switchOff());
  }
  return Exit::Usage;
}

// A user of the file server's bindery; the password comes on standard input.
int addBinderyUser(Arguments arguments) {
  std::string password;
  if (arguments.size() != 1) return Exit::Usage;
  if (!std::getline(std::cin, password) || password.empty())
    return fail("no password on standard input");
  const StackState stack(Machine::local(), StackState::kIpxspx);
  if (!stack.isOn()) return fail("the IPX/SPX stack is off");
  return finish(stack.edit([&](Settings& bindery) {
    bindery.set("user." + toUpper(arguments[0]), passwordHash(password));
    return Status();
  }));
}

const Program kAddHost("vyrsim host", "NAME ROOT", addHost);
const Program kSwitchStack("vyrsim stack", "on|off netbios|ipxspx|appc", switchStack);
const Program kBinderyUser("vyrsim bindery", "USER", addBinderyUser);

}  // namespace
}  // namespace vyr::standin
