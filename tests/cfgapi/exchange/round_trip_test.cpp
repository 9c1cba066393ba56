/*
 * Carries settings from one scratch machine to another through a profile file and checks what
 * arrives. In the full test, furnish fills the first machine, exportFull writes its profile, and
 * the second machine imports that file and exports again; both texts are then parsed into groups
 * and compared. Differences that the journey is known to cause are first checked and then evened
 * out in the sent side. The custom test sends only this machine's own APPC and NetBIOS definitions
 * and reads them back through the interfaces. The file must outlive the first machine, so its
 * directory is declared outside that machine's scope.
 */
#include <gmock/gmock.h>

#include <map>
#include <sstream>
#include <string>

#include "common/file.h"
#include "tests/cfgapi/core/handle.h"

namespace vyr::test {
namespace {

using Groups = std::map<std::string, std::map<std::string, std::string>>;

// A profile as groups of keys; the order of lines does not matter here.
Groups parse(const std::string& text) {
  Groups groups;
  std::istringstream lines(text);
  std::string line, group;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A semicolon marks a comment only at the start of a line, so a value that contains one, as
    // kLongValue does, is kept whole.
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      group = line.substr(1, line.size() - 2);
      // Creates the group even if no key follows, so that contains and size also see empty groups.
      groups[group];
      continue;
    }
    // Splits at the first equals sign, so a value may contain more: VYRLOCALNOTE=first=1; second=2
    // gives the key VYRLOCALNOTE and keeps first=1 in its value. A line without the sign becomes
    // both key and value, because npos plus one wraps to zero.
    const size_t equals = line.find('=');
    groups[group][line.substr(0, equals)] = line.substr(equals + 1);
  }
  return groups;
}

// The helpers that assert return void, as ASSERT needs. A failure ends only the helper, and the
// calling test carries on with the failure recorded.
void on(const char* stack) {
  const CommandResult result = run({"vyrsim", "stack", "on", stack});
  ASSERT_EQ(result.status, 0) << result;
}

// Callers name the one record they need and the rest stay null, so the instance describes a single
// protocol.
struct Records {
  cfgLOCAL* local = nullptr;
  cfgTCPIP* tcpip = nullptr;
  cfgIPXSPX* ipxspx = nullptr;
  cfgNETBIOS* netbios = nullptr;
  cfgAPPC* appc = nullptr;
};

long catalogNode(Handle& handle, const char* name, uint8_t protocol, const Records& r) {
  // The remote instance exists for this one request; what remains afterwards is the catalogued
  // node.
  Handle::Remote remote("farhost");
  remote.instance.setRemote("srv1", 0, 0, 0, 0, &remote.workstation, nullptr, nullptr, r.local,
                            nullptr, r.tcpip, r.ipxspx, r.netbios, r.appc);
  cfgCatalogNodeData request{};
  request.instance = &remote.instance;
  request.protocol = protocol;
  copyField(request.nodeName, name);
  return handle.request(CFG_REQ_CATALOG_NODE, &request);
}

std::string exportFull(Handle& handle, const std::string& path) {
  cfgExportData request{};
  copyField(request.path, path);
  request.exportType = CFG_EXPORT_FULL;
  // An expectation and not an assertion, because the function returns a value. If no file was
  // written the result is empty, and the group checks then fail.
  EXPECT_EQ(handle.request(CFG_REQ_EXPORT_ALL, &request), 0) << handle.text();
  const std::optional<std::string> text = readFile(path);
  return text ? *text : "";
}

void setRegistry(const char* profile, const char* name, const char* value) {
  std::string n = name, v = value;
  ASSERT_EQ(sqloPRegValuePE(RegistryRequest::Set, RegistryId::ByName, n.data(), v.data(), profile,
                            kAnyPartition),
            0);
}

void setParameter(ConfigToken token, const std::string& value) {
  std::string text = value;
  // The entry points into the local copy, which has to live until the update call has returned.
  const sqlfupd entry{token, text.data()};
  sqlca ca{};
  sqlfusys(1, &entry, &ca);
  ASSERT_EQ(ca.sqlcode, 0) << static_cast<int>(token);
}

