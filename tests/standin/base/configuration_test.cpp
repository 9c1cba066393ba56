#include <gmock/gmock.h>
#include <signal.h>

#include <array>
#include <cstring>
#include <filesystem>

#include "common/text.h"
#include "platform/libvyr.h"
#include "standin/machine/parameters.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;

class ConfigurationTest : public testing::Test {
 protected:
  template <typename T>
  T read(ConfigToken token) {
    T value{};
    const sqlfupd entry{token, &value};
    sqlfxsys(1, &entry, &ca);
    return value;
  }

  ScratchMachine machine;
  sqlca ca{};
};

TEST_F(ConfigurationTest, EveryDefaultIsInItsRange) {
  for (const standin::Parameter& parameter : standin::allParameters()) {
    EXPECT_TRUE(parameter.parse(parameter.defaultValue)) << parameter.name;
  }
  EXPECT_NE(read<uint16_t>(ConfigToken::release), 0);
}

TEST_F(ConfigurationTest, TheLibraryAndTheProgramsShareOneState) {
  float speed = 0.25F;
  int16_t priority = -1;
  char service[] = "fourteen_chars";
  const sqlfupd update[] = {{ConfigToken::cpuspeed, &speed},
                            {ConfigToken::agentpri, &priority},
                            {ConfigToken::None, nullptr},
                            {ConfigToken::svcename, service}};
  sqlfusys(4, update, &ca);
  ASSERT_EQ(ca.sqlcode, 0);
  EXPECT_THAT(mustRun({"vyr", "get", "dbm", "cfg"}),
              testing::AllOf(HasSubstr("(CPUSPEED) = 0.25\n"), HasSubstr("(AGENTPRI) = SYSTEM\n"),
                             HasSubstr("(SVCENAME) = fourteen_chars\n")));

  // A read fills a text to its width and its NUL, and a placeholder not at all.
  std::array<char, 16> shown{};
  shown.fill('x');
  uint32_t placeholder = 7;
  const sqlfupd entries[] = {{ConfigToken::svcename, shown.data()},
                             {ConfigToken::None, &placeholder}};
  sqlfxsys(2, entries, &ca);
  EXPECT_EQ(std::string(shown.data(), shown.size()), std::string("fourteen_chars\0x", 16));
  EXPECT_EQ(placeholder, 7U);

  shell("vyr UPDATE dbm cfg using discover known DFT_MON_STMT on dft_mon_sort ON");
  const auto discover = read<std::array<uint16_t, 2>>(ConfigToken::discover);
  EXPECT_THAT(discover, testing::ElementsAre(1, 0));
  EXPECT_EQ(read<uint16_t>(ConfigToken::monswitches), 0x22);
  read<uint32_t>(ConfigToken::sheapthres_shr);
  EXPECT_EQ(ca.sqlcode, SqlCode::WriteOnlyParameter);
}

TEST_F(ConfigurationTest, ABadUpdateChangesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"nosuch 1", "no configuration parameter \"nosuch\""},
      {"diaglevel 5", "It takes 0 to 4."},
      {"diaglevel 1x", "DIAGLEVEL is not allowed"},
      {"cpuspeed nan", "CPUSPEED is not allowed"},
      {"nname ninechars", "up to 8 characters"},
      {"release 1", "cannot be changed"},
      {"dft_mon_uow maybe", "ON, OFF"},
      {"diaglevel", "usage: vyr update"},
  };
  for (const auto& [arguments, message] : cases) {
    const CommandResult result =
        shell("vyr update dbm cfg using numdb 99 " + std::string(arguments));
    EXPECT_NE(result.status, 0) << arguments;
    EXPECT_THAT(result.errors, HasSubstr(message));
    EXPECT_EQ(read<uint16_t>(ConfigToken::numdb), 8) << arguments;
  }
}

TEST_F(ConfigurationTest, ASwitchReachesChildrenAndAnUnknownInstanceIsRefused) {
  char name[kInstanceNameSize];
  sqlesins("admin1", &ca);
  EXPECT_EQ(sqlosins("nosuch"), SqlCode::UnknownInstance);
  sqlegins_api(name, &ca);
  EXPECT_STREQ(name, "admin1");

  int exitCode = -1, signal = -1;
  EXPECT_EQ(sqloexec2("vyrset", "vyrset\0WHO=me\0", kExecAndWait, &exitCode, &signal), 0);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(mustRun({"vyrset", "-i", "admin1"}), "WHO=me\n");
  ASSERT_EQ(sqlosins("inst1"), 0);
  sqlegins_api(name, &ca);
  EXPECT_STREQ(name, "inst1");
  sqloexec2("vyrset", "vyrset\0WHO=you\0", kExecAndWait, &exitCode, &signal);
  EXPECT_EQ(mustRun({"vyrset", "-i", "inst1"}), "WHO=you\n");
  EXPECT_EQ(sqloexec2("nosuch", "nosuch\0", kExecAndWait, &exitCode, &signal), OsError::NotFound);
  EXPECT_THAT(machine.diagnosticLog("admin1"), HasSubstr("no instance \"nosuch\""));
}

