#include "standin/machine/instance_creation.h"

#include <pwd.h>
#include <shadow.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "common/file.h"
#include "common/text.h"
#include "common/undo.h"
#include "platform/libvyr/instance.h"
#include "standin/machine/configuration.h"
#include "standin/machine/login_profile.h"
#include "standin/machine/logins.h"
#include "standin/machine/queue.h"
#include "standin/machine/registry.h"
#include "standin/machine/settings_file.h"

namespace vyr::standin {
namespace {

namespace fs = std::filesystem;

// AUTOINCREMENT also records that a directory has had an entry, and so exists.
constexpr char kSchema[] = R"(
  CREATE TABLE configuration (token INTEGER PRIMARY KEY, value TEXT);
  CREATE TABLE registry (name TEXT UNIQUE, value TEXT);
  CREATE TABLE logins (user TEXT PRIMARY KEY COLLATE NOCASE, hash TEXT);
  CREATE TABLE nodes (position INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE, kind, protocol,
                      address, qualifier, number, comment, system, instance, platform);
  CREATE TABLE databases (position INTEGER PRIMARY KEY AUTOINCREMENT, alias TEXT UNIQUE, name TEXT,
                          type, node, path, comment, authentication, principal);
  CREATE TABLE dcs (position INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE, target, library,
                    parameters, comment);
)";

struct Owner {
  std::string home;  // As the machine sees it.
  uid_t user;
  gid_t group;
  std::string passwordHash;
};

bool isInstanceName(std::string_view name) {
  const auto allowed = [](char c) {
    return isLetter(c) || isDigit(c) || std::string_view("_@#$").find(c) != std::string_view::npos;
  };
  return !name.empty() && name.size() < kInstanceNameSize && std::ranges::all_of(name, allowed);
}

Outcome<Owner> findOwner(const Machine& machine, const std::string& name) {
  if (machine.simulated()) return Owner{"/home/" + name, geteuid(), getegid(), ""};
  const passwd* account = getpwnam(name.c_str());
  if (!account) return Status(SqlCode::BadInstanceName, {name});
  Owner owner{account->pw_dir, account->pw_uid, account->pw_gid, ""};
  if (const spwd* shadow = getspnam(name.c_str())) owner.passwordHash = shadow->sp_pwdp;
  return owner;
}

Status makeDirectories(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  errno = error.value();
  return error ? Status::fromErrno(path) : Status();
}

Status prepareMachine(const Machine& machine) {
  const std::string queues = queueDirectory(machine);
  if (access(queues.c_str(), F_OK) == 0) return {};
  if (Status status = makeDirectories(queues); !status.ok()) return status;
  return chmod(queues.c_str(), 01777) == 0 ? Status() : Status::fromErrno(queues);
}

Status layOut(const Instance& instance, NodeType::Value nodeType) {
  const std::string control = instance.directory() + "/ctrl";
  for (const std::string& path : {control, instance.dumpDirectory()}) {
    if (Status status = makeDirectories(path); !status.ok()) return status;
  }
  for (const std::string name : {"/bin", "/lib", "/bnd", "/BND"}) {
    const std::string link = instance.directory() + name;
    const std::string target = instance.machine().productDirectory() + name;
    if (symlink(target.c_str(), link.c_str()) != 0) return Status::fromErrno(link);
  }
  const std::string typeFile = control + "/.insttype";
  if (!replaceFile(typeFile, std::to_string(nodeType) + '\n')) return Status::fromErrno(typeFile);
  return Store::create(instance.storeFile(), kSchema);
}

// The environment script: an owner who reads it has the instance selected and the product's
// programs on the PATH.
Status writeScript(const Instance& instance) {
  const Machine& machine = instance.machine();
  std::string script = "# The environment of the instance " + instance.name() + ".\n";
  script += "VYRINSTANCE=" + instance.name() + "\nexport VYRINSTANCE\n";
  script += "PATH=" + machine.productDirectory() + "/bin:$PATH\nexport PATH\n";
  if (machine.simulated()) script += "VYR_ROOT=" + machine.root() + "\nexport VYR_ROOT\n";
  const std::string path = scriptPath(instance);
  return replaceFile(path, script, 0755) ? Status() : Status::fromErrno(path);
}

Status recordFencedUser(const Instance& instance, const std::string& user) {
  if (user.empty()) return {};
  return editSettings(instance.directory() + "/ctrl/.fenced", [&](Settings& settings) {
    settings.set("FENCED_USER", user);
    return Status();
  });
}

Status configure(const Instance& instance, const InstanceRequest& request, const Owner& owner) {
  const Status status = updateConfiguration(
      instance,
      {{"NODETYPE", std::to_string(request.nodeType)}, {"AUTHENTICATION", request.authentication}});
  if (!status.ok() || owner.passwordHash.empty()) return status;
  return setPasswordHash(instance, instance.name(), owner.passwordHash);
}

// Until it is handed over, the directory is ours alone: no one else can reach into it, so what a
// creation that was cut short left there is ours to clear away. Anything else is in the way.
constexpr mode_t kUnfinished = 0700;

bool isUnfinished(const std::string& directory) {
  struct stat status {};
  return lstat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == geteuid() && (status.st_mode & 07777) == kUnfinished;
}

Status makeInstanceDirectory(const std::string& directory) {
  if (mkdir(directory.c_str(), kUnfinished) == 0) return {};
  if (errno != EEXIST || !isUnfinished(directory)) return Status::fromErrno(directory);
  std::error_code error;
  fs::remove_all(directory, error);
  if (!error && mkdir(directory.c_str(), kUnfinished) == 0) return {};
  return Status::fromErrno(directory);
}

// The top directory comes last: until then the owner cannot change what lies in it, and until
// the instance is registered it is one that was never finished.
Status handOver(const std::string& directory, const Owner& owner) {
  std::error_code error;
  std::vector<std::string> paths = {directory};
  for (fs::recursive_directory_iterator entry(directory, error), end; entry != end;
       entry.increment(error)) {
    paths.push_back(entry->path());
  }
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
    if (lchown(path->c_str(), owner.user, owner.group) != 0) return Status::fromErrno(*path);
  }
  return chmod(directory.c_str(), 0755) == 0 ? Status() : Status::fromErrno(directory);
}

