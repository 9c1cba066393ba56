// batchsetup on a throwaway machine, from the media that the build made, with the real account
// tools and the stand-in's package tools.
#include <crypt.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <nl_types.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "common/file.h"
#include "common/text.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// The tests start batchsetup without naming a response file, so the responses reach it by being
// written here.
constexpr char kResponseFile[] = "/tmp/.menuset.rsp";
constexpr char kLog[] = "/tmp/vyrsetup.log";

// A file that is missing or can't be read counts as empty, so a check for a text in it fails
// instead of throwing.
std::string file(const std::string& path) { return readFile(path).value_or(""); }

// A password made for this run, so that none is written down.
std::string freshPassword() {
  std::random_device random;
  const char* letters = "abcdefghijkmnpqrstuvwxyzACDEFGHJKLMNPQRSTUVWXY3479";
  std::string password = "Pw";
  // The literal has 50 characters (24 small letters, 22 capitals, 4 digits), so the remainder
  // reaches each of them and not the closing zero. Change the 50 along with the literal. The
  // result is 12 characters long.
  for (int i = 0; i < 10; ++i) password += letters[random() % 50];
  return password;
}

// Each object draws new passwords, so a test must keep one object for both the responses and the
// later checks.
struct Accounts {
  std::string owner = freshPassword(), fenced = freshPassword(), admin = freshPassword();
};

// A full set of responses for one server. Some values are there to try the quoting: an apostrophe,
// $HOME, a semicolon, blanks and double quotes must all arrive as written, and "blank" in either
// case must arrive as an empty value. The text ends with a line end because one test appends
// further keywords to it.
std::string serverResponses(const Accounts& passwords) {
  return "PROD = SERVER_LARGE\n"
         "COMP = SAMPLE_PROGRAMS\n"
         "VYR.USER_NAME = vyrinst1\nVYR.GROUP_NAME = vyrgrp1\n"
         "VYR.PASSWORD = " +
         passwords.owner +
         "\n"
         "VYR.SVCENAME = vyrinst1\nVYR.PORT_NUMBER = 50000\nVYR.AUTHENTICATION = server\n"
         "VYR.AUTOSTART = yes\n"
         "UDF.USER_NAME = vyrfenc1\nUDF.GROUP_NAME = vyrfgrp1\n"
         "UDF.PASSWORD = " +
         passwords.fenced +
         "\n"
         "ADMIN.USER_NAME = vyradm1\nADMIN.GROUP_NAME = vyragrp1\n"
         "ADMIN.PASSWORD = " +
         passwords.admin +
         "\n"
         "VYR.MAXAGENTS = 400\nVYR.DIAGLEVEL = 3\nVYR.DFT_ACCOUNT_STR = it's $HOME;x\n"
         "VYR.TM_DATABASE = blank\n"
         "VYR.VYROPTIONS = -t -ec\nVYR.VYRENVLIST = BLANK\nVYR.VYRCLIINIPATH = /a b/it's \"x\"\n"
         "VYRSYSTEM = vyrhost\n";
}

std::string shadowHash(const std::string& user) {
  // Kept in a variable because the pieces that split returns are views into it.
  const std::string shadow = file("/etc/shadow");
  // The colon belongs to the comparison, so that vyrinst1 doesn't match a longer name that starts
  // the same way. The hash is the second field, index 1.
  for (const std::string_view line : split(shadow, '\n'))
    if (line.starts_with(user + ":")) return std::string(split(line, ':')[1]);
  return "";
}

// Runs change the machine itself: accounts, packages, /etc and fixed names in /tmp. The fixture
// puts nothing back, so each test counts on a machine where no other has run.
class BatchSetup : public testing::Test {
 protected:
  // Runs batchsetup from the media's install folder on the response file given.
  CommandResult install(const std::string& responses, mode_t mode = 0600,
                        const std::string& media = buildPath("media")) {
    // The chmod sets the exact mode whatever the umask is; the test with 0666 depends on the write
    // bits for others being there.
    if (!replaceFile(kResponseFile, responses, mode) || chmod(kResponseFile, mode) != 0)
      abandon("cannot write the response file");
    return run({media + "/install/batchsetup"}, "",
               {.directory = media + "/install", .environment = {"VYRITRC=1"}});
  }

