// The protocol operations against every answer of the protocol interface that they tell apart.
// The test plays the interface's answers: it interposes its calls, so it runs alone.
#include <gmock/gmock.h>

#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/cfgapi/core/handle.h"
#include "tests/support/faults.h"

namespace vyr::test {
namespace {

// One scripted answer: the result to give in place of the stack's, and a change to the record
// after the stack has filled it.
struct Answer {
  // An empty answer lets the stack's result through but still uses up a turn. In {{},
  // {ProtocolResult::Unavailable}} the first call is real and the second is refused.
  Answer() = default;
  Answer(int answer, std::function<void(caProIf_data_t&)> change = {})
      : rc(answer), edit(std::move(change)) {}

  // Empty means that the stack's own result is returned, even if edit changes the record.
  std::optional<int> rc;
  std::function<void(caProIf_data_t&)> edit;
};

struct Call {
  std::string function;
  caProIf_data_t record;  // As the library handed it over.
};

// Both are globals because the interposed functions are free functions that cannot reach the
// fixture. Each function has its own queue, used from the front in the order of its calls.
std::map<std::string, std::deque<Answer>> script;
std::vector<Call> calls;

using Entry = int (*)(caProIf_data_t*, caProIf_ctl_t*);

// The record is copied into calls before the stack sees it, so later changes by the stack or by
// edit do not show there. A function with no answers left goes straight to the stack.
int play(const char* function, Entry real, caProIf_data_t* data, caProIf_ctl_t* control) {
  calls.push_back({function, *data});
  std::deque<Answer>& answers = script[function];
  if (answers.empty()) return real(data, control);
  // Copied, not referenced, because pop_front destroys the element.
  const Answer answer = answers.front();
  answers.pop_front();
  // A refused Init opens nothing, so the stack is not asked.
  const bool init = std::strcmp(function, "caProIfInit") == 0;
  // Apart from a refused Init, the stack is called even when its result will be replaced: the
  // record is filled as usual, and a Term scripted to fail still reaches the stack.
  const int rc = init && answer.rc && *answer.rc != 0 ? *answer.rc : real(data, control);
  // Runs last so that its change overrides what the stack filled in. It also runs after a refused
  // Init.
  if (answer.edit) answer.edit(*data);
  return answer.rc.value_or(rc);
}

std::vector<std::string> callNames() {
  std::vector<std::string> names;
  // Drops the common prefix, so "caProIfInit" is listed as "Init".
  for (const Call& call : calls) names.push_back(call.function.substr(std::strlen("caProIf")));
  return names;
}

}  // namespace
}  // namespace vyr::test

