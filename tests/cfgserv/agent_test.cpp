// The real agent, started as its starter starts it, with real queues on a scratch machine.
#include <gmock/gmock.h>

#include <cstring>

#include "cfgapi/cfgapi.h"
#include "tests/cfgserv/agent_queues.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

constexpr int kInternalStatus = -3000 & 0xFF;  // What the shell sees of -3000.

class Agent : public testing::Test {
 protected:
  void SetUp() override { machine_.select(); }

  static CommandResult agent(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), buildPath("bin/cfgserv"));
    return run(arguments);
  }

  ScratchMachine machine_;
  AgentQueues queues_;
};

TEST_F(Agent, RefusesABadRequestWithOneReplyThatGivesTheReason) {
  const std::string tooLong(15, 's');
  const std::string longSecret(129, 'w');
  const struct {
    std::vector<std::string> arguments;
    std::string reason;
  } cases[] = {
      {{"1", "2", kReplyQueue, kDataQueue, "inst1", "extra"}, "44"},
      {{"83", "0", kReplyQueue, "inst1", "TM"}, "44"},
      {{"82", "0", kReplyQueue, kDataQueue, "instance9"}, "58"},
      {{"84", "0", kReplyQueue, kDataQueue, "instance9"}, "58"},
      {{"20", "3", kReplyQueue, "inst1", "x"}, "49"},
      {{"20", "1", kReplyQueue, "inst1", "WS"}, "44"},           // NetBIOS needs its adapter.
      {{"20", "1", kReplyQueue, "inst1", "WS", "65536"}, "58"},  // No 16-bit number.
      {{"20", "2", kReplyQueue, "inst1", tooLong}, "58"},
      {{"85", "0", kReplyQueue, "inst1", std::string(16, 'p')}, "58"},
      {{"83", "0", kReplyQueue, "inst1", "TM", "NULL", "NULL", std::string(230, 'l'), "0", "0"},
       "58"},
      {{"20", "8", kReplyQueue, "inst1", "FS", "OBJ", "8A00", "user", longSecret}, "58"},
      {{"2", "0", kReplyQueue, kDataQueue}, "12"},
  };
  for (const auto& [arguments, reason] : cases) {
    const CommandResult result = agent(arguments);
    EXPECT_EQ(result.status, kInternalStatus) << testing::PrintToString(arguments) << result;
    const sqlca ca = finalReply();
    EXPECT_EQ(ca.sqlcode, Result::Internal) << testing::PrintToString(arguments);
    EXPECT_EQ(tokensOf(ca), reason) << testing::PrintToString(arguments);
    EXPECT_EQ(std::string(ca.sqlerrp, 8), std::string("cfgsmain", 8));
  }
  EXPECT_EQ(parameter("SVCENAME"), "");
  EXPECT_THAT(AgentQueues::take(kDataQueue), testing::IsEmpty());
  // A refused value is named in the log, a password without its value.
  const std::string log = machine_.diagnosticLog("admin1") + machine_.diagnosticLog();
  EXPECT_THAT(log, testing::HasSubstr("Bad argument: " + tooLong));
  EXPECT_THAT(log, testing::HasSubstr("Bad argument: (bindery password)"));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr(longSecret.substr(0, 8))));
}

TEST_F(Agent, EndsWithoutAReplyWhenItCannotStart) {
  const CommandResult usage = agent({"1", "2"});
  EXPECT_NE(usage.status, 0);
  EXPECT_THAT(usage.errors, testing::HasSubstr("usage: cfgserv"));

  EXPECT_EQ(agent({"19", "2", "noqueue", kDataQueue}).status, 45);
  EXPECT_EQ(agent({"19", "2", std::string(20, 'q'), kDataQueue}).status, 45);

  mustRun({"vyrset", "-g", "VYRADMINSERVER=nosuch"});
  EXPECT_EQ(agent({"19", "2", kReplyQueue, kDataQueue}).status, 22);
  mustRun({"vyrset", "-g", "VYRADMINSERVER="});
  EXPECT_EQ(agent({"19", "2", kReplyQueue, kDataQueue}).status, 33);
  EXPECT_THAT(AgentQueues::take(kReplyQueue), testing::IsEmpty());
  EXPECT_THAT(machine_.diagnosticLog("admin1") + machine_.diagnosticLog(),
              testing::HasSubstr("Lookup admin server failed: rc = "));
}

