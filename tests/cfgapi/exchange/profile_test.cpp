#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/file.h"
#include "tests/cfgapi/core/handle.h"

namespace vyr::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string value(const std::string& path, const char* group, const char* key, int size = 256) {
  std::string buffer(static_cast<size_t>(size), '\0');
  const int count = CLI_iniReadStr(path.c_str(), group, key, buffer.data(), size, "", 0);
  return count > 0 ? std::string(buffer.c_str()) : std::string();
}

std::vector<std::string> names(const std::string& path, const char* group) {
  std::vector<char> buffer(4096);
  const int count = CLI_iniReadStr(path.c_str(), group, nullptr, buffer.data(), 4096, "", 0);
  std::vector<std::string> list;
  for (int at = 0; at < count && buffer[static_cast<size_t>(at)];
       at += static_cast<int>(list.back().size()) + 1) {
    list.emplace_back(buffer.data() + at);
  }
  return list;
}

TEST(IniService, ReadsNamesWithoutCaseAndValuesWhole) {
  const TemporaryDirectory directory;
  const std::string path = directory.write(
      "a.prf", ";comment\r\n\r\n[First]\r\nKey=a=b; c d \r\nOther=\r\n\r\n[Second>x:y]\r\nz=1\r\n");
  EXPECT_EQ(value(path, "FIRST", "key"), "a=b; c d ");
  EXPECT_EQ(value(path, "first", "OTHER"), "");
  EXPECT_EQ(value(path, "second>X:Y", "Z"), "1");
  EXPECT_EQ(value(path, "First", "missing"), "");
  EXPECT_EQ(value(path, "First", "Key", 4), "a=b");  // Cut to the buffer.
  EXPECT_THAT(names(path, nullptr), ::testing::ElementsAre("First", "Second>x:y"));
  EXPECT_THAT(names(path, "first"), ::testing::ElementsAre("Key", "Other"));

  // Each use sees the file as it is now, without a new start of the service.
  directory.write("a.prf", "[First]\r\nKey=changed and longer\r\n");
  EXPECT_EQ(value(path, "First", "Key"), "changed and longer");

  ASSERT_EQ(CLI_iniWriteStr(path.c_str(), "first", "KEY", nullptr, 0), 0);
  EXPECT_EQ(value(path, "First", "Key"), "");
  EXPECT_EQ(value(directory.path("none.prf"), "First", "Key"), "");
}

TEST(NodeReaders, ATcpipNodeWithoutPortIsReachedByItsServiceName) {
  const TemporaryDirectory directory;
  const std::string path = directory.write(
      "n.prf", "[NODE>A]\r\nHostname=h\r\nPortnumber=\r\nServiceName=vyrsvc\r\n\r\n");
  cfgTCPIP* tcpip = nullptr;
  ASSERT_EQ(cfgReadTcpipFromProfile(path.c_str(), "NODE>A", &tcpip), 0);
  char host[256] = {}, port[15] = {};
  tcpip->get(host, port);
  EXPECT_STREQ(port, "vyrsvc");
  delete tcpip;
}

TEST(Keywords, EveryWrittenKeywordReadsBack) {
  char buffer[20];
  char* text = buffer;
  for (int platform = -1; platform <= 28; ++platform) {
    const int expected = platform == 20                                        ? 4
                         : platform == 21                                      ? 7
                         : platform == 22                                      ? 6
                         : platform == 23                                      ? 5
                         : (platform >= 1 && platform <= 24) || platform == 27 ? platform
                                                                               : 0;
    EXPECT_EQ(cfgPlatformStr2Int(cfgPlatformInt2Str(platform, &text)), expected) << platform;
    EXPECT_LE(std::strlen(buffer), 14u);
  }
  EXPECT_STREQ(cfgPlatformInt2Str(26, &text), "Unknown");
  for (int authentication = 0; authentication <= 8; ++authentication) {
    EXPECT_EQ(cfgAuthStr2Int(cfgAuthInt2Str(authentication, &text)), authentication);
  }
  EXPECT_STREQ(cfgAuthInt2Str(10, &text), "NOTSPEC");
  EXPECT_EQ(cfgAuthStr2Int("server"), 0);
  EXPECT_EQ(cfgAuthStr2Int(""), 255);
}

