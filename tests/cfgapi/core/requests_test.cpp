#include <gmock/gmock.h>

#include <cstring>

#include "tests/cfgapi/core/handle.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class Requests : public testing::Test {
 protected:
  // A node for a remote TCP/IP server, catalogued through code 8.
  long catalogTcpipNode(const char* host, const char* service, const char* port,
                        const char* name = "") {
    Handle::Remote remote(host);
    auto* tcpip = new cfgTCPIP;
    tcpip->set(host, port);
    tcpip->setServiceName(service);
    remote.instance.setTCPIP(tcpip);
    cfgCatalogNodeData request{};
    request.instance = &remote.instance;
    request.protocol = Protocol::Tcpip;
    copyField(request.nodeName, name);
    const long rc = handle.request(CFG_REQ_CATALOG_NODE, &request);
    lastNodeName = request.nodeName;
    lastNode = request.node;
    return rc;
  }

  long catalogDatabase(const char* alias, const char* host, uint32_t dcs = 0,
                       cfgDatabase** made = nullptr, const char* nodeComment = "") {
    cfgTcpipData address{};
    copyField(address.hostName, host);
    copyField(address.port, "50000");
    cfgDBData data;
    std::memset(static_cast<void*>(&data), 0, sizeof data);
    // A name that fills its field goes without its NUL.
    std::memcpy(data.dbName, alias, std::min(std::strlen(alias) + 1, sizeof data.dbName));
    std::memcpy(data.alias, alias, std::min(std::strlen(alias) + 1, sizeof data.alias));
    copyField(data.systemName, host);
    copyField(data.instanceName, "srv1");
    copyField(data.nodeComment, nodeComment);
    data.protocolData = &address;
    data.dcsFlag = dcs;
    copyField(data.dcsTarget, "HOSTDB");
    struct cfgCatalogDB request {};
    request.protocol = Protocol::Tcpip;
    request.data = &data;
    const long rc = handle.request(CFG_REQ_CATALOG_DB, &request);
    if (made) *made = request.database;
    return rc;
  }

  cfgNode* tree() {
    cfgDBList list{};
    EXPECT_EQ(handle.request(CFG_REQ_BUILD_INST_DB_TREE, &list), 0) << handle.text();
    return list.firstNode;
  }

  static cfgNode* nodeNamed(cfgNode* first, const char* name) {
    for (cfgNode* n = first; n; n = n->next()) {
      if (std::strcmp(n->getName(), name) == 0) return n;
    }
    return nullptr;
  }

  ScratchMachine machine;
  Handle handle;
  std::string lastNodeName;
  cfgNode* lastNode = nullptr;
};

TEST_F(Requests, OpenReadsTheMachineAndCloseClearsTheHandle) {
  ASSERT_EQ(handle.opened, 0) << handle.text();
  EXPECT_EQ(handle.facts.availableProtocols & 0x22u, 0x22u);
  EXPECT_EQ(handle.facts.systemName, machine.name());
  EXPECT_EQ(handle.facts.hgwInstalled, 0u);
  cfgCurrentInstance current{};
  ASSERT_EQ(handle.request(CFG_REQ_GET_CURRENT_INSTANCE, &current), 0);
  EXPECT_STREQ(current.instance->getName(), "inst1");
  EXPECT_NE(current.instance->getcurdbmcfg()->getrelease(), 0);

  const char* freed = handle.message;
  EXPECT_EQ(handle.request(CFG_REQ_CLOSE, nullptr), 0);
  EXPECT_EQ(handle.cb, nullptr);
  // The caller's pointers outlive the buffers: they point at empty texts, and a refused second
  // close tells its reason there.
  EXPECT_NE(handle.message, freed);
  EXPECT_EQ(handle.text(), "");
  EXPECT_STREQ(handle.explanation, "");
  EXPECT_EQ(handle.request(CFG_REQ_CLOSE, nullptr), Result::Internal);
  EXPECT_THAT(handle.text(), HasSubstr("(reason 32)"));
  EXPECT_THAT(std::string(handle.explanation), HasSubstr("Cause:"));
}

