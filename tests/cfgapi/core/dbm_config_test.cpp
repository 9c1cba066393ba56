/*
 * Checks the configuration mirror: which setters leave an entry in its save list, how it exchanges
 * values with a client block, which export flags the node type switches on, and where the read
 * array points. The save list is compared by its tokens in order, and the flags mostly by how many
 * are enabled.
 */
#include <gmock/gmock.h>

#include <vector>

#include "cfgapi/cfgapi.h"

namespace vyr::test {
namespace {

using testing::ElementsAre;

std::vector<unsigned short> tokens(const cfgDBMCFG& mirror) {
  std::vector<unsigned short> found;
  for (auto* e = mirror.getsavelist()->getfirst(); e; e = e->getnext())
    found.push_back(e->gettoken());
  return found;
}

int enabled(const cfgDBMCFGExportParms& flags) {
  int count = 0;
  for (int i = 0; i < kParameterCount; ++i) count += flags.isenabled(i);
  return count;
}

TEST(Mirror, RecordsEachParameterOnceInTheOrderOfFirstChange) {
  cfgDBMCFG mirror;
  EXPECT_EQ(mirror.getsavelist()->getnumberOfEntries(), 0);
  EXPECT_EQ(mirror.getexport(), nullptr);
  // A new mirror already holds 0 here, so this call must not put an entry in the list.
  mirror.setdiaglevel(0);  // Unchanged: nothing.
  mirror.setdiaglevel(3);
  mirror.setnname("WS1");
  mirror.setdiaglevel(4);
  mirror.setdiaglevel(0);  // Back to the first value: the entry stays.
  mirror.setcpuspeed(0.0F);
  mirror.setchecksum(7);
  mirror.settitle("a title that is too long");
  mirror.setrelease(9);
  mirror.setsheapthres_shr(5);
  // The second and third change of diaglevel add nothing to its first entry, 64. Checksum, title
  // and release are changed as well but leave no entry.
  EXPECT_THAT(tokens(mirror), ElementsAre(64, 7, 1005));
  EXPECT_STREQ(mirror.gettitle(), "a title that");

  mirror.setnname("WS1_LONGER");  // The same in its first 8 characters.
  EXPECT_EQ(mirror.getsavelist()->getnumberOfEntries(), 3);
  EXPECT_STREQ(mirror.getnname(), "WS1_LONG");

  // Emptying the list also makes a parameter recordable again: diaglevel gets a fresh entry.
  mirror.getsavelist()->removeAll();
  mirror.setdiaglevel(2);
  EXPECT_THAT(tokens(mirror), ElementsAre(64));
}

TEST(Mirror, BlocksRoundTripAndApplyInTheirOrder) {
  cfgDBMCFG mirror;
  cfgClientParms client{};
  client.diaglevel = 3;
  client.authentication = 1;
  copyField(client.nname, "");
  copyField(client.sysadm, "admins");
  cfgInstance instance;
  instance.getcurdbmcfg()->setnname("OLD");
  // Clears the entry for "OLD", so the list below shows only what the block changes. The name
  // itself stays, which makes the block's empty nname a change.
  instance.getcurdbmcfg()->getsavelist()->removeAll();
  instance.setcurdbmcfg(&client);
  // The order is that of setcurdbmcfg, not that in which the test fills the block: diaglevel is
  // filled first, yet its token 64 comes third.
  EXPECT_THAT(tokens(*instance.getcurdbmcfg()), ElementsAre(7, 39, 64, 78));

  cfgClientParms back{};
  instance.getcurdbmcfg()->fillstruct(&back);
  EXPECT_EQ(back.diaglevel, 3);
  EXPECT_STREQ(back.sysadm, "admins");

  cfgDBMCFG copy;
  copy = instance.getcurdbmcfg();
  copy.initexportparms(instance.getcurdbmcfg());
  copy.enabledifferences(instance.getcurdbmcfg());
  EXPECT_EQ(enabled(*copy.getexport()), 3);  // sysadm, diaglevel, authentication.
  EXPECT_EQ(copy.getsavelist()->getnumberOfEntries(), 0);
}

TEST(ExportFlags, FollowTheNodeType) {
  const auto count = [](unsigned short nodeType, bool specifics) {
    cfgDBMCFGExportParms flags;
    flags.enableall(nodeType);
    if (specifics) flags.disablespecifics();
    return enabled(flags);
  };
  EXPECT_EQ(count(2, false), 27);
  EXPECT_EQ(count(0, false), 27);
  EXPECT_EQ(count(4, false), 87);
  EXPECT_EQ(count(5, false), 77);
  // Compared with the line before, disablespecifics takes away seven flags for this node type.
  EXPECT_EQ(count(5, true), 70);

  cfgDBMCFG source;
  source.setnodetype(1);
  source.setnname("WS");
  cfgDBMCFG mirror;
  mirror.initexportparms(&source);
  EXPECT_EQ(enabled(*mirror.getexport()), 2);
  // Flags use the same index as the read array, where 17 is nname.
  EXPECT_TRUE(mirror.getexport()->isenabled(11) && mirror.getexport()->isenabled(17));

  cfgDBMCFG target;
  target.setexport(new cfgDBMCFGExportParms);
  cfgClientParms block{};
  mirror.compareupdaterequester(&block, &target);
  EXPECT_EQ(enabled(*target.getexport()), 15);
  EXPECT_FALSE(target.getexport()->isenabled(17));
}

TEST(ReadArray, PointsAtTheMirrorsFields) {
  sqlfupd entries[kParameterCount];
  cfgDBMCFG mirror;
  cfgLoadParmTokens(entries);
  cfgLoadParmValues(entries, &mirror);
  EXPECT_EQ(entries[0].token, ConfigToken::None);
  // These compare addresses, not contents: what is read into an entry has to land in the mirror
  // itself. Entry 0 has a place for its value although it has no token.
  EXPECT_EQ(entries[0].value, mirror.getpchecksum());
  EXPECT_EQ(entries[17].token, ConfigToken::nname);
  EXPECT_EQ(entries[17].value, mirror.getnname());
  EXPECT_EQ(entries[69].value, mirror.getptrust_clntauth());
  EXPECT_EQ(entries[7].token, ConfigToken::None);
}

}  // namespace
}  // namespace vyr::test