void catalogTcpipNode(const char* name, const char* host, const char* port) {
  sqle_node_record node{kNodeRecordId, 0, {}, {}, Protocol::Tcpip};
  copyField(node.name, name);
  copyField(node.comment, "the server");
  sqle_tcpip_address address{};
  copyField(address.hostName, host);
  copyField(address.serviceName, port);
  sqle_system_record system{};
  sqlca ca{};
  sqlex_catalog_node_dx(&node, &address, NodeKind::Ordinary, &system, &ca);
  ASSERT_EQ(ca.sqlcode, 0);
}

void catalogDatabase(const char* alias, const char* name, const char* node) {
  sqlca ca{};
  sqlecadb_api(name, alias, DatabaseType::Remote, node, "", "remote sales", 0, "", &ca);
  ASSERT_EQ(ca.sqlcode, 0) << alias;
}

void setRegistry(const char* profile, const char* name, const char* value) {
  std::string n = name, v = value;
  ASSERT_EQ(sqloPRegValuePE(RegistryRequest::Set, RegistryId::ByName, n.data(), v.data(), profile,
                            kAnyPartition),
            0);
}

void setDiagpath(const std::string& path) {
  std::string value = path;
  const sqlfupd entry{ConfigToken::diagpath, value.data()};
  sqlca ca{};
  sqlfusys(1, &entry, &ca);
  ASSERT_EQ(ca.sqlcode, 0);
}

std::string exportAll(Handle& handle, const std::string& path, int type) {
  cfgExportData request{};
  copyField(request.path, path);
  request.exportType = type;
  EXPECT_EQ(handle.request(CFG_REQ_EXPORT_ALL, &request), 0) << handle.text();
  const std::optional<std::string> text = readFile(path);
  return text ? *text : "";
}

const std::string kLongPath = "/srv/diagnostics/a/rather/long/path/beyond/thirty/one/characters";

TEST(Profile, WhatOneMachineExportsAnotherImportsAndExportsAlike) {
  const TemporaryDirectory files;
  std::string first;
  {
    const ScratchMachine alpha("alpha");
    catalogTcpipNode("SALESN", "sales.example", "50001");
    catalogDatabase("SALES", "SALESDB", "SALESN");
    setRegistry(kGlobalProfile, "VYRDBDFT", "SALES");
    setRegistry("inst1", "VYRCOMM", "tcpip");
    setDiagpath(kLongPath);
    Handle handle;
    ASSERT_EQ(handle.opened, 0);
    first = exportAll(handle, files.path("alpha.prf"), CFG_EXPORT_FULL);
  }
  EXPECT_THAT(first, HasSubstr(";Use BINARY file transfer\r\n\r\n[FILE_DESCRIPTION]\r\n"));
  EXPECT_THAT(first, HasSubstr("[NODE>SALESN]\r\n"));
  EXPECT_THAT(first, HasSubstr("[DB>SALESN:SALES]\r\nDir_entry_type=REMOTE\r\n"));
  EXPECT_THAT(first, HasSubstr("Diagpath=" + kLongPath + "\r\n"));
  EXPECT_THAT(first, HasSubstr("VYRDBDFT=SALES\r\n"));
  EXPECT_EQ(first.substr(first.size() - 4), "\r\n\r\n");

  const ScratchMachine beta("beta");
  Handle handle;
  ASSERT_EQ(handle.opened, 0);
  cfgImportAllData import{};
  copyField(import.path, files.path("alpha.prf"));
  ASSERT_EQ(handle.request(CFG_REQ_IMPORT_ALL, &import), 0) << handle.text();
  const std::string second = exportAll(handle, files.path("beta.prf"), CFG_EXPORT_FULL);
  EXPECT_THAT(second, HasSubstr("Diagpath=" + kLongPath + "\r\n"));
  EXPECT_THAT(second, HasSubstr("VYRDBDFT=SALES\r\n"));
  EXPECT_THAT(second, HasSubstr("[NODE>SALESN]\r\n"));
  EXPECT_THAT(second, HasSubstr("Hostname=sales.example\r\nPortnumber=50001\r\n"));
  EXPECT_THAT(second, HasSubstr("[DB>SALESN:SALES]\r\nDir_entry_type=REMOTE\r\n"));
  EXPECT_THAT(second, HasSubstr("DBName=SALESDB\r\nComment=remote sales\r\n"));

  // A second import over itself replaces what the first made.
  ASSERT_EQ(handle.request(CFG_REQ_IMPORT_ALL, &import), 0) << handle.text();
  const std::string third = exportAll(handle, files.path("beta2.prf"), CFG_EXPORT_FULL);
  EXPECT_EQ(third.find("[DB>SALESN:SALES]"), third.rfind("[DB>SALESN:SALES]"));
  EXPECT_THAT(third, HasSubstr("[DB>SALESN:SALES]"));
  EXPECT_THAT(beta.diagnosticLog(), HasSubstr("Import will replace the old DB entry"));
}

