/*
 * Builds install media and then puts the caller's scripts in the place of programs, both inside
 * the packages of the media and in /usr/sbin of the machine itself. The media must be made first,
 * since the scripts are written into it, and each script is told the path of the real program.
 */
#include "tests/installer/batch/sandbox/wrapped_commands.h"

#include <filesystem>

#include "common/file.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;

constexpr char kPrograms[] = "/opt/RIVave/V7.1/bin/vyrprograms";

void wrap(const Wrapper& wrapper, const std::string& path, const std::string& name,
          const std::string& real) {
  fs::remove(path);
  if (!replaceFile(path, wrapper(name, real), 0755)) abandon("cannot wrap " + path);
}

}  // namespace

void wrapInstallCommands(const Wrapper& wrapper) {
  const std::string media = kWrappedMedia;
  mustRun({buildPath("installer/vyrmedia"), buildPath(""), media});
  const std::string instance = "/root/opt/RIVave/V7.1/instance/";
  for (const char* name : {"vyricrt", "vyriset"})
    wrap(wrapper, media + "/vyrcl71" + instance + name, name, kPrograms);
  wrap(wrapper, media + "/vyrsrv71" + instance + "vasicrt", "vasicrt", kPrograms);
  wrap(wrapper, media + "/install/vyriexec", "vyriexec", media + "/bin/vyrprograms");
  // The link's target is read while the arguments are built, before wrap removes the link.
  wrap(wrapper, "/usr/sbin/pkgadd", "pkgadd", fs::read_symlink("/usr/sbin/pkgadd"));
  for (const char* tool : {"groupadd", "useradd"}) {
    const std::string path = std::string("/usr/sbin/") + tool;
    // The real tool stays reachable as, say, useradd.real. A second call would move the wrapper
    // onto that name, so this runs once on a machine.
    fs::rename(path, path + ".real");
    wrap(wrapper, path, tool, path + ".real");
  }
}

}  // namespace vyr::test