TEST_F(Requests, RefusalsCarryTheirReasonAndBothTexts) {
  cfgListType record{};
  const struct {
    long code;
    void* record;
    const char* reason;
  } refusals[] = {{5, &record, "12"},
                  {88, &record, "12"},
                  {-2, &record, "12"},
                  {86, &record, "12"},
                  {CFG_REQ_REFRESH_INST_DB_TREE, nullptr, "32"},
                  {CFG_REQ_BUILD_INST_DB_TREE, nullptr, "32"}};
  for (const auto& refusal : refusals) {
    EXPECT_EQ(handle.request(refusal.code, refusal.record), Result::Internal) << refusal.code;
    EXPECT_THAT(handle.text(), HasSubstr(std::string("(reason ") + refusal.reason + ")"));
    EXPECT_THAT(std::string(handle.explanation), HasSubstr("What to do:"));
  }
  // Records whose pointers are null: refused with reason 1, and nothing changes.
  tree();
  cfgUncatDB uncatalogDb{};
  cfgUncatNode uncatalogNode{};
  cfgUnCatAdminNodeData uncatalogAdmin{};
  cfgRemoveWkstnEntryData removeWorkstation{CFG_PROFILE_TREE, nullptr, nullptr, nullptr};
  cfgDCSData dcs{};
  struct cfgCatalogDB catalog {};
  cfgUpdDB updateDb{};
  cfgCatalogNodeData catalogNode{};
  cfgDBConnect connect{};
  cfgBindInfo bindInfo{};
  const std::pair<long, void*> empties[] = {{CFG_REQ_UNCATALOG_DB, &uncatalogDb},
                                            {CFG_REQ_UNCATALOG_NODE, &uncatalogNode},
                                            {CFG_REQ_UNCAT_ADMIN_NODE, &uncatalogAdmin},
                                            {CFG_REQ_REMOVE_WKSTN_ENTRY, &removeWorkstation},
                                            {CFG_REQ_GET_DCS_ENTRY, &dcs},
                                            {CFG_REQ_UPD_DCS_ENTRY, &dcs},
                                            {CFG_REQ_CATALOG_DB, &catalog},
                                            {CFG_REQ_UPDATE_DB, &updateDb},
                                            {CFG_REQ_CATALOG_NODE, &catalogNode},
                                            {CFG_REQ_CONNECT, &connect},
                                            {CFG_REQ_CHANGE_PASSWORD, &connect},
                                            {CFG_REQ_BIND, &bindInfo}};
  for (const auto& [code, empty] : empties) {
    EXPECT_EQ(handle.request(code, empty), Result::Internal) << code;
    EXPECT_THAT(handle.text(), HasSubstr("(reason 1)")) << code;
    EXPECT_THAT(std::string(handle.explanation), HasSubstr("Cause:")) << code;
  }

  cfgIntCB* none = nullptr;
  EXPECT_EQ(cfgicfa(CFG_REQ_BUILD_INST_DB_TREE, &none, nullptr, &record, nullptr, nullptr),
            Result::Internal);
  cfgWorkstation stranger;
  cfgRemoveWkstnEntryData remove{CFG_PROFILE_TREE, &stranger, nullptr, nullptr};
  EXPECT_EQ(handle.request(CFG_REQ_REMOVE_WKSTN_ENTRY, &remove), Result::Internal);
  EXPECT_THAT(handle.text(), HasSubstr("(reason -4000)"));
  record.listType = 3;
  EXPECT_EQ(handle.request(CFG_REQ_DELETE_LIST, &record), Result::Internal);
  record.listType = CFG_DISCOVER_TREE;
  EXPECT_EQ(handle.request(CFG_REQ_DELETE_LIST, &record), 0);
}

