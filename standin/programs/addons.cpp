// The programs of the add-on products that the installers run: data links, the query governor,
// the OLAP starter kit, the federated link, the warehouse control database and the NetWare
// bindery. The stand-in has none of these products, so each program checks its request against
// the machine, and records what it did in the add-on state, where its peers find it.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "common/field.h"
#include "common/file.h"
#include "common/text.h"
#include "standin/machine/logins.h"
#include "standin/machine/machine.h"
#include "standin/machine/settings_file.h"
#include "standin/machine/stack_state.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

// The machine's add-on state, which root's programs keep: the add-on instances, and what the
// installer set up for the whole machine.
std::string machineFile() { return Machine::local().stateDirectory() + "/addons.reg"; }

// What an instance's owner set up for the instance: kept under its directory, where the owner
// may write.
std::string instanceFile(const Instance& instance) { return instance.directory() + "/addons.reg"; }

// Root, running a program for an owner, leaves the owner a file that is still the owner's.
Status keepOwner(const std::string& file) {
  struct stat directory {};
  const std::string parent = file.substr(0, file.rfind('/'));
  if (geteuid() != 0 || stat(parent.c_str(), &directory) != 0) return Status();
  return changeOwner(file, directory.st_uid, directory.st_gid) ? Status() : Status::fromErrno(file);
}

std::string stateOf(const std::string& file, const std::string& key) {
  const auto settings = readSettings(file);
  return settings ? (*settings)->valueOf(key) : "";
}

Status record(const std::string& file, const std::string& key, const std::string& value) {
  const Status status = editSettings(file, [&](Settings& settings) {
    if (value.empty()) {
      settings.remove(key);
    } else {
      settings.set(key, value);
    }
    return Status();
  });
  return status.ok() && file != machineFile() ? keepOwner(file) : status;
}

bool accountExists(const std::string& user) {
  return Machine::local().simulated() || getpwnam(user.c_str()) != nullptr;
}

// Creates the add-on instance KIND.USER, for an account that exists, once.
int createAddOn(const std::string& kind, const std::string& user, const std::string& value) {
  if (!accountExists(user)) return fail("the user " + user + " does not exist");
  if (!stateOf(machineFile(), kind + "." + user).empty())
    return fail(user + " is a " + kind + " instance already");
  const int status =
      finish(record(machineFile(), kind + "." + user, value.empty() ? "created" : value));
  if (status == Exit::Ok)
    std::printf("The %s instance %s was created.\n", kind.c_str(), user.c_str());
  return status;
}

// The record of one step of an add-on instance, apart from the list of instances.
std::string stepKey(const std::string& kind, const std::string& name, const std::string& step) {
  return kind + "-step." + name + "." + step;
}

// Removes the records of the steps of NAME from FILE, if it exists: root creates no file in an
// owner's directory.
Status forgetSteps(const std::string& file, const std::string& kind, const std::string& name) {
  if (!readSettings(file)) return Status();
  return editSettings(file, [&](Settings& settings) {
    std::vector<std::string> steps;
    for (const Setting& entry : settings.all())
      if (entry.name.starts_with(stepKey(kind, name, ""))) steps.push_back(entry.name);
    for (const std::string& step : steps) settings.remove(step);
    return Status();
  });
}

int dropAddOn(const std::string& kind, Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  const std::string& name = arguments[0];
  if (stateOf(machineFile(), kind + "." + name).empty())
    return fail(name + " is no " + kind + " instance");
  if (const Outcome<Instance> instance = Machine::local().findInstance(name)) {
    if (const int status = finish(forgetSteps(instanceFile(*instance), kind, name))) return status;
  }
  return finish(record(machineFile(), kind + "." + name, ""));
}

int listAddOn(const std::string& kind, Arguments arguments) {
  if (!arguments.empty()) return Exit::Usage;
  const auto settings = readSettings(machineFile());
  if (!settings) return Exit::Ok;
  for (const Setting& entry : (*settings)->all())
    if (entry.name.starts_with(kind + "."))
      std::printf("%s\n", entry.name.substr(kind.size() + 1).c_str());
  return Exit::Ok;
}

// The instance of the calling owner, which the command works on.
std::optional<Instance> currentInstance() {
  Outcome<Instance> instance = Machine::local().currentInstance();
  if (!instance) return std::nullopt;
  return std::move(*instance);
}

int txmgcrt(Arguments arguments) {
  std::string service;
  takeOption(arguments, "-p", service);
  if (arguments.size() != 1) return Exit::Usage;
  return createAddOn("txmg", arguments[0], service.empty() ? "created" : "service " + service);
}

