/*
 * Feeds profile texts to the profile-tree request and checks the tree, or the error code, that
 * comes back. A test joins a head with one or more groups, passes the text through the fixture's
 * read, and then walks the workstations, instances, nodes and databases that hang off the
 * fixture's profile record. Server profiles and host data source profiles take the same path and
 * differ in their heads. Every read starts from an empty record, so a pointer taken from an
 * earlier read must not be used after the next one.
 */
#include <gmock/gmock.h>

#include <string>

#include "tests/cfgapi/core/handle.h"

namespace vyr::test {
namespace {

// The closing blank line ends the group, so tests append further groups directly. VYRSYSTEM
// matters beyond the head: a later test gives this machine a registry variable of that name to
// match FARSRV.
const std::string kServerHead =
    "[FILE_DESCRIPTION]\r\nFILE_CONTENT=Vyr Server Definitions\r\nFILE_TYPE=GeneralServer\r\n"
    "FILE_FORMAT_VERSION=1.0\r\nVYRSYSTEM=FARSRV\r\nAPPLICATION=VYR/UNIX 7.1.0\r\n\r\n";
// Database and node groups refer to this instance by the part before the colon, as in DB>srv1:IND,
// so the name must stay in step with those texts and with database() below.
const std::string kInstance =
    "[INST>srv1]\r\nVYRCOMM=TCPIP\r\nNodeType=1\r\nhostname=far\r\n"
    "portNumber=50000\r\n\r\n";

class Readers : public testing::Test {
 protected:
  // Reads one file into the profile tree, replacing what it held.
  long read(const std::string& text) {
    // The file name is the same each time, so a second read in one test sees just the newest text.
    files.write("p.prf", text);
    // The list is the directory, then a slash and a blank, then the file name. It is a member
    // because the profile record keeps a bare pointer to its characters after this call returns.
    list = files.path("") + "/ p.prf";
    // A fresh record drops the pointers of the previous read, so what a test finds after a failing
    // read was put there by that read.
    profile = cfgProfile{1, list.data(), 0, nullptr, nullptr};
    return handle.request(CFG_REQ_BUILD_PROFILE_TREE, &profile);
  }
  cfgInstance* instance(const char* name) const {
    cfgInstance* found = nullptr;
    // Looks in the first workstation alone. An empty tree or an unknown name both give null, which
    // tests use to check that an instance was passed over.
    if (profile.firstWorkstation) profile.firstWorkstation->getInstanceList()->find(name, &found);
    return found;
  }
  // Finds by alias, and only beneath srv1. The list itself is tested because an instance can have
  // none, as the administration instance below shows.
  cfgDatabase* database(const char* alias) const {
    cfgDatabase* found = nullptr;
    cfgInstance* owner = instance("srv1");
    if (owner && owner->getDBList()) owner->getDBList()->find(alias, &found);
    return found;
  }

