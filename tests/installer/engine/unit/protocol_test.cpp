// Service entries through the protocol-interface library, on a machine of the stand-in.
#include "installer/engine/protocol.h"

#include <gmock/gmock.h>

#include "tests/support/scratch_machine.h"

namespace vyr {
namespace {

// The scratch machine is a member, so it exists before SetUp starts the protocol library and goes
// away only after TearDown has shut the library down.
class Protocols : public testing::Test {
 protected:
  void SetUp() override {
    VYRIDefinition::SetPlatform(Platform::This);
    VYRIProtocol::Initialize();
    service.Register("inst9");
    service.SelectTCP();
  }
  void TearDown() override { VYRIProtocol::Shutdown(); }

  test::ScratchMachine machine;
  VYRIProtocol service;
};

TEST_F(Protocols, ANewEntryIsAddedAndRemovedOnlyByThisRun) {
  ASSERT_TRUE(VYRIProtocol::IsTCPRunning());
  ASSERT_TRUE(service.VerifyTCP("vyrsvc9", "50999"));
  EXPECT_TRUE(service.IsNewTCP());
  EXPECT_TRUE(service.CreateTCP());
  EXPECT_THAT(machine.read("etc/services"), testing::HasSubstr("vyrsvc9"));

  // A second object given the same entry finds it in place. Its create and remove both succeed
  // without touching the entry, because only the object that added it takes it out again.
  VYRIProtocol again;
  again.Register("inst9");
  again.SelectTCP();
  ASSERT_TRUE(again.VerifyTCP("vyrsvc9", "50999"));
  EXPECT_FALSE(again.IsNewTCP()) << "the entry exists as given";
  EXPECT_TRUE(again.CreateTCP());
  EXPECT_TRUE(again.RemoveTCP());
  EXPECT_THAT(machine.read("etc/services"), testing::HasSubstr("vyrsvc9"));

  EXPECT_TRUE(service.RemoveTCP());
  EXPECT_THAT(machine.read("etc/services"), testing::Not(testing::HasSubstr("vyrsvc9")));
}

TEST_F(Protocols, TakenNamesAndEmptyFieldsAreRefused) {
  service.SetStringCode("L_NOT_NULL", "%s is empty");
  ASSERT_TRUE(service.VerifyTCP("vyrsvcA", "51000"));
  ASSERT_TRUE(service.CreateTCP());
  VYRIProtocol other;
  other.Register("inst8");
  other.SelectTCP();
  // The name is new, but port 51000 already belongs to vyrsvcA.
  EXPECT_FALSE(other.VerifyTCP("vyrsvcB", "51000"));
  EXPECT_STREQ(other.GetVerifyMessage(), "VYI1702E");
  EXPECT_FALSE(other.VerifyTCP("", ""));
  // With both fields empty, the message names the port, whose label fills the %s of the text set
  // above.
  EXPECT_THAT(other.GetVerifyMessage(), testing::HasSubstr("MSPPT_I_L_PORTNUM"));
  EXPECT_TRUE(other.VerifyTCP("vyrsvcC", "51001"));
  EXPECT_TRUE(other.IsVerifyMessage()) << "a passing check leaves the old message";
  other.DeselectTCP();
  EXPECT_TRUE(other.VerifyTCP("", "")) << "a protocol that is not chosen is not checked";
  // The entry is removed through the object that created it, since a removal through another one
  // would leave it in place.
  service.RemoveTCP();
}

}  // namespace
}  // namespace vyr