// txmg setup | start | stop | server_conf SERVICE | client_conf SERVICE PORT ALIAS
int txmg(Arguments arguments) {
  if (arguments.empty()) return Exit::Usage;
  const std::optional<Instance> instance = currentInstance();
  const std::string name = instance ? instance->name() : "";
  if (!instance || stateOf(machineFile(), "txmg." + name).empty())
    return fail("the data links manager has no instance " + name);
  const std::string& step = arguments[0];
  const size_t operands = step == "server_conf" ? 1 : step == "client_conf" ? 3 : 0;
  const bool known = step == "setup" || step == "start" || step == "stop" || operands > 0;
  if (!known || arguments.size() != operands + 1) return Exit::Usage;
  const std::string file = instanceFile(*instance);
  if ((step == "start" || step == "stop") && stateOf(file, stepKey("txmg", name, "setup")).empty())
    return fail("the data links manager of " + name + " is not set up");
  std::string value = "done";
  for (const std::string& operand : arguments.subspan(1)) value += " " + operand;
  return finish(record(file, stepKey("txmg", name, step), value));
}

int vqgcrt(Arguments arguments) {
  std::string kind, service;
  if (takeWord(arguments, "-a")) kind = "agent";
  if (takeWord(arguments, "-s")) kind = "server";
  takeOption(arguments, "-p", service);
  if (kind.empty() || arguments.size() != 1) return Exit::Usage;
  return createAddOn("vqg", arguments[0], kind + (service.empty() ? "" : " service " + service));
}

int vyrolset(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  if (!Machine::local().findInstance(arguments[0])) return fail("no instance " + arguments[0]);
  return finish(record(machineFile(), "olap." + arguments[0], "set up"));
}

int fedxlink(Arguments arguments) {
  if (!arguments.empty()) return Exit::Usage;
  return finish(record(machineFile(), "federated.link", "linked"));
}

int vyrcdbcr(Arguments arguments) {
  std::string database;
  if (!takeOption(arguments, "-n", database) || !arguments.empty() || database.empty())
    return Exit::Usage;
  const std::optional<Instance> instance = currentInstance();
  if (!instance) return fail("no instance is selected");
  return finish(
      record(instanceFile(*instance), "controldb." + instance->name(), toUpper(database)));
}

// Whether the machine's file server takes the login: its bindery keeps a hash of each user's
// password in the IPX/SPX stack's state.
Status binderyLogin(const std::string& user, const std::string& password) {
  const StackState stack(Machine::local(), StackState::kIpxspx);
  if (!stack.isOn()) return Status(SqlCode::BinderyUnusable);
  const auto bindery = stack.read();
  if (!bindery) return bindery.status();
  if (!hashMatches((*bindery)->valueOf("user." + toUpper(user)), password))
    return Status(SqlCode::BinderyLoginFailed, {toUpper(user)});
  return Status();
}

// vyr register | deregister nwbindery user USER password PASSWORD
// A password of "-" is read from standard input, so that no process list shows it.
int bindery(Arguments arguments, bool registering) {
  std::string user, password;
  if (!takeWord(arguments, "nwbindery") || !takeOption(arguments, "user", user) ||
      !takeOption(arguments, "password", password) || !arguments.empty())
    return Exit::Usage;
  if (password == "-" && !std::getline(std::cin, password))
    return fail("no password on standard input");
  const std::optional<Instance> instance = currentInstance();
  if (!instance) return fail("no instance is selected");
  if (Status login = binderyLogin(user, password); !login.ok()) return finish(login);
  const std::string file = instanceFile(*instance);
  const std::string key = "bindery." + instance->name();
  if (!registering && stateOf(file, key) != user)
    return fail(instance->name() + " is not registered by " + user);
  return finish(record(file, key, registering ? user : ""));
}

int registerBindery(Arguments arguments) { return bindery(arguments, true); }
int deregisterBindery(Arguments arguments) { return bindery(arguments, false); }

const Program kTxmgcrt("txmgcrt", "[-p SERVICE] USER", txmgcrt);
const Program kTxmgdrop("txmgdrop", "USER", [](Arguments a) { return dropAddOn("txmg", a); });
const Program kTxmglist("txmglist", "", [](Arguments a) { return listAddOn("txmg", a); });
const Program kTxmg("txmg",
                    "setup | start | stop | server_conf SERVICE | client_conf SERVICE PORT ALIAS",
                    txmg);
const Program kVqgcrt("vqgcrt", "-a | -s [-p SERVICE] USER", vqgcrt);
const Program kVqgdrop("vqgdrop", "USER", [](Arguments a) { return dropAddOn("vqg", a); });
const Program kVqglist("vqglist", "", [](Arguments a) { return listAddOn("vqg", a); });
const Program kVyrolset("vyrolset", "INSTANCE", vyrolset);
const Program kFedxlink("fedxlink", "", fedxlink);
const Program kVyrcdbcr("vyrcdbcr", "-n DATABASE", vyrcdbcr);
const Program kRegister("vyr register", "nwbindery user USER password PASSWORD", registerBindery);
const Program kDeregister("vyr deregister", "nwbindery user USER password PASSWORD",
                          deregisterBindery);

}  // namespace
}  // namespace vyr::standin
