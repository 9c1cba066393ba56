/*
 * Checks the installer's built-in tables of panels, tasks, packages, commands, response keywords
 * and key bindings against each other. The locate functions give the index of a row, and the Get
 * methods follow the links between rows, for instance from a package to its task and on to the
 * panel that stands for it. Many expected numbers are rows of the shipped tables, so a change to a
 * table may need a change here. The platform is a setting shared by the whole process and decides
 * which command row is found.
 */
#include <gmock/gmock.h>

#include <set>

#include "installer/engine/definition.h"
#include "installer/engine/tables/catalog.h"
#include "installer/engine/tables/keys.h"

namespace vyr {
namespace {

class Tables : public testing::Test {
 protected:
  // One of the tests switches the platform, and the setting outlives the fixture object, so it is
  // set afresh before each test.
  void SetUp() override { VYRIDefinition::SetPlatform(Platform::This); }
  VYRIDefinition tables;
};

TEST_F(Tables, CommandsAreChosenByPlatform) {
  VYRIDefinition::SetPlatform(Platform::Unset);
  EXPECT_EQ(commandTable()[VYRIDefinition::locateCommand(TypeCommandCode::PackageAdd)].platformMask,
            3);
  VYRIDefinition::SetPlatform(Platform::This);
  EXPECT_STREQ(commandTable()[VYRIDefinition::locateCommand(TypeCommandCode::PackageAdd)].format,
               "/usr/sbin/pkgadd -n -a %s -d %s %s");
}

TEST_F(Tables, PanelIdsAreTheirRowsAndEveryWindowHasAFocusRing) {
  const std::vector<PanelRow>& panels = panelProperty();
  for (const PanelRow& row : panels) {
    // Rows with id 0 are gaps in the table and describe no panel.
    if (row.id == 0) continue;
    if (row.style != Style::MainWindow && row.style != Style::Dialog) continue;
    int focusable = 0;
    // A window's next field leads to its first panel and each panel's next to the following one,
    // until 0. Ids are used directly as indexes here, which works only while each id equals its
    // row. That is asserted before anything else is read from the row.
    for (int panel = row.next; panel != 0; panel = panels[panel].next) {
      ASSERT_EQ(panels[panel].id, panel) << "window " << row.id;
      if (panels[panel].circulateDown) ++focusable;
    }
    EXPECT_GT(focusable, 0) << "window " << row.id;
  }
  EXPECT_EQ(tables.GetStyle(TypePanelID::OwnerName), Style::Input);
  EXPECT_EQ(tables.GetStyle(panelId(951)), Style::HiddenInput);
  EXPECT_EQ(tables.GetAssociate(TypePanelID::OwnerName), panelId(938));
}

using TablesDeathTest = Tables;

TEST_F(TablesDeathTest, AMissingRowEndsTheProcess) {
  // The first id behind the last panel has no row. Exit statuses keep eight bits, so -1013 arrives
  // as 11 and, for the task below, -1016 as 8.
  EXPECT_EXIT(VYRIDefinition::locatePanel(panelId(kLastPanel + 1)),
              testing::ExitedWithCode(-1013 & 0xFF), "");
  EXPECT_EXIT(VYRIDefinition::locateCommand(static_cast<TypeCommandCode>(105)),
              testing::ExitedWithCode(0xFF), "");
  EXPECT_EXIT(VYRIDefinition::locateTask(taskId(999)), testing::ExitedWithCode(-1016 & 0xFF), "");
}

TEST_F(Tables, LookupsFindTheFirstMatchingRowAndMissesOfOptionalTablesGiveTheEndRow) {
  // A miss in these two tables is normal and gives the index of the closing row, whose fields are
  // 0. The result can thus be used as an index without a check, unlike a miss in the panel,
  // command or task table, which ends the process.
  EXPECT_EQ(panelDependency()[VYRIDefinition::locateDependency(panelId(2))].flags, 0);
  EXPECT_EQ(responsePackageMapping()[VYRIDefinition::locateResponsePackageMapping("NONE")].code, 0);
  // Two styles are looked up in turn, several times, to show that a lookup does not depend on the
  // one before it.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(VYRIDefinition::locateStyle(Style::Button),
              VYRIDefinition::locateStyle(Style::Button));
    EXPECT_NE(VYRIDefinition::locateStyle(Style::Radio),
              VYRIDefinition::locateStyle(Style::Button));
  }
}

TEST_F(Tables, EveryPackageTaskHasAReferencePanelAndEveryNameIsOfThisPlatform) {
  std::set<int> seen;
  // Code 0 both starts the walk and marks its end, so it can never be a package.
  for (TypePackageCode code = tables.GetPackageNext(0); code != 0;
       code = tables.GetPackageNext(code)) {
    const TypeTaskID task = tables.GetPackageTask(code);
    // insert reports false for a task seen before, so two packages sharing a task fail here.
    EXPECT_TRUE(seen.insert(toInt(task)).second) << code;
    const TypePanelID reference = tables.GetReference(task);
    ASSERT_NE(reference, TypePanelID::None) << code;
    // The sign of the style is dropped, since a check box may be stored with a negative style.
    EXPECT_EQ(std::abs(tables.GetStyle(reference)), Style::CheckBox) << code;
    // A package may have no name, as 54 below has none. A name that exists has to match the
    // pattern as a whole.
    const std::string name = tables.GetPackageName(code);
    if (!name.empty()) {
      EXPECT_THAT(name, testing::MatchesRegex("vyr[a-z]{1,5}71")) << code;
    }
  }
  // That is 39 + 1 + 79 packages. Adding or removing one means changing this count.
  EXPECT_EQ(seen.size(), 119u);  // codes 1 to 39, 43, 50 to 128
  EXPECT_EQ(tables.GetPackageName(2), "vyrjdbc71");
  EXPECT_EQ(tables.GetPackageName(54), "");
}