// The default type is the one that the reader tests expect for a remote entry, so the node named
// here must already be catalogued.
void catalogDatabase(const char* alias, const char* name, const char* node, char type = '1') {
  sqlca ca{};
  sqlecadb_api(name, alias, type, node, "", "far sales", 0, "", &ca);
  ASSERT_EQ(ca.sqlcode, 0) << alias;
}

// Both values are longer than 31 characters, so a step that cut them short would show. The second
// also holds equals signs, a semicolon and blanks, which the profile format itself uses.
const std::string kLongPath = "/srv/vyr/diagnostics/a/rather/long/path/beyond/thirty/one/chars";
const std::string kLongValue = "first=1; second=2 with blanks, and more than thirty-one";

// A machine with a node of every protocol, an administration node, local, remote and host
// databases, registry variables and long paths.
void furnish(Handle& handle) {
  setRegistry(kGlobalProfile, "VYRDBDFT", "SALES");
  setRegistry(kGlobalProfile, "VYRGLOBALNOTE", kLongValue.c_str());
  setRegistry("inst1", "VYRCOMM", "tcpip,netbios,ipxspx,appc");
  setRegistry("inst1", "VYRLOCALNOTE", kLongValue.c_str());
  setParameter(ConfigToken::diagpath, kLongPath);
  setParameter(ConfigToken::dftdbpath, kLongPath + "/data");
  setParameter(ConfigToken::svcename, "50000");
  setParameter(ConfigToken::tpname, "VYRTP1");
  setParameter(ConfigToken::nwfsname, "VYRFS");
  setParameter(ConfigToken::nwobjname, "VYR_INST1");
  setParameter(ConfigToken::nwsocket, "8A01");
  // The settings above were written past the open handle, so it is closed and opened again before
  // it is used to catalogue anything.
  ASSERT_EQ(handle.request(CFG_REQ_CLOSE, nullptr), 0);
  handle.opened = handle.request(CFG_REQ_OPEN, &handle.facts);
  ASSERT_EQ(handle.opened, 0) << handle.text();

  auto* tcpip = new cfgTCPIP;
  tcpip->set("far.example", "50001");
  tcpip->setServiceName("farsvc");
  ASSERT_EQ(catalogNode(handle, "TCPN", Protocol::Tcpip, {.tcpip = tcpip}), 0) << handle.text();
  auto* netbios = new cfgNETBIOS;
  netbios->set(0, "FARNB");
  ASSERT_EQ(catalogNode(handle, "NBN", Protocol::Netbios, {.netbios = netbios}), 0)
      << handle.text();
  auto* ipxspx = new cfgIPXSPX;
  ipxspx->set("FARFS", "FAROBJ");
  ASSERT_EQ(catalogNode(handle, "IPXN", Protocol::Ipxspx, {.ipxspx = ipxspx}), 0) << handle.text();
  cfgAPPCData partner{};
  partner.linkType = 1;
  copyField(partner.linkAddress, "400000000001");
  copyField(partner.partnerLuNetId, "FARNET");
  copyField(partner.partnerLuName, "FARLU");
  copyField(partner.tpName, "FARTP");
  copyField(partner.sessionMode, "FARMODE");
  // The save comes first because the node below takes its symbolic destination from the same
  // record, and nothing above fills that field in.
  ASSERT_EQ(handle.request(CFG_REQ_SAVE_APPC_VALUES, &partner), 0) << handle.text();
  auto* appc = new cfgAPPC;
  appc->set(partner.symDestName, 1);
  ASSERT_EQ(catalogNode(handle, "APPCN", Protocol::Cpic, {.appc = appc}), 0) << handle.text();
  auto* local = new cfgLOCAL;
  local->set("inst2");
  ASSERT_EQ(catalogNode(handle, "LOCN", Protocol::Local, {.local = local}), 0) << handle.text();

  // A named pipe is catalogued, but the instance tree holds no record for it.
  sqle_node_record pipe{kNodeRecordId, 0, "by pipe", "NPN", Protocol::NamedPipe};
  sqle_npipe_address computer{"FARPC", "srv1"};
  sqlca pipeCa{};
  // Catalogued through the library call, since Records has no member for a pipe. The export test
  // then checks that this node is left out.
  sqlex_catalog_node_dx(&pipe, &computer, NodeKind::Ordinary, nullptr, &pipeCa);
  ASSERT_EQ(pipeCa.sqlcode, 0);

  cfgTcpipData address{};
  copyField(address.hostName, "far.example");
  copyField(address.port, "50002");
  cfgCatalogAdminNodeData admin{Protocol::Tcpip, &address, 18, "FARHOST", "admfar", "ADMN", ""};
  sqlca ca{};
  ASSERT_EQ(cfgCatalogAdminNode(handle.cb, &admin, &ca), 0) << ca.sqlcode;

  const CommandResult created = run({"vyr", "create", "db", "LOCALDB"});
  ASSERT_EQ(created.status, 0) << created;
  catalogDatabase("SALES", "SALESDB", "TCPN");
  catalogDatabase("NBSALES", "SALESDB", "NBN");
  catalogDatabase("IPXSALES", "SALESDB", "IPXN");
  catalogDatabase("APPCSALE", "SALESDB", "APPCN");
  catalogDatabase("HOSTDB", "HOSTNM", "TCPN");
  // The record is tied to the database by the name HOSTNM and not by the alias. HOSTDB leads to
  // HOSTNM, and HOSTNM to HOSTLOC, which is the TargetDatabase expected in the export.
  sqle_dcs_record dcs{kDcsRecordId, 0, 0, "the host", "HOSTNM", "HOSTLOC", "", "SYSPLEX,,,"};
  sqlegdad_api(&dcs, &ca);
  ASSERT_EQ(ca.sqlcode, 0);
}