TEST_F(ConfigurationTest, TheStartClearsTheSqlcaAndTheInstallPathHasBothBindFolders) {
  std::memset(&ca, 'x', sizeof ca);
  EXPECT_EQ(sqleCommonInitializationForAPIs(&ca), 0);
  EXPECT_EQ(ca.sqlcode, 0);
  EXPECT_EQ(ca.sqlcabc, static_cast<int32_t>(sizeof ca));
  EXPECT_EQ(ca.sqlerrml, 0);
  EXPECT_THAT(ca.sqlerrmc, testing::Each('\0'));

  char path[kInstallPathSize];
  ASSERT_EQ(sqloipth(path), 0);
  const std::string install = path;
  EXPECT_TRUE(std::filesystem::is_directory(install + "/bnd/"));
  EXPECT_TRUE(std::filesystem::equivalent(install + "/bnd", install + "/BND"));
}

TEST_F(ConfigurationTest, AnInstanceVariableHidesTheMachines) {
  char value[8];
  const auto lookUp = [&](const char* name) {
    return sqloLookupVariableEx(name, value, sizeof value, nullptr, kAnyPartition,
                                kAllRegistryLevels);
  };
  EXPECT_EQ(lookUp("VYRCOMM"), RegistryResult::NotSet);
  shell("vyrset -g vyrcomm=global");
  EXPECT_EQ(lookUp("VYRCOMM"), 0);
  EXPECT_STREQ(value, "global");
  shell("vyrset 'vyrcomm=a = long value'");
  EXPECT_EQ(lookUp("VYRCOMM"), 0);
  EXPECT_STREQ(value, "a = lon");

  char name[kRegistryTextSize], text[kRegistryTextSize];
  std::vector<std::string> listed;
  for (auto request = RegistryRequest::First;
       sqloPRegValuePE(request, RegistryId::ByName, name, text, kGlobalProfile, kAnyPartition) == 0;
       request = RegistryRequest::Next) {
    listed.push_back(formatText("%s=%s", name, text));
  }
  EXPECT_THAT(listed,
              testing::ElementsAre("VYRSYSTEM=alpha", "VYRADMINSERVER=admin1", "VYRCOMM=global"));
}

TEST_F(ConfigurationTest, DamagedStateIsReportedAndLeftAlone) {
  for (const char* file : {"home/inst1/sqllib/instance.state", "var/vyr/v71/default.env"}) {
    machine.write(file, std::string(4096, 'x'));
  }
  read<uint16_t>(ConfigToken::numdb);
  EXPECT_EQ(ca.sqlcode, SqlCode::StateUnusable);
  EXPECT_THAT(machine.diagnosticLog(), HasSubstr("instance.state"));
  EXPECT_EQ(shell("vyrset -g A=1 || vyrset A=1").status, 1);
  EXPECT_EQ(machine.read("var/vyr/v71/default.env"), std::string(4096, 'x'));
}

TEST_F(ConfigurationTest, EightWritersLoseNothing) {
  const CommandResult result = shell(R"(
    for p in $(seq 8); do
      for n in $(seq 5); do vyrset V${p}_$n=x; vyrset -g V${p}_$n=x; done &
    done
    wait; vyrset | wc -l; vyrset -g | grep -c '=x')");
  EXPECT_EQ(result.output, "40\n40\n") << result;
}

TEST_F(ConfigurationTest, AKilledUpdateLeavesTheOldValuesOrTheNew) {
  shell("vyr update dbm cfg using maxagents 100 backbufsz 100");
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    for (uint32_t value = 100; writer == 0; value = 100 + (value + 1) % 1000) {
      const sqlfupd pair[] = {{ConfigToken::maxagents, &value}, {ConfigToken::backbufsz, &value}};
      sqlfusys(2, pair, &ca);
    }
    usleep(2000 + 137 * round);
    kill(writer, SIGKILL);
    waitForChild(writer);
    EXPECT_EQ(read<uint32_t>(ConfigToken::maxagents), read<uint32_t>(ConfigToken::backbufsz));
    ASSERT_EQ(ca.sqlcode, 0);
  }
}

}  // namespace
}  // namespace vyr::test
