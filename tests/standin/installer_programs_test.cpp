// The package tools and the programs that the installers run, on a throwaway machine.
#include <gmock/gmock.h>
#include <pwd.h>

#include <filesystem>

#include "common/file.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Stands in for the installation medium; its packages are folders below it, named after the
// package.
constexpr char kDevice[] = "/tmp/device";

// A package of two files, one of them also in the package "other".
void makePackage(const std::string& name, const std::string& file) {
  // Files below root are installed at the same path from the top of the system, so
  // root/opt/kit/one becomes /opt/kit/one. The file share/common has the same path in each package
  // made here.
  const std::string root = std::string(kDevice) + "/" + name + "/root/opt/kit";
  fs::create_directories(root + "/share");
  if (!replaceFile(std::string(kDevice) + "/" + name + "/pkginfo",
                   "PKG=" + name + "\nNAME=Kit " + name + "\n") ||
      !replaceFile(root + "/" + file, name + "\n") || !replaceFile(root + "/share/common", "x\n"))
    abandon("cannot make the package " + name);
}

TEST(PackageTools, RecordWhatTheyCopyAndRemoveOnlyThat) {
  makePackage("kitone", "one");
  makePackage("kittwo", "two");
  // The administration file does not exist, and the installation must succeed all the same.
  mustRun({"pkgadd", "-n", "-a", "/tmp/no-such-admin", "-d", kDevice, "kitone"});
  mustRun({"pkgadd", "-d", kDevice, "kittwo"});
  EXPECT_EQ(readFile("/opt/kit/one"), "kitone\n");
  EXPECT_EQ(run({"/usr/bin/pkginfo", "-q", "kitone"}).status, 0);
  EXPECT_THAT(mustRun({"pkginfo"}), HasSubstr("kittwo"));

  // Removal goes by the records of all installed packages: one belongs to kitone alone and goes,
  // while share/common is still claimed by kittwo.
  mustRun({"pkgrm", "-n", "kitone"});
  EXPECT_FALSE(fs::exists("/opt/kit/one"));
  EXPECT_TRUE(fs::exists("/opt/kit/share/common")) << "kittwo holds it too";
  // With -q the answer is the exit status: 0 for an installed package, 1 for one that is not.
  EXPECT_EQ(run({"pkginfo", "-q", "kitone"}).status, 1);
  mustRun({"pkgrm", "kittwo"});
  EXPECT_FALSE(fs::exists("/opt/kit")) << "the folders went with the last package";
}

// A command line, the exit status it must end with, and a part of what it must write to its error
// output. An empty part matches any output, which leaves the status as the test.
struct BadCall {
  std::vector<std::string> line;
  int status;
  const char* says;
};

class BadCalls : public testing::TestWithParam<BadCall> {};

// The product's programs by their path in the build; the system's tools are in place.
std::vector<std::string> located(std::vector<std::string> line) {
  // Names that begin with pkg are left for the search path. The line is a copy, so the parameter
  // itself stays as written.
  if (!line.front().starts_with("pkg")) line.front() = buildPath("bin/" + line.front());
  return line;
}

TEST_P(BadCalls, FailWithAMessage) {
  // The package lies on the device but is not installed, so a refusal comes from the call itself
  // and not from an empty device.
  makePackage("kitone", "one");
  const BadCall& bad = GetParam();
  const CommandResult result = run(located(bad.line));
  EXPECT_EQ(result.status, bad.status) << result;
  EXPECT_THAT(result.errors, HasSubstr(bad.says)) << result;
}