  CommandResult asOwner(const std::string& user, const std::string& line) {
    // The login shell starts in the user's home, where the relative path of the profile leads. The
    // status is that of the line given, since a semicolon and not && joins the two.
    return run({"su", "-", user, "-c", ". sqllib/vyrprofile; " + line});
  }

  static bool nothingInstalled() {
    // A missing package folder counts as empty, and it has to be asked first because is_empty
    // throws on a path that doesn't exist.
    return !std::filesystem::exists("/var/sadm/pkg") || std::filesystem::is_empty("/var/sadm/pkg");
  }
};

TEST_F(BatchSetup, InstallsAServerThatItsOwnerCanUse) {
  const Accounts passwords;
  const CommandResult result = install(serverResponses(passwords));
  // Everything below needs the finished installation, so a failure ends the test here and shows
  // the log.
  ASSERT_EQ(result.status, 0) << result << file(kLog);

  const CommandResult configuration = asOwner("vyrinst1", "vyr get dbm cfg");
  ASSERT_EQ(configuration.status, 0) << configuration;
  EXPECT_THAT(configuration.output, ContainsRegex("\\(MAXAGENTS\\) = 400"));
  EXPECT_THAT(configuration.output, ContainsRegex("\\(DIAGLEVEL\\) = 3"));
  EXPECT_THAT(configuration.output, ContainsRegex("\\(SVCENAME\\) = vyrinst1"));
  // The line end right after the value shows that nothing was cut off or added, and the unexpanded
  // $HOME that no shell took the value apart.
  EXPECT_THAT(configuration.output, HasSubstr(") = it's $HOME;x\n")) << "one word, as written";
  EXPECT_THAT(configuration.output, ContainsRegex("\\(TM_DATABASE\\) = \n")) << "an empty value";
  const CommandResult registry =
      asOwner("vyrinst1",
              "vyrset VYROPTIONS; vyrset VYRCLIINIPATH; vyrset VYRAUTOSTART; vyrset VYRENVLIST");
  // One line for each vyrset, in order: the "yes" of AUTOSTART is stored as TRUE, and the BLANK of
  // VYRENVLIST gives the empty line at the end.
  EXPECT_EQ(registry.output, "-t -ec\n/a b/it's \"x\"\nTRUE\n\n") << registry;
  EXPECT_THAT(asOwner("vyrinst1", "vyrset -g VYRSYSTEM").output, HasSubstr("vyrhost"));

  // The steps are joined with &&, so the status also tells of a database that wasn't created or a
  // query file that wasn't written.
  const CommandResult database =
      asOwner("vyrinst1",
              "vyr create db SHOP && echo 'SELECT 1 FROM SYSIBM.SYSDUMMY1;' >q.sql "
              "&& qrybench -d SHOP -f q.sql");
  ASSERT_EQ(database.status, 0) << database;
  EXPECT_THAT(database.output, HasSubstr("Elapsed Time is:"));
  EXPECT_THAT(asOwner("vyrinst1", "command -v qrybench").output,
              HasSubstr("/opt/RIVave/V7.1/bin/qrybench"));

  const std::string hash = shadowHash("vyrinst1");
  crypt_data work{};
  // Hashing the password with the stored hash as its setting gives that same hash only if the
  // account got this password. Without an entry the hash is empty, crypt_rn gives null and the
  // check fails.
  EXPECT_STREQ(crypt_rn(passwords.owner.c_str(), hash.c_str(), &work, sizeof work), hash.c_str());
  EXPECT_THAT(file("/etc/services"), ContainsRegex("vyrinst1[ \t]+50000/tcp"));
  EXPECT_THAT(file("/var/vyr/v71/default.env"), HasSubstr("VYRADMINSERVER=vyradm1"));
  // The command line of an ordinary value is the template's text, its value between quotes.
  EXPECT_THAT(file(kLog), HasSubstr("; vyr update dbm cfg using DIAGLEVEL '3'; rc=$?; "));

  // None of the three passwords may show in what the run printed, logged or traced.
  for (const std::string& text : {result.output, file(kLog), file("/tmp/vyrsetup.trc")}) {
    for (const std::string& password : {passwords.owner, passwords.fenced, passwords.admin})
      EXPECT_THAT(text, Not(HasSubstr(password)));
  }
  EXPECT_FALSE(std::filesystem::exists("/tmp/.menuset.lck"));
  // A finished run removes the response file with the passwords in it; runs that are refused for a
  // planted file or a held lock leave it in place.
  EXPECT_FALSE(std::filesystem::exists(kResponseFile));
}