TEST_F(Requests, CataloguesATcpipNodeUnderAFreeNameThatAnotherProcessSees) {
  // Straight after opening: no tree was built, so there is no node list yet.
  ASSERT_EQ(catalogTcpipNode("host-a", "vyrsvc1", "50010"), 0) << handle.text();
  EXPECT_EQ(lastNodeName, "HOST#A00");
  EXPECT_THAT(machine.read("etc/services"), HasSubstr("vyrsvc1"));

  ASSERT_EQ(catalogTcpipNode("host-a", "vyrsvc1", "50010", "HOST#A00"), 0) << handle.text();
  EXPECT_EQ(lastNodeName, "HOST#A01");

  const CommandResult listing = run({buildPath("examples/cfgfrontend")});
  EXPECT_EQ(listing.status, 0) << listing;
  EXPECT_THAT(listing.output, HasSubstr("node HOST#A00 protocol 3 system host-a"));
  EXPECT_THAT(listing.output, HasSubstr("node HOST#A01"));

  cfgNode* first = tree();
  cfgNode* node = nodeNamed(first, "HOST#A01");
  ASSERT_NE(node, nullptr);
  char port[15] = {}, host[256] = {};
  node->getTCPIP()->get(host, port);
  EXPECT_STREQ(port, "50010");  // Resolved from the service name.
  cfgUncatNode uncatalog{0, node, 0};
  EXPECT_EQ(handle.request(CFG_REQ_UNCATALOG_NODE, &uncatalog), 0);
  EXPECT_EQ(nodeNamed(tree(), "HOST#A01"), nullptr);
}

TEST_F(Requests, AFailedCatalogueRemovesOnlyItsOwnNode) {
  ASSERT_EQ(catalogTcpipNode("host-b", "", "50030", "KEEPME"), 0) << handle.text();
  cfgNode* kept = nodeNamed(tree(), "KEEPME");
  ASSERT_NE(kept, nullptr);
  // Refused for its address before its name is looked at.
  EXPECT_LT(catalogTcpipNode("", "", "50031", "KEEPME"), 0);
  cfgCurrentInstance current{};
  ASSERT_EQ(handle.request(CFG_REQ_GET_CURRENT_INSTANCE, &current), 0);
  EXPECT_EQ(current.instance->getNodeList()->getFirstNode(), kept);
  EXPECT_EQ(kept->next(), nullptr);
}

// A database that the directory refuses takes back the node that was catalogued for it, from
// the directory and from the tree; a node that was there before stays.
TEST_F(Requests, AFailedDatabaseCatalogueLeavesTheNodesAsTheyWere) {
  ASSERT_EQ(catalogDatabase("SALES", "dbhost"), 0) << handle.text();
  cfgCurrentInstance current{};
  ASSERT_EQ(handle.request(CFG_REQ_GET_CURRENT_INSTANCE, &current), 0);
  for (const char* host : {"otherhost", "dbhost"}) {
    EXPECT_EQ(catalogDatabase("SALES", host), SqlCode::DuplicateAlias) << host;
    const cfgNode* inMemory = current.instance->getNodeList()->getFirstNode();
    ASSERT_NE(inMemory, nullptr);
    EXPECT_STREQ(inMemory->getName(), "DBHOST00");
    EXPECT_EQ(inMemory->next(), nullptr) << host;
    EXPECT_EQ(inMemory->getDBList()->getNumberOfEntries(), 1);
  }
  // A node catalogued again for a changed comment comes back as it was, with its database.
  EXPECT_EQ(catalogDatabase("SALES", "dbhost", 0, nullptr, "changed"), SqlCode::DuplicateAlias);
  cfgNode* fromDirectory = tree();
  ASSERT_NE(fromDirectory, nullptr);
  EXPECT_STREQ(fromDirectory->getName(), "DBHOST00");
  EXPECT_STREQ(fromDirectory->getComment(), "");
  EXPECT_EQ(fromDirectory->next(), nullptr);
  ASSERT_NE(fromDirectory->getDBList(), nullptr);
  EXPECT_EQ(fromDirectory->getDBList()->getNumberOfEntries(), 1);
}

