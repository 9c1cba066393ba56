// An instance registered at the file server on IPX/SPX: the bindery password reaches the
// registration, and no process list or log ever shows it.
#include <gmock/gmock.h>
#include <pwd.h>

#include <filesystem>

#include "common/file.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr char kMedia[] = "/tmp/media";
constexpr char kLog[] = "/tmp/vyrsetup.log";
constexpr char kCommandLines[] = "/tmp/command-lines";
constexpr char kBinderyUser[] = "netadm";
// Not eight characters long, so that a mask of its length would stand out from the fixed one.
constexpr char kBinderyPassword[] = "Bindery-9xQ";

std::string file(const std::string& path) { return readFile(path).value_or(""); }

std::string responses(const std::string& password) {
  return "PROD = SERVER_LARGE\n"
         "VYR.USER_NAME = vyrinst1\nVYR.GROUP_NAME = vyrgrp1\nVYR.PASSWORD = Pw-Ipx-Run1\n"
         "VYR.SVCENAME = vyrinst1\nVYR.PORT_NUMBER = 50000\n"
         "VYR.FILESERVER = VYRFS\nVYR.IPX_SOCKET = 8AF2\nVYR.OBJECTNAME = VYRINST1\n"
         "VYR.NETWARE_ID = netadm\nVYR.NETWARE_PWD = " +
         password + "\n" +
         "UDF.USER_NAME = vyrfenc1\nUDF.GROUP_NAME = vyrfgrp1\nUDF.PASSWORD = Pw-Fenced-3\n"
         "ADMIN.USER_NAME = vyradm1\nADMIN.GROUP_NAME = vyragrp1\nADMIN.PASSWORD = Pw-Ipx-Run2\n";
}

class Bindery : public testing::Test {
 protected:
  // The media's vyr writes down every process's command line each time it runs: the bindery
  // calls run while the installer, vyriexec and the shell line above them are all alive.
  void SetUp() override {
    mustRun({buildPath("installer/vyrmedia"), buildPath(""), kMedia});
    mustRun({buildPath("bin/vyrsim"), "stack", "on", "ipxspx"});
    mustRun({buildPath("bin/vyrsim"), "bindery", kBinderyUser},
            std::string(kBinderyPassword) + "\n");
    const std::string vyr = std::string(kMedia) + "/vyrcl71/root/opt/RIVave/V7.1/bin/vyr";
    fs::remove(vyr);
    const std::string snapshot =
        "#!/bin/bash\n"
        "for line in /proc/[0-9]*/cmdline; do tr '\\0' ' ' <\"$line\"; echo; done >>" +
        std::string(kCommandLines) +
        " 2>/dev/null\n"
        "exec -a vyr /opt/RIVave/V7.1/bin/vyrprograms \"$@\"\n";
    if (!replaceFile(vyr, snapshot, 0755) || !replaceFile(kCommandLines, "", 0666) ||
        chmod(kCommandLines, 0666) != 0)
      abandon("cannot replace vyr");
  }

  CommandResult install(const std::string& password) {
    if (!replaceFile("/tmp/.menuset.rsp", responses(password), 0600)) abandon("response file");
    return run({std::string(kMedia) + "/install/batchsetup"}, "",
               {.directory = std::string(kMedia) + "/install", .environment = {"VYRITRC=1"}});
  }

  // What every trace of the run shows: the fixed mask, never the password or its length.
  void expectHidden(const CommandResult& result, const std::string& password) {
    const std::string lines = file(kCommandLines);
    EXPECT_THAT(lines, HasSubstr("vyr register nwbindery user netadm password -"));
    EXPECT_THAT(lines, HasSubstr("ksh -c . sqllib/vyrprofile; vyr register nwbindery"));
    EXPECT_THAT(lines, HasSubstr("vyriexec vyrinst1 . sqllib/vyrprofile;"));
    for (const std::string& text : {lines, file(kLog), result.output, file("/tmp/vyrsetup.trc")}) {
      EXPECT_THAT(text, Not(HasSubstr(password)));
      EXPECT_THAT(text, Not(HasSubstr(std::string(password.size(), '*'))));
    }
    EXPECT_THAT(file(kLog), HasSubstr("nwbindery user 'netadm' password ********;"));
  }
};

TEST_F(Bindery, RegistersTheInstanceWithAPasswordThatNobodyElseSees) {
  const CommandResult result = install(kBinderyPassword);
  ASSERT_EQ(result.status, 0) << result << file(kLog);
  expectHidden(result, kBinderyPassword);
  EXPECT_THAT(file("/home/vyrinst1/sqllib/addons.reg"), HasSubstr("bindery.vyrinst1=netadm"));
}

TEST_F(Bindery, AWrongPasswordIsRefusedByTheFileServerAndUndoneUnseen) {
  const std::string wrong = "Wrong-Pw-42";
  const CommandResult result = install(wrong);
  EXPECT_EQ(result.status, 1) << result;
  expectHidden(result, wrong);
  EXPECT_THAT(file(kLog), HasSubstr("NETADM"));
  EXPECT_THAT(file("/home/vyrinst1/sqllib/addons.reg"), Not(HasSubstr("bindery.vyrinst1=")));
  EXPECT_THAT(file(kCommandLines), HasSubstr("vyr deregister nwbindery user netadm password -"));
}

}  // namespace
}  // namespace vyr::test
