#include "extensions/jrtshim/jrtshim.h"

#include <gmock/gmock.h>

#include <cstring>

#include "common/tokens.h"
#include "tests/extensions/jrtshim/group_descriptor.h"
#include "tests/extensions/jrtshim/recording_runtime.h"

namespace vyr::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int16_t kInteger = SqlType::Integer;
constexpr int16_t kSmallint = SqlType::Smallint;
constexpr int16_t kChar = SqlType::Char;
constexpr int16_t kBlob = SqlType::Blob;

HostVariable integer(int32_t value) {
  return {kInteger, 4, std::string(reinterpret_cast<const char*>(&value), sizeof value)};
}
HostVariable smallint(int16_t value) {
  return {kSmallint, 2, std::string(reinterpret_cast<const char*>(&value), sizeof value)};
}

class JrtshimTest : public testing::Test {
 protected:
  // Runs the group, with each host variable's data shown as v0, v1, ...
  const RecordedCalls& run(const std::vector<HostVariable>& variables, GroupControl control) {
    if (control.programId.empty()) control.programId = programIdText(sampleProgramId());
    group = std::make_unique<GroupDescriptor>(variables, control);
    RecordedCalls& calls = recordCalls();
    calls.prepareResult = prepareResult;
    for (size_t i = 0; i < variables.size(); ++i) {
      calls.labels[group->get()->sqlvar[i].sqldata] = "v" + std::to_string(i);
      calls.labels[group->actualLength(i)] = "len" + std::to_string(i);
    }
    std::memset(&ca, 0x55, sizeof ca);
    EXPECT_EQ(jrtshim(nullptr, nullptr, group->get(), &ca), kRoutineDone);
    EXPECT_THAT(calls.faults, IsEmpty());
    return calls;
  }

  std::unique_ptr<GroupDescriptor> group;
  sqlca ca;
  int32_t prepareResult = 0;
};

TEST_F(JrtshimTest, ASingleStatementHasOneInputAndOneOutputList) {
  GroupControl control;
  control.section = 5;
  control.callType = 24;
  control.directions = "012";
  control.variableCounts = "3";
  const auto& calls = run({integer(1), integer(2), integer(3)}, control);
  EXPECT_THAT(calls.calls, ElementsAre("strt SQLJPKG ", "aloc 2 2 5", "stvr 2 0 496 4 - v0",
                                       "stvr 2 1 496 4 - v1", "aloc 3 1 5", "stvr 3 0 496 4 - v2",
                                       "call 24 5 2 3", "stop"));
  EXPECT_EQ(std::string(ca.sqlcaid, 8), "SQLCA   ");
  EXPECT_EQ(ca.sqlcabc, 136);
  EXPECT_EQ(ca.sqlcode, 0);
}

TEST_F(JrtshimTest, ACompoundStatementRegistersItsPartsAndRunsAsOne) {
  GroupControl control;
  control.section = 7;
  control.statementCount = 3;
  control.directions = "00";
  control.variableCounts = "1,0,1";
  control.kinds = "040";
  const auto& calls = run({integer(1), integer(2)}, control);
  EXPECT_THAT(calls.calls,
              ElementsAre("strt SQLJPKG ", "aloc 2 1 7", "stvr 2 0 496 4 - v0", "cmpd 24 7 2 0",
                          "cmpd 21 0 0 0", "aloc 3 1 8", "stvr 3 0 496 4 - v1", "cmpd 24 8 3 0",
                          "call 24 0 0 0", "stop"));
}

TEST_F(JrtshimTest, StopAfterFirstTakesItsCountFromTheFirstVariable) {
  GroupControl control;
  control.statementCount = 5;
  control.stopAfterFirst = 1;
  control.directions = "0000";
  control.variableCounts = "1,1,1,1,1";
  const auto& calls = run({smallint(2), integer(10), integer(11), integer(12)}, control);
  EXPECT_THAT(calls.calls, ElementsAre("strt SQLJPKG ", "aloc 2 1 1", "stvr 2 0 496 4 - v1",
                                       "cmpd 24 1 2 0", "aloc 3 1 2", "stvr 3 0 496 4 - v2",
                                       "cmpd 24 2 3 0", "call 24 0 0 0", "stop"));

  run({{kChar, 1, "2"}, integer(10)}, control);
  EXPECT_THAT(recordCalls().calls, IsEmpty());
  EXPECT_EQ(ca.sqlcode, -324);
  EXPECT_EQ(ca.sqlerrml, 27);
  EXPECT_EQ(std::string(ca.sqlerrmc, 28),
            "host\xFF"
            "after STOP AFTER FIRST\xFF");
}