TEST(Profile, ACustomExportOfNothingWritesNothing) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  Handle handle;
  cfgExportData request{};
  copyField(request.path, files.path("none.prf"));
  request.exportType = CFG_EXPORT_CUSTOM;
  EXPECT_EQ(handle.request(CFG_REQ_EXPORT, &request), 0);
  EXPECT_FALSE(readFile(files.path("none.prf")));
  EXPECT_EQ(handle.cb->getexportMode(), cfgExportMode::Custom);

  request.exportLocalNetBIOS = 1;
  copyField(request.netbiosName, "WS01");
  ASSERT_EQ(handle.request(CFG_REQ_EXPORT, &request), 0) << handle.text();
  const std::string text = *readFile(files.path("none.prf"));
  EXPECT_THAT(text, HasSubstr("[LOCAL_NETBIOS]\r\nNname=WS01\r\n\r\n[INST>inst1]\r\n"));
  EXPECT_THAT(text, Not(HasSubstr("[NODE>")));
}

TEST(Profile, BadRequestsAndFilesAreRefused) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  Handle handle;
  std::string list = files.path("") + "/ a.prf";
  cfgProfile profile{};
  profile.mode = 3;
  profile.fileList = list.data();
  EXPECT_EQ(handle.request(CFG_REQ_BUILD_PROFILE_TREE, &profile), Result::Internal);
  EXPECT_EQ(handle.cb->getReadProfileInProgress(), 0u);

  const std::string foreign =
      files.write("foreign.prf", "[FILE_DESCRIPTION]\r\nFILE_CONTENT=Other\r\n");
  files.write("binary.prf", std::string("\0\x01\xff[\r\n=\n", 8));
  cfgImportAllData import{};
  for (const char* name : {"foreign.prf", "binary.prf", "missing.prf"}) {
    copyField(import.path, files.path(name));
    EXPECT_EQ(handle.request(CFG_REQ_IMPORT_ALL, &import), Result::BadProfile) << name;
  }
  profile.mode = 1;
  list = files.path("") + "/ *.none";
  profile.fileList = list.data();
  EXPECT_EQ(handle.request(CFG_REQ_BUILD_PROFILE_TREE, &profile), Result::NoProfileMatched);
}

