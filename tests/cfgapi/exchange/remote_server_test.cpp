// cfgisfa against a second scratch machine: the client's procedures run there, and where the
// agent serves a request they run the real agent on real queues.
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

#include "cfgapi/cfgapi.h"
#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The password is also searched for in the server's logs, so it should stay a word that would not
// turn up there by chance.
constexpr char kNode[] = "BETANODE";
constexpr char kUser[] = "betauser";
constexpr char kPassword[] = "secret7";

// One handle of the remote entry, closed on the way out.
struct RemoteHandle {
  // The pointers below have been set to null by their initialisers before this body runs, and the
  // open call fills cb through its address.
  RemoteHandle() { opened = cfgisfa(RemoteRequest::Open, &cb, nullptr, nullptr, &message, &help); }
  ~RemoteHandle() { cfgisfa(RemoteRequest::Close, &cb, nullptr, nullptr, &message, &help); }
  int request(long code, void* record) {
    return cfgisfa(code, &cb, nullptr, record, &message, &help);
  }
  // The message may still be null, and a std::string must not be built from a null pointer.
  std::string text() const { return message ? message : ""; }

  cfgsIntCB* cb = nullptr;
  char* message = nullptr;
  char* help = nullptr;
  int opened;
};

// A template because some records hold the login in a nested attach part, while the update record
// has the same four fields at its own top level.
template <typename Login>
void login(Login& record, const char* password = kPassword) {
  copyField(record.nodeName, kNode);
  copyField(record.instanceName, "inst1");
  copyField(record.userId, kUser);
  copyField(record.password, password);
}

class RemoteServer : public testing::Test {
 protected:
  // The order counts. Beta needs its service name, port and password before a client can attach,
  // alpha needs the way to beta and the node, and the snapshot comes last so that it holds the
  // finished setup.
  void SetUp() override {
    beta_.write("etc/services", "vyrbeta 50000/tcp\n");
    onBeta({"vyr", "update", "dbm", "cfg", "using", "svcename", "vyrbeta"});
    // The password goes in as the command's input and is not one of its arguments.
    onBeta({"vyr", "set", "password", kUser}, kPassword);
    // Maps the host name to beta's root directory, which is how a request from alpha finds the
    // other machine.
    alpha_.write("var/vyr/v71/hosts", "BETA=" + beta_.root() + "\n");
    alpha_.select();
    mustRun({"vyr", "catalog", "tcpip", "node", kNode, "remote", "beta", "server", "50000"});
    before_ = alphaSettings();
  }

  // Nothing that the requests did reached the client's own machine.
  void TearDown() override {
    alpha_.select();
    EXPECT_EQ(alphaSettings(), before_);
    // Every run of the agent took its queues away with it.
    const std::string queues = beta_.path("var/vyr/v71/queues");
    // The directory need not exist, because a test whose requests never start the agent creates no
    // queues.
    EXPECT_TRUE(!std::filesystem::exists(queues) || std::filesystem::is_empty(queues));
  }

  // Switches to beta for one command and back again, so that the requests in a test body keep
  // coming from alpha.
  std::string onBeta(const std::vector<std::string>& command, std::string_view input = "") {
    beta_.select();
    const std::string output = mustRun(command, input);
    alpha_.select();
    return output;
  }

  // Joins the places that the server requests write to, namely the parameters and registry of both
  // instances, the global registry and the services file. A request that hit the wrong machine
  // would therefore change this text. It ends with the default instance selected again.
  std::string alphaSettings() const {
    std::string all;
    for (const char* instance : {"inst1", "admin1"}) {
      alpha_.select(instance);
      all += mustRun({"vyr", "get", "dbm", "cfg"}) + mustRun({"vyrset", "-i", instance});
    }
    alpha_.select();
    return all + mustRun({"vyrset", "-g"}) + alpha_.read("etc/services");
  }

  // A registry variable of the server's inst1, or "unset".
  std::string betaVariable(const std::string& name) {
    // Uses run and not mustRun, since a variable without a value makes the command fail and that
    // is an expected answer here. The output keeps its line end, so callers compare with text such
    // as 3 and a newline.
    beta_.select();
    const CommandResult shown = run({"vyrset", "-i", "inst1", name});
    alpha_.select();
    return shown.status == 0 ? shown.output : "unset";
  }

