#include <gmock/gmock.h>

#include <cstring>
#include <memory>

#include "tests/cfgapi/core/handle.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;

TEST(NodeNames, FollowTheSeedOrTheProtocol) {
  const struct {
    const char* seed;
    unsigned char protocol;
    int counter;
    const char* name;
  } cases[] = {
      {"host-a", Protocol::Tcpip, 3, "HOST#A03"},    {nullptr, Protocol::Tcpip, 12, "TCP0012"},
      {nullptr, Protocol::Netbios, 0, "NETB0000"},   {"1abc", Protocol::Tcpip, 0, "#ABC00"},
      {"ab.cd", Protocol::Tcpip, 7, "AB#CD07"},      {"host-a", Protocol::Tcpip, 99, "HOST#A99"},
      {nullptr, Protocol::NamedPipe, 99, "NPIP0099"}};
  for (const auto& c : cases) {
    char name[9] = "unset";
    cfgGenerateNodeName(nullptr, c.seed, c.protocol, c.counter, name);
    EXPECT_STREQ(name, c.name);
  }
  char name[9] = "unset";
  cfgGenerateNodeName(nullptr, nullptr, 9, 0, name);
  EXPECT_STREQ(name, "unset");
}

class Protocols : public testing::Test {
 protected:
  Protocols() {
    for (const char* stack : {"netbios", "ipxspx", "appc"}) {
      mustRun({"vyrsim", "stack", "on", stack});
    }
    handle = std::make_unique<Handle>();
  }

  // Catalogues a node of the protocol from a template instance that holds `record`.
  long catalog(unsigned char protocol, Handle::Remote& remote, std::string* name = nullptr) {
    cfgCatalogNodeData request{};
    request.instance = &remote.instance;
    request.protocol = protocol;
    const long rc = handle->request(CFG_REQ_CATALOG_NODE, &request);
    if (name) *name = request.nodeName;
    return rc;
  }

  cfgNode* node(const std::string& name) {
    cfgDBList tree{};
    EXPECT_EQ(handle->request(CFG_REQ_BUILD_INST_DB_TREE, &tree), 0) << handle->text();
    for (cfgNode* n = tree.firstNode; n; n = n->next()) {
      if (name == n->getName()) return n;
    }
    return nullptr;
  }

  ScratchMachine machine;
  std::unique_ptr<Handle> handle;
};

TEST_F(Protocols, AreFoundWhenTheirStacksAreThere) {
  EXPECT_EQ(handle->facts.availableProtocols, 0x2Fu);
  mustRun({"vyrsim", "stack", "off", "appc"});
  Handle without;
  EXPECT_EQ(without.facts.availableProtocols, 0x2Bu);
}

TEST_F(Protocols, CataloguesANetbiosNodeAndGivesThisMachineAWorkstationName) {
  Handle::Remote remote("nbhost");
  auto* netbios = new cfgNETBIOS;
  netbios->set(cfgNETBIOS::kNoAdapter, "SERVER1");
  remote.instance.setRemote("srv1", 1, 0, 0, 0, &remote.workstation, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, netbios, nullptr);
  std::string name;
  ASSERT_EQ(catalog(Protocol::Netbios, remote, &name), 0) << handle->text();
  EXPECT_EQ(name, "NBHOST00");
  const std::string configuration = mustRun({"vyr", "get", "dbm", "cfg"});
  EXPECT_THAT(configuration, testing::ContainsRegex("\\(NNAME\\) = [A-Z0-9]+\n"));
  cfgNode* found = node(name);
  ASSERT_NE(found, nullptr);
  ASSERT_NE(found->getNETBIOS(), nullptr);
  char server[9] = {};
  unsigned short adapter = 0;
  found->getNETBIOS()->get(&adapter, server);
  EXPECT_STREQ(server, "SERVER1");

  cfgDefaultName defaults{};
  defaults.kind = 3;
  ASSERT_EQ(handle->request(CFG_REQ_GET_DEFAULT_NAME, &defaults), 0) << handle->text();
  EXPECT_STRNE(defaults.nname, "");
}

