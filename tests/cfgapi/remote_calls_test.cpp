// cfgisfa against a server that the test plays: the attach and every procedure call are the
// test's own, so that each rule of the entry and its operations shows in what was called.
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cfgapi/cfgapi.h"
#include "common/field.h"
#include "common/tokens.h"
#include "platform/libvyr.h"
#include "tests/support/faults.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What one procedure call received.
struct Received {
  std::string procedure;
  std::vector<std::string> inputs;  // The bytes of each input variable.
};

using Answer = std::function<int32_t(sqlda* output, sqlca* ca)>;

// The server: its attach sqlca, and the answers of its procedures by name.
struct Server {
  std::string signature = "VYR07010";
  std::vector<std::string> tokens = {"BETA", "INST1", "USER", "VYR07010", "VYR/SRV 7 PLATFORM 18"};
  int32_t attachCode = 0;
  int attaches = 0;
  std::string node, user;  // Of the last attach.
  std::map<std::string, Answer> answers;
  std::vector<Received> calls;

  std::vector<std::string> called() const {
    std::vector<std::string> names;
    for (const Received& call : calls) names.push_back(call.procedure);
    return names;
  }
};

Server* server = nullptr;

void setText(sqlda* out, int at, std::string_view text) {
  std::memset(out->sqlvar[at].sqldata, 0, out->sqlvar[at].sqllen);
  text.copy(out->sqlvar[at].sqldata, std::min<size_t>(text.size(), out->sqlvar[at].sqllen));
}

void setInteger(sqlda* out, int at, int32_t value) {
  std::memcpy(out->sqlvar[at].sqldata, &value, sizeof value);
}

std::string sqlvarBytes(const sqlvar& v) { return std::string(v.sqldata, v.sqllen); }

}  // namespace
}  // namespace vyr::test

using vyr::test::Faults;
using vyr::test::server;

int sqlogmblk(int pool, size_t size, int options, void** block) {
  if (Faults::strikes(__func__)) return SqlCode::NoMemory;
  return REAL(sqlogmblk)(pool, size, options, block);
}

int sqleatin_api(const char* node, const char* user, const char* password, sqlca* ca) {
  sqloinca(ca);
  ++server->attaches;
  server->node = node;
  server->user = user;
  if (server->attachCode != 0 || std::string_view(password) == "wrong") {
    ca->sqlcode = server->attachCode ? server->attachCode : SqlCode::LoginRefused;
    return 0;
  }
  server->signature.copy(ca->sqlerrp, sizeof ca->sqlerrp);
  for (const std::string& token : server->tokens) vyr::appendToken(*ca, token);
  return 0;
}

int sqleInstanceDari(const char* procedure, int, sqlda* input, sqlda* output, sqlca* ca) {
  vyr::test::Received received{procedure, {}};
  for (int i = 0; input && i < input->sqld; ++i) {
    received.inputs.push_back(vyr::test::sqlvarBytes(input->sqlvar[i]));
  }
  server->calls.push_back(received);
  sqloinca(ca);
  const auto answer = server->answers.find(std::string(procedure).substr(9));
  const int32_t rc = answer == server->answers.end() ? 0 : answer->second(output, ca);
  vyr::test::setInteger(output, 0, rc);
  return 0;
}

namespace vyr::test {
namespace {

struct RemoteHandle {
  RemoteHandle() { opened = cfgisfa(RemoteRequest::Open, &cb, nullptr, nullptr, &message, &help); }
  ~RemoteHandle() {
    if (cb) cfgisfa(RemoteRequest::Close, &cb, nullptr, nullptr, &message, &help);
  }
  int request(long code, void* record) {
    return cfgisfa(code, &cb, nullptr, record, &message, &help);
  }

  cfgsIntCB* cb = nullptr;
  char* message = nullptr;
  char* help = nullptr;
  int opened;
};

class RemoteCalls : public testing::Test {
 protected:
  void SetUp() override { server = &server_; }
  void TearDown() override { server = nullptr; }

  Answer answering(int32_t rc) {
    return [rc](sqlda*, sqlca*) { return rc; };
  }

