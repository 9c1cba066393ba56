// batchsetup on a throwaway machine, from the media that the build made, with the real account
// tools and the stand-in's package tools.
#include <crypt.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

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

constexpr char kResponseFile[] = "/tmp/.menuset.rsp";
constexpr char kLog[] = "/tmp/vyrsetup.log";

std::string file(const std::string& path) { return readFile(path).value_or(""); }

// A password made for this run, so that none is written down.
std::string freshPassword() {
  std::random_device random;
  const char* letters = "abcdefghijkmnpqrstuvwxyzACDEFGHJKLMNPQRSTUVWXY3479";
  std::string password = "Pw";
  for (int i = 0; i < 10; ++i) password += letters[random() % 50];
  return password;
}

struct Accounts {
  std::string owner = freshPassword(), fenced = freshPassword(), admin = freshPassword();
};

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
  const std::string shadow = file("/etc/shadow");
  for (const std::string_view line : split(shadow, '\n'))
    if (line.starts_with(user + ":")) return std::string(split(line, ':')[1]);
  return "";
}

class BatchSetup : public testing::Test {
 protected:
  // Runs batchsetup from the media's install folder on the response file given.
  CommandResult install(const std::string& responses, mode_t mode = 0600,
                        const std::string& media = buildPath("media")) {
    if (!replaceFile(kResponseFile, responses, mode) || chmod(kResponseFile, mode) != 0)
      abandon("cannot write the response file");
    return run({media + "/install/batchsetup"}, "",
               {.directory = media + "/install", .environment = {"VYRITRC=1"}});
  }

  CommandResult asOwner(const std::string& user, const std::string& line) {
    return run({"su", "-", user, "-c", ". sqllib/vyrprofile; " + line});
  }

  static bool nothingInstalled() {
    return !std::filesystem::exists("/var/sadm/pkg") || std::filesystem::is_empty("/var/sadm/pkg");
  }
};

TEST_F(BatchSetup, InstallsAServerThatItsOwnerCanUse) {
  const Accounts passwords;
  const CommandResult result = install(serverResponses(passwords));
  ASSERT_EQ(result.status, 0) << result << file(kLog);

  const CommandResult configuration = asOwner("vyrinst1", "vyr get dbm cfg");
  ASSERT_EQ(configuration.status, 0) << configuration;
  EXPECT_THAT(configuration.output, ContainsRegex("\\(MAXAGENTS\\) = 400"));
  EXPECT_THAT(configuration.output, ContainsRegex("\\(DIAGLEVEL\\) = 3"));
  EXPECT_THAT(configuration.output, ContainsRegex("\\(SVCENAME\\) = vyrinst1"));
  EXPECT_THAT(configuration.output, HasSubstr(") = it's $HOME;x\n")) << "one word, as written";
  EXPECT_THAT(configuration.output, ContainsRegex("\\(TM_DATABASE\\) = \n")) << "an empty value";
  const CommandResult registry =
      asOwner("vyrinst1",
              "vyrset VYROPTIONS; vyrset VYRCLIINIPATH; vyrset VYRAUTOSTART; vyrset VYRENVLIST");
  EXPECT_EQ(registry.output, "-t -ec\n/a b/it's \"x\"\nTRUE\n\n") << registry;
  EXPECT_THAT(asOwner("vyrinst1", "vyrset -g VYRSYSTEM").output, HasSubstr("vyrhost"));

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
  EXPECT_STREQ(crypt_rn(passwords.owner.c_str(), hash.c_str(), &work, sizeof work), hash.c_str());
  EXPECT_THAT(file("/etc/services"), ContainsRegex("vyrinst1[ \t]+50000/tcp"));
  EXPECT_THAT(file("/var/vyr/v71/default.env"), HasSubstr("VYRADMINSERVER=vyradm1"));

  for (const std::string& text : {result.output, file(kLog), file("/tmp/vyrsetup.trc")}) {
    for (const std::string& password : {passwords.owner, passwords.fenced, passwords.admin})
      EXPECT_THAT(text, Not(HasSubstr(password)));
  }
  EXPECT_FALSE(std::filesystem::exists("/tmp/.menuset.lck"));
  EXPECT_FALSE(std::filesystem::exists(kResponseFile));
}

