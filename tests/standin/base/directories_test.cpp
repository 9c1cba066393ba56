#include <gmock/gmock.h>

#include "common/field.h"
#include "platform/libvyr.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

class DirectoriesTest : public testing::Test {
 protected:
  int addNode(const char* name, uint8_t protocol, NodeKind kind = NodeKind::Ordinary) {
    sqle_node_record node{kNodeRecordId, 0, "a comment", "", protocol};
    copyField(node.name, name);
    const sqle_tcpip_address address{"far.example", "4711"};
    const sqle_system_record system{"inst9", "far", 18};
    sqlex_catalog_node_dx(&node, &address, kind, &system, &ca);
    return ca.sqlcode;
  }

  int addDatabase(const char* name, const char* alias) {
    sqlecadb_api(name, alias, DatabaseType::Remote, "node", "", "", 0, "", &ca);
    return ca.sqlcode;
  }

  int openNodes(NodeKind kind) {
    sqlenops_dx(&scan, kind, &count, &ca);
    return ca.sqlcode;
  }

  ScratchMachine machine;
  sqlca ca{};
  uint16_t scan = 0;
  uint16_t count = 0;
};

TEST_F(DirectoriesTest, NodesKeepTheirOrderAndKind) {
  EXPECT_EQ(openNodes(NodeKind::Ordinary), SqlCode::NoNodeDirectory);
  EXPECT_EQ(addNode("zulu", Protocol::Socks), 0);
  EXPECT_EQ(openNodes(NodeKind::Administration), SqlCode::NoNodesOfKind);
  EXPECT_EQ(addNode("admin", Protocol::Tcpip, NodeKind::Administration), 0);
  EXPECT_EQ(addNode("alfa", Protocol::Tcpip), 0);
  EXPECT_EQ(addNode("ADMIN", Protocol::Tcpip), SqlCode::DuplicateNode);
  EXPECT_EQ(addNode("1st", Protocol::Tcpip), SqlCode::BadNodeName);
  EXPECT_EQ(addNode("appn", Protocol::Appn), SqlCode::BadNodeAddress);

  ASSERT_EQ(openNodes(NodeKind::Ordinary), 0);
  ASSERT_EQ(count, 2);
  const sqle_node_entry* entry = nullptr;
  sqlengne_dx(scan, &entry, &ca);
  EXPECT_EQ(fieldText(entry->name), "ZULU    ");
  EXPECT_EQ(entry->protocol, Protocol::Tcpip);
  EXPECT_EQ(entry->security, 1);
  EXPECT_EQ(paddedText(entry->serviceName), "4711");
  EXPECT_EQ(paddedText(entry->remoteInstanceName), "inst9");
  sqlencls_dx(scan, &ca);
  sqlengne_dx(scan, &entry, &ca);
  EXPECT_EQ(ca.sqlcode, SqlCode::UnknownScan);

  for (const char* name : {"zulu", "admin", "alfa", "alfa"}) sqleuncn_api(name, &ca);
  EXPECT_EQ(ca.sqlcode, SqlCode::UnknownNode);
  EXPECT_EQ(openNodes(NodeKind::Ordinary), SqlCode::NodeDirectoryEmpty);
}

TEST_F(DirectoriesTest, AScanJoinsTheDcsEntryByDatabaseName) {
  const sqle_dcs_record dcs{kDcsRecordId, 0, 0, "note", "hostdb", "TARGET", "lib", "a,b"};
  sqlegdad_api(&dcs, &ca);
  sqlegdad_api(&dcs, &ca);
  EXPECT_EQ(ca.sqlcode, SqlCode::DuplicateDcsEntry);
  EXPECT_EQ(addDatabase("plain", "hostdb"), 0);
  EXPECT_EQ(addDatabase("hostdb", "other"), 0);
  EXPECT_EQ(addDatabase("third", "OTHER"), SqlCode::DuplicateAlias);

  const sqle_database_entry* entry = nullptr;
  sqledosd_dx(nullptr, &scan, kScanWithDcs, &count, &ca);
  ASSERT_EQ(count, 2);
  sqledgne_dx(scan, &entry, &ca);
  EXPECT_STREQ(entry->dcsTargetName, "");
  sqledgne_dx(scan, &entry, &ca);
  EXPECT_STREQ(entry->dcsTargetName, "TARGET");
  EXPECT_STREQ(entry->dcsParameters, "a,b");
}

TEST_F(DirectoriesTest, AnEmptyDirectoryIsNotAMissingOne) {
  sqledosd_api(machine.path("nowhere").c_str(), &scan, &count, &ca);
  EXPECT_EQ(ca.sqlcode, SqlCode::NoDatabaseDirectory);
  sqledosd_api(machine.root().c_str(), &scan, &count, &ca);
  EXPECT_EQ(ca.sqlcode, 0);

  addDatabase("gone", "");
  sqleuncd_api("gone", &ca);
  sqledosd_api(nullptr, &scan, &count, &ca);
  EXPECT_EQ(ca.sqlcode, 0);
  EXPECT_EQ(count, 0);
  sqledosd_dx(nullptr, &scan, kScanWithDcs, &count, &ca);
  EXPECT_EQ(ca.sqlcode, SqlCode::DatabaseDirectoryEmpty);
}

}  // namespace
}  // namespace vyr::test