// In this table status 2 goes with a usage message, for a call of the wrong form, and status 1
// with a call that is well formed but cannot be carried out. The name "../device/kitone" leads to
// a real package folder, yet it must be refused, because a package is named and not reached by a
// path.
INSTANTIATE_TEST_SUITE_P(
    Programs, BadCalls,
    testing::Values(
        BadCall{{"pkgadd", "-d", kDevice, "nothing"}, 1, "no package \"nothing\""},
        BadCall{{"pkgadd", "-d", kDevice, ""}, 1, "no package \"\""},
        BadCall{{"pkgadd", "-d", kDevice, "../device/kitone"}, 1, "no package"},
        BadCall{{"pkgadd", "kitone"}, 2, "usage:"},
        BadCall{{"pkgrm", "kitone"}, 1, "is not installed"}, BadCall{{"pkgrm"}, 2, "usage:"},
        BadCall{{"pkginfo", "nothing"}, 1, "was not found"},
        BadCall{{"pkginfo", "-q"}, 2, "usage:"},
        BadCall{{"vyriexec", "nobody-here", "true"}, 1, "does not exist"},
        BadCall{{"vyriexec", "root"}, 2, "usage:"}, BadCall{{"vyriset", "-g"}, 2, "usage:"},
        BadCall{{"vyriset", "-i", "nothing", "A=1"}, 1, "nothing"},
        BadCall{{"vyricrt", "-u", "nobody-here", "root"}, 1, "does not exist"},
        BadCall{{"vyridrop", "nothing"}, 1, "nothing"},
        BadCall{{"txmgcrt", "nobody-here"}, 1, "does not exist"},
        BadCall{{"txmgdrop", "root"}, 1, "is no txmg instance"},
        BadCall{{"txmg", "start"}, 1, "has no instance"}, BadCall{{"vqgcrt", "root"}, 2, "usage:"},
        BadCall{{"vyrcdbcr"}, 2, "usage:"}, BadCall{{"vyrinsthtml", "../x"}, 2, "usage:"},
        BadCall{{"vyrfupdt", "-f", "/etc/passwd", "-p", "NOTHING"}, 1, "is not in"},
        BadCall{{"vyradmin", "start"}, 1, ""}));

TEST(InstallerPrograms, RunAsTheOwnerAndKeepValuesAsGiven) {
  mustRun({"useradd", "-m", "vyrown"});
  // The words are joined into one shell command, "id -un; pwd", so the semicolon separates two
  // commands. The output shows both the user and the home folder as working directory.
  const CommandResult who = run({buildPath("bin/vyriexec"), "vyrown", "id", "-un;", "pwd"});
  EXPECT_EQ(who.output, "vyrown\n/home/vyrown\n") << who;

  mustRun({buildPath("bin/vyricrt"), "vyrown"});
  EXPECT_THAT(readFile("/home/vyrown/sqllib/vyrprofile").value_or(""),
              HasSubstr("VYRINSTANCE=vyrown"));
  // The relative path works because su with a dash starts in the owner's home. The variables are
  // expanded by the owner's shell, after the profile has set them.
  EXPECT_THAT(mustRun({"su", "-", "vyrown", "-c", ". sqllib/vyrprofile; echo $VYRINSTANCE $PATH"}),
              testing::StartsWith("vyrown /opt/RIVave/V7.1/bin:"));
  // The value begins with a dash and contains a space; it must neither be read as an option nor be
  // split.
  mustRun(located({"vyriset", "-i", "vyrown", "VYROPTIONS=-t -ec"}));
  // Nothing after the equals sign sets the variable to an empty value; it does not remove it.
  mustRun(located({"vyriset", "-i", "vyrown", "VYRENVLIST="}));
  EXPECT_EQ(mustRun(located({"vyriset", "-i", "vyrown", "VYROPTIONS"})), "-t -ec\n");
  EXPECT_EQ(mustRun(located({"vyriset", "-i", "vyrown", "VYRENVLIST"})), "\n") << "set, and empty";
  EXPECT_EQ(mustRun(located({"vyrilist"})), "vyrown\n");

  // The commands are chained with &&, so the message about N1 can appear only if all steps before
  // it succeeded. The last command removes the same node a second time and gives the status 1.
  const std::string vyr = buildPath("bin/vyr");
  const CommandResult catalog =
      run({"bash", "-c",
           "export VYRINSTANCE=vyrown; " + vyr +
               " catalog tcpip node n1 remote dbhost server 50000 && " + vyr +
               " catalog database shop at node n1 && " + vyr + " uncatalog database shop && " +
               vyr + " uncatalog node n1 && " + vyr + " uncatalog node n1"});
  EXPECT_EQ(catalog.status, 1) << catalog;
  EXPECT_THAT(catalog.output, HasSubstr("The node N1 was uncatalogued."));

  mustRun(located({"txmgcrt", "-p", "vyrdl", "vyrown"}));
  EXPECT_EQ(mustRun(located({"txmglist"})), "vyrown\n");
  // Starting is refused until the owner has run setup, which the next command line does first.
  const CommandResult early =
      run({"bash", "-c", "VYRINSTANCE=vyrown " + buildPath("bin/txmg") + " start"});
  EXPECT_THAT(early.errors, HasSubstr("is not set up"));
  // The owner records its own steps, beside its instance; root keeps the list of instances.
  mustRun({"su", "vyrown", "-c",
           "export VYRINSTANCE=vyrown; " + buildPath("bin/txmg") + " setup && " +
               buildPath("bin/txmg") + " start && " + buildPath("bin/vyrcdbcr") + " -n ctl"});
  // The name was given as ctl and is recorded in capitals.
  EXPECT_THAT(readFile("/home/vyrown/sqllib/addons.reg").value_or(""),
              HasSubstr("controldb.vyrown=CTL"));
  // Taken down in the reverse order of creation: first the txmg instance, then the instance it was
  // built on.
  mustRun(located({"txmgdrop", "vyrown"}));
  EXPECT_EQ(mustRun(located({"txmglist"})), "");

  mustRun(located({"vyridrop", "vyrown"}));
  EXPECT_EQ(mustRun(located({"vyrilist"})), "");
  EXPECT_FALSE(fs::exists("/home/vyrown/sqllib"));
  EXPECT_NE(getpwnam("vyrown"), nullptr) << "the account stays";
}