TEST_F(BatchSetup, ASecondRunConfiguresTheExistingInstanceAndKeepsWhatItDoesNotMention) {
  const Accounts passwords;
  ASSERT_EQ(install(serverResponses(passwords)).status, 0) << file(kLog);
  const CommandResult again =
      install("PROD = SERVER_LARGE\nVYR.USER_NAME = vyrinst1\nVYR.DIAGLEVEL = 1\n");
  ASSERT_EQ(again.status, 0) << again << file(kLog);
  const std::string log = file(kLog);
  EXPECT_THAT(log, Not(HasSubstr("vyricrt")));
  EXPECT_THAT(log, Not(HasSubstr("pkgrm")));
  EXPECT_EQ(run({"pkginfo", "-q", "vyrsmp71"}).status, 0) << log;
  EXPECT_THAT(asOwner("vyrinst1", "vyr get dbm cfg").output, ContainsRegex("\\(DIAGLEVEL\\) = 1"));
}

TEST_F(BatchSetup, AnInstanceOnBothProtocolsKeepsItsServiceEntry) {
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
  EXPECT_EQ(asOwner("vyrinst1", "vyrset VYRCOMM").output, "tcpip,ipxspx\n");
}

struct BadFile {
  const char* name;
  std::string text;
  std::vector<std::string> reported;  // in the output
  std::vector<std::string> hidden;    // never in the output
};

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
  EXPECT_EQ(getpwnam("vyrbad1"), nullptr);
  EXPECT_FALSE(std::filesystem::exists("/tmp/.menuset.lck"));
}

std::string binaryFile() {
  std::string text;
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
        BadFile{"BinaryFile", binaryFile(), {"VYI1262E"}, {}},
        BadFile{
            "HugeFile", std::string(3000000, 'x'), {"VYI1262E", "1: x", "2932: x", "2933: x"}, {}}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(BatchSetup, RunsFromMediaOfTheChosenPackagesAnywhere) {
  mustRun({buildPath("installer/vyrmedia"), buildPath(""), "/srv/media", "1", "22", "4"});
  std::set<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator("/srv/media"))
    entries.insert(entry.path().filename());
  EXPECT_EQ(entries, (std::set<std::string>{"bin", "install", "lib", "mediamark", "vyrbas71",
                                            "vyrcl71", "vyrsrv71"}));
  EXPECT_THAT(file("/srv/media/vyrcl71/pkginfo"), HasSubstr("PKG=vyrcl71\n"));
  const CommandResult result = install("PROD = SERVER_LARGE\n", 0600, "/srv/media");
  EXPECT_EQ(result.status, 1) << "the enterprise edition is not on these media";
  EXPECT_EQ(run({"/srv/media/bin/vyrusrinf", "-q", "root"}).status, 0);
}

TEST_F(BatchSetup, RefusesAResponseFileThatOthersCanWrite) {
  const CommandResult result = install("PROD = SERVER_LARGE\n", 0666);
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_THAT(result.output, HasSubstr("VYI1260E"));
  EXPECT_THAT(result.output, HasSubstr("can be written by other users"));
  EXPECT_TRUE(nothingInstalled());
}

TEST_F(BatchSetup, RefusesToStartWhileAnotherInstallerHoldsTheLock) {
  ASSERT_TRUE(replaceFile("/tmp/.menuset.lck", ""));
  const CommandResult result = install("PROD = SERVER_LARGE\n");
  EXPECT_EQ(result.status, 1) << result;
  EXPECT_THAT(result.output, HasSubstr("VYI1507E"));
  EXPECT_TRUE(std::filesystem::exists("/tmp/.menuset.lck"));
  EXPECT_TRUE(std::filesystem::exists(kResponseFile)) << "the other installer's file stays";
}

}  // namespace
}  // namespace vyr::test
