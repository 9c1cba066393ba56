// The protocol wrappers against a stack whose answers the test chooses.
#include "cfgserv/wrappers/wrappers.h"

#include <gmock/gmock.h>

#include <cstring>
#include <map>
#include <string>

#include "cfgapi/cfgapi.h"
#include "common/field.h"

using vyr::copyField;

namespace {

// The answer of each call; a call that is not named answers 0.
std::map<std::string, int> answers;
caProIf_data_t lastRecord;

int answer(const char* call, caProIf_data_t* data) {
  lastRecord = *data;
  const auto found = answers.find(call);
  return found == answers.end() ? 0 : found->second;
}

}  // namespace

int caProIfInit(caProIf_data_t* data, caProIf_ctl_t*) { return answer("init", data); }
int caProIfQuery(caProIf_data_t* data, caProIf_ctl_t*) {
  if (data->protocol == ProtocolSelector::Appc) {
    data->appc.stackType = 41;
    copyField(data->appc.localCpName, "CPNAME");
  }
  if (data->protocol == ProtocolSelector::Ipxspx) {
    copyField(data->ipxspx.network, "0000ABCD");
    copyField(data->ipxspx.node, "00A0C9123456");
  }
  if (data->protocol == ProtocolSelector::Tcpip) {
    copyField(data->tcpip.hostName, "server1");
    data->tcpip.port = 50000;
  }
  return answer("query", data);
}
int caProIfGen(caProIf_data_t* data, caProIf_ctl_t*) { return answer("gen", data); }
int caProIfVerify(caProIf_data_t* data, caProIf_ctl_t*) { return answer("verify", data); }
int caProIfAdd(caProIf_data_t* data, caProIf_ctl_t*) { return answer("add", data); }
int caProIfChange(caProIf_data_t* data, caProIf_data_t*, caProIf_ctl_t*) {
  return answer("change", data);
}
int caProIfTerm(caProIf_data_t* data, caProIf_ctl_t*) {
  const auto found = answers.find("term");
  (void)data;
  return found == answers.end() ? 0 : found->second;
}