TEST_F(Requests, CataloguesDatabasesAndTheirDcsEntriesAndUncataloguesThemAgain) {
  ASSERT_EQ(catalogDatabase("SALES", "dbhost"), 0) << handle.text();
  ASSERT_EQ(catalogDatabase("STOCK", "dbhost"), 0) << handle.text();
  cfgDatabase* host = nullptr;
  ASSERT_EQ(catalogDatabase("HOSTDB", "dbhost", 1, &host), 0) << handle.text();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->isDCS(), 1u);
  const std::string localName = host->getName();  // The tree below ends the pointer.
  EXPECT_THAT(localName, testing::StartsWith("DCS"));

  // One node for all three: the address is the same.
  cfgNode* node = nodeNamed(tree(), "DBHOST00");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getDBList()->getNumberOfEntries(), 3);
  EXPECT_EQ(node->next(), nullptr);

  sqle_dcs_record dcs{};
  dcs.id = kDcsRecordId;
  copyField(dcs.localName, localName.c_str());
  sqlca ca{};
  sqlegdge_api(&dcs, &ca);
  EXPECT_EQ(ca.sqlcode, 0);
  EXPECT_STREQ(dcs.targetName, "HOSTDB");

  // The change-password destination of the DCS entry: read, changed in the record, read back.
  cfgDBData data;
  std::memset(static_cast<void*>(&data), 0, sizeof data);
  copyField(data.dbName, localName.c_str());
  data.dcsFlag = 1;
  struct cfgCatalogDB catalog {};
  catalog.data = &data;
  cfgDCSData entry{&catalog, {}, {}};
  ASSERT_EQ(handle.request(CFG_REQ_GET_DCS_ENTRY, &entry), 0) << handle.text();
  EXPECT_STREQ(entry.chgPwdSdn, "");
  copyField(entry.chgPwdSdn, "SDNPW");
  ASSERT_EQ(handle.request(CFG_REQ_UPD_DCS_ENTRY, &entry), 0);
  EXPECT_STREQ(data.dcsParms, ",,,,,,,CHGPWD_SDN=SDNPW");
  entry.catalog = nullptr;
  EXPECT_EQ(handle.request(CFG_REQ_GET_DCS_ENTRY, &entry), Result::Internal);
  EXPECT_THAT(handle.text(), HasSubstr("(reason 1)"));

  // Uncatalogued from the tree as built from the directories, the DCS entry goes too.
  cfgDatabase* fromTree = nullptr;
  node->getDBList()->find("HOSTDB", &fromTree);
  ASSERT_NE(fromTree, nullptr);
  ASSERT_EQ(fromTree->isDCS(), 1u);
  cfgUncatDB uncatalog{fromTree, nullptr, 1};
  ASSERT_EQ(handle.request(CFG_REQ_UNCATALOG_DB, &uncatalog), 0) << handle.text();
  sqlegdge_api(&dcs, &ca);
  EXPECT_EQ(ca.sqlcode, SqlCode::UnknownDcsEntry);

  // The entry that a catalogue hands back knows its DCS entry, so that uncataloguing it at once
  // removes that entry too.
  cfgDatabase* fresh = nullptr;
  ASSERT_EQ(catalogDatabase("HOSTDB2", "dbhost", 1, &fresh), 0) << handle.text();
  ASSERT_EQ(fresh->isDCS(), 1u);
  copyField(dcs.localName, fresh->getName());
  cfgUncatDB right{fresh, nullptr, 0};
  ASSERT_EQ(handle.request(CFG_REQ_UNCATALOG_DB, &right), 0) << handle.text();
  sqlegdge_api(&dcs, &ca);
  EXPECT_EQ(ca.sqlcode, SqlCode::UnknownDcsEntry);

  // Cascade: the node and its two databases go.
  cfgUncatNode cascade{1, nodeNamed(tree(), "DBHOST00"), 0};
  ASSERT_EQ(handle.request(CFG_REQ_UNCATALOG_NODE, &cascade), 0) << handle.text();
  EXPECT_EQ(tree(), nullptr);

  EXPECT_EQ(catalogDatabase("TOOLONGNAME", "dbhost"), Result::BadDatabaseNameLength);
  EXPECT_EQ(catalogDatabase("", "dbhost"), Result::BadDatabaseNameLength);
  EXPECT_EQ(tree(), nullptr);
}

// A handle that has built no tree yet finds what the directories hold, whoever catalogued it: a
// database for a known address goes to that address's node, under no second name.
TEST_F(Requests, AFreshHandleReusesTheNodeThatTheDirectoryHoldsForTheAddress) {
  ASSERT_EQ(catalogDatabase("SALES", "dbhost"), 0) << handle.text();
  for (const char* alias : {"STOCK", "HR"}) {
    ASSERT_EQ(handle.request(CFG_REQ_CLOSE, nullptr), 0);
    ASSERT_EQ(handle.request(CFG_REQ_OPEN, &handle.facts), 0) << handle.text();
    ASSERT_EQ(catalogDatabase(alias, "dbhost"), 0) << handle.text();
  }
  cfgNode* node = tree();
  ASSERT_NE(node, nullptr);
  EXPECT_STREQ(node->getName(), "DBHOST00");
  EXPECT_EQ(node->next(), nullptr);
  EXPECT_EQ(node->getDBList()->getNumberOfEntries(), 3);
}

