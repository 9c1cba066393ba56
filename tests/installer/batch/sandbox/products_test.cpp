// Every product that a response file can name, installed alone on a machine of its own and, where
// it takes them, with its accounts: it installs with programs that run from the installed tree, or
// it is refused before anything changes, or it needs a package that the default media leave out.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "common/file.h"
#include "common/text.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr char kProduct[] = "/opt/RIVave/V7.1";

// Installs expects exit status 0. The other two expect status 1 and an empty package list, and
// differ in how far the run may get: Refused also demands a log without commands, while
// LeftOffTheMedia lets the run begin and roll back.
enum class Ending { Installs, Refused, LeftOffTheMedia };

struct ProductCase {
  const char* name;
  std::string responses;
  Ending ending;
  std::set<std::string> packages;  // what it installs; for the others, what the output names
};

// The name vyrinst1 recurs in the su command of the test and in the tablespace path of
// kGovernorDatabase, so the three must change together. The key VYR.USER_NAME is also what the
// test searches for when it decides whether to use the instance.
const std::string kOwner =
    "VYR.USER_NAME = vyrinst1\nVYR.GROUP_NAME = vyrgrp1\nVYR.PASSWORD = Pw-Product1\n";
// Strings at namespace scope are built in the order of their definitions, so kOwner has to stay
// above this one, and all of them above kProducts, which copies them.
const std::string kServerAccounts = kOwner +
                                    "VYR.SVCENAME = vyrinst1\nVYR.PORT_NUMBER = 50000\n"
                                    "UDF.USER_NAME = vyrfenc1\nUDF.GROUP_NAME = vyrfgrp1\n"
                                    "UDF.PASSWORD = Pw-Product2\n";
const std::string kGovernorService = "VYR.VQG_SVCENAME = vqg1\nVYR.VQG_PORT_NUMBER = 50100\n";
const std::string kGovernorDatabase =
    "VYR.VQG_DATABASE = QGDB\nVYR.VQG_TABLESPACE = QGTS\n"
    "VYR.VQG_TABLESPACE_PATH = /home/vyrinst1/qgts\nVYR.VQG_RESULT_TABLESPACE = QGRES\n";

const std::set<std::string> kClient = {"vyrcl71", "vyrbas71"};
const std::set<std::string> kServer = {"vyrcl71", "vyrbas71", "vyrsrv71"};

// Both sets arrive as copies, so the merge can take nodes out of one and put them into the other
// without touching kClient or kServer. A name that is in both is kept once. with(kServer,
// {"vyrpe71"}) gives vyrbas71, vyrcl71, vyrpe71 and vyrsrv71.
std::set<std::string> with(std::set<std::string> packages, std::set<std::string> more) {
  packages.merge(more);
  return packages;
}

// The line end lets results be joined: alone("SERVER_LARGE") + alone("GOVERNOR_SERVER") is one
// response file with two PROD lines.
std::string alone(const char* product) { return std::string("PROD = ") + product + "\n"; }

