/*
 * Catalogues a database out of a profile tree built by hand and follows the result into the
 * directories and the instance tree. addProfileTree() makes the system, its two instances, their
 * addresses and the database, and leaves the control block as if a profile had just been read. The
 * test then catalogues the same entry twice under two aliases: the first request also has to
 * catalogue the system's administration node, the second must not.
 */
#include <gmock/gmock.h>

#include "tests/cfgapi/core/handle.h"

namespace vyr::test {
namespace {

// A profile tree as a profile read leaves it: one system with a database instance and its
// administration server, both reached over TCP/IP.
cfgDatabase* addProfileTree(cfgIntCB& cb) {
  // Nothing made with new here is deleted by the test: each object is handed to its parent, and
  // the tree to the control block.
  auto* tree = new cfgWorkstationList;
  cfgWorkstation* system = tree->add();
  auto* instances = new cfgInstanceList;
  system->set("remsys", instances);

  // The administration server is an entry of the control block's own list, not of the system's
  // instances. The system only refers to it.
  cfgInstance* admin = cb.getAdminInstList()->add();
  auto* adminAddress = new cfgTCPIP;
  adminAddress->set("remote.example", "523");
  admin->setRemote("admsrv", 2, 0, 1, 0, system, nullptr, nullptr, nullptr, nullptr, adminAddress,
                   nullptr, nullptr, nullptr);
  system->setAdminInstance(admin);

  cfgInstance* server = instances->add();
  auto* address = new cfgTCPIP;
  address->set("remote.example", "50040");
  auto* databases = new cfgDatabaseList;
  server->setRemote("srv1", 2, 0, 0, 0, system, databases, nullptr, nullptr, nullptr, address,
                    nullptr, nullptr, nullptr);
  cfgDatabase* database = databases->add();
  database->set("RDB", "RDB", "from the profile", "", '1', 0, 0, 0, nullptr, nullptr, nullptr,
                server);
  database->setFileType(2);
  cb.setProfileTree(tree);
  // The catalogue request is expected to clear this mark again, which the test checks right after
  // it.
  cb.setReadProfileInProgress(1);
  return database;
}

TEST(TreeSource, CataloguesAProfileDatabaseAndItsSystemsAdministrationNode) {
  const ScratchMachine machine;
  Handle handle;
  ASSERT_EQ(handle.opened, 0);
  cfgDatabase* entry = addProfileTree(*handle.cb);

  cfgDBData data;
  std::memset(static_cast<void*>(&data), 0, sizeof data);
  copyField(data.alias, "RDBLOC");
  struct cfgCatalogDB request {};
  request.database = entry;
  request.data = &data;
  ASSERT_EQ(handle.request(CFG_REQ_CATALOG_DB, &request), 0) << handle.text();
  EXPECT_EQ(handle.cb->getReadProfileInProgress(), 0u);
  // The request puts the new entry in place of the profile entry, so entry has to be set again
  // before the second catalogue.
  ASSERT_NE(request.database, entry);
  EXPECT_STREQ(request.database->getAlias(), "RDBLOC");
  EXPECT_STREQ(request.database->getName(), "RDB");
  EXPECT_EQ(request.database->getAuthentication(), 255);  // Not specified: the server decides.

  // The system's administration node went first.
  const cfgWorkstation* system = handle.cb->getProfileTree()->getFirstWorkstation();
  EXPECT_STRNE(system->getNodeName(), "");
  cfgAdminNodes admin{};
  sqlca ca{};
  ASSERT_EQ(cfgRefreshAdminNodeList(handle.cb, &admin, &ca), 0);
  ASSERT_NE(admin.firstNode, nullptr);
  EXPECT_EQ(admin.firstNode->getName(), toUpper(system->getNodeName()));  // Stored upper-cased.

  cfgDBList tree{};
  ASSERT_EQ(handle.request(CFG_REQ_BUILD_INST_DB_TREE, &tree), 0);
  ASSERT_NE(tree.firstNode, nullptr);
  EXPECT_STREQ(tree.firstNode->getWkstnName(), "remsys");
  EXPECT_STREQ(tree.firstNode->getDBList()->getFirstDatabase()->getAlias(), "RDBLOC");

  // The next catalogue does not catalogue the administration node again.
  copyField(data.alias, "RDBTWO");
  request.database = entry;
  ASSERT_EQ(handle.request(CFG_REQ_CATALOG_DB, &request), 0) << handle.text();
  ASSERT_EQ(cfgRefreshAdminNodeList(handle.cb, &admin, &ca), 0);
  // admin still held the list of the first refresh. One node now means that neither the second
  // catalogue nor the second refresh added another.
  EXPECT_EQ(admin.firstNode->next(), nullptr);
}

}  // namespace
}  // namespace vyr::test