namespace vyr::test {
namespace {

std::string reasonOf(const sqlca& ca) {
  return std::string(ca.sqlerrmc, ca.sqlerrml > 0 ? ca.sqlerrml - 1 : 0);
}

caProIf_data_t record(ProtocolSelector protocol) {
  caProIf_data_t data{};
  data.protocol = protocol;
  return data;
}

TEST(Wrappers, TurnTheStackAnswersIntoResults) {
  using P = ProtocolSelector;
  const struct {
    const char* wrapper;
    P protocol;
    std::map<std::string, int> answers;
    int result;
    std::string reason;
  } cases[] = {
      {"verify", P::Ipxspx, {{"verify", 0x931}}, Result::ServerIpxspxProblem, ""},
      {"verify", P::Ipxspx, {{"verify", 0x002}}, Result::IpxspxValuesUnusable, ""},
      {"verify", P::Ipxspx, {{"verify", 0x101}}, Result::Ok, ""},
      {"verify", P::Ipxspx, {{"verify", 0x4000}}, Result::Internal, "6"},
      {"verify", P::Netbios, {{"verify", 1}}, Result::NetbiosNameRefused, ""},
      {"verify", P::Netbios, {{"verify", 2}}, Result::ServerNetbiosProblem, ""},
      {"verify", P::Tcpip, {{"verify", 1}}, Result::ServerTcpipEntryExists, ""},
      {"verify", P::Tcpip, {{"verify", 6}}, Result::ServerTcpipNameInUse, ""},
      {"verify", P::Tcpip, {{"verify", 4}}, Result::ServerTcpipPortInUse, ""},
      {"verify", P::Appc, {{"verify", 2}}, Result::ServerAppcSecondOutcome, ""},
      {"verify", P::Appc, {{"init", 1}}, Result::Ok, ""},  // APPC may be missing.
      {"verify", P::Tcpip, {{"init", 1}}, Result::Internal, "2"},
      {"verify", P::Tcpip, {{"verify", 2}, {"term", 1}}, Result::Internal, "5"},
      {"add", P::Tcpip, {{"add", 0x300}}, Result::Ok, ""},
      {"add", P::Tcpip, {{"add", 0x8}}, Result::ServerTcpipUpdateFailed, ""},
      {"add", P::Appc, {{"add", 1}}, Result::ServerAppcUpdateFailed, ""},
      {"add", P::Netbios, {{"add", 1}}, Result::Internal, "49"},
      {"defaults", P::Appc, {{"query", 4}}, Result::AppcIncomplete, ""},
      {"defaults", P::Appc, {{"query", 4}, {"term", 1}}, Result::Internal, "5"},
      {"defaults", P::Tcpip, {{"query", 4}}, Result::Internal, "3"},
      {"defaults", P::Tcpip, {{"gen", 1}}, Result::Internal, "4"},
      {"change", P::Tcpip, {{"change", 1}}, Result::Ok, ""},
      {"change", P::Tcpip, {{"change", 2}}, Result::Internal, "59"},
  };
  for (const auto& c : cases) {
    answers = c.answers;
    caProIf_data_t data = record(c.protocol);
    sqlca ca{};
    const std::string wrapper = c.wrapper;
    const int result = wrapper == "verify"     ? cfgsVerifyValues(&data, &ca)
                       : wrapper == "add"      ? cfgsAdd(&data, &ca)
                       : wrapper == "defaults" ? cfgsGetDefaultValues(&data, &ca)
                                               : cfgsChange(0, &data, &ca);
    const std::string name = wrapper + " " + testing::PrintToString(c.answers);
    EXPECT_EQ(result, c.result) << name;
    EXPECT_EQ(reasonOf(ca), c.reason) << name;
    // Warnings come back without an sqlca; errors and the stack's own codes fill it.
    EXPECT_EQ(ca.sqlcode, result < 0 || result == Result::ServerTcpipUpdateFailed ||
                                  result == Result::ServerAppcUpdateFailed
                              ? result
                              : 0)
        << name;
  }
}

TEST(Wrappers, PortNumberOfAServiceThatTheFileLacksKeepsThePortText) {
  answers = {{"query", TcpipResult::ServiceUnknown}};
  char host[256] = {}, port[8] = "keep";
  sqlca ca{};
  EXPECT_EQ(cfgsGetPortNumber("inst1", "nosuch", host, port, &ca), Result::ServiceUnknown);
  EXPECT_STREQ(host, "server1");
  EXPECT_STREQ(port, "keep");
  EXPECT_STREQ(lastRecord.tcpip.serviceName, "nosuch");

  answers = {};
  EXPECT_EQ(cfgsGetPortNumber("inst1", "vyrsvc", host, port, &ca), Result::Ok);
  EXPECT_STREQ(port, "50000");
}

TEST(Wrappers, QueriesFillTheServersRecords) {
  answers = {{"query", 8}};
  cfgsAPPC appc{};
  copyField(appc.tpName, "TP1");
  sqlca ca{};
  EXPECT_EQ(cfgsQueryAppc("inst1", &appc, &ca), Result::AppcIncomplete);
  EXPECT_STREQ(lastRecord.appc.localTpName, "TP1");
  EXPECT_EQ(appc.appcValue1, 41);
  EXPECT_STREQ(appc.localCpName, "CPNAME");
  EXPECT_EQ(appc.appcSpare, 1);

  answers = {{"query", 0x40}};
  cfgsAPPC untouched{};
  EXPECT_EQ(cfgsQueryAppc("inst1", &untouched, &ca), Result::Internal);
  EXPECT_EQ(untouched.appcSpare, 0);

  answers = {};
  cfgsIPXSPX ipxspx;
  std::memset(&ipxspx, 'x', sizeof ipxspx);
  EXPECT_EQ(cfgsQueryIpxspx(&ipxspx, &ca), Result::Ok);
  EXPECT_STREQ(ipxspx.internetworkAddress, "0000ABCD.00A0C9123456");
  EXPECT_STREQ(ipxspx.fileServer, "");
}

}  // namespace
}  // namespace vyr::test