// The directions run on from one statement to the next, and pair with the variables in the
// order in which they are registered.
TEST_F(JrtshimTest, AResultVariableIsRegisteredLast) {
  GroupControl control;
  control.statementCount = 2;
  control.directions =
      "0000"
      "002";
  control.variableCounts = "4,3";
  control.kinds = "01";
  const auto& calls =
      run({integer(0), integer(1), integer(2), integer(3), integer(4), integer(5), integer(6)},
          control);
  EXPECT_THAT(std::vector(calls.calls.begin() + 7, calls.calls.end()),
              ElementsAre("aloc 3 2 2", "stvr 3 0 496 4 - v5", "stvr 3 1 496 4 - v6", "aloc 4 1 2",
                          "stvr 4 0 496 4 - v4", "cmpd 24 2 3 4", "call 24 0 0 0", "stop"));
}

TEST_F(JrtshimTest, ANamedStatementTakesTheNameAsItsFirstInput) {
  GroupControl control;
  control.directions = "02";
  control.variableCounts = "2";
  control.kinds = "2";
  control.name = std::string(300, 'p');
  const auto& calls = run({integer(1), integer(2)}, control);
  EXPECT_THAT(std::vector(calls.calls.begin() + 1, calls.calls.begin() + 3),
              ElementsAre("aloc 2 2 1", "stvr 2 0 460 255 - ?"));
}

TEST_F(JrtshimTest, ALobTakesItsLengthsFromTheSecondHalf) {
  GroupControl control;
  control.directions = "02";
  control.variableCounts = "2";
  const auto& calls = run({{kBlob, 0, "lob", 1 << 20}, integer(5)}, control);
  EXPECT_THAT(calls.calls,
              ElementsAre("strt SQLJPKG ", "aloc 2 2 1", "stvr 2 0 404 1048576 len0 v0",
                          "aloc 3 1 1", "stvr 3 0 496 4 - v1", "call 24 1 2 3", "stop"));
}

TEST_F(JrtshimTest, ADynamicStatementIsAssembledFromItsPieces) {
  GroupControl control;
  control.kinds = "3";
  control.before = "DELETE FROM ";
  control.after = " WHERE ID = 4";
  control.dynamicText = "xT1," + programIdText(sampleProgramId("DYNPKG"));
  control.programId = programIdText(sampleProgramId("OTHER"));
  EXPECT_THAT(
      run({}, control).calls,
      ElementsAre("strt DYNPKG  ", "stls DELETE FROM T1 WHERE ID = 4", "call 23 1 0 0", "stop"));

  control.before = "DELETE FROM ";
  control.after = " WHERE ID = ?";
  control.directions = "0";
  const auto prepareAndRun =
      ElementsAre("strt DYNPKG  ", "stls DELETE FROM T1 WHERE ID = ?", "call 27 1 0 0", "stop",
                  "strt DYNPKG  ", "usda 1 1", "call 24 1 1 0", "stop");
  EXPECT_THAT(run({integer(4)}, control).calls, prepareAndRun);
  // The engine may run the statement again with the same descriptor.
  EXPECT_EQ(group->get()->sqld, 14);
  const RecordedCalls& again = recordCalls();
  EXPECT_EQ(jrtshim(nullptr, nullptr, group->get(), &ca), kRoutineDone);
  EXPECT_THAT(again.calls, prepareAndRun);

  prepareResult = -204;
  EXPECT_THAT(
      run({integer(4)}, control).calls,
      ElementsAre("strt DYNPKG  ", "stls DELETE FROM T1 WHERE ID = ?", "call 27 1 0 0", "stop"));
  EXPECT_EQ(ca.sqlcode, -204);
}