TEST_F(BatchSetup, ASecondRunConfiguresTheExistingInstanceAndKeepsWhatItDoesNotMention) {
  const Accounts passwords;
  ASSERT_EQ(install(serverResponses(passwords)).status, 0) << file(kLog);
  // The second file names the same owner but has no password and no COMP line, so whatever it
  // leaves out has to survive from the first run.
  const CommandResult again =
      install("PROD = SERVER_LARGE\nVYR.USER_NAME = vyrinst1\nVYR.DIAGLEVEL = 1\n");
  ASSERT_EQ(again.status, 0) << again << file(kLog);
  const std::string log = file(kLog);
  // The log shows neither the creation of an instance nor the removal of a package.
  EXPECT_THAT(log, Not(HasSubstr("vyricrt")));
  EXPECT_THAT(log, Not(HasSubstr("pkgrm")));
  // The package is still there although this run's responses don't ask for samples.
  EXPECT_EQ(run({"pkginfo", "-q", "vyrsmp71"}).status, 0) << log;
  // The first run set 3; the one value that the second file mentions is changed.
  EXPECT_THAT(asOwner("vyrinst1", "vyr get dbm cfg").output, ContainsRegex("\\(DIAGLEVEL\\) = 1"));
}

TEST_F(BatchSetup, AnInstanceOnBothProtocolsKeepsItsServiceEntry) {
  // The protocol has to be on before the installation starts.
  mustRun({buildPath("bin/vyrsim"), "stack", "on", "ipxspx"});
  const Accounts passwords;
  const CommandResult result =
      install(serverResponses(passwords) +
              "VYR.IPX_SOCKET = 8AF2\nVYR.FILESERVER = *\nVYR.OBJECTNAME = VYRINST1\n");
  ASSERT_EQ(result.status, 0) << result << file(kLog);

  EXPECT_THAT(file("/etc/services"), ContainsRegex("vyrinst1[ \t]+50000/tcp"));
  const CommandResult configuration = asOwner("vyrinst1", "vyr get dbm cfg");
  EXPECT_THAT(configuration.output, ContainsRegex("\\(SVCENAME\\) = vyrinst1"));
  EXPECT_THAT(configuration.output, ContainsRegex("\\(IPX_SOCKET\\) = 8AF2"));
  // Both protocols are listed, so the second was added and didn't take the place of the first.
  EXPECT_EQ(asOwner("vyrinst1", "vyrset VYRCOMM").output, "tcpip,ipxspx\n");
}