// The first field becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores. An empty set beside Installs is a real expectation: the run succeeds and
// pkginfo lists nothing. The governor server and agent appear twice, refused when alone and
// installed when a server product and the accounts come with them.
const ProductCase kProducts[] = {
    {"BASIC_CLIENT", alone("BASIC_CLIENT"), Ending::Installs, kClient},
    {"MANAGER_CLIENT", alone("MANAGER_CLIENT"), Ending::Installs, kClient},
    {"DEV_KIT", alone("DEV_KIT"), Ending::Installs, {"vyrcl71", "vyrsdk71"}},
    {"LINK_FILE_SERVER", alone("LINK_FILE_SERVER"), Ending::Installs,
     with(kServer, {"vyrdas71", "vyrdlfm71"})},
    {"GATEWAY_SINGLE", alone("GATEWAY_SINGLE"), Ending::Installs,
     with(kServer, {"vyrgw71", "vyrhpe71"})},
    {"GATEWAY_MULTI", alone("GATEWAY_MULTI"), Ending::Installs,
     with(kServer, {"vyrdas71", "vyrgse71", "vyrgw71"})},
    {"SERVER_REMOTE_SITE", alone("SERVER_REMOTE_SITE"), Ending::Installs, {}},
    {"SERVER_SINGLE_USER", alone("SERVER_SINGLE_USER"), Ending::Installs,
     with(kServer, {"vyrpe71"})},
    {"SERVER_TEAM", alone("SERVER_TEAM"), Ending::Installs, with(kServer, {"vyrdas71", "vyrws71"})},
    {"SERVER_LARGE", alone("SERVER_LARGE"), Ending::Installs,
     with(kServer, {"vyrdas71", "vyres71"})},
    {"GOVERNOR_SERVER", alone("GOVERNOR_SERVER"), Ending::Refused, {"VYI1033E"}},
    {"GOVERNOR_AGENT", alone("GOVERNOR_AGENT"), Ending::Refused, {"VYI1033E"}},
    {"SERVER_PARTITIONED", alone("SERVER_PARTITIONED"), Ending::Installs,
     with(kServer, {"vyrdas71", "vyrpse71"})},
    {"GOVERNOR_HOST", alone("GOVERNOR_HOST"), Ending::Installs, {}},
    {"CUBE_KIT", alone("CUBE_KIT"), Ending::Installs, kServer},
    {"STORE_MANAGER", alone("STORE_MANAGER"), Ending::LeftOffTheMedia, {"vyrdm71"}},
    {"FEDERATION_LINK", alone("FEDERATION_LINK"), Ending::Installs, {}},
    {"GEO_SERVER", alone("GEO_SERVER"), Ending::Installs, with(kServer, {"vyrgeo71"})},
    {"GEO_CLIENT", alone("GEO_CLIENT"), Ending::Installs, {"vyrcl71"}},
    {"STORE_AGENT", alone("STORE_AGENT"), Ending::Installs, {"vyrcl71", "vyrwagt71"}},
    {"GOVERNOR_CLIENT", alone("GOVERNOR_CLIENT"), Ending::Installs, with(kClient, {"vyrqgc71"})},
    {"STORE_CONNECTORS", alone("STORE_CONNECTORS"), Ending::Installs, {}},
    {"JOIN_SOURCE_A", alone("JOIN_SOURCE_A"), Ending::Installs, with(kClient, {"vyrfdor71"})},
    {"JOIN_SOURCE_B", alone("JOIN_SOURCE_B"), Ending::Installs, with(kClient, {"vyrfdsy71"})},
    {"JOIN_SOURCE_C", alone("JOIN_SOURCE_C"), Ending::Installs, with(kClient, {"vyrfdte71"})},
    {"STORE_WEB_LINK", alone("STORE_WEB_LINK"), Ending::Installs, with(kClient, {"vyrconn71"})},
    {"BIO_DATA_LINK", alone("BIO_DATA_LINK"), Ending::LeftOffTheMedia, {"vyrbio71"}},
    {"JOIN_SOURCE_D", alone("JOIN_SOURCE_D"), Ending::Installs, with(kClient, {"vyrfdin71"})},
    // With the accounts that they take.
    {"BASIC_CLIENT_with_an_instance", alone("BASIC_CLIENT") + kOwner, Ending::Installs, kClient},
    {"SERVER_LARGE_with_an_instance", alone("SERVER_LARGE") + kServerAccounts, Ending::Installs,
     with(kServer, {"vyrdas71", "vyres71"})},
    {"GOVERNOR_SERVER_on_SERVER_LARGE",
     alone("SERVER_LARGE") + alone("GOVERNOR_SERVER") + kServerAccounts + kGovernorService +
         kGovernorDatabase,
     Ending::Installs, with(kServer, {"vyrdas71", "vyres71", "vyrqgc71", "vyrqgs71"})},
    {"GOVERNOR_AGENT_on_SERVER_PARTITIONED",
     alone("SERVER_PARTITIONED") + alone("GOVERNOR_AGENT") + kServerAccounts + kGovernorService,
     Ending::Installs, with(kServer, {"vyrdas71", "vyrpse71", "vyrqga71", "vyrqgc71"})},
};

// GoogleTest finds this by the type's namespace and uses it when it describes a parameter. Without
// it a failure would show the bytes of the struct.
void PrintTo(const ProductCase& product, std::ostream* stream) { *stream << product.name; }

// Takes the second word of each line that pkginfo prints. No output gives an empty set, which is
// what the refused and the rolled-back cases compare with.
std::set<std::string> installedPackages() {
  std::set<std::string> packages;
  const CommandResult listing = run({"pkginfo"});
  for (std::string_view line : split(listing.output, '\n')) {
    const std::vector<std::string_view> fields = words(line);
    // The words are views into the listing, so the name is copied into a string that outlives it.
    // Lines with fewer than two words are passed over.
    if (fields.size() > 1) packages.insert(std::string(fields[1]));
  }
  return packages;
}