TEST_F(Requests, UpdatesTheConfigurationThroughTheChangeList) {
  cfgGetClientParms parms{};
  ASSERT_EQ(handle.request(CFG_REQ_GET_DBM_CONFIG, &parms), 0);
  cfgUpdClientParms update{};
  update.values = parms.current;
  update.values.diaglevel = parms.current.diaglevel == 4 ? 2 : 4;
  ASSERT_EQ(handle.request(CFG_REQ_UPD_DBM_CONFIG, &update), 0) << handle.text();
  EXPECT_THAT(mustRun({"vyr", "get", "dbm", "cfg"}),
              HasSubstr(formatText("(DIAGLEVEL) = %d\n", update.values.diaglevel)));

  update.values.diaglevel = 9;  // Out of range: refused, and kept for the next write.
  EXPECT_LT(handle.request(CFG_REQ_UPD_DBM_CONFIG, &update), 0);
  EXPECT_THAT(handle.text(), Not(HasSubstr("CFA")));

  // The next update sends what both changed, the refused parameter with its new value.
  update.values.diaglevel = 1;
  update.values.dircache = update.values.dircache ? 0 : 1;
  ASSERT_EQ(handle.request(CFG_REQ_UPD_DBM_CONFIG, &update), 0) << handle.text();
  const std::string configuration = mustRun({"vyr", "get", "dbm", "cfg"});
  EXPECT_THAT(configuration, HasSubstr("(DIAGLEVEL) = 1\n"));

  // An instance made after the handle opened has no mirrors here: refused, not dropped unsaid.
  mustRun({"vyricrt", "inst2"});
  machine.select("inst2");
  EXPECT_EQ(handle.request(CFG_REQ_UPD_DBM_CONFIG, &update), Result::Internal);
  EXPECT_THAT(handle.text(), HasSubstr("(reason 15)"));
  EXPECT_EQ(handle.request(CFG_REQ_GET_DBM_CONFIG, &parms), Result::Internal);
  machine.select();
}

TEST_F(Requests, ServeTheInstancesAndTheAdministrationServer) {
  cfgInstList list{};
  ASSERT_EQ(handle.request(CFG_REQ_GET_INSTANCE_LIST, &list), 0);
  EXPECT_STREQ(list.currentInstance->getName(), "inst1");
  EXPECT_EQ(list.firstInstance->next(), nullptr);  // admin1 is in the other list.

  cfgAdminNodes admin{};
  ASSERT_EQ(handle.request(CFG_REQ_GET_ADMIN_NODES, &admin), 0) << handle.text();
  ASSERT_NE(admin.firstNode, nullptr);
  EXPECT_STREQ(admin.firstNode->getName(), "alpha");
  EXPECT_STREQ(admin.firstNode->getComment(), "alpha:admin1");
  ASSERT_EQ(handle.request(CFG_REQ_GET_ADMIN_NODES, &admin), 0);
  EXPECT_EQ(admin.firstNode->next(), nullptr);  // Found, not catalogued twice.
  cfgUnCatAdminNodeData uncatalog{admin.firstNode};
  EXPECT_EQ(handle.request(CFG_REQ_UNCAT_ADMIN_NODE, &uncatalog), 0);

  machine.select("admin1");
  cfgDBList tree{};
  EXPECT_EQ(handle.request(CFG_REQ_BUILD_INST_DB_TREE, &tree), Result::InstanceNotInTree);
  EXPECT_EQ(handle.request(CFG_REQ_REFRESH_INST_DB_TREE, &tree), 0) << handle.text();
  EXPECT_EQ(handle.request(CFG_REQ_GET_INSTANCE_LIST, &list), Result::Internal);
  EXPECT_THAT(handle.text(), HasSubstr("(reason 15)"));
  machine.select();

  // The instance has no local database directory yet: a warning, and no list.
  cfgLocalDBListData local{nullptr, nullptr, nullptr};
  EXPECT_EQ(handle.request(CFG_REQ_GET_LOCAL_DB_LIST, &local), Result::ClientWarning);
  EXPECT_EQ(local.dbList, nullptr);
}

}  // namespace
}  // namespace vyr::test