TEST_F(Protocols, CataloguesIpxspxAndCpicNodesAndRefusesTheOthers) {
  Handle::Remote ipx("ipxhost");
  auto* ipxspx = new cfgIPXSPX;
  ipxspx->set("*", "");
  ipxspx->setInterNetworkAddress("09212700.400011527745.879E");
  ipx.instance.setRemote("srv1", 8, 0, 0, 0, &ipx.workstation, nullptr, nullptr, nullptr, nullptr,
                         nullptr, ipxspx, nullptr, nullptr);
  std::string name;
  ASSERT_EQ(catalog(Protocol::Ipxspx, ipx, &name), 0) << handle->text();
  cfgNode* found = node(name);
  ASSERT_NE(found, nullptr);
  char address[49] = {};
  found->getIPXSPX()->getInterNetworkAddress(address);
  EXPECT_STREQ(address, "09212700.400011527745.879E");

  Handle::Remote sna("snahost");
  auto* appc = new cfgAPPC;
  appc->set("SDN1", 1);
  sna.instance.setAPPC(appc);
  ASSERT_EQ(catalog(Protocol::Cpic, sna, &name), 0) << handle->text();
  found = node(name);
  ASSERT_NE(found, nullptr);
  char destination[9] = {};
  unsigned short security = 0;
  found->getAPPC()->get(destination, &security);
  EXPECT_STREQ(destination, "SDN1");
  EXPECT_EQ(security, 1);

  for (const unsigned char protocol : {Protocol::Appc, Protocol::Appn, Protocol::NamedPipe}) {
    EXPECT_EQ(catalog(protocol, sna), Result::ProtocolNotSupported) << int(protocol);
  }
}

TEST_F(Protocols, ServeTheAppcRequests) {
  cfgAPPCData values{};
  values.selector = 1;
  ASSERT_EQ(handle->request(CFG_REQ_GET_APPC_VALUES, &values), 0) << handle->text();
  EXPECT_EQ(values.selector, 0);  // The request asks for the local values only.
  EXPECT_STRNE(values.sessionMode, "");

  copyField(values.linkAddress, "400011527745");
  copyField(values.partnerLuNetId, "NETA");
  copyField(values.partnerLuName, "LUA");
  copyField(values.tpName, "TPA");
  copyField(values.localLuNetId, "NETL");
  copyField(values.localLuName, "LUL");
  copyField(values.localCpName, "CPL");
  copyField(values.localXidNumber, "12345");
  values.localCpNetId[0] = '\0';  // Taken from the LU network id.
  const long saved = handle->request(CFG_REQ_SAVE_APPC_VALUES, &values);
  ASSERT_EQ(saved, 0) << handle->text();
  EXPECT_STRNE(values.symDestName, "");
  EXPECT_STREQ(values.localCpNetId, "NETL");

  caProIf_name_list_t list{};
  ASSERT_EQ(handle->request(CFG_REQ_GET_SDN_LIST, &list), 0);
  bool listed = false;
  for (const caProIf_name_list_t* cell = list.next; cell; cell = cell->next) {
    listed |= std::strcmp(cell->name, values.symDestName) == 0;
  }
  EXPECT_TRUE(listed);

  cfgLocalAppcData local{&values, {}};
  copyField(local.profileName, "ignored: the request clears it");
  EXPECT_EQ(handle->request(CFG_REQ_SAVE_LOCAL_APPC, &local), 0) << handle->text();
  cfgAPPCData incomplete{};
  local.appcData = &incomplete;
  EXPECT_EQ(handle->request(CFG_REQ_SAVE_LOCAL_APPC, &local), Result::AppcIncomplete);

  cfgVerifyAPPCValues(nullptr, 16, &values);
  values.localLuName[0] = '\0';
  EXPECT_EQ(cfgVerifyAPPCValues(nullptr, 16, &values), Result::AppcIncomplete);
}

TEST_F(Protocols, CollectTheNamesInUseOfEveryInstance) {
  int size = 0;
  caProIf_dbm_cfg_t* chain = nullptr;
  sqlca ca{};
  ASSERT_EQ(cfgGetNnames(handle->cb, &size, &chain, &ca), 0);
  EXPECT_EQ(size, 2 * static_cast<int>(sizeof(caProIf_dbm_cfg_t)));  // inst1 and admin1.
  ASSERT_NE(chain, nullptr);
  EXPECT_STREQ(chain->nname, "");
  EXPECT_EQ(chain->next, nullptr);
  sqlofmblkEx(chain);
  char current[9] = {};
  sqlegins_api(current, &ca);
  EXPECT_STREQ(current, "inst1");  // Back where it started.
}

}  // namespace
}  // namespace vyr::test
