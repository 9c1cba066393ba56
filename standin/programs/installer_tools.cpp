// The programs that the installers run besides the instance programs: registry settings from
// outside an instance, commands as an instance owner, the system links, the HTML documentation,
// profile files and notices.
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "common/file.h"
#include "common/process.h"
#include "common/text.h"
#include "standin/machine/registry.h"
#include "standin/machine/settings_file.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

namespace fs = std::filesystem;

// vyriset [-g | -i INSTANCE] NAME[=VALUE]: shows or sets one variable. Unlike vyrset, an empty
// value is set as empty: the installer passes a value as the response file wrote it.
int vyriset(Arguments arguments) {
  bool global = false;
  std::string instanceName, operand;
  while (!arguments.empty()) {
    if (takeWord(arguments, "-g")) {
      global = true;
    } else if (!takeOption(arguments, "-i", instanceName)) {
      if (!operand.empty() || arguments.front().empty()) return Exit::Usage;
      operand = arguments.front();
      arguments = arguments.subspan(1);
    }
  }
  if (operand.empty() || global == !instanceName.empty()) return Exit::Usage;
  const Machine machine = Machine::local();
  std::optional<RegistryProfile> profile;
  if (global) {
    profile.emplace(machine);
  } else {
    const Outcome<Instance> instance = machine.findInstance(instanceName);
    if (!instance) return finish(instance.status());
    profile.emplace(*instance);
  }
  const size_t equals = operand.find('=');
  if (equals == std::string::npos) {
    const Outcome<std::optional<std::string>> value = profile->find(operand);
    if (!value) return finish(value.status());
    if (!value->has_value()) return fail(operand + " is not set");
    std::printf("%s\n", (*value)->c_str());
    return Exit::Ok;
  }
  return finish(profile->set(operand.substr(0, equals), operand.substr(equals + 1)));
}

// vyriexec USER WORD...: runs the words as one shell line, as USER in USER's home directory.
int vyriexec(Arguments arguments) {
  if (arguments.size() < 2) return Exit::Usage;
  const passwd* user = getpwnam(arguments[0].c_str());
  if (!user) return fail("the user " + arguments[0] + " does not exist");
  std::string line;
  for (const std::string& word : arguments.subspan(1)) line += (line.empty() ? "" : " ") + word;
  const std::string name = user->pw_name, home = user->pw_dir;
  const uid_t uid = user->pw_uid;
  const gid_t gid = user->pw_gid;
  if (initgroups(name.c_str(), gid) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
    return fail("cannot become " + name);
  if (chdir(home.c_str()) != 0) return fail("cannot enter " + home);
  const std::optional<int> status = runChild(
      {"ksh", "-c", line},
      {.program = "/bin/ksh", .environment = {"HOME=" + home, "USER=" + name, "LOGNAME=" + name}});
  if (!status) return fail("cannot run /bin/ksh");
  return WIFEXITED(*status) ? WEXITSTATUS(*status) : 128 + WTERMSIG(*status);
}

// vyrln and vyrrmln: the links of the product's libraries in /usr/lib.
constexpr char kSystemLibraries[] = "/usr/lib";

int vyrln(Arguments arguments) {
  if (!arguments.empty()) return Exit::Usage;
  const std::string libraries = Machine::local().productDirectory() + "/lib";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(libraries, error)) {
    const fs::path link = fs::path(kSystemLibraries) / entry.path().filename();
    fs::remove(link, error);
    fs::create_symlink(entry.path(), link, error);
    if (error) return finish(Status::fromErrno(link));
  }
  if (error) return finish(Status::fromErrno(libraries));
  return Exit::Ok;
}

int vyrrmln(Arguments arguments) {
  if (!arguments.empty()) return Exit::Usage;
  const std::string libraries = Machine::local().productDirectory() + "/lib/";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(kSystemLibraries, error)) {
    if (!entry.is_symlink()) continue;
    if (!fs::read_symlink(entry.path(), error).string().starts_with(libraries)) continue;
    if (!fs::remove(entry.path(), error)) return finish(Status::fromErrno(entry.path()));
  }
  return Exit::Ok;
}

// vyrinsthtml LOCALE: puts the HTML documentation of a language in place.
int vyrinsthtml(Arguments arguments) {
  if (arguments.size() != 1 || arguments[0].empty() || arguments[0].find('/') != std::string::npos)
    return Exit::Usage;
  const fs::path folder =
      fs::path(Machine::local().productDirectory()) / "doc" / arguments[0] / "html";
  std::error_code error;
  fs::create_directories(folder, error);
  const std::string page =
      "<html><body><h1>Vyr 7.1</h1><p>" + arguments[0] + "</p></body></html>\n";
  if (error || !replaceFile(folder / "index.html", page)) return finish(Status::fromErrno(folder));
  return Exit::Ok;
}

// vyrfupdt -f FILE -p NAME [-v VALUE] [-s SECTION]: reads or sets one value of a profile file.
int vyrfupdt(Arguments arguments) {
  std::string file, name, value, section;
  bool setting = false;
  for (bool taken = true; taken && !arguments.empty();) {
    taken = takeOption(arguments, "-f", file) || takeOption(arguments, "-p", name) ||
            takeOption(arguments, "-s", section);
    if (!taken && takeOption(arguments, "-v", value)) taken = setting = true;
  }
  if (!arguments.empty() || file.empty() || name.empty()) return Exit::Usage;
  const std::string key = section.empty() ? name : section + "." + name;
  if (!setting) {
    const std::optional<std::string> text = readFile(file);
    const Settings settings(text.value_or(""));
    const std::string* found = settings.find(key);
    if (!found) return fail(key + " is not in " + file);
    std::printf("%s\n", found->c_str());
    return Exit::Ok;
  }
  return finish(editSettings(file, [&](Settings& settings) {
    settings.set(key, value);
    return Status();
  }));
}

// vyriprt NOTICE...: shows the notices that an install leaves for the administrator.
int vyriprt(Arguments arguments) {
  if (arguments.empty()) return Exit::Usage;
  for (const std::string& notice : arguments) std::printf("Notice: %s\n", notice.c_str());
  return Exit::Ok;
}

const Program kVyriset("vyriset", "[-g | -i INSTANCE] NAME[=VALUE]", vyriset);
const Program kVyriexec("vyriexec", "USER WORD...", vyriexec);
const Program kVyrln("vyrln", "", vyrln);
const Program kVyrrmln("vyrrmln", "", vyrrmln);
const Program kVyrinsthtml("vyrinsthtml", "LOCALE", vyrinsthtml);
const Program kVyrfupdt("vyrfupdt", "-f FILE -p NAME [-v VALUE] [-s SECTION]", vyrfupdt);
const Program kVyriprt("vyriprt", "NOTICE...", vyriprt);

}  // namespace
}  // namespace vyr::standin