Status registerInstance(const Machine& machine, const InstanceRequest& request,
                        const std::string& directory) {
  constexpr size_t kSystemNameLength = 21;
  return editSettings(machine.globalRegistryFile(), [&](Settings& registry) {
    if (request.administration) {
      const std::string existing = registry.valueOf("VYRADMINSERVER");
      if (machine.findInstance(existing)) return Status(SqlCode::InstanceExists, {existing});
      registry.set("VYRADMINSERVER", request.name);
    }
    if (!registry.find("VYRSYSTEM")) {
      registry.set("VYRSYSTEM", machine.hostName().substr(0, kSystemNameLength));
    }
    return editSettings(machine.instanceListFile(), [&](Settings& list) {
      list.set(request.name, directory);
      return Status();
    });
  });
}

}  // namespace

std::string scriptPath(const Instance& instance) { return instance.directory() + "/vyrprofile"; }

Status createInstance(const Machine& machine, const InstanceRequest& request) {
  if (!isInstanceName(request.name)) return {SqlCode::BadInstanceName, {request.name}};
  if (machine.findInstance(request.name)) return {SqlCode::InstanceExists, {request.name}};
  const Outcome<Owner> owner = findOwner(machine, request.name);
  if (!owner) return owner.status();

  const std::string directory = owner->home + "/sqllib";
  const Instance instance(machine, request.name, machine.root() + directory);
  Status status = prepareMachine(machine);
  if (status.ok() && machine.simulated()) status = makeDirectories(instance.homeDirectory());
  if (!status.ok()) return status;
  if (Status made = makeInstanceDirectory(instance.directory()); !made.ok()) return made;

  Undo removeDirectory([&] {
    std::error_code ignored;
    fs::remove_all(instance.directory(), ignored);
  });
  status = layOut(instance, request.nodeType);
  if (status.ok()) status = writeScript(instance);
  if (status.ok()) status = recordFencedUser(instance, request.fencedUser);
  if (status.ok()) status = configure(instance, request, *owner);
  if (status.ok()) status = handOver(instance.directory(), *owner);
  // A simulated machine's owner is the caller, whose own profile stays as it is.
  const bool login = !machine.simulated();
  if (status.ok() && login) status = addToLoginProfile(request.name, scriptPath(instance));
  Undo removeLogin([&] {
    if (login) (void)removeFromLoginProfile(request.name, scriptPath(instance));
  });
  if (status.ok()) status = registerInstance(machine, request, directory);
  if (status.ok()) {
    removeLogin.dismiss();
    removeDirectory.dismiss();
  }
  return status;
}

}  // namespace vyr::standin
