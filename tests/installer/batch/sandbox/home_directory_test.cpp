// The home directory that a response file gives a new account: batchsetup makes it, or takes an
// empty folder of root's, and refuses every other folder by name before anything is made.
#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <tuple>

#include "common/file.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr char kResponseFile[] = "/tmp/.menuset.rsp";
constexpr char kLog[] = "/tmp/vyrsetup.log";
constexpr char kOwner[] = "vyrhome1";
constexpr uid_t kNobody = 65534;

// A file that cannot be read counts as empty, so a HasSubstr check on a missing log fails instead
// of crashing, while two missing files compare as equal.
std::string file(const std::string& path) { return readFile(path).value_or(""); }

// Only the VYR account gets a home directory here; the UDF account is left without one, so each
// message about a home in these tests concerns the path passed in. The path goes in as it stands,
// without quotes.
std::string responses(const std::string& home) {
  return "PROD = SERVER_LARGE\n"
         "VYR.USER_NAME = vyrhome1\nVYR.GROUP_NAME = vyrhgrp1\nVYR.PASSWORD = Pw-Home-7q\n"
         "UDF.USER_NAME = vyrfenc1\nUDF.GROUP_NAME = vyrfgrp1\nUDF.PASSWORD = Pw-Fenced-3\n"
         "VYR.HOME_DIRECTORY = " +
         home + "\n";
}

// Runs batchsetup from the built media in place, with its own folder as working directory. The
// response file carries passwords, hence mode 0600, and each call replaces it.
CommandResult install(const std::string& text) {
  if (!replaceFile(kResponseFile, text, 0600)) abandon("cannot write the response file");
  const std::string media = buildPath("media");
  return run({media + "/install/batchsetup"}, "", {.directory = media + "/install"});
}

// Mode and owner reach only the last folder of the path; parents made on the way keep the
// defaults, and existing ones stay as they are. So folder("/srv/theirs", 0755, kNobody) followed
// by folder("/srv/theirs/vyrhome") gives root's folder inside another user's. The owner's number
// also serves as the group.
void folder(const std::string& path, mode_t mode = 0755, uid_t owner = 0) {
  fs::create_directories(path);
  // The explicit chmod is needed because create_directories applies the umask, which would turn
  // 0777 into something narrower, and because it leaves the mode of an existing folder alone.
  if (chmod(path.c_str(), mode) != 0 || lchown(path.c_str(), owner, owner) != 0)
    abandon("cannot make " + path);
}

void link(const std::string& target, const std::string& at, uid_t owner = 0) {
  fs::create_directories(fs::path(at).parent_path());
  // Throws if something already stands at this path, so a case needs a system where it has not run
  // before.
  fs::create_symlink(target, at);
  // lchown changes the link itself. A plain chown would follow it and, for a link to /etc, give
  // /etc away.
  if (lchown(at.c_str(), owner, owner) != 0) abandon("cannot own " + at);
}

// Owner, group, mode and identity of a path and, for a link, of what it names.
std::string ownership(const std::string& path) {
  std::string text;
  struct stat info {};
  // The first pass uses lstat, the second stat. A plain folder therefore yields two equal entries,
  // a dangling link one, and a missing path an empty string.
  for (const bool follow : {false, true}) {
    if ((follow ? stat(path.c_str(), &info) : lstat(path.c_str(), &info)) == 0) {
      // The inode number tells a folder that was kept from one that was removed and made anew with
      // the same owner and mode.
      text += std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid) + " " +
              std::to_string(info.st_mode) + " " + std::to_string(info.st_ino) + "; ";
    }
  }
  return text;
}

uid_t ownerOf(const std::string& path) {
  struct stat info {};
  // Looks at a link itself, not its target. A missing path gives -1, which matches no account's
  // uid, so comparisons with a real owner fail.
  return lstat(path.c_str(), &info) == 0 ? info.st_uid : static_cast<uid_t>(-1);
}