  std::string betaParameter(const std::string& name) {
    // Cuts the value out of the printed configuration: for svcename it looks for (SVCENAME) = and
    // returns what follows up to the line end. A parameter that is not listed gives a question
    // mark, which differs from an empty value.
    const std::string shown = onBeta({"vyr", "get", "dbm", "cfg"});
    const std::string key = "(" + toUpper(name) + ") = ";
    const size_t at = shown.find(key);
    if (at == shown.npos) return "?";
    return shown.substr(at + key.size(), shown.find('\n', at) - at - key.size());
  }

  ScratchMachine beta_{"beta"};
  ScratchMachine alpha_{"alpha"};
  // Built before SetUp runs, so opening the handle needs neither the node nor a login. Being
  // declared after the machines, it is also closed before they are removed.
  RemoteHandle handle_;
  std::string before_;
};

TEST_F(RemoteServer, ReadsTheServersProtocolsAndValues) {
  ASSERT_EQ(handle_.opened, 0);
  cfgsServerValues values{};
  login(values.attach);
  ASSERT_EQ(handle_.request(RemoteRequest::ServerValues, &values), 0) << handle_.text();
  // Only the TCP/IP bit is compared, so other protocols that the server reports do not disturb the
  // test.
  EXPECT_EQ(values.protocols & ServerProtocol::Tcpip, ServerProtocol::Tcpip);
  EXPECT_STREQ(values.tcpip.serviceName, "vyrbeta");
  EXPECT_EQ(values.tcpip.port, 50000);
  EXPECT_STREQ(values.defaultTcpip.serviceName, "vyrbeta");
  EXPECT_EQ(values.platform, 18);
  // The request also leaves the protocols in the handle's control block. The tests that change
  // protocol values below fetch the values first, on the same handle.
  EXPECT_EQ(handle_.cb->serverProtocols, values.protocols);
}

TEST_F(RemoteServer, AWrongPasswordChangesNothing) {
  cfgsUpdVYRCOMMData comm{};
  comm.protocols = ServerProtocol::Tcpip;
  login(comm.attach, "wrong");
  // The refused login comes back as the request's own result together with a message, and the
  // variable checked below shows that nothing was written before the login was settled.
  EXPECT_EQ(handle_.request(RemoteRequest::UpdateComm, &comm), SqlCode::LoginRefused);
  EXPECT_THAT(handle_.text(), Not(::testing::IsEmpty()));
  EXPECT_EQ(betaVariable("VYRCOMM"), "unset");
}

TEST_F(RemoteServer, SetsTheProtocolsThatTheInstanceListensOn) {
  cfgsUpdVYRCOMMData comm{};
  comm.protocols = ServerProtocol::Tcpip | ServerProtocol::Netbios;
  login(comm.attach);
  ASSERT_EQ(handle_.request(RemoteRequest::UpdateComm, &comm), 0) << handle_.text();
  // The bits become names in a comma-separated list; the line end comes from the command that
  // prints the variable.
  EXPECT_EQ(betaVariable("VYRCOMM"), "TCPIP,NETBIOS\n");
}

TEST_F(RemoteServer, UpdatesTcpipValuesAfterVerifyingThem) {
  cfgsServerValues values{};
  login(values.attach);
  ASSERT_EQ(handle_.request(RemoteRequest::ServerValues, &values), 0) << handle_.text();

  cfgsUpdServerValues update{};
  update.protocol = ServerProtocol::Tcpip;
  login(update);
  copyField(update.tcpip.hostName, "beta");
  copyField(update.tcpip.serviceName, "vyrbeta");
  update.tcpip.port = 50010;  // The name is taken by another port.
  // The services file already gives vyrbeta to 50000, so asking for it with 50010 is a conflict,
  // and the parameter must keep its old value.
  EXPECT_EQ(handle_.request(RemoteRequest::VerifyAndUpdate, &update), Result::ServerTcpipNameInUse);
  // A failed check reports through its code alone: the message is an empty string and not null.
  EXPECT_STREQ(handle_.message, "");
  EXPECT_EQ(betaParameter("svcename"), "vyrbeta");

  // An unused name passes the check, and the update then writes in two places, the parameter and
  // the services file.
  copyField(update.tcpip.serviceName, "vyrnew");
  ASSERT_EQ(handle_.request(RemoteRequest::VerifyAndUpdate, &update), 0) << handle_.text();
  EXPECT_EQ(betaParameter("svcename"), "vyrnew");
  EXPECT_THAT(beta_.read("etc/services"), HasSubstr("vyrnew"));
}