// The system that a database group names is found by its node name in any letter case, and a
// database of an unknown node is left out; a node that comes twice for one system is refused.
TEST(Profile, ADatabaseGroupFindsItsNodeInAnyCaseAndANodeComesOnce) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  const auto node = [](const char* name, const char* system) {
    return std::string("[NODE>") + name + "]\r\nVYRSYSTEM=" + system +
           "\r\nInstance=srv1\r\nServerType=VYR_UNIX\r\nProtocol=TCPIP\r\n"
           "Hostname=h.example\r\nPortnumber=50001\r\nSecurity=0\r\n\r\n";
  };
  const std::string head =
      "[FILE_DESCRIPTION]\r\nFILE_CONTENT=Vyr CFA Exported Data Sources\r\n"
      "FILE_TYPE=GeneralServer\r\nFILE_FORMAT_VERSION=2.0\r\nVYRSYSTEM=HOME\r\n"
      "Instance=inst1\r\n\r\n"
      "[INST>inst1]\r\ninstance_name=inst1\r\nNodeType=1\r\nServerType=VYR_UNIX\r\n\r\n";
  const auto database = [](const char* group) {
    return std::string("[DB>") + group + "]\r\nDir_entry_type=REMOTE\r\nDBName=D\r\n\r\n";
  };
  files.write("good.prf", head + node("SALESN", "SALES") + node("HRN", "HR") +
                              database("salesn:S1") + database("Hrn:H1") + database("NONE:X1"));
  files.write("twice.prf", head + node("SALESN", "SALES") + node("salesn", "SALES"));

  Handle handle;
  ASSERT_EQ(handle.opened, 0);
  std::string list = files.path("") + "/ good.prf";
  cfgProfile profile{};
  profile.mode = 1;
  profile.fileList = list.data();
  ASSERT_EQ(handle.request(CFG_REQ_BUILD_PROFILE_TREE, &profile), 0) << handle.text();
  std::string seen;
  for (cfgWorkstation* w = profile.firstWorkstation; w; w = w->next()) {
    seen += std::string(w->getName()) + ":";
    cfgInstance* instance =
        w->getInstanceList() ? w->getInstanceList()->getFirstInstance() : nullptr;
    for (cfgDatabase* d = instance && instance->getDBList()
                              ? instance->getDBList()->getFirstDatabase()
                              : nullptr;
         d; d = d->next()) {
      seen += std::string(d->getAlias()) + " ";
    }
  }
  EXPECT_EQ(seen, "HOME:SALES:S1 HR:H1 ");

  list = files.path("") + "/ twice.prf";
  profile.fileList = list.data();
  EXPECT_EQ(handle.request(CFG_REQ_BUILD_PROFILE_TREE, &profile), Result::BadProfile);
}

TEST(Profile, TheImportProgramAppliesAProfileAndNamesAFailure) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  const std::string good = files.write(
      "good.prf",
      "[FILE_DESCRIPTION]\r\nFILE_CONTENT=Vyr CFA Exported Data "
      "Sources\r\nFILE_TYPE=GeneralServer\r\n"
      "FILE_FORMAT_VERSION=2.0\r\nVYRSYSTEM=other\r\nInstance=inst9\r\n\r\n"
      "[REGISTRY_GLOBAL]\r\nVYRDBDFT=FROMFILE\r\n\r\n[DBM_CONFIG]\r\nDiaglevel=4\r\n\r\n"
      "[INST>inst9]\r\ninstance_name=inst9\r\nNodeType=1\r\nServerType=VYR_UNIX\r\n\r\n");
  const CommandResult imported = run({"vyrcfimp", good});
  EXPECT_EQ(imported.status, 0) << imported;
  char value[64] = {};
  EXPECT_EQ(sqloLookupVariableEx("VYRDBDFT", value, sizeof value, nullptr, kAnyPartition,
                                 kAllRegistryLevels),
            0);
  EXPECT_STREQ(value, "FROMFILE");

  const CommandResult refused = run({"vyrcfimp", files.write("bad.prf", "[X]\r\n")});
  EXPECT_EQ(refused.status, 1) << refused;
  EXPECT_THAT(refused.errors, Not(::testing::IsEmpty()));
}

