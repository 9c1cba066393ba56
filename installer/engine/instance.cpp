/*
 * Runs the product's listing tools to learn which instances exist, couples a system account with
 * its protocol settings, and turns both into task statuses and command values. A name has to be in
 * the account object before the existence check, because that check can read it back from there.
 * PrepareTasks marks what is to be added, and PrepareCommands reads those marks, so tasks are
 * prepared first. The listings share one process-wide text, which each new listing replaces.
 */
#include "installer/engine/instance.h"

#include "installer/engine/io.h"
#include "installer/engine/shell.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

// The order is the order of trial: 1 to 9, then 0, then small and capital letters, 62 candidates
// in all. A base of "vyrfenc" gives "vyrfenc1" first, "vyrfenc0" tenth and "vyrfenca" eleventh.
constexpr char kSuffixes[] = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Built on the first call and handed out by reference, so a view into the text holds only until
// the next GetInstanceList.
std::string& instanceList() {
  static std::string text;
  return text;
}

// Waits for the command to end before reading its output. The output comes back even after a
// failure, so callers test the flag before they use the text; the flag pointer must not be null.
std::string runForOutput(const CommandLine& command, bool* succeeded) {
  VYRIShell shell;
  shell.Prepare(command);
  shell.Execute(Execution::Wait);
  std::string output = shell.GetExecuteOutput();
  *succeeded = shell.IsSuccessful();
  return output;
}

// The text after the first "=" and after the blank that follows it.
std::string settingValue(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == line.npos) return "";
  std::string_view rest = line.substr(equals + 1);
  const size_t blank = rest.find(' ');
  // For "name = FS1" the rest is " FS1", its blank is at 0 and the value is "FS1". For "name=FS1"
  // there is no blank and the value is empty.
  rest = blank == rest.npos ? std::string_view() : rest.substr(blank + 1);
  return std::string(rest.substr(0, rest.find('\n')));
}

}  // namespace

void VYRIInstance::GetInstanceList(int kinds) {
  const char* program = nullptr;
  // The first match wins and one tool at most is run, so a mask of Regular and Admin together (1 +
  // 4 = 5) lists only the regular instances.
  if (kinds & InstanceKind::Governor) {
    program = "%s/instance/vqglist";
  } else if (kinds & InstanceKind::DataLinks) {
    program = "%s/instance/txmglist";
  } else if (kinds & InstanceKind::Regular) {
    program = "%s/instance/vyrilist";
  } else if (kinds & InstanceKind::Admin) {
    program = "%s/instance/vasilist";
  }
  // Cleared before anything can fail, so an unknown kind or a failed tool leaves an empty list and
  // not the result of an earlier call.
  instanceList().clear();
  if (!program) return;
  bool succeeded = false;
  std::string output = runForOutput(buildCommand(program, {kProductDirectory}), &succeeded);
  if (succeeded) instanceList() = std::move(output);
}

// Any output counts as an instance, and a failed listing reads the same as none.
int VYRIInstance::Exist(int kinds) {
  GetInstanceList(kinds);
  return !instanceList().empty();
}

int VYRIInstance::IsListed(int kinds, std::string_view name) {
  GetInstanceList(kinds);
  for (std::string_view rest = instanceList(); !rest.empty();) {
    const size_t end = rest.find('\n');
    // Whole lines are compared, so "vyr1" does not match "vyr10". A last line without a line break
    // still counts, since substr with npos takes all that is left.
    if (rest.substr(0, end) == name) return 1;
    rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
  }
  return 0;
}

void VYRIInstance::Initialize() {
  // The call is virtual, so a derived class clears its own state as well before the scan starts.
  Deregister();
  scanIpxAddresses();
}

void VYRIInstance::Shutdown() { Deregister(); }

void VYRIInstance::Register(const char* name) {
  // The account is registered before IsExist runs, because an override may look up the name held
  // in security. A null name is passed on as an empty one.
  security.Register(name ? name : "");
  protocol.Register(name ? name : "");
  creationType = IsExist() ? Creation::Use : Creation::New;
}

void VYRIInstance::Deregister() {
  verifyMessage.clear();
  security.Deregister();
  protocol.Deregister();
  creationType = Creation::Unset;
}