// A dynamic group of several statements still ends as a compound one: its final call has no
// section and no lists.
TEST_F(JrtshimTest, ADynamicCompoundGroupRunsAsACompoundStatement) {
  GroupControl control;
  control.kinds = "30";
  control.section = 3;
  control.statementCount = 2;
  control.variableCounts = "0,1";
  control.directions = "0";
  control.before = "UPDATE T SET A = ?";
  control.dynamicText = "x," + programIdText(sampleProgramId("DYNPKG"));
  control.dynamicText.insert(1, " WHERE B = 1");
  EXPECT_THAT(run({integer(4)}, control).calls,
              ElementsAre("strt DYNPKG  ", "cmpd 24 3 0 0", "aloc 2 1 4", "stvr 2 0 496 4 - v0",
                          "cmpd 24 4 2 0", "stls UPDATE T SET A = ? WHERE B = 1", "call 27 1 0 0",
                          "stop", "strt DYNPKG  ", "usda 1 1", "call 24 0 0 0", "stop"));
}

TEST_F(JrtshimTest, BadControlEntriesRunNothing) {
  std::vector<uint8_t> shortId = sampleProgramId();
  shortId.pop_back();
  std::vector<uint8_t> longId = sampleProgramId();
  longId.push_back(7);
  const struct {
    std::string dynamicText;
    const char* variableCounts;
    int32_t code;
  } cases[] = {
      {"x,", "", -142},   // no piece
      {"xT1", "", -142},  // no ','
      {"x", "", -142},    // nothing after the first character
      {"", "", -142},
      {"xT1," + programIdText(shortId), "", -142},              // 161 bytes
      {"xT1," + programIdText(longId), "", -142},               // 163 bytes
      {"xT1," + programIdText(longId) + ",", "", -142},         // and a trailing ','
      {"xT1," + programIdText(sampleProgramId()), "3", -2032},  // more variables than there are
  };
  for (const auto& bad : cases) {
    GroupControl control;
    control.kinds = "3";
    control.variableCounts = bad.variableCounts;
    control.statementCount = bad.variableCounts[0] ? 1 : 0;
    control.dynamicText = bad.dynamicText;
    EXPECT_THAT(run({integer(1)}, control).calls, IsEmpty()) << bad.dynamicText;
    EXPECT_EQ(ca.sqlcode, bad.code) << bad.dynamicText;
    if (bad.code == -142) {
      EXPECT_EQ(ca.sqlerrml, 0);
      EXPECT_EQ(ca.sqlerrmc[0], kTokenSeparator);
    }
  }

  sqlda tooShort{};
  tooShort.sqln = tooShort.sqld = 0;
  jrtshim(nullptr, nullptr, &tooShort, &ca);
  EXPECT_EQ(ca.sqlcode, -2032);
  jrtshim(nullptr, nullptr, nullptr, &ca);
  EXPECT_EQ(ca.sqlcode, -2032);
  EXPECT_EQ(jrtshim(nullptr, nullptr, nullptr, nullptr), kRoutineDone);
}

TEST_F(JrtshimTest, TheIdentifierIsReadFromItsDecimalText) {
  std::vector<uint8_t> id = sampleProgramId();
  for (size_t field : {0, 2, 4, 6, 32}) std::swap(id[field], id[field + 1]);  // big-endian
  GroupControl control;
  control.programId = programIdText(id);
  const RecordedCalls& calls = run({}, control);
  EXPECT_THAT(calls.programId, ElementsAreArray(sampleProgramId()));

  control.programId = "-1, 2 ,+300,x";  // As Java bytes are, and with room to spare.
  const RecordedCalls& negative = run({}, control);
  std::vector<uint8_t> expected(162);
  expected[0] = 255, expected[1] = 2, expected[2] = 300 % 256;
  EXPECT_THAT(negative.programId, ElementsAreArray(expected));
}

}  // namespace
}  // namespace vyr::test