// Every program that the packages put beside bin/ is one of the installed tree's own.
void expectProgramsRunFromTheInstalledTree() {
  std::error_code error;
  const fs::path product = kProduct;
  for (const char* folder : {"instance", "cfg", "doc", "install"}) {
    // With an error code the iterator of a folder that does not exist equals the end, so a product
    // that brings no such folder passes without a check.
    for (const auto& entry : fs::directory_iterator(product / folder, error)) {
      if (entry.is_directory() || entry.path().has_extension()) continue;  // texts, not programs
      // Every link on the way is resolved, so the checks below look at the real file. A link to
      // nothing gives an empty path, which fails them as well.
      const fs::path target = fs::canonical(entry.path(), error);
      EXPECT_FALSE(error) << entry.path() << " leads nowhere";
      // The slash at the end matters: /opt/RIVave/V7.10/x starts with /opt/RIVave/V7.1 but does
      // not lie in that tree.
      EXPECT_TRUE(target.string().starts_with(product.string() + "/")) << entry.path();
      EXPECT_EQ(access(target.c_str(), X_OK), 0) << entry.path();
    }
  }
  // Not every product brings this program. Where it is present it is run, since an executable file
  // in the right place may still fail to start.
  if (fs::exists(product / "instance/vyrilist")) {
    const CommandResult listing = run({std::string(kProduct) + "/instance/vyrilist"});
    EXPECT_EQ(listing.status, 0) << listing;
  }
}

class Products : public testing::TestWithParam<ProductCase> {};

TEST_P(Products, InstallOrSayWhyNot) {
  const ProductCase& product = GetParam();
  // The path is not passed to batchsetup, so the file must be in place before the run. Mode 0600
  // keeps it to its owner, as some cases hold passwords.
  if (!replaceFile("/tmp/.menuset.rsp", product.responses, 0600))
    abandon("cannot write the response file");
  const std::string media = buildPath("media");
  const CommandResult result =
      run({media + "/install/batchsetup"}, "", {.directory = media + "/install"});
  // A log that was never written reads as empty text, which suits a refusal that comes before
  // there is one.
  const std::string log = readFile("/tmp/vyrsetup.log").value_or("");

  switch (product.ending) {
    case Ending::Installs:
      // A failed run ends the test here, because the checks that follow would only repeat that one
      // failure.
      ASSERT_EQ(result.status, 0) << result;
      EXPECT_THAT(log, Not(HasSubstr("FAILED")));
      // The sets must be equal, so a package too many fails the case just as one too few does.
      EXPECT_EQ(installedPackages(), product.packages) << log;
      expectProgramsRunFromTheInstalledTree();
      if (product.packages.contains("vyrcl71")) {
        EXPECT_TRUE(fs::exists("/usr/lib/libvyr.so")) << "the system links";
      }
      // Only the cases built with kOwner have an account to log in with. Their instance has to
      // create a database and answer a query, which shows more than that its files are there.
      if (product.responses.find("VYR.USER_NAME") != std::string::npos) {
        const CommandResult use = run({"su", "-", "vyrinst1", "-c",
                                       ". sqllib/vyrprofile; vyr create db SHOP && echo 'SELECT 1 "
                                       "FROM SYSIBM.SYSDUMMY1;' >q.sql"
                                       " && qrybench -d SHOP -f q.sql"});
        EXPECT_EQ(use.status, 0) << use << log;
      }
      break;
    case Ending::Refused:
      EXPECT_EQ(result.status, 1) << result;
      for (const std::string& text : product.packages) EXPECT_THAT(result.output, HasSubstr(text));
      EXPECT_EQ(installedPackages(), std::set<std::string>()) << "refused before anything changed";
      // A command that is run leaves a block in the log headed by this word, so its absence shows
      // that the refusal came first.
      EXPECT_THAT(log, Not(HasSubstr("Command:")));
      break;
    case Ending::LeftOffTheMedia:
      EXPECT_EQ(result.status, 1) << result;
      for (const std::string& name : product.packages)
        EXPECT_THAT(result.output, HasSubstr("no package \"" + name + "\""));
      EXPECT_EQ(installedPackages(), std::set<std::string>()) << "rolled back";
      break;
  }
  // The lock must be gone after each ending, the refusals included, or the next run would be
  // turned away.
  EXPECT_FALSE(fs::exists("/tmp/.menuset.lck"));
}

// The last argument turns a row into a readable test name, such as
// EveryValue/Products.InstallOrSayWhyNot/SERVER_LARGE, by which a single product can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(EveryValue, Products, testing::ValuesIn(kProducts),
                         [](const testing::TestParamInfo<ProductCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vyr::test