// The header of one record type, and the data messages that it announces.
std::vector<std::string> expectBatch(const std::vector<std::string>& messages, size_t& next,
                                     uint32_t type, uint32_t instances) {
  std::vector<std::string> records;
  EXPECT_LT(next, messages.size());
  if (next >= messages.size()) return records;
  const std::string& header = messages[next++];
  EXPECT_EQ(header.substr(0, 12), words({16, 1, type})) << type;
  uint32_t count = 0;
  std::memcpy(&count, header.data() + 12, 4);
  EXPECT_EQ(header.substr(16), words({instances})) << type;
  for (uint32_t i = 0; i < count && next < messages.size(); ++i) {
    records.push_back(messages[next++].substr(8));
  }
  return records;
}

TEST_F(Agent, ReadsTheProtocolParametersOfEveryInstanceOrAllButOne) {
  mustRun({"vyr", "update", "dbm", "cfg", "using", "svcename", "50000", "nname", "WS1"});
  mustRun({"vyrset", "-i", "inst1", "VYRNBADAPTERS=12345"});

  ASSERT_EQ(agent({"1", "65", kReplyQueue, kDataQueue}).status, 0);  // NetBIOS, TCP/IP by name.
  EXPECT_EQ(finalReply().sqlcode, 0);
  std::vector<std::string> messages = AgentQueues::take(kDataQueue);
  size_t next = 0;
  const std::vector<std::string> netbios = expectBatch(messages, next, 1, 2);
  ASSERT_EQ(netbios.size(), 1u);
  cfgsNETBIOS workstation;
  std::memcpy(&workstation, netbios[0].data(), sizeof workstation);
  EXPECT_STREQ(workstation.workstationName, "WS1");
  EXPECT_EQ(workstation.adapter, 12345);  // All five digits.
  const std::vector<std::string> tcpip = expectBatch(messages, next, 2, 2);
  ASSERT_EQ(tcpip.size(), 1u);
  cfgsTCPIP service;
  std::memcpy(&service, tcpip[0].data(), sizeof service);
  EXPECT_STREQ(service.hostName, "");
  EXPECT_STREQ(service.serviceName, "");
  EXPECT_EQ(service.port, 50000);
  EXPECT_EQ(next, messages.size());

  // All but inst1: only admin1, which has no parameters of these protocols.
  ASSERT_EQ(agent({"1", "9", kReplyQueue, kDataQueue, "inst1"}).status, 0);
  messages = AgentQueues::take(kDataQueue);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], message(1, words({1, 0, 1})));
  EXPECT_EQ(messages[1], message(1, words({8, 0, 1})));
  EXPECT_EQ(finalReply().sqlcode, 0);

  ASSERT_EQ(agent({"19", "32", kReplyQueue, kDataQueue, "inst1"}).status, kInternalStatus);
  EXPECT_EQ(tokensOf(finalReply()), "49");
  EXPECT_THAT(AgentQueues::take(kDataQueue), testing::IsEmpty());
}

TEST_F(Agent, UpdatesOneProtocolOfOneInstance) {
  ASSERT_EQ(agent({"20", "2", kReplyQueue, "inst1", "vyrsvc"}).status, 0);
  EXPECT_EQ(finalReply().sqlcode, 0);
  EXPECT_EQ(parameter("SVCENAME"), "vyrsvc");

  ASSERT_EQ(agent({"20", "1", kReplyQueue, "inst1", "WS2", "65535"}).status, 0);
  EXPECT_EQ(finalReply().sqlcode, 0);
  EXPECT_EQ(parameter("NNAME"), "WS2");
  EXPECT_EQ(mustRun({"vyrset", "-i", "inst1", "VYRNBADAPTERS"}), "65535\n");

  ASSERT_EQ(agent({"20", "16", kReplyQueue, "inst1"}).status, 0);
  EXPECT_EQ(finalReply().sqlcode, 0);
}