TEST_F(RemoteServer, SetsNetbiosValuesWithTheAdapterAndReadsThemBack) {
  // The stack goes on before the values are read, since the protocol has to appear among those the
  // server reports.
  onBeta({"vyrsim", "stack", "on", "netbios"});
  cfgsServerValues values{};
  login(values.attach);
  ASSERT_EQ(handle_.request(RemoteRequest::ServerValues, &values), 0) << handle_.text();
  ASSERT_EQ(values.protocols & ServerProtocol::Netbios, ServerProtocol::Netbios);
  // With no name configured the current value is empty while the default offers a generated one.
  // Once BETAWS is set, both carry it, as the end of the test checks.
  EXPECT_STREQ(values.netbios.workstationName, "");
  EXPECT_STRNE(values.defaultNetbios.workstationName, "");  // Generated by the server.

  cfgsUpdServerValues update{};
  update.protocol = ServerProtocol::Netbios;
  login(update);
  copyField(update.netbios.workstationName, "BETAWS");
  update.netbios.adapter = 3;
  ASSERT_EQ(handle_.request(RemoteRequest::Update, &update), 0) << handle_.text();
  EXPECT_EQ(betaParameter("nname"), "BETAWS");
  // The adapter number is kept in a registry variable and not beside the workstation name in the
  // configuration, so both places are checked.
  EXPECT_EQ(betaVariable("VYRNBADAPTERS"), "3\n");

  ASSERT_EQ(handle_.request(RemoteRequest::ServerValues, &values), 0) << handle_.text();
  EXPECT_STREQ(values.netbios.workstationName, "BETAWS");
  EXPECT_EQ(values.netbios.adapter, 3);
  EXPECT_STREQ(values.defaultNetbios.workstationName, "BETAWS");
}

TEST_F(RemoteServer, SetsAnAppcProgramAndConfiguresTheServersStack) {
  onBeta({"vyrsim", "stack", "on", "appc"});
  cfgsServerValues values{};
  login(values.attach);
  ASSERT_EQ(handle_.request(RemoteRequest::ServerValues, &values), 0) << handle_.text();
  cfgsUpdServerValues update{};
  update.protocol = ServerProtocol::Appc;
  login(update);
  copyField(update.appc.tpName, "TPBETA");
  copyField(update.appc.localLuName, "LUBETA");
  ASSERT_EQ(handle_.request(RemoteRequest::Update, &update), 0) << handle_.text();
  EXPECT_EQ(betaParameter("tpname"), "TPBETA");
  // The program name must reach the server's stack definition as well as its configuration
  // parameter.
  EXPECT_THAT(beta_.read("var/vyr/v71/appc.stack"), HasSubstr("TPBETA"));
  ASSERT_EQ(handle_.request(RemoteRequest::ServerValues, &values), 0) << handle_.text();
  EXPECT_STREQ(values.appc.tpName, "TPBETA");
}

TEST_F(RemoteServer, SetsAndReadsTheSyncPointValuesOnBothVersions) {
  struct cfgsUpdSPMParms set {};
  login(set.attach);
  copyField(set.values.tpMonName, "TM1");
  copyField(set.values.spmName, "SPM1");
  copyField(set.values.spmLogPath, "/var/spm");
  set.values.spmLogFileSize = 512;
  set.values.spmMaxResync = 30;
  ASSERT_EQ(handle_.request(RemoteRequest::SetSyncPoint, &set), 0) << handle_.text();
  EXPECT_EQ(betaParameter("spm_name"), "SPM1");

  // The values are written once and then read with the server claiming each version in turn, so
  // both ways of fetching must give the same result. The database name was never set and has to
  // come back empty.
  for (const char* version : {"07", "06"}) {
    beta_.write("var/vyr/v71/server.settings", std::string("VERSION=") + version + "\n");
    struct cfgsUpdSPMParms get {};
    login(get.attach);
    get.version6 = 1;
    ASSERT_EQ(handle_.request(RemoteRequest::GetSyncPoint, &get), 0) << handle_.text();
    EXPECT_STREQ(get.values.tpMonName, "TM1") << version;
    EXPECT_STREQ(get.values.tmDatabase, "") << version;
    EXPECT_STREQ(get.values.spmName, "SPM1") << version;
    EXPECT_STREQ(get.values.spmLogPath, "/var/spm") << version;
    EXPECT_EQ(get.values.spmLogFileSize, 512) << version;
    EXPECT_EQ(get.values.spmMaxResync, 30) << version;
  }

  // The server's older procedure takes a shorter path than the agent.
  copyField(set.values.spmLogPath, "/" + std::string(226, 'p'));
  // The loop has left the server at version 06, so this path of 227 characters goes to the older
  // procedure and is refused, and the earlier path stays in place.
  EXPECT_NE(handle_.request(RemoteRequest::SetSyncPoint, &set), 0);
  EXPECT_EQ(betaParameter("spm_log_path"), "/var/spm");
}