  // The handle is declared after the machine, so it is opened on an existing machine and closed
  // before that machine goes away.
  ScratchMachine machine;
  TemporaryDirectory files;
  Handle handle;
  std::string list;
  cfgProfile profile{};
};

TEST_F(Readers, AServerProfileIsReadAsItsFileSays) {
  // What is refused, and what is merely passed over.
  const struct {
    // Refused are format version 0.9 where the shared head has 1.0, a NodeType of 6, a node group
    // with no colon between instance and node, and a server database entry of type LOCAL. A node
    // group whose owner is not in the file, other:N1, is passed over and the read still returns 0.
    std::string text;
    long result;
  } files[] = {
      {"[FILE_DESCRIPTION]\r\nFILE_CONTENT=Vyr Server Definitions\r\nFILE_TYPE=GeneralServer\r\n"
       "FILE_FORMAT_VERSION=0.9\r\nVYRSYSTEM=FARSRV\r\n\r\n",
       Result::BadProfile},
      {kServerHead + "[INST>srv1]\r\nVYRCOMM=TCPIP\r\nNodeType=6\r\n\r\n", Result::BadProfile},
      {kServerHead + kInstance + "[NODE>srv1-N1]\r\nProtocol=TCPIP\r\n\r\n", Result::BadProfile},
      {kServerHead + kInstance + "[NODE>other:N1]\r\nProtocol=TCPIP\r\n\r\n", 0},
      {kServerHead + kInstance + "[DB>srv1:L]\r\nDBName=L\r\nDir_entry_type=LOCAL\r\n\r\n",
       Result::BadProfile},
  };
  // Here files is the local table, while read still writes through the fixture member of the same
  // name.
  for (const auto& [text, result] : files) EXPECT_EQ(read(text), result) << text;

  // The keywords are deliberately in mixed case, such as indirect, Remote and tcpip, and each
  // still has to be recognised.
  ASSERT_EQ(read(kServerHead + kInstance +
                 "[ADMINST>adm1]\r\nVYRCOMM=tcpip,netbios\r\nNodeType=1\r\nIpAddress=10.0.0.9\r\n"
                 "portNumber=50001\r\nnname=ADMNB\r\n\r\n"
                 "[DB>srv1:IND]\r\nDBName=IND\r\nDir_entry_type=indirect\r\nDrive=/db\r\n\r\n"
                 "[DB>srv1:REM]\r\nDBName=REM\r\nDir_entry_type=Remote\r\nNodeName=N9\r\n\r\n"
                 "[DB>srv1:HOST]\r\nDBName=HOST\r\nDir_entry_type=DCS\r\n"
                 "TargetDatabase=LOC1\r\n\r\n"
                 "[DB>srv1:NUM]\r\nDBName=NUM\r\nDir_entry_type=DCS\r\nNodeName=H1\r\n"
                 "TargetDatabase=LOC2\r\nHostname=h\r\nServiceName=4461\r\n\r\n"
                 "[DB>srv1:SVC]\r\nDBName=SVC\r\nDir_entry_type=DCS\r\nNodeName=H2\r\n"
                 "TargetDatabase=LOC3\r\nHostname=h\r\nServiceName=nosuchsvc\r\n\r\n"),
            0)
      << handle.text();
  ASSERT_NE(instance("srv1"), nullptr);
  EXPECT_EQ(instance("srv1")->getPlatform(), 18);  // By the first word of APPLICATION.

  // The administration instance is reached from the profile record or from its workstation, and
  // both must lead to the same object.
  cfgInstance* admin = profile.firstAdminInstance;
  ASSERT_NE(admin, nullptr);
  EXPECT_STREQ(admin->getName(), "adm1");
  EXPECT_EQ(profile.firstWorkstation->getAdminInstance(), admin);
  EXPECT_EQ(admin->getDBList(), nullptr);
  // TCP/IP is 0x2, the value that a TCP/IP host data source shows further down, and netbios adds
  // 0x1.
  EXPECT_EQ(admin->getProtocols(), 0x3u);
  ASSERT_NE(admin->getTCPIP(), nullptr);
  // The group has IpAddress and no hostname, so the address takes the place of the host name.
  EXPECT_STREQ(admin->getTCPIP()->getTcpipHostName(), "10.0.0.9");

  const struct {
    const char* alias;
    char type;
  } types[] = {{"IND", '0'}, {"REM", '1'}, {"HOST", 'D'}};
  for (const auto& [alias, type] : types) {
    ASSERT_NE(database(alias), nullptr) << alias;
    EXPECT_EQ(database(alias)->getType(), type) << alias;
    EXPECT_EQ(database(alias)->getFileType(), 2) << alias;
  }
  // A host database without a node still gets one: unnamed, of no protocol.
  ASSERT_NE(database("HOST")->getNode(), nullptr);
  EXPECT_STREQ(database("HOST")->getNode()->getName(), "");
  EXPECT_EQ(database("HOST")->getNode()->getProtocol(), 0);
  ASSERT_NE(database("HOST")->getDCS(), nullptr);

  // A service name of digits that the services file lacks is the port; one of letters stays.
  char host[256] = {}, port[15] = {}, service[15] = {};
  database("NUM")->getNode()->getTCPIP()->get(host, port);
  database("NUM")->getNode()->getTCPIP()->getServiceName(service);
  EXPECT_STREQ(port, "4461");
  EXPECT_STREQ(service, "");
  // The buffers still hold the values of NUM, so the empty port expected below proves that get
  // clears a port the node lacks: 4461 must not survive.
  database("SVC")->getNode()->getTCPIP()->get(host, port);
  database("SVC")->getNode()->getTCPIP()->getServiceName(service);
  EXPECT_STREQ(port, "");
  EXPECT_STREQ(service, "nosuchsvc");
}

// An instance group without protocols describes only this machine itself.
TEST_F(Readers, AnInstanceWithoutProtocolsIsThisMachinesOwn) {
  // Without VYRCOMM the reader has no way to reach the instance, so it counts only if the
  // profile's VYRSYSTEM is this machine.
  const std::string bare = "[INST>srv1]\r\nNodeType=1\r\n\r\n";
  ASSERT_EQ(read(kServerHead + bare), 0) << handle.text();
  // Passing the instance over is no error: the read has returned 0 and the tree just lacks srv1.
  EXPECT_EQ(instance("srv1"), nullptr);

  std::string name = "VYRSYSTEM", value = "farsrv";  // Equal but for the letter case.
  // The call takes writable character pointers, hence the string variables instead of literals.
  ASSERT_EQ(sqloPRegValuePE(RegistryRequest::Set, RegistryId::ByName, name.data(), value.data(),
                            kGlobalProfile, kAnyPartition),
            0);
  // The text is the same as before, so the registry variable alone makes the difference.
  ASSERT_EQ(read(kServerHead + bare), 0) << handle.text();
  ASSERT_NE(instance("srv1"), nullptr);
  EXPECT_EQ(instance("srv1")->getProtocols(), 0x20u);
  EXPECT_NE(instance("srv1")->getLOCAL(), nullptr);
}

// This head leads to the host data source reader; its APPLICATION value is compared with regard to
// letter case, as the end of the next test shows.
const std::string kHostHead =
    "[FILE_DESCRIPTION]\r\nFILE_CONTENT=Vyr Data Source Definitions\r\n"
    "APPLICATION=Vyr Data Sources Setup\r\nFILE_FORMAT_VERSION=2.4\r\n\r\n";

// The name serves as both group name and alias. Each line in extra must bring its own line end,
// because the final one added here makes the blank line that closes the group; an empty extra
// leaves the source without a port.
std::string hostSource(const char* name, const char* serverType, const char* extra) {
  return std::string("[") + name + "]\r\nServerType=" + serverType + "\r\nAlias=" + name +
         "\r\nConnectionType=DIRECT\r\nCommProduct=TCP_IP\r\nTargetDatabaseOrLocationName=LOC\r\n" +
         "hostname=mainframe\r\n" + extra + "\r\n";
}

TEST_F(Readers, HostDataSourcesGatherUnderTheirPlatform) {
  ASSERT_EQ(read(kHostHead + hostSource("HDB1", "vyr_hosta", "portNumber=446\r\n") +
                 hostSource("HDB2", "VYR_HOSTA", "portNumber=447\r\n") +
                 hostSource("HDB3", "VYR_HOSTB", "portNumber=448\r\n")),
            0)
      << handle.text();
  cfgWorkstation* first = profile.firstWorkstation;
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->getName(), "!HOSTA");
  // HDB1 and HDB2 spell the server type in different cases and name the same host, yet they share
  // one workstation and keep an instance each.
  EXPECT_EQ(first->getInstanceList()->getNumberOfEntries(), 2);
  cfgInstance* source = first->getInstanceList()->getFirstInstance();
  EXPECT_STREQ(source->getName(), "!Unknown");
  EXPECT_EQ(source->getProtocols(), 0x2u);
  ASSERT_NE(source->getDBList()->getFirstDatabase(), nullptr);
  EXPECT_STREQ(source->getDBList()->getFirstDatabase()->getName(), "HDB1");
  ASSERT_NE(first->next(), nullptr);
  EXPECT_STREQ(first->next()->getName(), "!HOSTB");