TEST_F(Agent, SetsAndReadsTheSyncPointValues) {
  // The longest path that the server keeps; the agent takes three more characters.
  const std::string logPath = "/" + std::string(225, 'l');
  ASSERT_EQ(
      agent({"83", "0", kReplyQueue, "inst1", "TM1", "NULL", "SPM1", logPath, "256", "20"}).status,
      0);
  EXPECT_EQ(finalReply().sqlcode, 0);
  EXPECT_EQ(parameter("TP_MON_NAME"), "TM1");
  EXPECT_EQ(parameter("SPM_NAME"), "SPM1");

  ASSERT_EQ(agent({"82", "0", kReplyQueue, kDataQueue, "inst1"}).status, 0);
  EXPECT_EQ(finalReply().sqlcode, 0);
  const std::vector<std::string> messages = AgentQueues::take(kDataQueue);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], message(1, words({3, 1, 1})));
  ASSERT_EQ(messages[1].size(), 8u + sizeof(cfgsSPMParms));
  cfgsSPMParms values;
  std::memcpy(&values, messages[1].data() + 8, sizeof values);
  EXPECT_STREQ(values.tpMonName, "TM1");
  EXPECT_STREQ(values.tmDatabase, "");
  EXPECT_STREQ(values.spmName, "SPM1");
  EXPECT_EQ(values.spmLogPath, logPath);
  EXPECT_EQ(values.spmLogFileSize, 256);
  EXPECT_EQ(values.spmMaxResync, 20);

  // A path that the agent takes but the server refuses: the server's sqlca, the old values.
  const std::string longest = "/" + std::string(228, 'm');
  const int status =
      agent({"83", "0", kReplyQueue, "inst1", "TM2", "NULL", "SPM2", longest, "256", "20"}).status;
  EXPECT_EQ(status, Result::ClientError & 0xFF);
  EXPECT_NE(finalReply().sqlcode, Result::Internal);
  EXPECT_EQ(parameter("TP_MON_NAME"), "TM1");
}

TEST_F(Agent, TestsConnectionsFromTheQueueAndAnswersOnIt) {
  const std::string text = "NOSUCHDB user1 secret1 ";
  AgentQueues::put(kDataQueue, message(1, words({5, 1, 1})));
  AgentQueues::put(kDataQueue, message(2, text + '\0'));
  ASSERT_EQ(agent({"84", "0", kReplyQueue, kDataQueue, "inst1"}).status, 0);
  EXPECT_EQ(finalReply().sqlcode, 0);
  const std::vector<std::string> answer = AgentQueues::take(kDataQueue);
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(answer[0], message(1, words({5, 1, 1})));
  // One pair, sqlcode and flag, as the text record's NUL-terminated text.
  const std::string result = answer[1].substr(8);
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(result.back(), '\0');
  EXPECT_THAT(result.substr(0, result.size() - 1), testing::MatchesRegex("-[0-9]+ [0-9]+"));
  EXPECT_THAT(machine_.diagnosticLog() + machine_.diagnosticLog("admin1"),
              testing::Not(testing::HasSubstr("secret1")));

  const struct {
    std::string header, data, reason;
  } bad[] = {
      {message(1, words({5, 2, 1})), "", "48"},
      {message(1, words({5, 1, 1})), message(3, "x"), "37"},
      {message(2, words({5, 0, 1})), "", "37"},
  };
  // So many databases that their answer would not fit one message: refused, never cut.
  std::string many;
  for (int i = 0; i < 600; ++i) many += "D u p ";
  AgentQueues::put(kDataQueue, message(1, words({5, 1, 1})));
  AgentQueues::put(kDataQueue, message(2, many + '\0'));
  ASSERT_EQ(agent({"84", "0", kReplyQueue, kDataQueue, "inst1"}).status, kInternalStatus);
  EXPECT_EQ(tokensOf(finalReply()), "58");
  EXPECT_THAT(AgentQueues::take(kDataQueue), testing::IsEmpty());

  for (const auto& [header, data, reason] : bad) {
    AgentQueues::put(kDataQueue, header);
    if (!data.empty()) AgentQueues::put(kDataQueue, data);
    ASSERT_EQ(agent({"84", "0", kReplyQueue, kDataQueue, "inst1"}).status, kInternalStatus);
    EXPECT_EQ(tokensOf(finalReply()), reason);
    EXPECT_THAT(AgentQueues::take(kDataQueue), testing::IsEmpty()) << reason;
  }
}

