// Each client-library call of the update handlers fails in turn. A failed update answers with an
// error and leaves configuration, registry and bindery as they were.
#include "tests/support/faults.h"

#include <gmock/gmock.h>

#include <functional>

#include "cfgapi/cfgapi.h"
#include "cfgserv/agent/agent.h"
#include "common/field.h"
#include "platform/libvyr.h"
#include "standin/machine/logins.h"
#include "standin/machine/stack_state.h"
#include "tests/cfgserv/agent_queues.h"
#include "tests/support/scratch_machine.h"

using vyr::test::Faults;

namespace {
void failWith(sqlca* ca) {
  sqloinca(ca);
  ca->sqlcode = SqlCode::NoMemory;
}
}  // namespace

#define FAIL_WITH_SQLCA(function, ...) \
  if (Faults::strikes(#function)) {    \
    failWith(ca);                      \
    return 0;                          \
  }                                    \
  return REAL(function)(__VA_ARGS__);

int sqlfxsys(uint16_t count, const sqlfupd* entries, sqlca* ca) {
  FAIL_WITH_SQLCA(sqlfxsys, count, entries, ca)
}
int sqlfusys(uint16_t count, const sqlfupd* entries, sqlca* ca) {
  FAIL_WITH_SQLCA(sqlfusys, count, entries, ca)
}
int sqlesins(const char* name, sqlca* ca) { FAIL_WITH_SQLCA(sqlesins, name, ca) }
int sqleCommonInitializationForAPIs(sqlca* ca) {
  if (Faults::strikes(__func__)) {
    failWith(ca);
    return ca->sqlcode;
  }
  return REAL(sqleCommonInitializationForAPIs)(ca);
}
int sqleregs_api(RegisterLocation location, const sqle_reg_nwbindery* login, sqlca* ca) {
  FAIL_WITH_SQLCA(sqleregs_api, location, login, ca)
}
int sqledreg_api(RegisterLocation location, const sqle_reg_nwbindery* login, sqlca* ca) {
  FAIL_WITH_SQLCA(sqledreg_api, location, login, ca)
}
int sqloPRegValuePE(RegistryRequest request, RegistryId id, char* name, char* value,
                    const char* profile, int partition) {
  if (Faults::strikes(__func__)) return RegistryResult::DiskFull;
  return REAL(sqloPRegValuePE)(request, id, name, value, profile, partition);
}
int sqloLookupVariableEx(const char* name, char* buffer, size_t capacity, const char* instance,
                         int partition, int levels) {
  if (Faults::strikes(__func__)) return RegistryResult::Damaged;
  return REAL(sqloLookupVariableEx)(name, buffer, capacity, instance, partition, levels);
}

namespace vyr::test {
namespace {

// What the handlers may change, as one text.
std::string serverState() {
  sqlca ca{};
  char nname[9] = {}, server[49] = {}, object[49] = {}, socket[5] = {}, tp[20] = {}, tm[9] = {},
       spm[9] = {};
  const sqlfupd list[] = {{ConfigToken::nname, nname},      {ConfigToken::nwfsname, server},
                          {ConfigToken::nwobjname, object}, {ConfigToken::nwsocket, socket},
                          {ConfigToken::tpmon, tp},         {ConfigToken::tmdatabase, tm},
                          {ConfigToken::spm_name, spm}};
  sqlesins("inst1", &ca);
  sqlfxsys(std::size(list), list, &ca);
  char adapter[16] = {};
  const int set = sqloLookupVariableEx("VYRNBADAPTERS", adapter, sizeof adapter, nullptr,
                                       kAnyPartition, kAllRegistryLevels);
  sqlesins("admin1", &ca);
  const auto bindery =
      standin::StackState(standin::Machine::local(), standin::StackState::kIpxspx).read();
  std::string objects;
  if (bindery) {
    for (const auto& setting : (*bindery)->all()) {
      if (setting.name.starts_with("object.")) objects += setting.name + "=" + setting.value + ";";
    }
  }
  return std::string(nname) + "|" + server + "|" + object + "|" + socket + "|" + tp + "|" + tm +
         "|" + spm + "|" + (set == 0 ? adapter : "unset") + "|" + objects;
}

// One run of a request whose Nth interposed call fails.
struct FaultedRun {
  int result = 0;
  sqlca ca{};
  const char* victim = nullptr;  // Null when the request made fewer calls: the runs are over.
};

FaultedRun runWithFault(int call, const std::function<int(sqlca*)>& request) {
  FaultedRun run;
  const Faults faults(call);
  run.result = request(&run.ca);
  run.victim = faults.victim();
  return run;
}

class AgentFaults : public testing::Test {
 protected:
  void SetUp() override {
    machine_.select("admin1");
    const standin::StackState ipxspx(standin::Machine::local(), standin::StackState::kIpxspx);
    ASSERT_TRUE(ipxspx.switchOn().ok());
    ASSERT_TRUE(ipxspx
                    .edit([](standin::Settings& settings) {
                      settings.set("fileServer", "FS1");
                      settings.set("user.ADMIN", standin::passwordHash("binderypw"));
                      return standin::Status();
                    })
                    .ok());
  }

  // Runs the request under each fault in turn, and once more without one.
  void failEachCall(const std::function<int(sqlca*)>& request) {
    for (int call = 1;; ++call) {
      const std::string before = serverState();
      const auto [result, ca, victim] = runWithFault(call, request);
      if (!victim) {
        EXPECT_EQ(result, 0);
        return;
      }
      const std::string after = serverState();
      if (result == 0) {
        EXPECT_NE(after, before) << "call " << call << " " << victim;
        continue;
      }
      EXPECT_EQ(after, before) << "call " << call << " " << victim;
      EXPECT_EQ(ca.sqlcode != 0 ? ca.sqlcode : result,
                result == Result::ClientError ? ca.sqlcode : result)
          << "call " << call << " " << victim;
      EXPECT_NE(ca.sqlcode, 0) << "call " << call << " " << victim;
    }
  }

  ScratchMachine machine_;
};

TEST_F(AgentFaults, NetbiosUpdateChangesAllOrNothing) {
  failEachCall([](sqlca* ca) {
    cfgsDBMParms values{};
    copyField(values.nname, "WSNEW");
    values.adapter = 7;
    return cfgsConfig("inst1", 1, &values, ca);
  });
  EXPECT_THAT(serverState(), testing::StartsWith("WSNEW|"));
}

TEST_F(AgentFaults, IpxspxUpdateMovesTheBinderyEntryOrLeavesIt) {
  cfgsDBMParms first{};
  copyField(first.fileServer, "FS1");
  copyField(first.objectName, "OBJOLD");
  copyField(first.socket, "8A00");
  copyField(first.binderyUser, "admin");
  copyField(first.binderyPassword, "binderypw");
  sqlca ca{};
  ASSERT_EQ(cfgsConfig("inst1", 8, &first, &ca), 0);
  ASSERT_THAT(serverState(), testing::HasSubstr("object.OBJOLD=inst1;"));

  cfgsDBMParms wrong = first;
  copyField(wrong.objectName, "OBJNEW");
  copyField(wrong.binderyPassword, "guess");
  const std::string before = serverState();
  EXPECT_EQ(cfgsConfig("inst1", 8, &wrong, &ca), Result::ClientError);
  EXPECT_EQ(ca.sqlcode, SqlCode::BinderyLoginFailed);
  EXPECT_EQ(serverState(), before);

  failEachCall([&](sqlca* ca) {
    cfgsDBMParms values = first;
    copyField(values.objectName, "OBJNEW");
    return cfgsConfig("inst1", 8, &values, ca);
  });
  EXPECT_THAT(serverState(), testing::HasSubstr("|OBJNEW|8A00|"));
  EXPECT_THAT(serverState(), testing::EndsWith("|object.OBJNEW=inst1;"));
}

// The entry follows the file server: a server named "*" has none, and an entry that is there
// already is no failure, though the sqlca tells of it.
TEST_F(AgentFaults, TheBinderyEntryFollowsTheFileServer) {
  cfgsDBMParms values{};
  copyField(values.fileServer, "*");
  copyField(values.objectName, "OBJSTAR");
  copyField(values.socket, "8A00");
  copyField(values.binderyUser, "admin");
  copyField(values.binderyPassword, "binderypw");
  sqlca ca{};
  ASSERT_EQ(cfgsConfig("inst1", 8, &values, &ca), 0);
  EXPECT_THAT(serverState(), testing::HasSubstr("|*|OBJSTAR|8A00|"));
  EXPECT_THAT(serverState(), testing::EndsWith("|"));

  // Nothing was registered for "*", so nothing is deregistered.
  copyField(values.fileServer, "FS1");
  copyField(values.objectName, "OBJ1");
  ASSERT_EQ(cfgsConfig("inst1", 8, &values, &ca), 0) << ca.sqlcode;
  EXPECT_THAT(serverState(), testing::EndsWith("|object.OBJ1=inst1;"));

  const standin::StackState ipxspx(standin::Machine::local(), standin::StackState::kIpxspx);
  ASSERT_TRUE(ipxspx
                  .edit([](standin::Settings& settings) {
                    settings.set("object.OBJ2", "inst2");
                    return standin::Status();
                  })
                  .ok());
  copyField(values.objectName, "OBJ2");
  EXPECT_EQ(cfgsConfig("inst1", 8, &values, &ca), 0);
  EXPECT_EQ(ca.sqlcode, SqlCode::AlreadyRegistered);
  EXPECT_THAT(serverState(), testing::HasSubstr("|FS1|OBJ2|8A00|"));
  EXPECT_THAT(serverState(), testing::EndsWith("|object.OBJ2=inst2;"));
  EXPECT_THAT(serverState(), testing::Not(testing::HasSubstr("object.OBJ1")));
}

// A database that was never tested must not come back as connected, whichever call failed.
TEST_F(AgentFaults, AConnectionTestThatCouldNotRunFailsTheRequest) {
  const AgentQueues queues;
  const std::vector<std::string> request = {
      message(1, words({5, 1, 1})), message(2, std::string("NOSUCHDB user1 secret1 ") + '\0')};
  for (int call = 1;; ++call) {
    for (const std::string& part : request) AgentQueues::put(kDataQueue, part);
    const auto [result, ca, victim] =
        runWithFault(call, [](sqlca* ca) { return cfgTestDBConnect(kDataQueue, "inst1", ca); });
    const std::vector<std::string> answer = AgentQueues::take(kDataQueue);
    if (result != 0) {
      // Nothing is answered; a request that was not read yet is still waiting.
      EXPECT_NE(ca.sqlcode, 0) << "call " << call << " " << victim;
      EXPECT_THAT(answer, testing::AnyOf(testing::IsEmpty(), testing::ContainerEq(request)))
          << "call " << call << " " << victim;
      continue;
    }
    ASSERT_EQ(answer.size(), 2u) << "call " << call << " " << (victim ? victim : "none");
    EXPECT_THAT(answer[1].substr(8), testing::StartsWith("-")) << "call " << call << " " << victim;
    if (!victim) return;
  }
}

TEST_F(AgentFaults, SyncPointUpdateChangesAllOrNothing) {
  failEachCall([](sqlca* ca) {
    cfgsSPMParms values{};
    copyField(values.tpMonName, "TMNEW");
    copyField(values.tmDatabase, "TMDB");
    copyField(values.spmName, "SPMNEW");
    values.spmLogFileSize = 300;
    values.spmMaxResync = 20;
    return cfgUpdSPMValues("inst1", &values, ca);
  });
  EXPECT_THAT(serverState(), testing::HasSubstr("|TMNEW|TMDB|SPMNEW|"));
}

}  // namespace
}  // namespace vyr::test
