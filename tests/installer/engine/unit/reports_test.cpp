/*
 * Checks the summary, the status report and the trace as text. The tests set names, panel values
 * and task statuses by hand, let the control write a report and then search it. Instance and
 * InstanceUDF are static and shared, so the fixture deregisters them before and after each test;
 * otherwise one test's accounts could show up in the next report.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "installer/engine/control.h"
#include "installer/engine/trace.h"
#include "tests/support/scratch_machine.h"

namespace vyr {
namespace {

using testing::HasSubstr;

class Reports : public testing::Test {
 protected:
  void SetUp() override {
    VYRIDefinition::SetPlatform(Platform::This);
    control.ResetTaskProperty();
    control.ClearPanelValue();
    for (VYRIInstance* account : {static_cast<VYRIInstance*>(&VYRIControl::Instance),
                                  static_cast<VYRIInstance*>(&VYRIControl::InstanceUDF)}) {
      account->Deregister();
    }
  }
  void TearDown() override {
    VYRIControl::Instance.Deregister();
    VYRIControl::InstanceUDF.Deregister();
  }
  VYRIControl control;
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  // A last line without a newline is kept, and a closing newline adds no empty line: a\nb and
  // a\nb\n both give a and b.
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    result.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return result;
}

// Returns the number of blanks before the first line that otherwise is exactly this text, or npos
// when there is none. Three blanks and L_OK give 3 for L_OK.
size_t indentOf(const std::vector<std::string>& report, std::string_view text) {
  for (const std::string& line : report) {
    // Empty and blank lines are passed over here, since the search gives npos for them and substr
    // would throw on that position.
    if (line.find_first_not_of(' ') != std::string::npos &&
        std::string_view(line).substr(line.find_first_not_of(' ')) == text) {
      return line.find_first_not_of(' ');
    }
  }
  return std::string::npos;
}

TEST_F(Reports, TheFencedUserAndTheInstanceStandAtOneIndentation) {
  VYRIControl::InstanceUDF.AssignName("vyrfenc1", "vyrfadm1");
  VYRIControl::Instance.AssignName("menuset1", "vyriadm1");
  VYRIControl::Instance.SetCreationType(Creation::New);
  control.SetApplyValue(panelId(1376), "10");
  control.SetTaskStatus(taskId(2000), Status::ToAdd);
  const std::vector<std::string> report = lines(control.PrepareSummary());
  EXPECT_EQ(indentOf(report, "L_SUMMARY_CREATE_U"), indentOf(report, "L_SUMMARY_CREATE_I"));
  // Two missing lines would also compare as equal, both npos, so this makes sure that the line is
  // there.
  EXPECT_NE(indentOf(report, "L_SUMMARY_CREATE_U"), std::string::npos);
  const auto value = std::find_if(report.begin(), report.end(), [](const std::string& line) {
    return line.find("AGENTPRI") != std::string::npos;
  });
  ASSERT_NE(value, report.end());
  // The value 10 is set against the right edge: the line is 66 characters long and ends in its 0.
  EXPECT_EQ(value->size(), 66u);
  EXPECT_EQ(value->back(), '0');
}

TEST_F(Reports, TheStatusShowsOutcomesAndNeverAPassword) {
  VYRIControl::Instance.AssignName("menuset1", "vyriadm1");
  VYRIControl::Instance.SetCreationType(Creation::New);
  control.SetApplyValue(panelId(951), "secret");
  control.SetTaskStatus(TypeTaskID::OwnerPassword, Status::ToAdd);
  control.SetTaskStatus(TypeTaskID::OwnerUser, Status::Done);
  control.SetTaskStatus(taskId(100), Status::Failed);
  control.SetTaskStatus(taskId(1061), Status::Done);
  const std::string status = control.PrepareStatus();
  EXPECT_THAT(status, testing::ContainsRegex("L_STATUS_CREATE_USER +L_STATUS_SUCCESS"));
  EXPECT_THAT(status, testing::ContainsRegex("L_STATUS_CREATE_PASSWORD +\\*\\*\\*\\*\\*\\*\n"));
  EXPECT_THAT(status, testing::ContainsRegex("P_KLN +L_STATUS_FAILURE"));
  EXPECT_THAT(status, testing::Not(testing::HasSubstr("secret")));
}

// Every package that a run installs is named in both reports, the hidden base files too.
TEST_F(Reports, EveryPackageRowHasALabel) {
  for (TypeTaskID task = TypeTaskID::FirstPackage; task != TypeTaskID::SystemLinks;
       task = control.GetTaskNext(task)) {
    // The walk is meant to end at SystemLinks. A chain that ran out earlier would give None, and
    // this stops the loop there.
    ASSERT_NE(task, TypeTaskID::None);
    EXPECT_FALSE(control.GetTaskLabel(task).empty()) << toInt(task);
  }
  control.SetTaskStatus(taskId(100), Status::ToAdd);
  control.SetTaskStatus(taskId(101), Status::ToAdd);
  EXPECT_THAT(control.PrepareSummary(), testing::ContainsRegex("P_KLN\n +P_KLNBAS\n"));
}

// The trace shows neither a password nor how long it is: the status report and the commands
// that carry one are traced with a mask of one length.
TEST_F(Reports, TheTraceTellsNothingOfAPassword) {
  const test::TemporaryDirectory directory;
  setenv("VYRITRC", "1", 1);
  VYRITrace::Start(directory.path("trace").c_str());
  VYRIControl::Instance.AssignName("menuset1", "vyriadm1");
  VYRIControl::Instance.SetCreationType(Creation::New);
  control.SetApplyValue(panelId(951), "secret");
  control.SetTaskStatus(TypeTaskID::OwnerPassword, Status::ToAdd);
  const std::string status = control.PrepareStatus();
  control.SetTaskStatus(TypeTaskID::CreateInstance, Status::ToAdd);
  control.SetTaskStatus(TypeTaskID::InstanceIpxRegister, Status::ToAdd);
  // The 2 matches the place of sesame counted from 0. That word has to be masked, while nwuser
  // beside it must still be readable in the trace.
  control.SetSecretCommand(TypeTaskID::InstanceIpxRegister, 2, {"menuset1", "nwuser", "sesame"});
  // The trace is stopped before its file is read back.
  VYRITrace::Stop();
  unsetenv("VYRITRC");
  EXPECT_THAT(status, testing::ContainsRegex("L_STATUS_CREATE_PASSWORD +\\*{6}\n"));
  const std::string trace = directory.read("trace");
  EXPECT_THAT(trace, testing::HasSubstr("nwuser"));
  EXPECT_THAT(trace, testing::HasSubstr("********"));
  // The last pattern finds a run of exactly six stars. The status report masks the password with
  // six and the trace is expected to show eight, so a run of six would mean that the report's own
  // mask had reached the trace.
  for (const char* leak : {"secret", "sesame", "[^*]\\*{6}[^*]"}) {
    EXPECT_THAT(trace, testing::Not(testing::ContainsRegex(leak))) << leak;
  }
}

TEST_F(Reports, AValueInAFilledTextIsShownAsItStands) {
  VYRIControl::Instance.AssignName("menuset1", "vyriadm1");
  VYRIControl::Instance.SetCreationType(Creation::Use);
  VYRIControl::Instance.SetType(0x100);
  // The percent signs belong to the database name. If the filled text were used as a format again,
  // %s and %d would look for arguments that are not there.
  ASSERT_TRUE(VYRIControl::Instance.VerifyCDBSetup("db%s%dx"));
  control.SetStringCode("L_SUMMARY_CDB_CREATE", "Control database %s");
  EXPECT_THAT(control.PrepareSummary(), HasSubstr("Control database db%s%dx\n"));
}

TEST_F(Reports, AGroupWalkTakesOnlyItsOwnTasks) {
  control.SetTaskStatus(TypeTaskID::OwnerGroup, Status::ToAdd);
  control.SetTaskStatus(TypeTaskID::CreateInstance, Status::ToAdd);
  control.SetTaskStatus(TypeTaskID::OwnerUser, Status::ToAdd);
  // Each call goes on from where the last one stopped. CreateInstance is planned too but belongs
  // to another group, so the walk passes over it, and None marks the end.
  EXPECT_EQ(control.GetTaskNext(TypeTaskGroup::InstanceAccounts), TypeTaskID::OwnerGroup);
  EXPECT_EQ(control.GetTaskNext(TypeTaskGroup::InstanceAccounts), TypeTaskID::OwnerUser);
  EXPECT_EQ(control.GetTaskNext(TypeTaskGroup::InstanceAccounts), TypeTaskID::None);
}

}  // namespace
}  // namespace vyr