// The host gateway, without which host databases travel as plain remote ones.
void installGateway() {
  char path[kInstallPathSize] = {};
  ASSERT_EQ(sqloipth(path), 0);
  // An empty file is enough, as only the presence of the library is provided here.
  ASSERT_TRUE(replaceFile(std::string(path) + "/lib/libhgw.a", ""));
}

TEST(RoundTrip, AFullExportTravelsToAnotherMachine) {
  const TemporaryDirectory files;
  std::string first;
  {
    // The first machine and its handle end with this block, so the second can get its data only
    // from the exported file.
    const ScratchMachine alpha("alpha");
    for (const char* stack : {"netbios", "ipxspx", "appc"}) on(stack);
    Handle handle;
    ASSERT_EQ(handle.opened, 0) << handle.text();
    furnish(handle);
    first = exportFull(handle, files.path("alpha.prf"));
  }
  const ScratchMachine beta("beta");
  for (const char* stack : {"netbios", "ipxspx", "appc"}) on(stack);
  installGateway();
  Handle handle;
  ASSERT_EQ(handle.opened, 0) << handle.text();
  cfgImportAllData import{};
  copyField(import.path, files.path("alpha.prf"));
  ASSERT_EQ(handle.request(CFG_REQ_IMPORT_ALL, &import), 0) << handle.text();
  const std::string second = exportFull(handle, files.path("beta.prf"));

  Groups sent = parse(first), received = parse(second);
  for (const char* group : {"NODE>TCPN", "NODE>NBN", "NODE>IPXN", "NODE>APPCN", "NODE>LOCN",
                            "ADMINNODE>ADMN", "DB>TCPN:SALES", "DB>TCPN:HOSTDB", "DB>NBN:NBSALES",
                            "DB>IPXN:IPXSALES", "DB>APPCN:APPCSALE", "DB>!LOCAL:LOCALDB"}) {
    // Looks at the sent side first, because two exports lacking the same group would otherwise
    // compare as equal.
    EXPECT_TRUE(sent.contains(group)) << group;
  }
  EXPECT_FALSE(sent.contains("NODE>NPN"));
  EXPECT_EQ(sent["REGISTRY_GLOBAL"]["VYRGLOBALNOTE"], kLongValue);
  EXPECT_EQ(sent["DBM_CONFIG"]["Diagpath"], kLongPath);
  EXPECT_EQ(sent["DB>TCPN:HOSTDB"]["TargetDatabase"], "HOSTLOC");

  // What the way over drops or rewrites: a node's service name, the security of an APPC node
  // that a database reaches without a host entry, a host database's own name, and the names by
  // which this machine itself is reached.
  EXPECT_EQ(sent["NODE>TCPN"]["ServiceName"], "farsvc");
  sent["NODE>TCPN"].erase("ServiceName");
  // Each known change is checked on the received side and then copied to the sent side, so the
  // loop below can demand full equality.
  EXPECT_EQ(received["NODE>APPCN"]["Security"], "none");
  sent["NODE>APPCN"]["Security"] = "none";
  EXPECT_THAT(received["DB>TCPN:HOSTDB"]["DBName"], ::testing::StartsWith("DCS"));
  sent["DB>TCPN:HOSTDB"]["DBName"] = received["DB>TCPN:HOSTDB"]["DBName"];
  for (const char* key : {"Hostname", "IpAddress"})
    sent["INST>inst1"][key] = received["INST>inst1"][key];
  EXPECT_EQ(received["INST>inst1"]["Hostname"], "beta");
  // Indexing a missing group creates it empty, so a lost group fails here by its keys.
  for (const auto& [name, keys] : sent) {
    EXPECT_EQ(received[name], keys) << name;
  }
  // The loop runs over the sent groups alone; this count catches a group that exists only on the
  // second machine.
  EXPECT_EQ(received.size(), sent.size());
}