struct RefusedHome {
  const char* name;
  std::string home;
  // Called in the test body, not when the case is registered: the values are built whenever the
  // program starts, whichever test is to run.
  std::function<void()> plant;
};

class RefusedHomes : public testing::TestWithParam<RefusedHome> {};

TEST_P(RefusedHomes, AreNamedAndNothingIsMadeOrGivenAway) {
  const RefusedHome& refused = GetParam();
  refused.plant();
  // Taken after plant, so that the comparison below covers the planted folder or link, and for a
  // link its target too.
  const std::string before = ownership(refused.home);
  const std::string passwd = file("/etc/passwd"), group = file("/etc/group");

  const CommandResult result = install(responses(refused.home));
  EXPECT_EQ(result.status, 1) << result;
  // The space after the path ends the match there: the message for "/" cannot be satisfied by one
  // that names "/etc".
  EXPECT_THAT(result.output, HasSubstr("The home directory " + refused.home + " "));
  EXPECT_THAT(file(kLog), HasSubstr("The home directory " + refused.home + " "));
  EXPECT_EQ(ownership(refused.home), before);
  EXPECT_EQ(file("/etc/passwd"), passwd);
  EXPECT_EQ(file("/etc/group"), group);
  EXPECT_FALSE(fs::exists("/var/sadm/pkg") && !fs::is_empty("/var/sadm/pkg"));
  // exists follows links and is false for a dangling one, so that case needs is_symlink.
  EXPECT_TRUE(fs::exists(refused.home) || fs::is_symlink(refused.home)) << "it stays";
}

void nothing() {}

INSTANTIATE_TEST_SUITE_P(
    Folders, RefusedHomes,
    testing::Values(
        RefusedHome{"Root", "/", nothing}, RefusedHome{"Etc", "/etc", nothing},
        RefusedHome{"Opt", "/opt", nothing}, RefusedHome{"Home", "/home", nothing},
        RefusedHome{"UsrLocal", "/usr/local", nothing}, RefusedHome{"VarTmp", "/var/tmp", nothing},
        RefusedHome{"EmptyTopLevel", "/vyrdata", [] { folder("/vyrdata"); }},
        RefusedHome{"EmptyUnderEtc", "/etc/vyrhome", [] { folder("/etc/vyrhome"); }},
        RefusedHome{"EmptyUnderVar", "/var/lib/vyrhome", [] { folder("/var/lib/vyrhome"); }},
        RefusedHome{"EmptyUnderUsr", "/usr/share/vyrhome", [] { folder("/usr/share/vyrhome"); }},
        RefusedHome{"EmptyInTheProduct", "/opt/RIVave/V7.1/vyrhome",
                    [] { folder("/opt/RIVave/V7.1/vyrhome"); }},
        RefusedHome{"UnderAPathThatLeadsIntoEtc", "/srv/etc/vyrhome",
                    [] {
                      // The home is then reachable as /srv/etc/vyrhome, whose text alone shows
                      // nothing of /etc.
                      folder("/etc/vyrhome");
                      link("/etc", "/srv/etc");
                    }},
        RefusedHome{"NotEmpty", "/srv/full",
                    [] {
                      folder("/srv/full");
                      if (!replaceFile("/srv/full/notes", "mine\n")) abandon("notes");
                    }},
        RefusedHome{"ALinkToAnEmptyFolder", "/srv/link",
                    [] {
                      // The target alone has the traits of a home that is accepted, empty and
                      // root's with mode 0755, so the link is what this case tests.
                      folder("/srv/empty");
                      link("/srv/empty", "/srv/link");
                    }},
        RefusedHome{"ALinkThatAnotherUserPlanted", "/tmp/vyrhome",
                    [] { link("/etc", "/tmp/vyrhome", kNobody); }},
        RefusedHome{"ADanglingLink", "/tmp/vyrnew", [] { link("/etc/vyrnew", "/tmp/vyrnew"); }},
        RefusedHome{"AnotherUsersEmptyFolder", "/tmp/theirs",
                    [] { folder("/tmp/theirs", 0755, kNobody); }},
        RefusedHome{"AnEmptyFolderThatOthersMayWrite", "/srv/open",
                    [] { folder("/srv/open", 0777); }},
        RefusedHome{"AnEmptyFolderInAnotherUsersFolder", "/srv/theirs/vyrhome",
                    [] {
                      // The inner folder is root's and empty; only the folder above it differs
                      // from an accepted case.
                      folder("/srv/theirs", 0755, kNobody);
                      folder("/srv/theirs/vyrhome");
                    }},
        RefusedHome{"AnEmptyFolderInAFolderThatOthersMayWrite", "/srv/shared/vyrhome",
                    [] {
                      folder("/srv/shared", 0777);
                      folder("/srv/shared/vyrhome");
                    }},
        RefusedHome{"AFile", "/srv/file",
                    [] {
                      fs::create_directories("/srv");
                      if (!replaceFile("/srv/file", "")) abandon("file");
                    }}),
    [](const testing::TestParamInfo<RefusedHome>& info) { return std::string(info.param.name); });