TEST_F(Tables, EveryServerEditionPullsInTheClientTheRunTimeAndTheAdministrationServer) {
  for (const int edition : {25, 28, 31, 46, 49, 52}) {
    std::set<int> required;
    // GetDependencyNext is given no position, so the object itself remembers where the walk
    // stands. The set is filled completely before the other lookups begin, which keeps them out of
    // a walk in progress.
    for (TypePanelID d = tables.GetDependency(Dependency::ReadLinked, panelId(edition));
         d != TypePanelID::None;
         d = tables.GetDependencyNext(Dependency::ReadLinked, panelId(edition))) {
      required.insert(toInt(d));
    }
    for (const TypePackageCode package : {1, 4, 17}) {
      const int panel = toInt(tables.GetReference(tables.GetPackageTask(package)));
      EXPECT_TRUE(required.contains(panel)) << "edition " << edition << " package " << package;
    }
    EXPECT_NE(tables.GetDependency(Dependency::StoreLinked, panelId(edition)), TypePanelID::None);
  }
}

TEST_F(Tables, ResponseKeywordsNameTheirPanels) {
  EXPECT_EQ(tables.GetResponseCode("PROD"), 100);
  // Keywords are matched with their case, and a miss gives 0.
  EXPECT_EQ(tables.GetResponseCode("prod"), 0);
  // A keyword leads to a code and the code to a panel, so both tables have to agree for these
  // lines to hold.
  EXPECT_EQ(tables.GetResponseReference(tables.GetResponseCode("VYR.AGENTPRI")), panelId(1376));
  EXPECT_EQ(tables.GetResponseReference(tables.GetResponseCode("VYR.UDF_MEM_SZ")), panelId(1446));
  EXPECT_EQ(tables.GetResponseReference(tables.GetResponseCode("TXMG.TXMG_LOG_LEVEL")),
            panelId(1607));
  EXPECT_EQ(tables.GetResponseCode("VYRCHECKCLIENTINTERVAL"), 5007);
  EXPECT_EQ(tables.GetResponseCode("VYRCHGPWD_MNX"), 5006);
  EXPECT_EQ(tables.GetResponsePackage("MSGTEXT_GERMAN"), 63);
  EXPECT_EQ(tables.GetResponsePackage("msgtext_german"), 0);
  EXPECT_EQ(tables.GetReference(taskId(2232)), panelId(1608));
  EXPECT_EQ(tables.GetReference(taskId(2289)), panelId(1665));
  // The label of this task is the name of the parameter itself and not the key of a text.
  EXPECT_EQ(tables.GetTaskLabel(taskId(2135)), "AGENTPRI");
}

TEST_F(Tables, KeysOfAPanelFallBackToTheStyleBindings) {
  using Key::function;
  EXPECT_EQ(tables.GetEventMapping(TypePanelID::MainWindow, Message::WindowOpened), 5001);
  EXPECT_EQ(tables.GetEventMapping(TypePanelID::MainWindow, Key::Help), 5003);
  EXPECT_EQ(tables.GetEventMapping(panelId(5), Key::Enter), 5005);
  EXPECT_EQ(tables.GetEventMapping(panelId(5), Key::Newline), 5005);
  // The same key can mean different things: function key 3 gives 5002 on panel 5 but CloseWindow
  // on panel 89.
  EXPECT_EQ(tables.GetEventMapping(panelId(5), function(3)), 5002);
  EXPECT_EQ(tables.GetEventMapping(panelId(89), function(3)), Message::CloseWindow);
  EXPECT_EQ(tables.GetEventMapping(panelId(89), Key::Space), 31);
  EXPECT_EQ(tables.GetEventMapping(panelId(16), Key::Space), 5016);
  // Which characters an input field takes is also a matter of bindings. The owner name accepts
  // letters and the underscore with event 54, while panel 939 answers 0 to a letter and 54 to a
  // digit.
  EXPECT_EQ(tables.GetEventMapping(TypePanelID::OwnerName, 'a'), 54);
  EXPECT_EQ(tables.GetEventMapping(TypePanelID::OwnerName, '_'), 54);
  EXPECT_EQ(tables.GetEventMapping(panelId(939), 'a'), 0);
  EXPECT_EQ(tables.GetEventMapping(panelId(939), '7'), 54);
  EXPECT_EQ(tables.GetEventMapping(panelId(1673), Message::WindowOpened), Message::Draw);
  EXPECT_EQ(tables.GetEventMapping(panelId(5), 0), 0);
  EXPECT_EQ(tables.GetEventMapping(panelId(1691), Key::Down), 24);
}

}  // namespace
}  // namespace vyr
