/*
 * Follows the product and instance rules from chosen panels to planned tasks and finished command
 * lines. Choices are stored as panel values, PrepareTasks turns them into task statuses, and
 * PrepareCommands then builds the commands, so the product tests make the calls in that order. The
 * instance tests work on static objects of VYRIControl, whose state carries over to later tests
 * unless it is reset.
 */
#include <gmock/gmock.h>

#include "installer/engine/control.h"

namespace vyr {
namespace {

class ProductRules : public testing::Test {
 protected:
  void SetUp() override {
    // The platform decides which packages can be planned, so it is set before anything is
    // selected.
    VYRIDefinition::SetPlatform(Platform::This);
    product.ClearPanelValue();
    product.ResetTaskProperty();
  }
  bool selected(int panel) { return product.IsSelected(panelId(panel)); }
  VYRIProduct product;
};

TEST_F(ProductRules, AWarehouseLanguageBringsItsCatalogueTheBaseAndJava) {
  product.SelectApplyValue(panelId(857));
  product.PrepareTasks();
  for (const int panel : {106, 97, 737, 118, 89}) EXPECT_TRUE(selected(panel)) << panel;
  EXPECT_FALSE(selected(811)) << "only the HTML languages bring in English";
  EXPECT_EQ(product.GetTaskStatus(taskId(1085)), Status::ToAdd);
  EXPECT_EQ(product.GetTaskStatus(product.GetPackageTask(116)), Status::ToAdd);
  EXPECT_EQ(product.GetTaskStatus(TypeTaskID::JavaRuntimePackage), Status::ToAdd);
}

TEST_F(ProductRules, TheSystemLinksFollowTheClientPackage) {
  const TypePanelID links = product.GetReference(TypeTaskID::SystemLinks);
  ASSERT_NE(links, TypePanelID::None) << "every package task has its control";
  EXPECT_EQ(product.GetStyle(links), Style::CheckBox);
  product.SelectApplyValue(panelId(105));
  product.PrepareTasks();
  EXPECT_EQ(product.GetTaskStatus(taskId(100)), Status::ToAdd);
  EXPECT_EQ(product.GetTaskStatus(TypeTaskID::SystemLinks), Status::ToAdd);

  // The default value stands for what the machine has and the apply value for what the user wants.
  // Here the package is present and then deselected, so its links are removed with it. Clearing
  // first drops the choice made in the first half of the test.
  product.ClearPanelValue();
  product.SelectDefaultValue(panelId(105));
  product.SelectDefaultValue(links);  // as the scan does when the links are found
  product.DeselectApplyValue(panelId(105));
  product.PrepareTasks();
  EXPECT_EQ(product.GetTaskStatus(TypeTaskID::SystemLinks), Status::ToRemove);
}

TEST_F(ProductRules, OneLanguageOfBothDocumentationsIsInstalledOnce) {
  product.SelectApplyValue(panelId(811));
  product.SelectApplyValue(panelId(855));
  // Both documentations are chosen, yet only the HTML task is planned and the warehouse one keeps
  // its initial status.
  product.PrepareTasks();
  EXPECT_EQ(product.GetTaskStatus(TypeTaskID::FirstHtmlDoc), Status::ToAdd);
  EXPECT_EQ(product.GetTaskStatus(TypeTaskID::FirstWarehouseDoc), Status::Initial);
}

TEST_F(ProductRules, AServerEditionChoosesItsRequiredAndDefaultComponents) {
  product.PrepareSelection(panelId(28), Selection::Default);
  EXPECT_TRUE(selected(28)) << "the carrier is stored on the product";
  EXPECT_TRUE(product.IsSelectedProduct(Product::Enterprise));
  EXPECT_TRUE(product.IsSelectedProduct(Product::ServerRuntime));
  EXPECT_FALSE(product.IsSelectedProduct(Product::ClientOnly));
  EXPECT_TRUE(selected(16)) << "the client comes with the server";
  EXPECT_TRUE(selected(277));
  EXPECT_FALSE(selected(281)) << "an optional component";
  product.PrepareTasks();
  for (const TypePackageCode package : {1, 4, 9, 17, 22}) {
    EXPECT_EQ(product.GetTaskStatus(product.GetPackageTask(package)), Status::ToAdd) << package;
  }
  // Selection::None on the edition also takes back the component that came with it.
  product.PrepareSelection(panelId(28), Selection::None);
  EXPECT_FALSE(selected(277));
}

TEST_F(ProductRules, APackageThatThisPlatformLacksIsNeverPlanned) {
  product.SelectApplyValue(panelId(638));
  // The panel may be selected all the same; it is the planning that leaves the package out.
  product.PrepareTasks();
  EXPECT_EQ(product.GetTaskStatus(product.GetPackageTask(54)), Status::Initial);
}

TEST_F(ProductRules, CommandsGetTheMediaThePackageAndTheLanguage) {
  product.SetDefaultValue(TypePanelID::MediaDirectory, "/cdrom/");
  product.SelectApplyValue(panelId(811));
  product.SelectApplyValue(panelId(853));
  product.PrepareTasks();
  // Both documentation commands run one script and differ only in the locale, while the package
  // command carries the media directory set above after its -d.
  product.PrepareCommands();
  EXPECT_EQ(product.GetCommand(product.GetPackageTask(93)),
            "/usr/sbin/pkgadd -n -a " + runFiles().admin + " -d /cdrom/ vyrhten71");
  EXPECT_EQ(product.GetCommand(TypeTaskID::FirstHtmlDoc), "/opt/RIVave/V7.1/doc/vyrinsthtml en_US");
  EXPECT_EQ(product.GetCommand(TypeTaskID::DutchHtmlDoc), "/opt/RIVave/V7.1/doc/vyrinsthtml nl_NL");
}

TEST(Instances, GeneratedNamesTakeTheFirstFreeSuffix) {
  // The expected names hold while the machine has no such accounts. Numbering starts at 1, but
  // vyras is taken without a number.
  VYRIControl::Instance.GenerateName();
  EXPECT_STREQ(VYRIControl::Instance.security.GetUserName(), "menuset1");
  EXPECT_STREQ(VYRIControl::Instance.security.GetGroupName(), "vyriadm1");
  VYRIControl::InstanceUDF.GenerateName();
  EXPECT_STREQ(VYRIControl::InstanceUDF.security.GetUserName(), "vyrfenc1");
  VYRIControl::AdminServer.GenerateName();
  EXPECT_STREQ(VYRIControl::AdminServer.security.GetUserName(), "vyras");
  VYRIControl::DataLink.SetType(InstanceFeature::DataLinksInstance);
  // Deregister keeps the type of DataLink, whereas it sets the type of Instance back to 0.
  VYRIControl::DataLink.Deregister();
  EXPECT_EQ(VYRIControl::DataLink.GetType(), InstanceFeature::DataLinksInstance);
  VYRIControl::Instance.Deregister();
  EXPECT_EQ(VYRIControl::Instance.GetType(), 0);
}

TEST(Instances, FeatureValuesAreChecked) {
  VYRIInstanceREG& instance = VYRIControl::Instance;
  instance.SetStringCode("L_NOT_NULL", "%s is empty");
  EXPECT_FALSE(instance.VerifyQGS4MNXSetup("1grp", "1", "db", "ts", "rs", "/p", ""));
  EXPECT_STREQ(instance.GetVerifyMessage(), "L_RULE_NODE_GROUP") << "a name, not an empty field";
  EXPECT_TRUE(instance.VerifyQGS4MNXSetup("grp1", "1", "db", "ts", "rs", "/p", "500"));
  // The size comes as a ready option with its leading blank. An empty size yields no option, and
  // the 500 from the call before does not linger.
  EXPECT_STREQ(instance.DMSSize(), " -s 500");
  EXPECT_TRUE(instance.VerifyQGS4SNXSetup("db", "ts", "rs", "/p", ""));
  EXPECT_STREQ(instance.DMSSize(), "");
  EXPECT_FALSE(instance.VerifyTDBSetup("host", "", "svc", "db"));
  EXPECT_THAT(instance.GetVerifyMessage(), testing::HasSubstr("DWA_S_TDB_S_L_NODENAME"));
  // A check can pass and still leave a warning as its message.
  EXPECT_TRUE(instance.VerifyDWASetup("819"));
  EXPECT_STREQ(instance.GetVerifyMessage(), "VYI1330W");
}

// An option that the program joins together keeps a value's percent signs, blanks and quotes as
// they are, and the values after it keep their own places.
TEST(Instances, OptionValuesStayLiteral) {
  VYRIInstanceREG& dataLinks = VYRIControl::DataLink;
  dataLinks.ResetTaskProperty();
  dataLinks.SetType(InstanceFeature::DataLinksInstance);
  dataLinks.Register("dlown1");
  dataLinks.VerifyDatalinkSetup("/back%s up");
  dataLinks.SetTaskStatus(TypeTaskID::CreateDataLink, Status::ToAdd);
  dataLinks.PrepareCommands();
  const CommandLine* create = dataLinks.GetCommandLine(TypeTaskID::CreateDataLink);
  ASSERT_NE(create, nullptr);
  // The path stays one word, blank included, and the empty value of -p keeps its place, so that -b
  // is not taken for that value.
  EXPECT_THAT(create->words, testing::ElementsAre("/opt/RIVave/V7.1/instance/txmgcrt", "-p", "",
                                                  "-b", "/back%s up", "dlown1"));

  VYRIInstanceREG& instance = VYRIControl::Instance;
  instance.Register("inst1");
  instance.SetType(0x40);
  ASSERT_TRUE(instance.VerifyQGS4SNXSetup("db", "ts", "rs", "/p", "5%s '0"));
  instance.SetSchemaClean(1);
  instance.SetTaskStatus(TypeTaskID::GovernorSetupSingle, Status::ToAdd);
  instance.PrepareCommands();
  const CommandLine* setup = instance.GetCommandLine(TypeTaskID::GovernorSetupSingle);
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->words[1], "inst1");
  // The size 5%s '0 is wrapped in single quotes for a shell, with its own quote written as '\''
  // inside them. The -o after it shows that the next option still stands as a word of its own.
  const std::vector<std::string> tail(setup->words.end() - 5, setup->words.end());
  EXPECT_THAT(tail, testing::ElementsAre("-l", "/p", "-s", "'5%s '\\''0'", "-o"));
  instance.Deregister();
  dataLinks.Deregister();
}

}  // namespace
}  // namespace vyr