  ScratchMachine machine_;  // For the message catalogs.
  Server server_;
  RemoteHandle handle_;
};

template <typename Login>
void login(Login& record) {
  copyField(record.nodeName, "BETANODE");
  copyField(record.instanceName, "inst1");
  copyField(record.userId, "user");
  copyField(record.password, "secret");
}

TEST_F(RemoteCalls, OpensAndClosesHandlesAndRefusesWhatItDoesNotServe) {
  ASSERT_EQ(handle_.opened, 0);
  ASSERT_NE(handle_.cb, nullptr);
  EXPECT_EQ(handle_.message, handle_.cb->messageBuffer);
  EXPECT_EQ(handle_.help, handle_.cb->messageExpln);

  cfgsServerValues values{};
  EXPECT_EQ(handle_.request(7, &values), Result::Internal);
  EXPECT_THAT(handle_.message, HasSubstr("reason 12"));
  EXPECT_EQ(server_.attaches, 0);
  EXPECT_EQ(handle_.request(RemoteRequest::ServerValues, nullptr), Result::Internal);
  EXPECT_EQ(handle_.request(RemoteRequest::GenerateProfile, nullptr), Result::Internal);
  EXPECT_EQ(server_.attaches, 0);

  const char* freed = handle_.message;
  EXPECT_EQ(handle_.request(RemoteRequest::Close, nullptr), 0);
  EXPECT_EQ(handle_.cb, nullptr);
  // The caller's pointers outlive the buffers, and a refusal without a handle is told there.
  EXPECT_NE(handle_.message, freed);
  EXPECT_STREQ(handle_.message, "");
  EXPECT_STREQ(handle_.help, "");
  EXPECT_EQ(handle_.request(RemoteRequest::Close, nullptr), Result::Internal);
  EXPECT_THAT(handle_.message, HasSubstr("reason 1)"));
  EXPECT_THAT(handle_.help, HasSubstr("Cause:"));
  char* message = nullptr;
  EXPECT_EQ(cfgisfa(RemoteRequest::Open, nullptr, nullptr, nullptr, &message, nullptr),
            Result::Internal);
  EXPECT_THAT(message, HasSubstr("reason 1)"));
}

// A text that fills its field is cut to one character less, as cfgicfa cuts it: a node name
// attaches with 8 characters, and the instance goes to the procedures with 8.
TEST_F(RemoteCalls, ATextThatFillsItsFieldIsCutToTheFieldsWidth) {
  cfgsUpdVYRCOMMData comm{};
  login(comm.attach);
  std::memset(comm.attach.nodeName, 'N', sizeof comm.attach.nodeName);
  std::memset(comm.attach.instanceName, 'I', sizeof comm.attach.instanceName);
  std::memset(comm.attach.userId, 'u', sizeof comm.attach.userId);
  ASSERT_EQ(handle_.request(RemoteRequest::UpdateComm, &comm), 0) << handle_.message;
  EXPECT_EQ(server_.node, "NNNNNNNN");
  EXPECT_EQ(server_.user, std::string(30, 'u'));
  ASSERT_EQ(server_.calls.size(), 1u);
  EXPECT_EQ(server_.calls[0].inputs[1], std::string("IIIIIIII") + '\0');

  cfgsUpdServerValues values{};
  login(values);
  std::memset(values.nodeName, 'M', sizeof values.nodeName);
  values.protocol = ServerProtocol::None;
  handle_.request(RemoteRequest::Update, &values);
  EXPECT_EQ(server_.node, "MMMMMMMM");
}

TEST_F(RemoteCalls, AnOpeningThatRunsOutOfMemoryKeepsOnlyAHandleThatCanBeClosed) {
  // The control block, the message buffer, then the explanation buffer.
  for (int failing = 1; failing <= 3; ++failing) {
    cfgsIntCB* cb = nullptr;
    char* message = nullptr;
    int rc = 0;
    {
      Faults faults(failing);
      rc = cfgisfa(RemoteRequest::Open, &cb, nullptr, nullptr, &message, nullptr);
      EXPECT_STREQ(faults.victim(), "sqlogmblk") << failing;
    }
    EXPECT_EQ(rc, Result::NoMemory) << failing;
    EXPECT_EQ(cb != nullptr, failing == 3) << failing;
    if (cb) {
      EXPECT_STRNE(message, "");
      EXPECT_EQ(cfgisfa(RemoteRequest::Close, &cb, nullptr, nullptr, &message, nullptr), 0);
    }
  }
}

TEST_F(RemoteCalls, LearnsThePlatformFromTheFifthTokenOfTheAttach) {
  const std::string filler(61, 'x');
  const struct {
    std::vector<std::string> tokens;
    int platform;
  } cases[] = {
      {{"A", "B", "C", "D", "VYR/SRV 7 PLATFORM 05"}, 5},
      {{"A", "B", "C", "D", "VYR/SRV 7 PLATFORM 01 PE"}, 1},
      {{"A", "B", "C", "D", "SOMETHING ELSE"}, 0},
      {{"A", "B", "C", "D", "VYR/SRV 7 PLATFORM 18"}, 18},
      {{"A", "B", "C"}, 18},               // No fifth token: as it was.
      {{filler, "B", "C", "D", "E"}, 18},  // The fourth separator is byte 67.
      {{"A", "B", "C", "D", "VYR/SRV 7 PLATFORM 27"}, 27},
  };
  for (const auto& [tokens, platform] : cases) {
    server_.tokens = tokens;
    cfgsServerValues values{};
    login(values.attach);
    ASSERT_EQ(handle_.request(RemoteRequest::ServerValues, &values), 0) << tokens.back();
    EXPECT_EQ(values.platform, platform) << tokens.back();
  }
}

TEST_F(RemoteCalls, ServerValuesTakeDefaultsOnlyForMissingProtocols) {
  server_.answers["cfgsQueryProtocols"] = [](sqlda* out, sqlca*) {
    setInteger(out, 1, ServerProtocol::Tcpip | ServerProtocol::Appc);
    return 0;
  };
  server_.answers["cfgsGetInstValues"] = [](sqlda* out, sqlca*) {
    setText(out, 2, "currenthost");
    setText(out, 6, "TP1");
    setInteger(out, 8, 11);
    setText(out, 22, "0000.0001");
    return 0;
  };
  server_.answers["cfgsGetDefaults"] = [](sqlda* out, sqlca*) {
    setText(out, 1, "defaulthost");
    setText(out, 2, "vyrdef");
    setText(out, 3, "50001");
    return 0;
  };
  cfgsServerValues values{};
  login(values.attach);
  ASSERT_EQ(handle_.request(RemoteRequest::ServerValues, &values), 0) << handle_.message;
  ASSERT_THAT(server_.called(),
              ElementsAre("vyrsfadr!cfgsQueryProtocols", "vyrsfadr!cfgsGetInstValues",
                          "vyrsfadr!cfgsGetDefaults"));
  int32_t missing = 0;
  std::memcpy(&missing, server_.calls[2].inputs[0].data(), sizeof missing);
  EXPECT_EQ(missing, ServerProtocol::Tcpip);
  EXPECT_EQ(values.protocols, ServerProtocol::Tcpip | ServerProtocol::Appc);
  EXPECT_STREQ(values.defaultTcpip.serviceName, "vyrdef");
  EXPECT_EQ(values.defaultTcpip.port, 50001);
  EXPECT_STREQ(values.tcpip.hostName, "defaulthost");
  EXPECT_STREQ(values.defaultAppc.tpName, "TP1");
  EXPECT_EQ(values.defaultAppc.appcValue1, 11);
  EXPECT_STREQ(values.defaultIpxspx.internetworkAddress, "0000.0001");
  EXPECT_EQ(handle_.cb->appcDefaultValue1, 11);

  // With every value present no defaults are asked for.
  server_.calls.clear();
  server_.answers["cfgsGetInstValues"] = [](sqlda* out, sqlca*) {
    setText(out, 1, "vyrbeta");
    setText(out, 6, "TP1");
    return 0;
  };
  EXPECT_EQ(handle_.request(RemoteRequest::ServerValues, &values), 0);
  EXPECT_EQ(server_.calls.size(), 2u);
  EXPECT_STREQ(values.defaultTcpip.serviceName, "vyrbeta");

  // A warning of the server's call is the result.
  server_.answers["cfgsGetInstValues"] = [](sqlda*, sqlca* ca) {
    ca->sqlcode = 1234;
    return 0;
  };
  EXPECT_EQ(handle_.request(RemoteRequest::ServerValues, &values), 1234);
}

TEST_F(RemoteCalls, UpdatesFollowTheVerificationOutcome) {
  const std::string verify = "vyrsfadr!cfgsVerifyProtocolValues";
  const std::string update = "vyrsfadr!cfgsUpdInstValues";
  const std::string stack = "vyrsfadr!cfgsUpdStack";
  const struct {
    long code;
    uint32_t protocol;
    std::string product;  // Of the attached server.
    int32_t outcome;
    int32_t stackAnswer;
    int result;
    std::vector<std::string> calls;
    int32_t stackMode;
  } cases[] = {
      {65, ServerProtocol::Tcpip, "VYR/SRV 7 PLATFORM 18", 2006, 0, 2006, {verify}, 0},
      {65, ServerProtocol::Tcpip, "VYR/SRV 7 PLATFORM 18", 2007, 0, 2007, {verify}, 0},
      {65, ServerProtocol::Tcpip, "VYR/SRV 7 PLATFORM 18", 0, 0, 0, {verify, update, stack}, 1},
      {65, ServerProtocol::Appc, "VYR/SRV 7 PLATFORM 04", 0, 0, 0, {verify, update, stack}, 1},
      {65, ServerProtocol::Appc, "VYR/SRV 7 PLATFORM 05", 2014, 0, 2014, {verify}, 0},
      {66, ServerProtocol::Appc, "VYR/SRV 7 PLATFORM 04", 1006, 0, 0, {verify, update, stack}, 2},
      {66, ServerProtocol::Appc, "VYR/SRV 7 PLATFORM 04", 2014, 0, 0, {verify, update}, 0},
      {66, ServerProtocol::Netbios, "VYR/SRV 7 PLATFORM 18", 0, 0, 0, {update}, 0},
      {66, ServerProtocol::Tcpip, "VYR/SRV 7 PLATFORM 18", 0, 5, 2011, {update, stack}, 1},
      {66, 32, "VYR/SRV 7 PLATFORM 18", 0, 0, Result::Internal, {}, 0},
  };
  server_.answers["cfgsQueryProtocols"] = [](sqlda* out, sqlca*) {
    setInteger(out, 1, ServerProtocol::Tcpip);
    return 0;
  };
  for (const auto& c : cases) {
    server_.tokens.back() = c.product;
    cfgsServerValues values{};
    login(values.attach);
    ASSERT_EQ(handle_.request(RemoteRequest::ServerValues, &values), 0);
    server_.calls.clear();
    server_.answers["cfgsVerifyProtocolValues"] = answering(c.outcome);
    server_.answers["cfgsUpdStack"] = answering(c.stackAnswer);
    cfgsUpdServerValues request{};
    request.protocol = c.protocol;
    login(request);
    copyField(request.appc.tpName, "TP1");
    const std::string label =
        std::to_string(c.code) + "/" + std::to_string(c.protocol) + "/" + std::to_string(c.outcome);
    EXPECT_EQ(handle_.request(c.code, &request), c.result) << label;
    EXPECT_EQ(server_.called(), c.calls) << label;
    if (c.stackMode) {
      int32_t mode = 0;
      std::memcpy(&mode, server_.calls.back().inputs[0].data(), sizeof mode);
      EXPECT_EQ(mode, c.stackMode) << label;
    }
    if (c.result >= 2004 && c.result <= 2014 && c.code == 65) {
      EXPECT_STREQ(handle_.message, "") << label;
    }
  }
}

TEST_F(RemoteCalls, AFailingProcedureIsNeverReportedAsSuccess) {
  server_.answers["cfgsUpdInstValues"] = answering(Result::Internal);
  server_.answers["cfgdDARIIntp"] = answering(Result::NoMemory);
  cfgsUpdServerValues update{};
  update.protocol = ServerProtocol::Netbios;
  login(update);
  EXPECT_EQ(handle_.request(RemoteRequest::Update, &update), Result::Internal);
  EXPECT_THAT(handle_.message, HasSubstr("could not complete"));

  struct cfgsUpdSPMParms spm {};
  login(spm.attach);
  EXPECT_EQ(handle_.request(RemoteRequest::SetSyncPoint, &spm), Result::NoMemory);
  EXPECT_EQ(handle_.request(RemoteRequest::GetSyncPoint, &spm), Result::NoMemory);
}

TEST_F(RemoteCalls, SyncPointValuesGoByTheServersVersion) {
  const struct {
    std::string signature;
    uint32_t version6;
    std::vector<std::string> calls;
  } cases[] = {
      {"VYR05010", 1, {}},
      {"VYR06010", 0, {}},
      {"VYR06010", 1, {"vyrsfadr!cfgsGetSPMValues"}},
      {"VYR07010", 0, {"vyrsfadr!cfgdDARIIntp"}},
  };
  server_.answers["cfgdDARIIntp"] = [](sqlda* out, sqlca*) {
    if (out->sqld > 1) setText(out, 1, "TM7  SPM7 /log7 7 70 more");  // Only reading has one.
    return 0;
  };
  for (const auto& c : cases) {
    server_.signature = c.signature;
    server_.calls.clear();
    struct cfgsUpdSPMParms spm {};
    login(spm.attach);
    spm.version6 = c.version6;
    const int expected = c.calls.empty() ? Result::Internal : 0;
    EXPECT_EQ(handle_.request(RemoteRequest::GetSyncPoint, &spm), expected) << c.signature;
    EXPECT_EQ(server_.called(), c.calls) << c.signature;
  }
  EXPECT_THAT(server_.calls[0].inputs, ElementsAre(std::string("inst1\0\0\0\0", 9), "80"));

  struct cfgsUpdSPMParms spm {};
  login(spm.attach);
  EXPECT_EQ(handle_.request(RemoteRequest::GetSyncPoint, &spm), 0);
  EXPECT_STREQ(spm.values.tpMonName, "TM7");
  EXPECT_STREQ(spm.values.tmDatabase, "");
  EXPECT_STREQ(spm.values.spmLogPath, "/log7");
  EXPECT_EQ(spm.values.spmMaxResync, 70);
  EXPECT_STREQ(spm.spmText, "more");

  server_.calls.clear();
  copyField(spm.spmText, "");
  ASSERT_EQ(handle_.request(RemoteRequest::SetSyncPoint, &spm), 0);
  ASSERT_EQ(server_.calls.size(), 1u);
  EXPECT_THAT(server_.calls[0].inputs,
              ElementsAre(std::string("inst1\0\0\0\0", 9), "81", "TM7  SPM7 /log7 7 70 "));

  // A blank inside a value would shift the tokens after it: nothing is sent.
  server_.calls.clear();
  copyField(spm.values.spmLogPath, "/my log");
  EXPECT_EQ(handle_.request(RemoteRequest::SetSyncPoint, &spm), Result::Internal);
  EXPECT_THAT(server_.calls, IsEmpty());
}

TEST_F(RemoteCalls, EachTestedDatabaseGetsItsResultAndItsTexts) {
  cfgDatabase first, second, third;
  first.setAlias("GOODDB");
  second.setAlias("NOSUCHDB");
  third.setAlias("OTHERDB");
  cfgDBConnectCell cells[3] = {};
  cells[0].test.database = &first;
  cells[1].test.database = &second;
  cells[2].test.database = &third;
  cells[0].next = &cells[1];
  cells[1].next = &cells[2];
  for (cfgDBConnectCell& cell : cells) {
    copyField(cell.test.userId, "user");
    copyField(cell.test.password, "pw");
  }
  cfgsTestDBConnect test{};
  login(test.attach);
  test.firstCell = &cells[0];
  server_.answers["cfgdDARIIntp"] = [](sqlda* out, sqlca*) {
    setText(out, 1, "0 1 -1013 0 0 0");
    return 0;
  };
  ASSERT_EQ(handle_.request(RemoteRequest::TestConnections, &test), 0) << handle_.message;
  ASSERT_EQ(server_.calls.size(), 1u);
  EXPECT_EQ(server_.calls[0].inputs[2], "GOODDB user pw NOSUCHDB user pw OTHERDB user pw ");
  EXPECT_EQ(cells[0].test.result.resultFlag, 1);
  EXPECT_EQ(cells[1].test.result.sqlcode, -1013);
  EXPECT_EQ(cells[2].test.result.sqlcode, 0);
  EXPECT_THAT(static_cast<char*>(cells[0].test.result.remote[0]), HasSubstr("with a warning"));
  EXPECT_THAT(static_cast<char*>(cells[0].test.result.remote[1]), HasSubstr("carried a warning"));
  EXPECT_THAT(static_cast<char*>(cells[1].test.result.remote[0]), HasSubstr("not catalogued"));
  for (cfgDBConnectCell& cell : cells) {
    sqlofmblkEx(cell.test.result.remote[0]);
    sqlofmblkEx(cell.test.result.remote[1]);
  }

  // A short answer leaves a database untested: its cell is not taken as connected, and the
  // request fails. An answer that fills its whole variable is read no further than that.
  for (const std::string& answer : {std::string("0 1 -1013 0"), std::string(4097, '7')}) {
    server_.answers["cfgdDARIIntp"] = [answer](sqlda* out, sqlca*) {
      std::memset(out->sqlvar[1].sqldata, 0, out->sqlvar[1].sqllen);
      std::memcpy(out->sqlvar[1].sqldata, answer.data(), answer.size());
      return 0;
    };
    for (cfgDBConnectCell& cell : cells) cell.test.result = {};
    cells[2].test.result.sqlcode = -1;
    EXPECT_EQ(handle_.request(RemoteRequest::TestConnections, &test), Result::Internal);
    EXPECT_THAT(handle_.message, HasSubstr("reason 38"));
    EXPECT_EQ(cells[2].test.result.sqlcode, -1);
    for (cfgDBConnectCell& cell : cells) EXPECT_EQ(cell.test.result.remote[0], nullptr);
  }
  cells[2].next = nullptr;

  server_.calls.clear();
  copyField(cells[1].test.password, "p w");
  EXPECT_EQ(handle_.request(RemoteRequest::TestConnections, &test), Result::Internal);
  EXPECT_THAT(server_.calls, IsEmpty());
}

TEST_F(RemoteCalls, AProfileTravelsInPiecesOfAtMost32767Bytes) {
  const TemporaryDirectory files;
  const struct {
    size_t size;
    std::vector<size_t> pieces;
  } cases[] = {{0, {}}, {32767, {32767}}, {32768, {32767, 1}}, {70000, {32767, 32767, 4466}}};
  for (const auto& [size, pieces] : cases) {
    std::string contents(size, 'x');
    if (size) contents.back() = 'y';
    cfgsRemImpParms import{};
    login(import.attach);
    copyField(import.profilePath, files.write("p.prf", contents));
    server_.calls.clear();
    ASSERT_EQ(handle_.request(RemoteRequest::Import, &import), 0) << size;
    ASSERT_EQ(server_.calls.size(), 1u);
    const std::vector<std::string>& inputs = server_.calls[0].inputs;
    ASSERT_EQ(inputs.size(), pieces.size() + 1) << size;
    std::string sent;
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(inputs[i + 1].size(), pieces[i]) << size;
      sent += inputs[i + 1];
    }
    EXPECT_EQ(sent, contents) << size;
  }

  server_.calls.clear();
  cfgsRemImpParms missing{};
  login(missing.attach);
  copyField(missing.profilePath, files.path("nosuch.prf"));
  EXPECT_EQ(handle_.request(RemoteRequest::Import, &missing), Result::OpenNotFound);
  EXPECT_THAT(server_.calls, IsEmpty());
}

TEST_F(RemoteCalls, ARefusedAttachCallsNoProcedure) {
  cfgsUpdVYRCOMMData comm{};
  login(comm.attach);
  copyField(comm.attach.password, "wrong");
  EXPECT_EQ(handle_.request(RemoteRequest::UpdateComm, &comm), SqlCode::LoginRefused);
  EXPECT_THAT(server_.calls, IsEmpty());
  EXPECT_STRNE(handle_.message, "");
}

}  // namespace
}  // namespace vyr::test