// Whoever may rename what a folder holds could later put a folder or a link of their own in the
// place of the home that the account tool makes there.
TEST(RefusedFreeHomes, AreThoseInAFolderThatAnotherUserMayChange) {
  // The braced list needs one tuple type for both entries, so the second owner is written
  // uid_t{0}; a bare 0 would be an int and not compile.
  for (const auto& [way, mode, owner] : {std::tuple{"/home/theirs", 0755, kNobody},
                                         std::tuple{"/srv/open/deeper", 0777, uid_t{0}}}) {
    SCOPED_TRACE(way);
    folder(way, mode, owner);
    const std::string home = std::string(way) + "/vyrhome";
    const std::string passwd = file("/etc/passwd");
    const CommandResult result = install(responses(home));
    EXPECT_EQ(result.status, 1) << result;
    EXPECT_THAT(result.output, HasSubstr("The home directory " + home + " lies in a folder"));
    EXPECT_EQ(file("/etc/passwd"), passwd);
    EXPECT_FALSE(fs::exists(home));
  }
}

TEST(AcceptedHomes, AnEmptyFolderOfRootsIsGivenToTheNewAccount) {
  // The parent /srv stays root's and closed to others, which the refused cases show to be needed
  // as well.
  folder("/srv/vyrhome", 0750);
  const CommandResult result = install(responses("/srv/vyrhome"));
  ASSERT_EQ(result.status, 0) << result << file(kLog);
  // getpwnam returns a pointer to static storage that a later call may overwrite, so use owner
  // before looking up another account.
  const passwd* owner = getpwnam(kOwner);
  ASSERT_NE(owner, nullptr);
  EXPECT_STREQ(owner->pw_dir, "/srv/vyrhome");
  EXPECT_EQ(ownerOf("/srv/vyrhome"), owner->pw_uid);
  EXPECT_TRUE(fs::exists("/srv/vyrhome/sqllib/vyrprofile"));
}

TEST(AcceptedHomes, APathThatIsFreeIsMadeForTheAccount) {
  // /srv/homes is not made beforehand: the run has to make both levels, and only the last one may
  // go to the account.
  const CommandResult result = install(responses("/srv/homes/vyrhome1"));
  ASSERT_EQ(result.status, 0) << result << file(kLog);
  const passwd* owner = getpwnam(kOwner);
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(ownerOf("/srv/homes/vyrhome1"), owner->pw_uid);
  EXPECT_EQ(ownerOf("/srv/homes"), 0u);
}

// groupadd runs just before the owner's useradd: the replaced one changes the home there, as
// another user might while the installer runs.
void changeBeforeTheUserIsMade(const std::string& script) {
  // The real tool must be moved aside before the wrapper takes its name, since the wrapper ends by
  // running it with the same arguments and the group is still made.
  fs::rename("/usr/sbin/groupadd", "/usr/sbin/groupadd.real");
  const std::string wrapper = "#!/bin/sh\n" + script + "\nexec /usr/sbin/groupadd.real \"$@\"\n";
  if (!replaceFile("/usr/sbin/groupadd", wrapper, 0755)) abandon("cannot replace groupadd");
}