TEST_F(RemoteServer, TestsConnectionsOnTheServer) {
  cfgDatabase database;
  database.setAlias("NOSUCHDB");
  cfgDBConnectCell cell{};
  cell.test.database = &database;
  copyField(cell.test.userId, kUser);
  copyField(cell.test.password, kPassword);
  cfgsTestDBConnect test{};
  login(test.attach);
  test.firstCell = &cell;
  // The request returns 0 because the test was carried out; that the connection itself failed is
  // told by the code inside the cell.
  ASSERT_EQ(handle_.request(RemoteRequest::TestConnections, &test), 0) << handle_.text();
  EXPECT_LT(cell.test.result.sqlcode, 0);
  ASSERT_NE(cell.test.result.remote[0], nullptr);
  EXPECT_STRNE(static_cast<char*>(cell.test.result.remote[0]), "");
  // The caller owns both message blocks in the result and has to free them.
  sqlofmblkEx(cell.test.result.remote[0]);
  sqlofmblkEx(cell.test.result.remote[1]);
  // The password travelled in the login and in the cell, so neither instance's log may show it.
  EXPECT_THAT(beta_.diagnosticLog() + beta_.diagnosticLog("admin1"), Not(HasSubstr(kPassword)));
}

TEST_F(RemoteServer, ImportsAProfileOfThisMachineIntoTheServer) {
  const TemporaryDirectory files;
  cfgsRemImpParms import{};
  login(import.attach);
  copyField(import.profilePath,
            files.write("mine.prf",
                        "[FILE_DESCRIPTION]\r\nFILE_CONTENT=Vyr CFA Exported Data Sources\r\n"
                        "FILE_TYPE=GeneralServer\r\nFILE_FORMAT_VERSION=2.0\r\nVYRSYSTEM=alpha\r\n"
                        "Instance=inst9\r\n\r\n[REGISTRY_GLOBAL]\r\nVYRDBDFT=FROMALPHA\r\n\r\n"
                        "[DBM_CONFIG]\r\nDiaglevel=4\r\n\r\n"
                        "[INST>inst9]\r\ninstance_name=inst9\r\nNodeType=1\r\n"
                        "ServerType=VYR_UNIX\r\n\r\n"));
  ASSERT_EQ(handle_.request(RemoteRequest::Import, &import), 0) << handle_.text();
  // The profile describes alpha, yet the global variable must turn up on beta, while TearDown
  // makes sure that alpha did not get it.
  EXPECT_EQ(onBeta({"vyrset", "-g", "VYRDBDFT"}), "FROMALPHA\n");

  // The server's import program refuses an empty file, and the failure says why.
  copyField(import.profilePath, files.write("empty.prf", ""));
  EXPECT_EQ(handle_.request(RemoteRequest::Import, &import), Result::Internal);
  EXPECT_THAT(handle_.text(), HasSubstr("(reason 62)"));
  // One import has succeeded and one has failed by now, and neither may leave a file in the
  // server's temporary directory.
  EXPECT_THAT(beta_.path("tmp"), testing::Truly([](const std::string& tmp) {
                return !std::filesystem::exists(tmp) || std::filesystem::is_empty(tmp);
              }));
}

// This request carries no login, just the system's name and the target file, written as directory,
// slash, blank and file name.
TEST_F(RemoteServer, HasTheDiscoveryServiceWriteTheServersProfile) {
  const TemporaryDirectory files;
  cfgsGenProfile profile{};
  copyField(profile.systemName, "beta");
  copyField(profile.profileText, files.path() + "/ beta.prf");
  ASSERT_EQ(handle_.request(RemoteRequest::GenerateProfile, &profile), 0) << handle_.text();
  EXPECT_THAT(files.read("beta.prf"), HasSubstr("[INST>inst1]"));
}