TEST(Discovery, AThirdMachineFindsTheFirstBySearchAndByName) {
  const ScratchMachine alpha("alpha");
  const ScratchMachine gamma("gamma");
  gamma.write("var/vyr/v71/hosts", "ALPHA=" + alpha.root() + "\n");
  Handle handle;
  ASSERT_EQ(handle.opened, 0) << handle.text();

  cfgDiscoverSystems found{};
  ASSERT_EQ(handle.request(CFG_REQ_SEARCHED_DISCOVER, &found), 0) << handle.text();
  ASSERT_NE(found.systems, nullptr);
  cfgDiscoverFoundSystem system{};
  system.mode = 1;
  system.system = found.systems;
  ASSERT_EQ(handle.request(CFG_REQ_DISCOVER_SYSTEM, &system), 0) << handle.text();
  ASSERT_NE(system.lastWorkstation, nullptr);
  EXPECT_STREQ(system.lastWorkstation->getName(), "alpha");
  cfgInstance* inst1 = nullptr;
  system.lastWorkstation->getInstanceList()->find("inst1", &inst1);
  EXPECT_NE(inst1, nullptr);
  ASSERT_NE(system.lastWorkstation->getAdminInstance(), nullptr);
  EXPECT_STREQ(system.lastWorkstation->getAdminInstance()->getName(), "admin1");

  // By the name of an administration node that leads there.
  cfgTcpipData address{};
  copyField(address.hostName, "alpha");
  cfgCatalogAdminNodeData admin{};
  admin.protocol = Protocol::Tcpip;
  admin.protocolData = &address;
  copyField(admin.wkstnName, "alpha");
  copyField(admin.instName, "admin1");
  sqlca ca{};
  ASSERT_EQ(cfgCatalogAdminNode(handle.cb, &admin, &ca), 0) << ca.sqlcode;
  std::string names = admin.nodeName;
  cfgDiscover byName{};
  byName.mode = 1;
  byName.method = CFG_DISCOVER_BY_NAME;
  byName.count = 1;
  byName.names = names.data();
  ASSERT_EQ(handle.request(CFG_REQ_DIRECTED_DISCOVER, &byName), 0) << handle.text();
  EXPECT_EQ(byName.newSystem, 0);  // The system was in the tree already.
  ASSERT_NE(byName.lastWorkstation, nullptr);
  EXPECT_STREQ(byName.lastWorkstation->getNodeName(), admin.nodeName);

  byName.names = nullptr;
  EXPECT_EQ(handle.request(CFG_REQ_DIRECTED_DISCOVER, &byName), Result::NoSystemAnswered);
}

// One node group written on its own: the keys of its protocol, or its refusal.
TEST(Profile, ANodeGroupHoldsTheKeysOfItsProtocol) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  Handle handle;
  ASSERT_EQ(handle.opened, 0) << handle.text();
  const auto write = [&](unsigned char protocol, void* record, sqlca* ca) {
    cfgNode node;
    node.set("N1", "", protocol, 0, 1, 0, 21, record);
    const std::string path = files.path("n.prf");
    sqlo_file file = -1;
    EXPECT_GE(
        sqloopenp(path.c_str(),
                  OpenOption::Create | OpenOption::Read | OpenOption::Write | OpenOption::Truncate,
                  0640, &file),
        0);
    std::vector<char> buffer(4096);
    const int rc = cfgWriteNodeEntry(handle.cb, file, &node, CFG_NODE, buffer.data(), ca);
    sqloclose(file);
    return std::make_pair(rc, readFile(path).value_or(""));
  };
  sqlca ca{};
  EXPECT_EQ(write(255, nullptr, &ca).second, "[NODE>N1]\r\nProtocol=Unknown\r\n\r\n");

  auto* netbios = new cfgNETBIOS;
  netbios->set(0, "FARNB");
  EXPECT_EQ(write(Protocol::Netbios, netbios, &ca).second,
            "[NODE>N1]\r\nServerType=VYR_UNIXC\r\nProtocol=NETBIOS\r\nNname=FARNB\r\n"
            "Adapter=0\r\n\r\n");

  auto* tcpip = new cfgTCPIP;
  tcpip->set("far", "50001");
  EXPECT_THAT(write(Protocol::Tcpip, tcpip, &ca).second,
              HasSubstr("Hostname=far\r\nPortnumber=50001\r\nSecurity=0\r\n\r\n"));

  const auto [rc, text] = write(Protocol::Appn, nullptr, &ca);
  EXPECT_EQ(rc, Result::Internal);
  EXPECT_EQ(std::string(ca.sqlerrp, 8), "cfgwnent");
  EXPECT_EQ(std::string(ca.sqlerrmc, 2), "49");
}

