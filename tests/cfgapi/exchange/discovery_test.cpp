/*
 * Lets one scratch machine discover another within a single process: alpha runs a server on three
 * protocols, and gamma knows it only through its host map. The fixture sets up and starts alpha,
 * then creates gamma and opens the handle there, so that the requests of the tests are gamma's.
 * The tests find alpha by search, by node name and by address, and follow one result through
 * cataloguing, connecting and a login check. Commands act on the machine made or selected last,
 * which is why the order in the constructor and destructor matters.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <memory>
#include <string>

#include "tests/cfgapi/core/handle.h"

namespace vyr::test {
namespace {

void mustRun(const std::vector<std::string>& command, const std::string& input = "") {
  const CommandResult result = run(command, input);
  ASSERT_EQ(result.status, 0) << result;
}

// Only for parameters held as text, since the entry points at the characters themselves. The copy
// is there because the entry needs a writable pointer, and it lives until the call is over.
void setParameter(ConfigToken token, const char* value) {
  std::string text = value;
  const sqlfupd entry{token, text.data()};
  sqlca ca{};
  sqlfusys(1, &entry, &ca);
  ASSERT_EQ(ca.sqlcode, 0) << static_cast<int>(token);
}

// A server reached by TCP/IP, NetBIOS and IPX/SPX, with a running database SALES, and a third
// machine that knows it only through its host map.
class ServerDiscovery : public testing::Test {
 protected:
  ServerDiscovery() {
    mustRun({"vyrsim", "stack", "on", "netbios"});
    mustRun({"vyrsim", "stack", "on", "ipxspx"});
    // The protocol stacks, the addresses and VYRCOMM are all in place before vyrstart, so that the
    // server finds them when it starts.
    setParameter(ConfigToken::svcename, "50000");
    setParameter(ConfigToken::nname, "ALPHANB");
    setParameter(ConfigToken::nwfsname, "VYRFS");
    setParameter(ConfigToken::nwobjname, "VYR_INST1");
    setParameter(ConfigToken::nwsocket, "8A01");
    std::string comm = "TCPIP,NETBIOS,IPXSPX";
    std::string name = "VYRCOMM";
    sqloPRegValuePE(RegistryRequest::Set, RegistryId::ByName, name.data(), comm.data(), "inst1",
                    kAnyPartition);
    mustRun({"vyrstart"});
    mustRun({"vyr", "create", "db", "SALES"});
    mustRun({"vyr", "set", "password", "tester"}, "secret\n");
    // From here on gamma is the current machine. It is held by pointer because it may only come
    // into being after alpha is set up, and the handle is opened last so that it belongs to gamma.
    gamma = std::make_unique<ScratchMachine>("gamma");
    mustRun({"vyrsim", "host", "alpha", alpha.root()});
    handle = std::make_unique<Handle>();
  }
  ~ServerDiscovery() override {
    // The handle closes while gamma is still current. Then alpha has to be selected, or vyrstop
    // would look for the server on gamma.
    handle.reset();
    alpha.select();
    run({"vyrstop"});
  }

  // The answering system's workstation, as a directed discovery by one address leaves it.
  cfgWorkstation* discoverBy(uint8_t protocol, void* address) {
    // The address is untyped and has to be the record that belongs to the protocol: cfgTcpipData,
    // cfgNETBIOS or cfgIPXSPX. The request starts zeroed, so an unanswered one gives a null
    // workstation, which the caller has to check.
    cfgDiscover request{};
    request.mode = 1;
    request.method = CFG_DISCOVER_BY_ADDRESS;
    request.count = 1;
    request.protocol = protocol;
    request.address = address;
    EXPECT_EQ(handle->request(CFG_REQ_DIRECTED_DISCOVER, &request), 0) << handle->text();
    return request.lastWorkstation;
  }

  ScratchMachine alpha{"alpha"};
  std::unique_ptr<ScratchMachine> gamma;
  std::unique_ptr<Handle> handle;
};

// Looks only in the instance inst1. A missing workstation, list, instance or database gives null,
// so callers can pass on a result without checking it first.
cfgDatabase* databaseOf(cfgWorkstation* workstation, const char* alias) {
  cfgInstance* instance = nullptr;
  if (!workstation || !workstation->getInstanceList()) return nullptr;
  workstation->getInstanceList()->find("inst1", &instance);
  cfgDatabase* database = nullptr;
  if (instance && instance->getDBList()) instance->getDBList()->find(alias, &database);
  return database;
}

TEST_F(ServerDiscovery, AThirdMachineCataloguesAndConnectsToWhatItFound) {
  ASSERT_EQ(handle->opened, 0) << handle->text();
  cfgDiscoverSystems found{};
  ASSERT_EQ(handle->request(CFG_REQ_SEARCHED_DISCOVER, &found), 0) << handle->text();
  ASSERT_NE(found.systems, nullptr);
  char comm[36] = {};
  const sqlfupd entry{ConfigToken::discover_comm, comm};
  sqlca ca{};
  sqlfxsys(1, &entry, &ca);
  EXPECT_STREQ(comm, "TCPIP");  // How to search, set before the first search.
  cfgDiscoverFoundSystem system{1, found.systems, 0, 1, nullptr, nullptr};
  ASSERT_EQ(handle->request(CFG_REQ_DISCOVER_SYSTEM, &system), 0) << handle->text();
  ASSERT_NE(system.lastWorkstation, nullptr);
  EXPECT_STREQ(system.lastWorkstation->getName(), "alpha");
  ASSERT_NE(system.lastAdminInstance, nullptr);
  // A copy, because the discovery by name below replaces this workstation, and a pointer into the
  // old one would no longer hold.
  const std::string adminNode = system.lastWorkstation->getNodeName();
  EXPECT_FALSE(adminNode.empty());  // Catalogued for the system that answered.

  // Again by the name of that administration node: the system replaces its own workstation.
  std::string names = adminNode;
  cfgDiscover byName{};
  byName.mode = 1;
  byName.method = CFG_DISCOVER_BY_NAME;
  byName.count = 1;
  byName.names = names.data();
  ASSERT_EQ(handle->request(CFG_REQ_DIRECTED_DISCOVER, &byName), 0) << handle->text();
  EXPECT_EQ(byName.newSystem, 0);

  // Taken from the workstation of the second discovery, since the one in system.lastWorkstation
  // has been replaced by it.
  cfgDatabase* sales = databaseOf(byName.lastWorkstation, "SALES");
  ASSERT_NE(sales, nullptr);
  cfgDBData data;
  std::memset(static_cast<void*>(&data), 0, sizeof data);
  copyField(data.alias, "ALPHASLS");
  struct cfgCatalogDB catalog {};
  catalog.database = sales;
  catalog.data = &data;
  ASSERT_EQ(handle->request(CFG_REQ_CATALOG_DB, &catalog), 0) << handle->text();
  ASSERT_NE(catalog.database, nullptr);
  EXPECT_STREQ(catalog.database->getAlias(), "ALPHASLS");

  cfgDBConnect connect{};
  // The request has exchanged the discovered entry for the new one, ALPHASLS, and it is through
  // this that the connection goes.
  connect.database = catalog.database;
  ASSERT_EQ(handle->request(CFG_REQ_CONNECT, &connect), 0) << handle->text();
  EXPECT_THAT(connect.userId, ::testing::StartsWith("VYR/"));  // The server describes itself.

  // The server, not this machine, checks the login.
  cfgDBConnectCell cells[2] = {{connect, &cells[1]}, {connect, nullptr}};
  copyField(cells[0].test.userId, "tester");
  copyField(cells[0].test.password, "secret");
  copyField(cells[1].test.userId, "tester");
  copyField(cells[1].test.password, "wrong");
  ASSERT_EQ(handle->request(CFG_REQ_TEST_CONNECT_LIST, cells), 0) << handle->text();
  EXPECT_EQ(cells[0].test.result.sqlcode, 0);
  EXPECT_EQ(cells[1].test.result.sqlcode, SqlCode::LoginRefused);
}

TEST_F(ServerDiscovery, EveryProtocolOfTheServerAnswers) {
  ASSERT_EQ(handle->opened, 0) << handle->text();
  cfgTcpipData tcpip{};
  copyField(tcpip.hostName, "alpha");
  cfgNETBIOS netbios;
  netbios.set(0, "ALPHANB");
  cfgIPXSPX ipxspx;
  ipxspx.set("VYRFS", "VYR_INST1");
  // All three addresses lead to the same server, so each answer has to pass the same checks,
  // including those for the protocols that were not used to ask.
  for (const auto& [protocol, address] : std::initializer_list<std::pair<uint8_t, void*>>{
           {Protocol::Tcpip, &tcpip}, {Protocol::Netbios, &netbios}, {Protocol::Ipxspx, &ipxspx}}) {
    cfgWorkstation* alphaSeen = discoverBy(protocol, address);
    ASSERT_NE(alphaSeen, nullptr) << static_cast<int>(protocol);
    EXPECT_STREQ(alphaSeen->getName(), "alpha");
    cfgInstance* inst1 = nullptr;
    alphaSeen->getInstanceList()->find("inst1", &inst1);
    ASSERT_NE(inst1, nullptr);
    // What the server's profile says of its protocols, from its own state.
    EXPECT_EQ(inst1->getProtocols() & 0xB, 0xBu);
    char host[256] = {}, port[15] = {};
    inst1->getTCPIP()->get(host, port);
    EXPECT_STREQ(port, "50000");
    unsigned short adapter = 0;
    char nname[9] = {}, internetwork[49] = {};
    inst1->getNETBIOS()->get(&adapter, nname);
    EXPECT_STREQ(nname, "ALPHANB");
    EXPECT_STREQ(inst1->getIPXSPX()->getObjectName(), "VYR_INST1");
    // Only the end of the address is known beforehand: it is the socket that the fixture set.
    inst1->getIPXSPX()->getInterNetworkAddress(internetwork);
    EXPECT_THAT(internetwork, ::testing::EndsWith(".8A01"));
    EXPECT_NE(databaseOf(alphaSeen, "SALES"), nullptr);
  }
  cfgNETBIOS nobody;
  nobody.set(0, "NOBODY");
  cfgDiscover request{
      1, CFG_DISCOVER_BY_ADDRESS, 1, nullptr, Protocol::Netbios, &nobody, 0, 0, nullptr, nullptr};
  // A name that nobody holds gives an error of its own, not a success with an empty result.
  EXPECT_EQ(handle->request(CFG_REQ_DIRECTED_DISCOVER, &request), SqlCode::NoDiscoveryAnswer);

  // A search by NetBIOS finds the server by its workstation name.
  setParameter(ConfigToken::discover_comm, "NETBIOS");
  cfgDiscoverSystems found{};
  ASSERT_EQ(handle->request(CFG_REQ_SEARCHED_DISCOVER, &found), 0) << handle->text();
  ASSERT_NE(found.systems, nullptr);
  // The request hands the systems over untyped; they are sqle_disc_entry cells. The protocol in
  // the address area is checked before its netbios part is read.
  const auto* area = static_cast<const sqle_disc_entry*>(found.systems)->address;
  EXPECT_EQ(area->protocol, Protocol::Netbios);
  EXPECT_STREQ(area->netbios.nname, "ALPHANB");
  cfgDiscoverFoundSystem system{1, found.systems, 0, 0, nullptr, nullptr};
  ASSERT_EQ(handle->request(CFG_REQ_DISCOVER_SYSTEM, &system), 0) << handle->text();
  ASSERT_NE(system.lastWorkstation, nullptr);
  EXPECT_STREQ(system.lastWorkstation->getName(), "alpha");
}

}  // namespace
}  // namespace vyr::test