// A request that never comes whole is given up short of the starter's wait, and the final reply
// says so. The preloaded queue service shortens each wait, and ends the agent at a wait without
// a bound.
TEST_F(Agent, GivesUpAConnectionRequestThatNeverComesAndStillReplies) {
  const ChildSetup briefWaits{
      .environment = {"LD_PRELOAD=" + buildPath("tests/libbrief_queue_wait.so"),
                      "ASAN_OPTIONS=verify_asan_link_order=0"}};
  const std::vector<std::string> command = {
      buildPath("bin/cfgserv"), "84", "0", kReplyQueue, kDataQueue, "inst1"};
  for (const bool announced : {false, true}) {
    if (announced) AgentQueues::put(kDataQueue, message(1, words({5, 1, 1})));
    const CommandResult result = run(command, "", briefWaits);
    ASSERT_EQ(result.status, kInternalStatus) << result;
    const sqlca reply = finalReply();
    EXPECT_EQ(reply.sqlcode, Result::Internal);
    EXPECT_EQ(tokensOf(reply), "36");
    EXPECT_THAT(AgentQueues::take(kDataQueue), testing::IsEmpty()) << announced;
  }
}

TEST_F(Agent, ImportsAProfileByTheImportProgram) {
  const TemporaryDirectory files;
  (void)files.write(
      "good.prf",
      "[FILE_DESCRIPTION]\r\nFILE_CONTENT=Vyr CFA Exported Data "
      "Sources\r\nFILE_TYPE=GeneralServer\r\n"
      "FILE_FORMAT_VERSION=2.0\r\nVYRSYSTEM=other\r\nInstance=inst9\r\n\r\n"
      "[REGISTRY_GLOBAL]\r\nVYRDBDFT=FROMFILE\r\n\r\n[DBM_CONFIG]\r\nDiaglevel=4\r\n\r\n"
      "[INST>inst9]\r\ninstance_name=inst9\r\nNodeType=1\r\nServerType=VYR_UNIX\r\n\r\n");
  (void)files.write("bad.prf", "[X]\r\n");
  ChildSetup setup;
  setup.directory = files.path();
  setup.program = buildPath("bin/cfgserv");

  CommandResult result = run({"cfgserv", "85", "0", kReplyQueue, "inst1", "good.prf"}, "", setup);
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_EQ(finalReply().sqlcode, 0);
  char value[64] = {};
  EXPECT_EQ(sqloLookupVariableEx("VYRDBDFT", value, sizeof value, nullptr, kAnyPartition,
                                 kAllRegistryLevels),
            0);
  EXPECT_STREQ(value, "FROMFILE");

  result = run({"cfgserv", "85", "0", kReplyQueue, "inst1", "bad.prf"}, "", setup);
  EXPECT_EQ(result.status, kInternalStatus) << result;
  const sqlca ca = finalReply();
  EXPECT_EQ(ca.sqlcode, Result::Internal);
  EXPECT_EQ(tokensOf(ca), std::to_string(Reason::ChildProgramFailed));
}

}  // namespace
}  // namespace vyr::test