  // A value that only begins a keyword takes the first that it begins.
  ASSERT_EQ(read(kHostHead + hostSource("HDB4", "VYR_HO", "portNumber=446\r\n")), 0);
  // VYR_HO begins both VYR_HOSTA and VYR_HOSTB, and HOSTA is the one chosen.
  EXPECT_STREQ(profile.firstWorkstation->getName(), "!HOSTA");

  // A data source that fails takes its platform's systems with it; an earlier platform stays.
  EXPECT_EQ(read(kHostHead + hostSource("HDB5", "VYR_HOSTB", "portNumber=446\r\n") +
                 hostSource("HDB6", "VYR_HOSTA", "portNumber=446\r\n") +
                 hostSource("HDB7", "VYR_HOSTA", "")),
            Result::BadProfile);
  // A refused read can still leave a partial tree. HDB7 has no port, so HOSTA goes together with
  // the good HDB6, while HOSTB from HDB5 remains.
  ASSERT_NE(profile.firstWorkstation, nullptr);
  EXPECT_STREQ(profile.firstWorkstation->getName(), "!HOSTB");
  EXPECT_EQ(profile.firstWorkstation->next(), nullptr);

  std::string wrongCase = kHostHead;
  // The search passes over FILE_CONTENT, which says Source without the final s, and lands on
  // APPLICATION; 16 is the length of the text replaced.
  wrongCase.replace(wrongCase.find("Vyr Data Sources"), 16, "VYR DATA SOURCES");
  EXPECT_EQ(read(wrongCase + hostSource("HDB8", "VYR_HOSTA", "portNumber=446\r\n")),
            Result::BadProfile);
}

// The SNA connections of host data sources: by a gateway's symbolic destination, or directly
// through the product's own stack with the partner named in both partner places.
TEST_F(Readers, HostDataSourcesReachedOverSna) {
  // Builds a source with fixed local names, so the cases differ only in connection, product and
  // the keys in extra, whose lines must again end themselves.
  const auto source = [](const char* name, const char* connection, const char* product,
                         const char* extra) {
    return std::string("[") + name + "]\r\nServerType=VYR_HOSTB\r\nAlias=" + name +
           "\r\nConnectionType=" + connection + "\r\nCommProduct=" + product +
           "\r\nTargetDatabaseOrLocationName=LOC\r\nLocalCP_NetID=HOMENET\r\nLocalCP_Name="
           "HOMECP\r\n"
           "LocalLU_Name=HOMELU\r\nLocalLU_Name_UseAsDefault=Yes\r\n" +
           extra + "\r\n";
  };
  const std::string partner =
      "PartnerLU_NetID=FARNET\r\nPartnerLU_Name=FARLU\r\nSessionMode=M1\r\nTPName=TP1\r\n"
      "TPName_Hex=No\r\n";
  ASSERT_EQ(
      read(kHostHead +
           source("GW1", "SNAGateway", "microsoft_sna_server", "SymDestName=GWDEST\r\n") +
           source("RUM1", "direct", "Rumba",
                  ("Protocol=SNA_Over_MPTN\r\nTCPIPServerName=mptn.far\r\n" + partner).c_str())),
      0)
      << handle.text();
  // Instances stand in the order of the file, so GW1 comes first and RUM1 follows it.
  cfgInstance* gateway = profile.firstWorkstation->getInstanceList()->getFirstInstance();
  ASSERT_NE(gateway, nullptr);
  cfgInstance* direct = gateway->next();
  ASSERT_NE(direct, nullptr);
  for (cfgInstance* source : {gateway, direct}) {
    EXPECT_EQ(source->getProtocols(), 0x4u);
    ASSERT_NE(source->getAPPC(), nullptr);
    EXPECT_EQ(source->getAPPC()->getSecurity(), 2);
    char cpNet[9] = {}, cp[9] = {}, luNet[9] = {}, lu[9] = {}, xb[9] = {}, xn[9] = {};
    unsigned int defaultLu = 0, localFlag = 0;
    source->getAPPC()->getLocal(cpNet, cp, luNet, lu, xb, xn, &defaultLu, &localFlag);
    EXPECT_STREQ(luNet, "HOMENET");  // The control point's network names the LU's too.
    EXPECT_STREQ(lu, "HOMELU");
    EXPECT_EQ(defaultLu, 1u);
  }
  char symDest[9] = {};
  gateway->getAPPC()->getSymDestName(symDest);
  EXPECT_STREQ(symDest, "GWDEST");

  char link = 0, address[13] = {}, e1[9] = {}, e2[9] = {}, cpNet[9] = {}, cp[9] = {}, luNet[9] = {},
       lu[9] = {}, server[256] = {}, mode[9] = {}, limit[6] = {}, ru[6] = {}, tp[65] = {};
  // Both flags start at 1, so the 0 expected for hex shows that TPName_Hex=No was really stored
  // and read back.
  unsigned int hex = 1, quiet = 1;
  direct->getAPPC()->getServer(&link, address, e1, e2, cpNet, cp, luNet, lu, server, mode, limit,
                               ru, tp, &hex, &quiet);
  EXPECT_EQ(link, 2);
  EXPECT_STREQ(server, "mptn.far");
  EXPECT_STREQ(cpNet, "FARNET");
  EXPECT_STREQ(cp, "FARLU");
  EXPECT_STREQ(luNet, "FARNET");
  EXPECT_STREQ(lu, "FARLU");
  EXPECT_STREQ(tp, "TP1");
  EXPECT_EQ(hex, 0u);

  // Words that name no connection the product knows.
  for (const std::string& bad :
       {source("B1", "DIRECT", "Microsoft_SNA_Server", "SymDestName=D\r\n"),
        source("B2", "SNAGateway", "Rumba", "SymDestName=D\r\n"),
        source("B3", "DIRECT", "Rumba", ("Protocol=Token_Ring\r\n" + partner).c_str()),
        source("B4", "DIRECT", "Rumba", "Protocol=NativeSNA\r\nLinkAddress=4000\r\n"),
        source("B5", "Modem", "Other_SNA_Gateway", "SymDestName=D\r\n")}) {
    // B1 and B2 swap the connection types that the two products were accepted with above, B3 names
    // an unknown protocol, B4 leaves out the partner, and B5 has an unknown connection type.
    EXPECT_EQ(read(kHostHead + bad), Result::BadProfile) << bad;
  }
}

// The node of a host database in a server profile reached over APPC: its protocol, platform and
// security come from the database group.
TEST_F(Readers, AServerHostDatabaseReachedOverAppc) {
  ASSERT_EQ(read(kServerHead + kInstance +
                 "[DB>srv1:APD]\r\nDBName=APD\r\nDir_entry_type=DCS\r\nNodeName=AP1\r\n"
                 "TargetDatabase=LOC\r\nServerType=VYR_HOSTB\r\nSymDestName=SD1\r\n"
                 "Security=1\r\nLU_Name=FARLU\r\n\r\n"),
            0)
      << handle.text();
  ASSERT_NE(database("APD"), nullptr);
  cfgNode* node = database("APD")->getNode();
  ASSERT_NE(node, nullptr);
  EXPECT_STREQ(node->getName(), "AP1");
  // The group has no protocol key; SymDestName is what marks the node as reached over APPC.
  EXPECT_EQ(node->getProtocol(), Protocol::Cpic);
  EXPECT_EQ(node->getPlatform(), 9);
  ASSERT_NE(node->getAPPC(), nullptr);
  EXPECT_EQ(node->getAPPC()->getSecurity(), 1);
}

}  // namespace
}  // namespace vyr::test