// This machine's own APPC and NetBIOS definitions travel in a custom export, and the parameter
// import sets them up on the other machine.
TEST(RoundTrip, TheLocalDefinitionsTravelInACustomExport) {
  const TemporaryDirectory files;
  cfgExportData request{};
  copyField(request.path, files.path("local.prf"));
  request.exportType = CFG_EXPORT_CUSTOM;
  request.exportLocalAPPC = request.exportLocalNetBIOS = 1;
  copyField(request.netbiosName, "WSALPHA");
  // Refers to the record inside the request, so the lines below fill in what will be exported.
  cfgAPPCData& appc = request.localAPPC;
  copyField(appc.localLuName, "LUALPHA");
  copyField(appc.localLuNetId, "NETA");
  copyField(appc.localCpName, "CPALPHA");
  copyField(appc.localXidBlock, "05D");
  copyField(appc.localXidNumber, "A0001");
  appc.defaultLu = 1;
  {
    const ScratchMachine alpha("alpha");
    Handle handle;
    ASSERT_EQ(handle.request(CFG_REQ_EXPORT, &request), 0) << handle.text();
  }
  const ScratchMachine beta("beta");
  // Only the APPC stack is switched on here; the NetBIOS name still has to arrive as a
  // configuration parameter.
  on("appc");
  Handle handle;
  cfgImportData import{};
  copyField(import.path, request.path);
  import.importLocalAPPC = import.importLocalNetBIOS = 1;
  ASSERT_EQ(handle.request(CFG_REQ_IMPORT_PARMS, &import), 0) << handle.text();

  cfgAPPCData read{};
  ASSERT_EQ(handle.request(CFG_REQ_GET_APPC_VALUES, &read), 0) << handle.text();
  EXPECT_STREQ(read.localLuName, "LUALPHA");
  EXPECT_STREQ(read.localCpNetId, "NETA");  // Not written: the LU's network takes its place.
  EXPECT_STREQ(read.localXidNumber, "A0001");
  EXPECT_EQ(read.defaultLu, 1u);
  char nname[9] = {};
  // The entry points to the buffer that the read call fills with the parameter's value.
  const sqlfupd entry{ConfigToken::nname, nname};
  sqlca ca{};
  sqlfxsys(1, &entry, &ca);
  EXPECT_STREQ(nname, "WSALPHA");
}

}  // namespace
}  // namespace vyr::test