struct BadFile {
  const char* name;
  std::string text;
  std::vector<std::string> reported;  // in the output
  // These are looked for in the log as well.
  std::vector<std::string> hidden;    // never in the output
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BadResponses : public BatchSetup, public testing::WithParamInterface<BadFile> {};

TEST_P(BadResponses, AreReportedByLineAndInstallNothing) {
  const BadFile& bad = GetParam();
  const CommandResult result = install(bad.text);
  EXPECT_EQ(result.status, 1) << result;
  for (const std::string& text : bad.reported) EXPECT_THAT(result.output, HasSubstr(text));
  for (const std::string& text : bad.hidden) {
    EXPECT_THAT(result.output, Not(HasSubstr(text)));
    EXPECT_THAT(file(kLog), Not(HasSubstr(text)));
  }
  EXPECT_TRUE(nothingInstalled());
  // The account is named in several of the texts, and a refused file must not get as far as
  // creating it.
  EXPECT_EQ(getpwnam("vyrbad1"), nullptr);
  EXPECT_FALSE(std::filesystem::exists("/tmp/.menuset.lck"));
}

std::string binaryFile() {
  std::string text;
  // The fixed seed gives the same bytes in each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 200000; ++i) text += static_cast<char>(random());
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadResponses,
    testing::Values(
        BadFile{"UnknownKeyword",
                "PROD = SERVER_LARGE\nNO_SUCH_THING = 1\n",
                {"VYI1262E", "2: NO_SUCH_THING = 1"},
                {}},
        BadFile{"KeywordInLowerCase", "prod = SERVER_LARGE\n", {"VYI1262E", "1: prod"}, {}},
        BadFile{"InvalidValue",
                "VYR.USER_NAME = vyrbad1\nVYR.MAXCAGENTS = 0\nVYR.MAXAGENTS = 12abc\n",
                {"VYI1261E", "2: VYR.MAXCAGENTS = 0", "3: VYR.MAXAGENTS = 12abc"},
                {}},
        BadFile{"ComponentWithoutAPackage",
                "PROD = SERVER_LARGE\nCOMP = MSGTEXT_GERMAN\nCOMP = NOTHING\n",
                {"VYI1261E", "2: COMP = MSGTEXT_GERMAN"},
                {"3: COMP"}},
        BadFile{"PasswordTooLong",
                "VYR.USER_NAME = vyrbad1\nvyr.Password = Secret-0123456789\n"
                "UDF.PASSWORD=Hidden-0123456789\n",
                {"VYI1261E", "2: vyr.Password = ********", "3: UDF.PASSWORD = ********"},
                {"Secret-0123456789", "Hidden-0123456789"}},
        BadFile{
            "ParametersWithoutTheirOwner",
            "PROD = SERVER_LARGE\nVYR.MAXAGENTS = 100\nADMIN.DIAGLEVEL = 2\n",
            {"VYR.USER_NAME", "2: VYR.MAXAGENTS = 100", "ADMIN.USER_NAME", "3: ADMIN.DIAGLEVEL"},
            {}},
        BadFile{"LastRegistryValuesWithoutTheirOwner",
                "PROD = SERVER_LARGE\nVYR.VYR_STRIPED_CONTAINERS = YES\nADMIN.VYRPRIORITIES = 1\n",
                {"VYR.USER_NAME", "2: VYR.VYR_STRIPED_CONTAINERS = YES", "ADMIN.USER_NAME",
                 "3: ADMIN.VYRPRIORITIES = 1"},
                {}},
        BadFile{"BinaryFile", binaryFile(), {"VYI1262E"}, {}},
        BadFile{"HugeFile", std::string(3000000, 'x'), {"VYI1262E", "1: x"}, {"2: x"}},
        BadFile{"KeywordInTheTailOfALongLine",
                "VYR.VYRLIBPATH = " + std::string(1006, 'l') +
                    "VYR.HOME_DIRECTORY = /srv/x\nPROD = SERVER_LARGE\nVYR.USER_NAME = vyrbad1\n",
                {"VYI1261E", "1: VYR.VYRLIBPATH = lll"},
                {"2: VYR.HOME_DIRECTORY", "/srv/x"}},
        BadFile{"LongPassword",
                "VYR.USER_NAME = vyrbad1\nVYR.PASSWORD = " + std::string(1010, 's') + "Tail-5678\n",
                {"VYI1261E", "2: VYR.PASSWORD = ********\n"},
                {"sss", "Tail-5678"}}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(BatchSetup, RunsFromMediaOfTheChosenPackagesAnywhere) {
  mustRun({buildPath("installer/vyrmedia"), buildPath(""), "/srv/media", "1", "22", "4"});
  // A set, because a folder is listed in no particular order.
  std::set<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator("/srv/media"))
    entries.insert(entry.path().filename());
  EXPECT_EQ(entries, (std::set<std::string>{"bin", "install", "lib", "mediamark", "vyrbas71",
                                            "vyrcl71", "vyrsrv71"}));
  EXPECT_THAT(file("/srv/media/vyrcl71/pkginfo"), HasSubstr("PKG=vyrcl71\n"));
  const CommandResult result = install("PROD = SERVER_LARGE\n", 0600, "/srv/media");
  EXPECT_EQ(result.status, 1) << "the enterprise edition is not on these media";
  // A program from the new media runs from where they now lie, not from the build folder.
  EXPECT_EQ(run({"/srv/media/bin/vyrusrinf", "-q", "root"}).status, 0);
}

TEST_F(BatchSetup, RefusesAResponseFileThatOthersCanWrite) {
  // The contents are fine; the write permission for others alone is the reason to refuse.
  const CommandResult result = install("PROD = SERVER_LARGE\n", 0666);
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_THAT(result.output, HasSubstr("VYI1260E"));
  EXPECT_THAT(result.output, HasSubstr("can be written by other users"));
  EXPECT_TRUE(nothingInstalled());
}

TEST_F(BatchSetup, RefusesToStartWhileAnotherInstallerHoldsTheLock) {
  // An empty file is enough: that the lock exists is what counts, not what it holds.
  ASSERT_TRUE(replaceFile("/tmp/.menuset.lck", ""));
  const CommandResult result = install("PROD = SERVER_LARGE\n");
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_THAT(result.output, HasSubstr("VYI1507E"));
  // A refused run must leave a lock that it didn't make, or a third installer could start beside
  // the first.
  EXPECT_TRUE(std::filesystem::exists("/tmp/.menuset.lck"));
  EXPECT_TRUE(std::filesystem::exists(kResponseFile)) << "the other installer's file stays";
}

// What another local user can put at one of the installer's fixed names in /tmp.
enum class Planted {
  // The values serve as indexes into the names in plantedCaseName, so both lists must keep the
  // same order.
  LinkToRootFile,
  DanglingLink,
  Fifo,
  HardLinkToRootFile,
  OtherUsersFile,
  Folder,
  WorldWritableFile
};

// Serves as user and as group for what must not belong to root.
constexpr uid_t kOtherUser = 65534;
// The target of the planted link; it must still hold its one word after the run.
constexpr char kRootFile[] = "/root/precious";
// Lies in /tmp like the fixed names, because a hard link can't lead to another file system.
constexpr char kKeptFolder[] = "/tmp/kept";
// Where the dangling link leads. Nothing creates it, so if it exists after a run, something was
// written through the link.
constexpr char kNowhere[] = "/tmp/nowhere";

struct PlantedState {
  struct stat info {};
  std::string contents;  // of the file or of the root file that it leads to
  bool operator==(const PlantedState& other) const {
    // A new inode tells of a file that was removed and made again with the same contents, and the
    // link count of a hard link that was cut. Times are left out.
    return info.st_ino == other.info.st_ino && info.st_mode == other.info.st_mode &&
           info.st_uid == other.info.st_uid && info.st_nlink == other.info.st_nlink &&
           contents == other.contents;
  }
};

PlantedState stateOf(const std::string& path) {
  PlantedState state;
  // lstat looks at a symbolic link itself; stat would follow it and fail on the dangling one.
  if (lstat(path.c_str(), &state.info) != 0) abandon("the planted " + path + " is gone");
  // Only a regular file is opened at the path, since opening a FIFO for reading would wait for a
  // writer. The other kinds record the root file, so a change made through a link shows too.
  state.contents = S_ISREG(state.info.st_mode) ? file(path) : file(kRootFile);
  return state;
}

void plant(Planted kind, const std::string& path) {
  // The root file is made for each kind, as the tests check it afterwards whatever was planted.
  // mkdir fails if the folder is already there, so this can run once on a machine.
  if (!replaceFile(kRootFile, "precious\n") || mkdir(kKeptFolder, 0700) != 0)
    abandon("cannot make the root's files");
  const std::string kept = std::string(kKeptFolder) + "/precious";
  bool made = false;
  switch (kind) {
    case Planted::LinkToRootFile: made = symlink(kRootFile, path.c_str()) == 0; break;
    case Planted::DanglingLink: made = symlink(kNowhere, path.c_str()) == 0; break;
    case Planted::Fifo:
      made = mkfifo(path.c_str(), 0666) == 0 && lchown(path.c_str(), kOtherUser, kOtherUser) == 0;
      break;
    case Planted::HardLinkToRootFile:
      // The file belongs to root and has an ordinary name of its own; its link count of 2 is all
      // that gives it away.
      made = replaceFile(kept, "precious\n") && link(kept.c_str(), path.c_str()) == 0;
      break;
    case Planted::OtherUsersFile:
      made = replaceFile(path, "hers\n") && chown(path.c_str(), kOtherUser, kOtherUser) == 0;
      break;
    case Planted::Folder:
      made = mkdir(path.c_str(), 0755) == 0 && chown(path.c_str(), kOtherUser, kOtherUser) == 0;
      break;
    case Planted::WorldWritableFile:
      // The chmod comes last so that the umask can't take the write bits away.
      made = replaceFile(path, "anyone's\n") && chmod(path.c_str(), 0666) == 0;
      break;
  }
  if (!made) abandon("cannot plant " + path);
}

struct FixedPath {
  const char* name;
  const char* path;
  const char* message;  // the key of what stdout says
};

// The key depends on what the path is for: a bad lock is reported just like a lock that is held,
// and a bad response file has a key of its own.
constexpr FixedPath kFixedPaths[] = {
    {"Log", "/tmp/vyrsetup.log", "VYI1502E"},   {"Trace", "/tmp/vyrsetup.trc", "VYI1502E"},
    {"Swap", "/tmp/.menuset.swap", "VYI1502E"}, {"Admin", "/tmp/.menuset.admin", "VYI1502E"},
    {"Lock", "/tmp/.menuset.lck", "VYI1507E"},  {"Response", kResponseFile, "VYI1260E"},
};

// The words that follow the path in the output. The FIFO and the folder belong to another user as
// well, yet their type is the reason expected, so the type has to be looked at before the owner.
constexpr std::pair<Planted, const char*> kPlantedKinds[] = {
    {Planted::LinkToRootFile, "is a symbolic link"},
    {Planted::DanglingLink, "is a symbolic link"},
    {Planted::Fifo, "is not a regular file"},
    {Planted::HardLinkToRootFile, "has other links"},
    {Planted::OtherUsersFile, "belongs to another user"},
    {Planted::Folder, "is a folder"},
    {Planted::WorldWritableFile, "can be written by other users"},
};

class PlantedFiles
    : public BatchSetup,
      public testing::WithParamInterface<std::tuple<FixedPath, std::pair<Planted, const char*>>> {};

// Whatever is planted at a fixed name stops the run before anything changes: stdout says why,
// the status is 1, the response file stays for the administrator and the planted thing as it was.
TEST_P(PlantedFiles, StopTheRunAndStayAsTheyWere) {
  const auto& [fixed, planted] = GetParam();
  const std::string responses = "PROD = SERVER_LARGE\nVYR.USER_NAME = vyrbad1\n";
  const bool atResponse = std::string(fixed.path) == kResponseFile;
  // When the response file's own name is the one under test, it must stay free, because making a
  // link, a FIFO or a folder fails on a name that is taken.
  if (!atResponse && !replaceFile(kResponseFile, responses, 0600))
    abandon("cannot write the response file");
  plant(planted.first, fixed.path);
  // Taken after planting and before the run, for the comparison at the end.
  const PlantedState before = stateOf(fixed.path);

  // Started directly and not through install, which would write over a thing planted at the
  // response file's name.
  const std::string media = buildPath("media");
  // A FIFO that held an open would hold the run: the timeout tells.
  const CommandResult result = run({"timeout", "60", media + "/install/batchsetup"}, "",
                                   {.directory = media + "/install", .environment = {"VYRITRC=1"}});
  // timeout ends with 124 when the time is up, so a run that hangs fails this check as well.
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_THAT(result.output, HasSubstr(fixed.message)) << result;
  // The message about the lock gives neither path nor reason, so there is nothing more to compare.
  if (std::string(fixed.message) != "VYI1507E") {
    EXPECT_THAT(result.output, HasSubstr(std::string(fixed.path) + " " + planted.second)) << result;
  }
  EXPECT_TRUE(nothingInstalled());
  EXPECT_EQ(getpwnam("vyrbad1"), nullptr);
  EXPECT_TRUE(stateOf(fixed.path) == before) << "the planted " << fixed.path << " was changed";
  EXPECT_EQ(file(kRootFile), "precious\n");
  EXPECT_FALSE(std::filesystem::exists(kNowhere));
  if (!atResponse) {
    EXPECT_EQ(file(kResponseFile), responses) << "the response file stays";
  }
  // For the lock's own path the planted thing is still there, as checked above; in the other cases
  // the run must have left no lock behind.
  if (std::string(fixed.message) != "VYI1507E") {
    EXPECT_FALSE(std::filesystem::exists("/tmp/.menuset.lck"));
  }
}

std::string plantedCaseName(
    const testing::TestParamInfo<std::tuple<FixedPath, std::pair<Planted, const char*>>>& info) {
  constexpr const char* kKinds[] = {"LinkToRootFile",     "DanglingLink",   "Fifo",
                                    "HardLinkToRootFile", "OtherUsersFile", "Folder",
                                    "WorldWritableFile"};
  // Two parts of letters only, such as LogFifo, make a name that the test framework accepts.
  return std::string(std::get<0>(info.param).name) +
         kKinds[static_cast<int>(std::get<1>(info.param).first)];
}

// Six paths with seven kinds each give 42 tests.
INSTANTIATE_TEST_SUITE_P(EveryFixedPath, PlantedFiles,
                         testing::Combine(testing::ValuesIn(kFixedPaths),
                                          testing::ValuesIn(kPlantedKinds)),
                         plantedCaseName);

// The texts of the installer as the media carry them.
std::string catalogText(const std::string& key) {
  // A name with a slash in it is opened as a path, without a search through NLSPATH.
  const nl_catd catalog = catopen(buildPath("media/install/menuset.cat").c_str(), 0);
  if (catalog == reinterpret_cast<nl_catd>(-1)) abandon("cannot open the catalog");
  // The message number is the last three digits of the key: "VYI1262E" gives 262 and "VYI1033E"
  // gives 33, both in set 1. If the catalog lacks the message, catgets returns the key itself. The
  // text is copied before the catalog is closed.
  std::string text = catgets(catalog, 1, std::stoi(key.substr(4, 3)), key.c_str());
  catclose(catalog);
  return text;
}

// A catalog text with its one placeholder filled, as the installer fills it.
std::string catalogText(const std::string& key, const std::string& value) {
  std::string text = catalogText(key);
  const size_t at = text.find("%s");
  if (at == std::string::npos) abandon(key + " takes no value");
  return text.replace(at, 2, value);
}

std::string resourceText(const std::string& key) {
  const std::string resources = file(buildPath("media/install/menuset.rcx"));
  // The line end before the key and the blank and quote after it make the match exact, so a key
  // that is part of a longer one isn't taken.
  const size_t at = resources.find("\n" + key + " \"");
  if (at == std::string::npos) abandon("no text for " + key);
  // The 3 stands for the line end, the blank and the opening quote: a key of 17 letters puts the
  // text 20 characters further on. It runs to the next quote, so it can't contain one.
  const size_t start = at + key.size() + 3;
  return resources.substr(start, resources.find('"', start) - start);
}

std::string filled(std::string text, const std::string& value) {
  // The text must have a %s; without one find gives npos and replace throws.
  return text.replace(text.find("%s"), 2, value);
}

// A message block: a line end, the title's text, the message, a line end, the rule, a line end.
std::string block(const std::string& title, const std::string& text) {
  // A text that brings its own line end, such as "2: NO_SUCH_THING = 1\n", therefore has an empty
  // line between it and the rule.
  return "\n" + title + text + "\n" + std::string(79, '=') + "\n";
}

struct BlockCase {
  const char* name;
  std::string responses;
  // Each is looked for by itself, so their order in the output isn't checked.
  std::vector<std::string> blocks;
  bool logged;                            // the log was open when they were written
  std::vector<std::string> command = {};  // run through this, when not as root
};

class MessageBlocks : public BatchSetup, public testing::WithParamInterface<BlockCase> {};

TEST_P(MessageBlocks, AreWrittenByteForByteToStdoutAndTheLog) {
  const BlockCase& c = GetParam();
  // Empty responses mean that no response file is written at all.
  if (!c.responses.empty() && !replaceFile(kResponseFile, c.responses, 0600))
    abandon("cannot write the response file");
  // These two cases get their set-up by name, so renaming one in the table has to be done here
  // too.
  if (std::string(c.name) == "RefusedFile") plant(Planted::OtherUsersFile, kLog);
  if (std::string(c.name) == "Locked" && !replaceFile("/tmp/.menuset.lck", ""))
    abandon("cannot make the lock");
  // The words before the program, such as setpriv and its options, come first; with none,
  // batchsetup is run directly.
  std::vector<std::string> command = c.command;
  command.push_back(buildPath("media/install/batchsetup"));
  const CommandResult result =
      run(command, "", {.directory = buildPath("media/install"), .environment = {"VYRITRC=1"}});
  EXPECT_EQ(result.status, 1) << result;
  for (const std::string& expected : c.blocks) {
    EXPECT_THAT(result.output, HasSubstr(expected)) << result;
    if (c.logged) {
      EXPECT_THAT(file(kLog), HasSubstr(expected));
    }
  }
}

const std::vector<BlockCase>& blockCases() {
  // The expected texts are taken from the media's own catalog and resources, so a reworded message
  // needs no change here. They are read when the tests are registered, which means that the media
  // must be built before this program starts, whichever tests are chosen. ErrorWarningAndNotice
  // names an account that is already there, bin, for all three users and expects a block of each
  // severity from the one run.
  static const std::vector<BlockCase> cases = {
      {"NoTitle", "PROD = GOVERNOR_AGENT\n", {block("", catalogText("VYI1033E"))}, true},
      {"NotAKeyword",
       "PROD = SERVER_LARGE\nNO_SUCH_THING = 1\n",
       {block(catalogText("VYI1262E"), "2: NO_SUCH_THING = 1\n")},
       true},
      {"InvalidValues",
       "VYR.MAXCAGENTS = 0\nVYR.PASSWORD = far-too-long-a-password\n",
       {block(catalogText("VYI1261E"), "1: VYR.MAXCAGENTS = 0\n"),
        block(catalogText("VYI1261E"), "2: VYR.PASSWORD = ********\n")},
       true},
      {"ErrorWarningAndNotice",
       "PROD = SERVER_LARGE\nVYR.USER_NAME = bin\nVYR.PASSWORD = Ignored-12\nUDF.USER_NAME = bin\n"
       "ADMIN.USER_NAME = bin\n",
       {block(catalogText("VYI1279I"), resourceText("L_IGNORE_PASSWORD")),
        block(catalogText("VYI1278W"), catalogText("VYI1750W")),
        block(catalogText("VYI1270E"), catalogText("VYI1657E", "bin"))},
       true},
      {"NoResponseFile", "", {block("", catalogText("VYI1260E"))}, true},
      {"RefusedFile",
       "PROD = SERVER_LARGE\n",
       {block("", filled(catalogText("VYI1502E"), std::string(kLog) + " belongs to another user"))},
       false},
      {"Locked", "PROD = SERVER_LARGE\n", {block("", catalogText("VYI1507E"))}, false},
      {"NotRoot",
       "",
       {block("", catalogText("VYI1052E"))},
       false,
       {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MessageBlocks, testing::ValuesIn(blockCases()),
                         [](const testing::TestParamInfo<BlockCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vyr::test