// The owner's login shell has the instance at hand, until the instance is dropped. The profile is
// changed as the owner would change it: a link that the owner put there leads nowhere.
TEST(InstallerPrograms, AnInstanceComesWithItsOwnersLogin) {
  // The login shell is set explicitly, because the test depends on a shell that reads .profile at
  // login.
  mustRun({"useradd", "-m", "-s", "/bin/sh", "vyrown"});
  const std::string before = readFile("/home/vyrown/.profile").value_or("");
  mustRun({buildPath("bin/vyricrt"), "vyrown"});
  // Unlike the test above, nothing is sourced by hand; the login alone must provide the variables.
  EXPECT_THAT(mustRun({"su", "-", "vyrown", "-c", "echo $VYRINSTANCE $PATH"}),
              testing::StartsWith("vyrown /opt/RIVave/V7.1/bin:"));
  const std::string profile = readFile("/home/vyrown/.profile").value_or("");
  // The owner's own lines stay in front, unchanged, and the addition comes after them.
  EXPECT_TRUE(profile.starts_with(before)) << profile;
  // A login must stay silent, so that nothing added to the profile prints text or errors.
  const CommandResult end = run({"su", "-", "vyrown"}, "exit\n");
  EXPECT_EQ(end.status, 0) << end;
  EXPECT_EQ(end.output + end.errors, "");

  mustRun(located({"vyridrop", "vyrown"}));
  // Dropping the instance restores the profile byte for byte, and the login below must not
  // complain about a profile whose folder is gone.
  EXPECT_EQ(readFile("/home/vyrown/.profile"), before);
  EXPECT_EQ(run({"su", "-", "vyrown", "-c", "true"}).errors, "");

  const std::string shadow = readFile("/etc/shadow").value_or("");
  // The file has to go first, because create_symlink fails on an existing path.
  fs::remove("/home/vyrown/.profile");
  fs::create_symlink("/etc/shadow", "/home/vyrown/.profile");
  // A write with root's rights would follow the link into /etc/shadow. Done with the owner's
  // rights it fails, and the creation fails with it.
  EXPECT_NE(run({buildPath("bin/vyricrt"), "vyrown"}).status, 0);
  EXPECT_EQ(readFile("/etc/shadow"), shadow);
  EXPECT_EQ(mustRun(located({"vyrilist"})), "") << "a failed creation leaves no instance";
}

}  // namespace
}  // namespace vyr::test
