/*
 * Follows the user's choices from the panels to the commands that carry them out. A panel has a
 * default, a committed and an applied value, and the applied one wins when it is read. Comparing
 * them gives a status such as ToAdd or ToRemove, and tasks with a status form the plan that
 * GetTaskNext hands out one by one. The status in turn selects the command template, so it has to
 * be set before SetCommand. Panels in a ring or carried by a product share their state, so a
 * change to one shows on the others.
 */
#include <gmock/gmock.h>

#include "installer/engine/definition.h"

namespace vyr {
namespace {

// Panels of the shipped tables with the dependency kinds that the tests need.
constexpr TypePanelID kCheckBox = panelId(89);    // JDBC support: a ring of several windows
constexpr TypePanelID kRingCopy = panelId(122);   // the same choice in another window
constexpr TypePanelID kProductBox = panelId(25);  // a server edition
constexpr TypePanelID kCarrier = panelId(273);    // the package that carries it
constexpr TypePanelID kInput = panelId(1376);     // a configuration value
constexpr TypePanelID kPassword = panelId(951);

class Values : public testing::Test {
 protected:
  // Clears panel values and task states before each test, so that no test starts from a plan or a
  // choice that another one left.
  void SetUp() override {
    VYRIDefinition::SetPlatform(Platform::This);
    values.ClearPanelValue();
    values.ResetTaskProperty();
  }
  VYRIDefinition values;
};

TEST_F(Values, TheAppliedValueWinsUntilItIsCommittedOrRejected) {
  EXPECT_EQ(values.GetValue(kInput), "");
  EXPECT_FALSE(values.IsSelected(kProductBox));
  values.SetDefaultValue(kProductBox, "NO");
  values.SelectApplyValue(kProductBox);
  EXPECT_EQ(values.GetValue(kProductBox), "YES");
  // Rejecting drops only the applied value, so the default NO shows through again.
  values.RejectValue();
  EXPECT_EQ(values.GetValue(kProductBox), "NO");

  values.SelectApplyValue(kProductBox);
  // Committing moves the applied value: afterwards the commit holds YES and the applied value is
  // empty.
  values.CommitValue();
  EXPECT_EQ(values.GetCommitValue(kProductBox), "YES");
  EXPECT_EQ(values.GetApplyValue(kProductBox), "");
  EXPECT_TRUE(values.WasTouched(kProductBox));
  // After the reject there is nothing to commit. If CommitValue copied the empty value all the
  // same, the YES committed earlier would be lost.
  values.RejectValue();
  values.CommitValue();
  EXPECT_EQ(values.GetValue(kProductBox), "YES") << "a rejected value does not wipe the commit";

  values.SelectApplyValue(kInput);
  EXPECT_EQ(values.GetValue(kInput), "") << "an input field holds no YES";
}

TEST_F(Values, ARingReadsAsChosenWhenAnyMemberIsAndChangesTogether) {
  // The choice is made on one member of the ring and read on another. Enabling and disabling
  // likewise reach the whole ring, whichever member they are called on.
  values.SelectApplyValue(kRingCopy);
  EXPECT_TRUE(values.IsSelected(kCheckBox));
  values.Disable(kCheckBox);
  EXPECT_FALSE(values.IsEnabled(kRingCopy));
  values.Enable(kRingCopy);
  EXPECT_TRUE(values.IsEnabled(kCheckBox));
}

TEST_F(Values, ACarrierIsStoredOnItsProductAndReadThroughIt) {
  // The default is set on the carrier but lands on the product. The product's applied NO then
  // outweighs that default, and the carrier reads the result through the product.
  values.SelectDefaultValue(kCarrier);
  EXPECT_EQ(values.GetDefaultValue(kProductBox), "YES");
  values.DeselectApplyValue(kProductBox);
  EXPECT_FALSE(values.IsSelected(kCarrier));
}

TEST_F(Values, ChoosingAProductMarksItsPackagesForInstallation) {
  // The status comes from comparing the default with the applied value. An empty default and 50000
  // give ToAdd, YES turned to NO gives ToRemove, and YES chosen again is no change at all.
  values.SetDefaultValue(kInput, "");
  values.SetApplyValue(kInput, "50000");
  EXPECT_EQ(values.GetTaskStatus(kInput), Status::ToAdd);
  values.SetDefaultValue(kProductBox, "YES");
  values.DeselectApplyValue(kProductBox);
  EXPECT_EQ(values.GetTaskStatus(kProductBox), Status::ToRemove);
  values.SelectApplyValue(kProductBox);
  EXPECT_EQ(values.GetTaskStatus(kProductBox), Status::Unchanged);
}

TEST_F(Values, WarningsNameTheMissingPackage) {
  // Heading and package name are set here, so the expected warning does not depend on the shipped
  // texts.
  values.SetStringCode("L_PACKAGE_MISSING", "Missing:\n");
  values.SetStringCode("P_JDBC", "JDBC");
  values.SelectApplyValue(panelId(97));
  EXPECT_EQ(values.GetWarning(panelId(97)), "Missing:\nJDBC\n");
  EXPECT_EQ(values.GetWarningWin(panelId(88)), "Missing:\nJDBC\n");
  // Choosing the missing package settles the dependency, and an empty warning means that nothing
  // is missing.
  values.SelectApplyValue(kCheckBox);
  EXPECT_EQ(values.GetWarning(panelId(97)), "");
}

TEST_F(Values, GeometryFollowsTheStyleGutters) {
  values.SetXOffset(panelId(2), 5);
  values.SetOWidth(panelId(2), 10);
  values.SetOHeight(panelId(2), 1);
  values.SetParent(panelId(2), TypePanelID::MainWindow);
  values.SetXOffset(TypePanelID::MainWindow, 0);
  // The style keeps 2 columns free on each side: 10 - 2 - 2 leaves 6 inside. The outer margin is
  // the parent's 0 plus the offset 5, and the inner margin adds the gutter of 2 to make 7.
  EXPECT_EQ(values.GetIWidth(panelId(2)), 6);
  EXPECT_EQ(values.GetOXLMargin(panelId(2)), 5);
  EXPECT_EQ(values.GetIXLMargin(panelId(2)), 7);
}

TEST_F(Values, ThePlanRunsAdditionsInOrderThenRemovalsBackwards) {
  // The argument 1 rewinds the plan and yields no task, while 0 fetches the next one. An empty
  // plan gives None for both.
  EXPECT_EQ(values.GetTaskNext(1), TypeTaskID::None);
  EXPECT_EQ(values.GetTaskNext(0), TypeTaskID::None);
  values.SetTaskStatus(taskId(100), Status::ToAdd);
  values.SetTaskStatus(TypeTaskID::CreateInstance, Status::ToAdd);
  values.SetTaskStatus(taskId(109), Status::ToRemove);
  values.GetTaskNext(1);
  EXPECT_EQ(values.GetTaskNext(0), taskId(100));
  EXPECT_EQ(values.GetTaskNext(0), TypeTaskID::CreateInstance);
  // The removal comes last, after both additions, although its number is lower than that of other
  // tasks that may be added.
  EXPECT_EQ(values.GetTaskNext(0), taskId(109));
  EXPECT_EQ(values.GetTaskNext(0), TypeTaskID::None);
}

TEST_F(Values, AModerateFailureCancelsItsGroupOnly) {
  for (const TypeTaskID task :
       {TypeTaskID::OwnerGroup, TypeTaskID::OwnerUser, TypeTaskID::FcmService,
        TypeTaskID::CreateInstance, TypeTaskID::InstanceService}) {
    values.SetTaskStatus(task, Status::ToAdd);
  }
  values.GetTaskNext(1);
  // Completes the two owner tasks and the FCM service, so that the fourth task, CreateInstance, is
  // the one that fails.
  for (int i = 0; i < 3; ++i) values.SetTaskStatus(values.GetTaskNext(0), Status::Done);
  EXPECT_EQ(values.GetTaskNext(0), TypeTaskID::CreateInstance);
  // True means that the plan may go on. Within the failed task's group, finished work is marked
  // for clean-up and work not yet begun is cancelled. The owner's user is outside that group and
  // stays Done.
  EXPECT_TRUE(values.CanProceedFailedTask(TypeTaskID::CreateInstance));
  EXPECT_EQ(values.GetTaskStatus(TypeTaskID::FcmService), Status::ToCleanUp);
  EXPECT_EQ(values.GetTaskStatus(TypeTaskID::InstanceService), Status::Cancelled);
  EXPECT_EQ(values.GetTaskStatus(TypeTaskID::OwnerUser), Status::Done);
  EXPECT_EQ(values.GetTaskNext(0), TypeTaskID::None);
}

TEST_F(Values, ACriticalFailureCancelsEverythingThatIsLeft) {
  values.SetTaskStatus(taskId(100), Status::ToAdd);
  values.SetTaskStatus(taskId(101), Status::ToAdd);
  values.SetTaskStatus(TypeTaskID::OwnerUser, Status::ToAdd);
  values.GetTaskNext(1);
  values.SetTaskStatus(values.GetTaskNext(0), Status::Done);
  EXPECT_EQ(values.GetTaskNext(0), taskId(101));
  // False means that the plan must stop. The cancellation now reaches the owner's user, a task
  // that has nothing to do with the package, and the package already added is marked for clean-up.
  EXPECT_FALSE(values.CanProceedFailedTask(taskId(101)));
  EXPECT_EQ(values.GetTaskStatus(TypeTaskID::OwnerUser), Status::Cancelled);
  EXPECT_EQ(values.GetTaskStatus(taskId(100)), Status::ToCleanUp);
  // Tasks in ToCleanUp are not handed out by this walk, so the plan is at its end.
  EXPECT_EQ(values.GetTaskNext(0), TypeTaskID::None);
  EXPECT_TRUE(values.IsTaskActive(taskId(100), taskId(101)));
}

TEST_F(Values, CommandsComeFromTheTemplateOfTheStatus) {
  // The number of values depends on the status. Adding takes the admin file, the source and the
  // package, while cleaning up uses the removal template, which has no place for a source.
  values.SetTaskStatus(taskId(106), Status::ToAdd);
  values.SetCommand(taskId(106), {"/tmp/.menuset.admin", "/cdrom", "vyrjdbc71"});
  EXPECT_EQ(values.GetCommand(taskId(106)),
            "/usr/sbin/pkgadd -n -a /tmp/.menuset.admin -d /cdrom vyrjdbc71");
  // The way of running follows the status too: the addition runs without waiting, the clean-up of
  // the same task is waited for.
  EXPECT_EQ(values.GetExecuteType(taskId(106)), Execution::NoWait);
  values.SetTaskStatus(taskId(106), Status::ToCleanUp);
  values.SetCommand(taskId(106), {"/tmp/.menuset.admin", "vyrjdbc71"});
  EXPECT_EQ(values.GetCommand(taskId(106)), "/usr/sbin/pkgrm -n -a /tmp/.menuset.admin vyrjdbc71");
  EXPECT_EQ(values.GetExecuteType(taskId(106)), Execution::Wait);
  values.SetTaskStatus(TypeTaskID::OwnerUser, Status::ToCleanUp);
  // GetMeta also answers for the current status, here for undoing the creation of the user.
  EXPECT_EQ(values.GetMeta(TypeTaskID::OwnerUser), 131);
  values.SetTaskStatus(taskId(1061), Status::ToAdd);
  EXPECT_TRUE(values.IsHidden(taskId(1061)));
  EXPECT_EQ(values.GetExecuteType(taskId(1061)), Execution::Wait);
  EXPECT_EQ(values.GetStyle(kPassword), Style::HiddenInput);
}

}  // namespace
}  // namespace vyr