// Finds the IPX values that listed instances already use and hands them to the protocol object. A
// failed query for one instance skips that instance alone.
void VYRIInstance::scanIpxAddresses() {
  if (!VYRIProtocol::IsIPXRunning()) return;
  bool succeeded = false;
  const std::string names =
      runForOutput(buildCommand("%s/instance/vyrilist", {kProductDirectory}), &succeeded);
  if (!succeeded) return;
  for (std::string_view rest = names; !rest.empty();) {
    const size_t end = rest.find('\n');
    const std::string name(rest.substr(0, end));
    // The rest moves on before any continue below, so a skipped name cannot stall the loop.
    rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
    if (name.empty()) continue;
    const std::string protocols = runForOutput(
        buildCommand("%s/instance/vyriset -i %s VYRCOMM", {kProductDirectory, name}), &succeeded);
    if (!succeeded || protocols.find("ipxspx") == std::string::npos) continue;
    const std::string settings = runForOutput(
        buildCommand("./vyriexec %s . sqllib/vyrprofile; vyr get dbm cfg |grep IPX", {name}),
        &succeeded);
    if (!succeeded) continue;
    // The first three output lines are taken by position. If there are fewer, the text runs empty
    // and the remaining values become empty strings.
    std::string lines[3];
    std::string_view text = settings;
    for (std::string& line : lines) {
      const size_t end = text.find('\n');
      line = settingValue(text.substr(0, end));
      text = end == text.npos ? std::string_view() : text.substr(end + 1);
    }
    // The third line goes first, followed by the first and the second, so a change to the query
    // above must keep its line order.
    protocol.DisableSocketName(lines[2], lines[0], lines[1]);
  }
}

void VYRIInstance::AssignName(std::string_view user, std::string_view group) {
  security.Register(user);
  // The group and the default home directory are set only for a new user; for an existing one the
  // group argument is ignored.
  if (security.IsNewUser()) {
    security.RegisterGroup(group);
    security.SetDefaultHomeDirectory();
  }
  VYRITrace::String("userName", security.GetUserName());
  VYRITrace::String("groupName", security.GetGroupName());
  VYRITrace::String("homeDirectory", security.GetHomeDirectory());
}

void VYRIInstance::generateName(std::string_view userBase, std::string_view groupBase) {
  // Each candidate is assigned before it is tested, so the free one is already in place on return.
  // If all 62 are taken, the one ending in "Z" stays assigned.
  for (const char suffix : std::string_view(kSuffixes)) {
    AssignName(std::string(userBase) + suffix, std::string(groupBase) + suffix);
    if (!IsExist()) return;
  }
}

int VYRIInstance::VerifyName(std::string_view user, std::string_view uid, int uidOptional,
                             std::string_view group, std::string_view gid, int gidOptional,
                             std::string_view home, std::string_view password,
                             std::string_view passwordAgain) {
  verifyMessage.clear();
  const int verified = security.VerifyUser(user, uid, uidOptional, group, gid, gidOptional, home,
                                           password, passwordAgain, mayStayLocked_);
  // Copied before the result is tested, so a text from the account check is kept whether it passed
  // or not.
  verifyMessage = security.GetVerifyMessage();
  if (!verified) return 0;
  if (IsExist()) {
    // An existing instance also returns 0, but leaves Use as the creation type. A failed account
    // check returns earlier and leaves the creation type as it was.
    creationType = Creation::Use;
    verifyMessage = ExpandString("VYI1657E", {user});
    return 0;
  }
  creationType = Creation::New;
  return verified;
}

void VYRIInstance::PrepareSelection(TypePanelID panel, TypeSelection selection) {
  for (const int kind : {Dependency::ReadLinked, Dependency::Default, Dependency::Optional}) {
    for (const TypePanelID d : Dependants(kind, panel)) {
      if (!IsEnabled(d)) continue;
      // All selects every enabled dependant, None clears them, and any other selection takes the
      // read-linked and default ones but clears the optional ones. Disabled panels keep their
      // value.
      const bool select =
          kind == Dependency::Optional ? selection == Selection::All : selection != Selection::None;
      if (select) {
        SelectApplyValue(d);
      } else {
        ClearValue(d);
      }
    }
  }
}

void VYRIInstance::planAccount(TypeTaskID group, TypeTaskID user, TypeTaskID home,
                               TypeTaskID password) {
  if (security.IsNewGroup()) SetTaskStatus(group, Status::ToAdd);
  if (security.IsNewUser()) {
    SetTaskStatus(user, Status::ToAdd);
    SetTaskStatus(password, Status::ToAdd);
    // A new user stops here, so its home task is not marked; the checks below concern existing
    // accounts only.
    return;
  }
  if (security.IsPasswordToSet()) SetTaskStatus(password, Status::ToAdd);
  // The home directory becomes a task only when the accounts do not come from local files and the
  // directory is absent.
  if (VYRISystem::SecurityPasswd() != NameService::LocalFiles &&
      !VYRIIO().IsDirectoryExist(security.GetHomeDirectory())) {
    SetTaskStatus(home, Status::ToAdd);
  }
}