struct Race {
  const char* name;
  std::string home;
  std::function<void()> before;
  // A shell line that may run once for each groupadd call, so it first tests whether the link is
  // already there. Without that, a second ln -s /etc /tmp/vyrhome1 would follow the first link and
  // make /etc/etc.
  std::string change;
};

class Races : public testing::TestWithParam<Race> {};

TEST_P(Races, AHomeThatChangesAfterItsCheckIsNotUsed) {
  const Race& race = GetParam();
  race.before();
  // Each link planted by these cases leads to /etc, so a home handed over through the link would
  // show up as a new owner here.
  const std::string etc = ownership("/etc");
  changeBeforeTheUserIsMade(race.change);
  const CommandResult result = install(responses(race.home));
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_THAT(file(kLog), HasSubstr("The home directory " + race.home + " changed after it was"));
  // The step that stopped before its tool ran still ends as a failure.
  EXPECT_THAT(file(kLog),
              testing::ContainsRegex("changed after it was[^=]*Ended with exit code 1"));
  EXPECT_THAT(file(kLog), testing::Not(HasSubstr("Ended with exit code 0.")));
  EXPECT_EQ(getpwnam(kOwner), nullptr) << file(kLog);
  EXPECT_EQ(ownership("/etc"), etc);
  // ownership looks at /etc alone; a change of owner that went down into its files shows here.
  EXPECT_EQ(ownerOf("/etc/passwd"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Links, Races,
    testing::Values(
        Race{"ALinkAtAFreePath", "/tmp/vyrhome1", nothing,
             "[ -L /tmp/vyrhome1 ] || ln -s /etc /tmp/vyrhome1"},
        Race{"AFolderSwappedForALink", "/srv/vyrhome", [] { folder("/srv/vyrhome"); },
             "[ -L /srv/vyrhome ] || { mv /srv/vyrhome /srv/old && ln -s /etc /srv/vyrhome; }"},
        Race{"ALinkOnTheWayToAFreePath", "/srv/homes/vyrhome1", [] { folder("/srv/homes"); },
             "[ -L /srv/homes ] || { mv /srv/homes /srv/old && ln -s /etc /srv/homes; }"}),
    [](const testing::TestParamInfo<Race>& info) { return std::string(info.param.name); });

// The owner's password cannot be stored, which undoes the owner's account and what it did.
void failThePassword() { fs::create_directories("/etc/oshadow/in-the-way"); }

TEST(RolledBackHomes, AFolderThatWasThereGoesBackToItsOwnerAndStays) {
  folder("/srv/vyrhome", 0750);
  // Includes the mode 0750 and the inode, so a rollback that deletes the folder and makes another
  // is caught too.
  const std::string before = ownership("/srv/vyrhome");
  // This puts a folder with content at /etc/oshadow, which a file cannot be renamed over. It has
  // to be there before the install starts.
  failThePassword();
  const CommandResult result = install(responses("/srv/vyrhome"));
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_EQ(getpwnam(kOwner), nullptr) << file(kLog);
  EXPECT_EQ(ownership("/srv/vyrhome"), before);
}

TEST(RolledBackHomes, AFolderThatTheRunMadeGoesAndItsParentStays) {
  // Made beforehand, unlike in the accepted case, so that vyrhome1 is the only level that the run
  // adds and has to take away.
  folder("/srv/homes");
  failThePassword();
  const CommandResult result = install(responses("/srv/homes/vyrhome1"));
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_EQ(getpwnam(kOwner), nullptr) << file(kLog);
  EXPECT_FALSE(fs::exists("/srv/homes/vyrhome1"));
  EXPECT_TRUE(fs::exists("/srv/homes"));
}

}  // namespace
}  // namespace vyr::test