// What the instance group says of the protocols that the instance listens on.
TEST(Profile, TheInstanceGroupSaysHowTheInstanceIsReached) {
  const struct {
    const char* comm;
    const char* service;
    std::vector<std::string> has;
    std::vector<std::string> lacks;
  } cases[] = {
      {"", "", {"VYRCOMM=\r\n\r\n"}, {"Hostname="}},
      {"appc,TCPIP",
       "446",
       {"Hostname=", "IpAddress=", "Portnumber=446\r\nVYRCOMM=tcpip,appc\r\n\r\n"},
       {"ServiceName="}},
      {"tcpip",
       "nosuchsvc",
       {"IpAddress=", "VYRCOMM=tcpip\r\n\r\n"},
       {"ServiceName=", "Portnumber="}},
  };
  for (const auto& [comm, service, has, lacks] : cases) {
    const ScratchMachine machine;
    const TemporaryDirectory files;
    if (comm[0]) setRegistry("inst1", "VYRCOMM", comm);
    std::string value = service;
    const sqlfupd entry{ConfigToken::svcename, value.data()};
    sqlca ca{};
    sqlfusys(1, &entry, &ca);
    ASSERT_EQ(ca.sqlcode, 0);
    Handle handle;
    ASSERT_EQ(handle.opened, 0) << handle.text();
    cfgExportData request{};
    copyField(request.path, files.path("i.prf"));
    request.exportType = CFG_EXPORT_CUSTOM;
    request.exportInstance = 1;
    ASSERT_EQ(handle.request(CFG_REQ_EXPORT, &request), 0) << handle.text();
    const std::string text = readFile(files.path("i.prf")).value_or("");
    const std::string group = text.substr(text.find("[INST>inst1]"));
    for (const std::string& line : has) EXPECT_THAT(group, HasSubstr(line)) << comm;
    for (const std::string& line : lacks) EXPECT_THAT(group, Not(HasSubstr(line))) << comm;
  }
}

std::string registryValue(const char* name) {
  char value[64] = {};
  const int rc =
      sqloLookupVariableEx(name, value, sizeof value, nullptr, kAnyPartition, kAllRegistryLevels);
  return rc == 0 ? value : "";
}

// What the import takes from a file: that very file, whatever its name holds; its registry groups
// only beside a configuration group; and every key of a group, however long its list.
TEST(Profile, TheImportTakesTheWholeOfTheFileItNames) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  const std::string head =
      "[FILE_DESCRIPTION]\r\nFILE_CONTENT=Vyr CFA Exported Data Sources\r\n"
      "FILE_TYPE=GeneralServer\r\nFILE_FORMAT_VERSION=2.0\r\nVYRSYSTEM=other\r\n"
      "Instance=inst9\r\n\r\n";
  const std::string inst =
      "[INST>inst9]\r\ninstance_name=inst9\r\nNodeType=1\r\nServerType=VYR_UNIX\r\n\r\n";
  std::string manyKeys;
  for (int i = 0; i < 400; ++i) manyKeys += "Unknown_key_number_" + std::to_string(i) + "=1\r\n";

  const CommandResult alone =
      run({"vyrcfimp",
           files.write("alone.prf", head + "[REGISTRY_GLOBAL]\r\nVYRDBDFT=ALONE\r\n\r\n" + inst)});
  EXPECT_EQ(alone.status, 0) << alone;
  EXPECT_EQ(registryValue("VYRDBDFT"), "");

  files.write("my", head);  // What the name's first word alone would name.
  const std::string odd = files.write(
      "my profile*.prf", head + "[REGISTRY_GLOBAL]\r\n" + manyKeys + "VYRDBDFT=LAST\r\n\r\n" +
                             "[DBM_CONFIG]\r\n" + manyKeys + "Numdb=21\r\n\r\n" + inst);
  Handle handle;
  ASSERT_EQ(handle.opened, 0) << handle.text();
  cfgImportAllData import{};
  copyField(import.path, odd);
  ASSERT_EQ(handle.request(CFG_REQ_IMPORT_ALL, &import), 0) << handle.text();
  EXPECT_EQ(registryValue("VYRDBDFT"), "LAST");
  uint16_t numdb = 0;
  const sqlfupd entry{ConfigToken::numdb, &numdb};
  sqlca ca{};
  sqlfxsys(1, &entry, &ca);
  EXPECT_EQ(numdb, 21);

  // An instance made after the handle was opened is not among the handle's instances: nothing
  // can be catalogued in it, and the import says so.
  const CommandResult created = run({"vyricrt", "inst3"});
  ASSERT_EQ(created.status, 0) << created;
  machine.select("inst3");
  EXPECT_EQ(handle.request(CFG_REQ_IMPORT_ALL, &import), Result::Internal);
  EXPECT_THAT(handle.text(), HasSubstr("15"));
  machine.select();
}

}  // namespace
}  // namespace vyr::test
