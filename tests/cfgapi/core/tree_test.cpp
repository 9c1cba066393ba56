/*
 * Checks how the flat node and database directories become a tree of nodes with databases below
 * them. The helpers write the directory entries through the service calls before the handle is
 * opened, and the tree request then reads them. The entries are one database at a known node and
 * two at a node that is not catalogued.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "tests/cfgapi/core/handle.h"

namespace vyr::test {
namespace {

// The fatal assertion at the end leaves only this helper, which has to return void for it; the
// calling test goes on after a failure.
void catalogNode(const char* name, const char* host, const char* service) {
  sqle_node_record node{kNodeRecordId, 0, {}, {}, Protocol::Tcpip};
  copyField(node.name, name);
  sqle_tcpip_address address{};
  copyField(address.hostName, host);
  copyField(address.serviceName, service);
  sqle_system_record system{};
  sqlca ca{};
  sqlex_catalog_node_dx(&node, &address, NodeKind::Ordinary, &system, &ca);
  ASSERT_EQ(ca.sqlcode, 0);
}

void catalogDatabase(const char* alias, char type, const char* node) {
  sqlca ca{};
  sqlecadb_api(alias, alias, type, node, "", "", 0, "", &ca);
  ASSERT_EQ(ca.sqlcode, 0) << alias;
}

TEST(Tree, HangsEachDatabaseAtItsNodeOrAPlaceholder) {
  const ScratchMachine machine;
  catalogNode("TCPNODE", "server.example", "50123");
  catalogDatabase("REMOTE1", DatabaseType::Remote, "TCPNODE");
  // The directory takes a database whose node it does not know, so the gap first shows when the
  // tree is built.
  catalogDatabase("ORPHAN", DatabaseType::Remote, "NOSUCH");
  catalogDatabase("ORPHAN2", DatabaseType::Remote, "NOSUCH");
  Handle handle;
  cfgDBList first{};
  ASSERT_EQ(handle.request(CFG_REQ_BUILD_INST_DB_TREE, &first), 0) << handle.text();

  const cfgNode* tcp = first.firstNode;
  ASSERT_NE(tcp, nullptr);
  EXPECT_STREQ(tcp->getName(), "TCPNODE");
  EXPECT_EQ(tcp->isCataloged(), 1u);
  char host[256] = {}, port[15] = {}, service[15] = {};
  tcp->getTCPIP()->get(host, port);
  tcp->getTCPIP()->getServiceName(service);
  EXPECT_STREQ(port, "50123");  // The digits are the port; there is no service of that name.
  EXPECT_STREQ(service, "");
  EXPECT_STREQ(tcp->getDBList()->getFirstDatabase()->getAlias(), "REMOTE1");

  const cfgNode* placeholder = tcp->next();
  ASSERT_NE(placeholder, nullptr);
  EXPECT_STREQ(placeholder->getName(), "NOSUCH");
  EXPECT_EQ(placeholder->getProtocol(), 255);
  EXPECT_EQ(placeholder->isCataloged(), 0u);
  EXPECT_EQ(placeholder->getDBList()->getNumberOfEntries(), 2);  // One node for both.
  EXPECT_EQ(placeholder->next(), nullptr);

  cfgDBList second{};
  ASSERT_EQ(handle.request(CFG_REQ_BUILD_INST_DB_TREE, &second), 0);
  EXPECT_STREQ(second.firstNode->getName(), "TCPNODE");
  // Exactly two nodes again, the real one and the placeholder: building a second time on one
  // handle replaces the tree and does not append to it.
  EXPECT_EQ(second.firstNode->next()->next(), nullptr);
}

}  // namespace
}  // namespace vyr::test