// Expanded outside the namespaces, because each function must carry the very name that the library
// calls.
#define PLAY(function)                                                \
  int function(caProIf_data_t* data, caProIf_ctl_t* control) {        \
    return vyr::test::play(#function, REAL(function), data, control); \
  }
PLAY(caProIfInit)
PLAY(caProIfQuery)
PLAY(caProIfGen)
PLAY(caProIfVerify)
PLAY(caProIfAdd)
PLAY(caProIfTerm)

namespace vyr::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProtocolAnswers : public testing::Test {
 protected:
  // The stacks are switched on before the handle is opened. Clearing calls afterwards drops
  // whatever the opening recorded, so calls[0] is the first call of the operation under test.
  ProtocolAnswers() {
    for (const char* stack : {"netbios", "ipxspx", "appc"}) {
      mustRun({"vyrsim", "stack", "on", stack});
    }
    handle = std::make_unique<Handle>();
    calls.clear();
  }
  // This body runs before the members are destroyed, so unused answers are gone by the time the
  // handle closes.
  ~ProtocolAnswers() override { script.clear(); }

  // Replaces what is left of the function's queue instead of adding to it.
  static void answer(const char* function, std::vector<Answer> answers) {
    script[function].assign(answers.begin(), answers.end());
  }
  // The sqlca of a failure that the operation reports itself.
  void expectReported(int code, const char* id, std::vector<std::string_view> tokens) const {
    EXPECT_EQ(ca.sqlcode, code);
    // Compares only as many characters as id has, since sqlerrp is a fixed-width field that need
    // not end in a null byte.
    EXPECT_EQ(std::string(ca.sqlerrp, std::strlen(id)), id);
    EXPECT_EQ(tokensOf(ca), tokens);
  }

  // Declared before the handle and therefore destroyed after it; the handle closes while its
  // machine still exists.
  ScratchMachine machine;
  std::unique_ptr<Handle> handle;
  sqlca ca{};
};

TEST_F(ProtocolAnswers, ProbingJudgesEachProtocolByItsOwnAnswer) {
  // TCP/IP tolerates an unknown name server, APPC its warnings below 32; a refused Init skips
  // the protocol without a Term.
  answer("caProIfInit", {{}, {ProtocolResult::Unavailable}});
  // Answers go by calls made, not by protocol. IPX/SPX was refused at Init and makes no Query, so
  // the 31 reaches APPC.
  answer("caProIfQuery", {{TcpipResult::NoNameServer}, {31}});
  unsigned long bits = 0x20;
  EXPECT_EQ(cfgQueryProtocol(handle->cb, &bits, &ca), 0);
  // The 0x20 set beforehand is kept. TCP/IP adds 2, APPC 4 and the last protocol 1, which makes
  // 0x27; the 8 of the skipped IPX/SPX is missing.
  EXPECT_EQ(bits, 0x27u);
  EXPECT_THAT(callNames(), ElementsAre("Init", "Query", "Term", "Init", "Init", "Query", "Term",
                                       "Init", "Query", "Term"));
  EXPECT_EQ(calls[0].record.protocol, ProtocolSelector::Tcpip);
  EXPECT_EQ(calls[3].record.protocol, ProtocolSelector::Ipxspx);
  EXPECT_STREQ(calls[0].record.instanceName, "inst1");

  // All four protocols are now queried, so the third answer is APPC's. At 32 it no longer counts
  // as a warning, and 0xB is 1 + 2 + 8 without APPC's 4.
  answer("caProIfQuery", {{}, {}, {32}});
  bits = 0;
  EXPECT_EQ(cfgQueryProtocol(handle->cb, &bits, &ca), 0);
  EXPECT_EQ(bits, 0xBu);

  // The first Term is TCP/IP's. Its bit 2 is already set when the failure ends the probing, so the
  // caller gets a partial mask together with the error.
  answer("caProIfTerm", {{ProtocolResult::NotStored}});
  bits = 0;
  EXPECT_EQ(cfgQueryProtocol(handle->cb, &bits, &ca), Result::Internal);
  EXPECT_EQ(bits, 0x2u);
  expectReported(Result::Internal, "cfgqprot", {"5"});
}

TEST_F(ProtocolAnswers, ServiceLookupsAndTheServicesFile) {
  const auto host = [](caProIf_data_t& data) {
    copyField(data.tcpip.hostName, "gateway");
    copyField(data.tcpip.ipAddress, "10.1.2.3");
  };
  // Both bits are set in one answer and the unknown service decides the result. The host fields
  // are still passed on, while the port buffer stays as it was.
  answer("caProIfQuery", {{TcpipResult::HostUnknown | TcpipResult::ServiceUnknown, host}});
  char port[15] = "untouched";
  cfgTCPIPHostData data{};
  EXPECT_EQ(cfgGetPortNumber(handle->cb, "nosuch", port, &data, &ca), Result::ServiceUnknown);
  EXPECT_STREQ(port, "untouched");
  EXPECT_STREQ(data.hostName, "gateway");
  EXPECT_STREQ(data.ipAddress, "10.1.2.3");
  EXPECT_STREQ(calls[0].record.instanceName, "");
  EXPECT_STREQ(calls[0].record.tcpip.serviceName, "nosuch");

  // An answer that the lookup does not know becomes Internal and is reported. The host record is
  // optional and is null here.
  answer("caProIfQuery", {{0x10}});
  EXPECT_EQ(cfgGetPortNumber(handle->cb, "nosuch", port, nullptr, &ca), Result::Internal);
  expectReported(Result::Internal, "cfggport", {"3"});

  ca = {};
  answer("caProIfAdd", {{TcpipResult::NameInUse}});
  EXPECT_EQ(cfgAddServNamePort(handle->cb, "svc1", "50000", &ca), Result::ServiceNotAdded);
  expectReported(Result::ServiceNotAdded, "cfgaddt", {});
  EXPECT_EQ(calls.back().record.tcpip.port, 50000);

  // With both the Add and the Term failing, the Term's failure wins: Internal with token 5, not
  // ServiceNotAdded. The address lookup below behaves the same way.
  answer("caProIfAdd", {{TcpipResult::NameInUse}});
  answer("caProIfTerm", {{ProtocolResult::NotStored}});
  EXPECT_EQ(cfgAddServNamePort(handle->cb, "svc1", "50000", &ca), Result::Internal);
  expectReported(Result::Internal, "cfgaddt", {"5"});

  answer("caProIfQuery", {{TcpipResult::HostUnknown}});
  answer("caProIfTerm", {{ProtocolResult::NotStored}});
  char address[16] = "untouched";
  EXPECT_EQ(cfgGetIpAddress(handle->cb, "nohost", address, &ca), Result::Internal);
  expectReported(Result::Internal, "cfggipad", {"5"});
  EXPECT_STREQ(address, "untouched");
}

TEST_F(ProtocolAnswers, VerificationsTellTheirAnswersApart) {
  using Operation = int (*)(cfgIntCB*, caProIf_data_t*, sqlca*);
  // The same number means different things to different operations: 1 is Internal for
  // cfgNetbiosQuery, NetbiosNameRefused for cfgNetbiosGen and NetbiosUnavailable for
  // cfgNetbiosVerify. The last column tells whether the operation also fills the sqlca.
  const struct {
    Operation operation;
    const char* function;
    int answer;
    int result;
    bool reported;
  } cases[] = {
      {cfgTCPIPVerify, "caProIfVerify", TcpipResult::EntryExists, Result::ServiceEntryExists,
       false},
      {cfgTCPIPVerify, "caProIfVerify", TcpipResult::BadEntry, Result::ServiceNotResolved, true},
      {cfgTCPIPVerify, "caProIfVerify", 6, Result::ServiceUnusable, false},
      {cfgTCPIPVerify, "caProIfVerify", 3, Result::Internal, true},
      {cfgNetbiosQuery, "caProIfQuery", NetbiosResult::NotInstalled, Result::NetbiosUnavailable,
       false},
      {cfgNetbiosQuery, "caProIfQuery", 1, Result::Internal, true},
      {cfgNetbiosGen, "caProIfGen", 1, Result::NetbiosNameRefused, false},
      {cfgNetbiosGen, "caProIfGen", 2, Result::Internal, true},
      {cfgNetbiosVerify, "caProIfVerify", 2, Result::NetbiosNameInUse, false},
      {cfgNetbiosVerify, "caProIfVerify", 1, Result::NetbiosUnavailable, false},
      {cfgNetbiosVerify, "caProIfVerify", 4, Result::Internal, true},
      {cfgIpxspxQuery, "caProIfQuery", 2, Result::Internal, true},
  };
  for (const auto& c : cases) {
    // Needed in each round, because an unreported failure is recognised by an sqlcode that is
    // still 0.
    ca = {};
    answer(c.function, {{c.answer}});
    caProIf_data_t data{};
    EXPECT_EQ(c.operation(handle->cb, &data, &ca), c.result) << c.function << " " << c.answer;
    EXPECT_EQ(ca.sqlcode, c.reported ? c.result : 0) << c.function << " " << c.answer;
    // The session must be ended after every one of these failures too.
    EXPECT_EQ(callNames().back(), "Term");
  }
}

TEST_F(ProtocolAnswers, AppcValuesFillTheDefaultsAndKeepThePartnerWithoutADestination) {
  const auto bare = [](caProIf_data_t& data) {
    data.appc.localXidBlock[0] = '\0';
    data.appc.sessionMode[0] = '\0';
    copyField(data.appc.linkAddress, "STACKLINK");
  };
  // The answer 7 gives AppcIncomplete with no sqlca report, yet the values are still completed.
  // The two emptied fields get their defaults, and the caller's MINE is kept over the stack's
  // STACKLINK.
  answer("caProIfQuery", {{7, bare}});
  cfgAPPCData values{};
  copyField(values.linkAddress, "MINE");
  EXPECT_EQ(cfgGetAPPCValues(handle->cb, &values, &ca), Result::AppcIncomplete);
  EXPECT_EQ(ca.sqlcode, 0);
  EXPECT_STREQ(values.localXidBlock, "05D");
  EXPECT_STREQ(values.sessionMode, "QORRDB");
  EXPECT_STREQ(values.linkAddress, "MINE");

  answer("caProIfQuery", {{256}});
  EXPECT_EQ(cfgGetAPPCValues(handle->cb, &values, &ca), Result::Internal);
  expectReported(Result::Internal, "cfggapcc", {"3"});
  EXPECT_EQ(callNames().back(), "Term");

  // A stack that is not there leaves the record's protocol alone: nothing to do.
  calls.clear();
  cfgAPPCData untouched{};
  answer("caProIfInit", {{ProtocolResult::Unavailable}});
  EXPECT_EQ(cfgGetAPPCValues(handle->cb, &untouched, &ca), 0);
  EXPECT_STREQ(untouched.sessionMode, "");
  EXPECT_THAT(callNames(), ElementsAre("Init"));

  ca = {};
  // The edit clears the protocol in the record. That is the difference from the refusal above,
  // which left it alone and was answered with 0.
  answer("caProIfInit", {{ProtocolResult::BadCall, [](caProIf_data_t& d) { d.protocol = {}; }}});
  EXPECT_EQ(cfgGetAPPCValues(handle->cb, &untouched, &ca), Result::Internal);
  expectReported(Result::Internal, "cfggapcc", {"2"});
}

TEST_F(ProtocolAnswers, ANewDestinationIsRefusedWithoutAName) {
  cfgAPPCData values{};
  copyField(values.symDestName, "OLD");
  copyField(values.partnerLuName, "LUA");
  char name[9] = "kept";
  // A Gen that answers 0 but gives no name counts as a failure, and the caller's buffer keeps its
  // old text.
  answer("caProIfGen", {{0, [](caProIf_data_t& d) { d.appc.symDestName[0] = '\0'; }}});
  EXPECT_EQ(cfgSaveAppcValues(handle->cb, name, &values, &ca), Result::Internal);
  expectReported(Result::Internal, "cfggsymd", {"4"});
  EXPECT_STREQ(name, "kept");
  // The third call after Init and Query; the assertion on its function guards the index.
  const Call& gen = calls[2];
  ASSERT_EQ(gen.function, "caProIfGen");
  EXPECT_STREQ(gen.record.appc.symDestName, "");  // The old name is not handed over.
  EXPECT_STREQ(gen.record.appc.partnerLuName, "LUA");

  answer("caProIfQuery", {{32}});
  EXPECT_EQ(cfgSaveAppcValues(handle->cb, name, &values, &ca), Result::Internal);
  expectReported(Result::Internal, "cfggsymd", {"3"});
}

TEST_F(ProtocolAnswers, TheLocalAppcDefinitionComesFromAProfile) {
  const std::string profile = machine.root() + "/local.ini";
  // Rewrites the whole profile on each use. The temporary stream closes at the end of its
  // statement, so the file is complete before the library reads it. Clearing calls limits the list
  // to this one read.
  const auto read = [&](const std::string& keys, cfgAPPCData& values) {
    std::ofstream(profile) << "[Local_APPC]\n" << keys;
    cfgLocalAppcData request{&values, {}};
    copyField(request.profileName, profile);
    calls.clear();
    return cfgSaveLocalAppc(handle->cb, &request, &ca);
  };
  cfgAPPCData values{};
  const std::string common = "LU_Name=LUL\nLU_NetID=NETL\nCP_Name=CPL\nXIDBlk=05D\n";
  EXPECT_EQ(read(common + "XIDNum=12345\nDefaultLLU=yes\n", values), 0) << ca.sqlcode;
  // No CP_NetID was given, so the value of LU_NetID stands in for it. The next profile names NETC,
  // and that is used instead.
  EXPECT_STREQ(values.localCpNetId, "NETL");
  EXPECT_EQ(values.defaultLu, 1u);
  EXPECT_EQ(values.quietMode, 0u);
  EXPECT_EQ(values.localFlag, 1u);
  ASSERT_THAT(callNames(), ElementsAre("Init", "Query", "Add", "Term"));
  EXPECT_STREQ(calls[2].record.appc.localCpNetId, "NETL");
  EXPECT_EQ(calls[2].record.appc.localFlag, 1);

  // XIDNum is missing, so the operation stops before any protocol call, though the values read so
  // far are already filled in.
  EXPECT_EQ(read(common + "CP_NetID=NETC\n", values), Result::AppcIncomplete);
  EXPECT_STREQ(values.localCpNetId, "NETC");
  EXPECT_THAT(callNames(), IsEmpty());

  answer("caProIfAdd", {{1}});
  EXPECT_EQ(read(common + "XIDNum=12345\n", values), Result::Internal);
  expectReported(Result::Internal, "cfgaploc", {"7"});

  cfgLocalAppcData missing{nullptr, {}};
  EXPECT_EQ(cfgSaveLocalAppc(handle->cb, &missing, &ca), Result::Internal);
  expectReported(Result::Internal, "cfgaploc", {"58"});
}

TEST_F(ProtocolAnswers, TheDestinationListFollowsTheStack) {
  // Static, so that the lambda can use the cells without capturing them.
  static caProIf_name_list_t second{"SDN2", nullptr};
  static caProIf_name_list_t first{"SDN1", &second};
  answer("caProIfQuery", {{4, [](caProIf_data_t& d) { d.appc.nameList = &first; }}});
  caProIf_name_list_t record{};
  EXPECT_EQ(cfgGetSDNList(handle->cb, &record, &ca), 0);
  ASSERT_NE(record.next, nullptr);
  EXPECT_STREQ(record.next->name, "SDN2");  // Each new cell goes in front.
  ASSERT_NE(record.next->next, nullptr);
  EXPECT_STREQ(record.next->next->name, "SDN1");
  EXPECT_STREQ(calls[0].record.instanceName, "");
  EXPECT_STREQ(calls[0].record.libraryPath, "");

  // A refused query returns the stack's 256 as it is and must leave the list held by the control
  // block in place. An empty list that was read successfully, as below, replaces it with null.
  caProIf_name_list_t* held = handle->cb->getLocalSymDestList();
  answer("caProIfQuery", {{256}});
  EXPECT_EQ(cfgGetSDNList(handle->cb, &record, &ca), 256);
  EXPECT_EQ(handle->cb->getLocalSymDestList(), held);

  answer("caProIfQuery", {{0, [](caProIf_data_t& d) { d.appc.nameList = nullptr; }}});
  EXPECT_EQ(cfgGetSDNList(handle->cb, &record, &ca), 0);
  EXPECT_EQ(record.next, nullptr);
  EXPECT_EQ(handle->cb->getLocalSymDestList(), nullptr);

  // Here the Term's own code is returned and the sqlca stays clear, unlike the operations above
  // that turn it into Internal.
  answer("caProIfTerm", {{ProtocolResult::NotStored}});
  EXPECT_EQ(cfgGetSDNList(handle->cb, &record, &ca), ProtocolResult::NotStored);
  EXPECT_EQ(ca.sqlcode, 0);
}

}  // namespace
}  // namespace vyr::test