TEST_F(RemoteServer, AnAgentThatSendsNoReplyFailsTheRequest) {
  // Takes the value from the variable on the server. The login still works, so the failure arises
  // later, when the agent's reply is missing; TearDown still expects the queues to be gone.
  onBeta({"vyrset", "-g", "VYRADMINSERVER="});
  struct cfgsUpdSPMParms get {};
  login(get.attach);
  EXPECT_EQ(handle_.request(RemoteRequest::GetSyncPoint, &get), SqlCode::ProcedureFailed);
  EXPECT_THAT(handle_.text(), HasSubstr("no single final reply"));
}

// The client library's calls themselves: what an attach checks, and what a call needs.
TEST_F(RemoteServer, AnAttachChecksTheNodeTheHostAndTheLogin) {
  // The hosts file has no gamma, and beta listens on 50000 and not on 50999, so one node fails at
  // the host and the other at the port.
  mustRun({"vyr", "catalog", "tcpip", "node", "LOSTNODE", "remote", "gamma", "server", "50000"});
  mustRun({"vyr", "catalog", "tcpip", "node", "WRONGSVC", "remote", "beta", "server", "50999"});
  const struct {
    const char* node;
    const char* password;
    int sqlcode;
  } cases[] = {
      {"NOSUCH", kPassword, SqlCode::UnknownNode},
      {"LOSTNODE", kPassword, SqlCode::CommunicationError},
      {"WRONGSVC", kPassword, SqlCode::CommunicationError},
      {kNode, "wrong", SqlCode::LoginRefused},
      {kNode, kPassword, 0},
  };
  for (const auto& [node, password, sqlcode] : cases) {
    sqlca ca{};
    // The call itself returns 0 in each case, and the outcome is found in the sqlcode.
    EXPECT_EQ(sqleatin_api(node, kUser, password, &ca), 0);
    EXPECT_EQ(ca.sqlcode, sqlcode) << node << " " << password;
  }
  // The snapshot compared in TearDown does not cover the node directory, so the test removes its
  // own nodes.
  mustRun({"vyr", "uncatalog", "node", "LOSTNODE"});
  mustRun({"vyr", "uncatalog", "node", "WRONGSVC"});
}

TEST_F(RemoteServer, AProcedureCallNeedsAnAttachAndAKnownProcedure) {
  sqlca ca{};
  // The login is refused, so the call below runs without an attachment even though this function
  // returned 0.
  ASSERT_EQ(sqleatin_api(kNode, kUser, "wrong", &ca), 0);
  // A character array has no alignment of its own, so it is given that of the structure laid over
  // it, with room for one variable.
  alignas(sqlda) char block[sqldaSize(1)] = {};
  auto* output = reinterpret_cast<sqlda*>(block);
  int32_t rc = 0;
  output->sqln = output->sqld = 1;
  output->sqlvar[0].sqltype = SqlType::Integer;
  output->sqlvar[0].sqllen = sizeof rc;
  output->sqlvar[0].sqldata = reinterpret_cast<char*>(&rc);
  EXPECT_EQ(sqleInstanceDari("vyrsfadr!cfgsQueryProtocols", 0, nullptr, output, &ca), 0);
  EXPECT_EQ(ca.sqlcode, SqlCode::NotAttached);

  ASSERT_EQ(sqleatin_api(kNode, kUser, kPassword, &ca), 0);
  // The names stand for a known library with an unknown procedure, an unknown library with a known
  // procedure, and a missing procedure name.
  for (const char* name : {"vyrsfadr!nosuch", "other!cfgsQueryProtocols", "vyrsfadr!"}) {
    EXPECT_EQ(sqleInstanceDari(name, 0, nullptr, output, &ca), 0);
    EXPECT_EQ(ca.sqlcode, SqlCode::UnknownProcedure) << name;
  }
  // A call whose variables the procedure does not take is refused by the procedure.
  EXPECT_EQ(sqleInstanceDari("vyrsfadr!cfgsQueryProtocols", 0, nullptr, output, &ca), 0);
  EXPECT_EQ(ca.sqlcode, SqlCode::BadArgument);
}

}  // namespace
}  // namespace vyr::test