void VYRIInstance::buildHome(TypeTaskID home) {
  // Without the mark from planAccount there is no command, so this has to run after it.
  if (GetTaskStatus(home) != Status::ToAdd) return;
  const std::string directory = security.GetHomeDirectory();
  // The values go by position, with the directory as first, second and fifth.
  SetCommand(home,
             {directory, directory, security.GetUserName(), security.GetGroupName(), directory});
}

void VYRIInstanceUDF::GenerateName() {
  const bool governor =
      IsSelected(TypePanelID::GovernorServerBox) && !Exist(InstanceKind::Governor);
  generateName(governor ? "vqgfenc" : "vyrfenc", governor ? "vqgfgrp" : "vyrfadm");
}

void VYRIInstanceUDF::PrepareTasks() {
  if (!IsRegistered()) return;
  planAccount(TypeTaskID::FencedGroup, TypeTaskID::FencedUser, TypeTaskID::FencedHome,
              TypeTaskID::FencedPassword);
}

void VYRIInstanceUDF::PrepareCommands() { buildHome(TypeTaskID::FencedHome); }

int VYRIInstanceVAS::IsExist() { return IsListed(InstanceKind::Admin, security.GetUserName()); }

void VYRIInstanceVAS::PrepareTasks() {
  if (!IsRegistered()) return;
  planAccount(TypeTaskID::AdminGroup, TypeTaskID::AdminUser, TypeTaskID::AdminHome,
              TypeTaskID::AdminPassword);
  if (protocol.IsSelectedIPX()) {
    // Registration needs IsRegisteredIPX besides the selection, while the configuration task
    // follows from the selection alone.
    if (protocol.IsRegisteredIPX()) SetTaskStatus(TypeTaskID::AdminIpxRegister, Status::ToAdd);
    SetTaskStatus(TypeTaskID::AdminIpxConfig, Status::ToAdd);
  }
  SetTaskStatus(TypeTaskID::StartAdminServer, Status::ToAdd);
  SetTaskStatus(TypeTaskID::CreateAdminServer, Status::ToAdd);
}

void VYRIInstanceVAS::PrepareCommands() {
  buildHome(TypeTaskID::AdminHome);
  const std::string user = security.GetUserName();
  // On clean-up the create task gets its values only if this run did not find the server in use,
  // but the start task gets them either way.
  if (GetTaskStatus(TypeTaskID::CreateAdminServer) == Status::ToCleanUp) {
    // An administration server that was there before the run is not this run's to drop.
    if (!IsCreationUse()) SetCommand(TypeTaskID::CreateAdminServer, {kProductDirectory, user});
    SetCommand(TypeTaskID::StartAdminServer, {user});
  } else {
    SetCommand(TypeTaskID::CreateAdminServer, {kProductDirectory, user});
    SetCommand(TypeTaskID::StartAdminServer, {user});
    SetCommand(TypeTaskID::AdminIpxConfig,
               {user, protocol.GetFileServer(), protocol.GetObjectName(), user, "tcpip,ipxspx"});
  }
  // Counted from zero, the password is the value at 2, matching the number passed; reordering the
  // values means changing both.
  SetSecretCommand(TypeTaskID::AdminIpxRegister, 2,
                   {user, protocol.GetUserName(), protocol.GetPassword()});
}

void VYRIInstanceQGW::PrepareTasks() {
  if (!IsRegistered()) return;
  planAccount(TypeTaskID::AgentGroup, TypeTaskID::AgentUser, TypeTaskID::AgentHome,
              TypeTaskID::AgentPassword);
  // The service is added only if TCP is selected and its entry is new.
  if (protocol.IsSelectedTCP() && protocol.IsNewTCP()) {
    SetTaskStatus(TypeTaskID::AgentService, Status::ToAdd);
  }
}

void VYRIInstanceQGW::PrepareCommands() { buildHome(TypeTaskID::AgentHome); }

int VYRIInstanceQGW::VerifyName(std::string_view user, std::string_view group) {
  // Passes empty ids marked as optional and empty passwords, relying on mayStayLocked_, which the
  // constructor sets. The qualified name is needed to reach the base method that this overload
  // hides.
  return VYRIInstance::VerifyName(user, "", 1, group, "", 1, "", "", "");
}

}  // namespace vyr
