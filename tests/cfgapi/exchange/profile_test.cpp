/*
 * Checks profiles from the single key up to whole machines: the ini service, the readers and
 * writers of node groups, the keyword tables, export, import, tree building and discovery. The
 * helpers put entries into the directories, the registry and the configuration directly, and
 * exportAll() returns the exported text, so that most results are compared as text. Several tests
 * go round: they export, import or catalogue, then export again. Requests act on the scratch
 * machine made last, so a test that uses two takes care of the order in which they come and go.
 */
#include <gmock/gmock.h>
#include <unistd.h>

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

// The buffer has its full size, so the result is built from c_str() and ends at the terminator. A
// missing file, group or key and an empty value all give an empty text, so this helper cannot tell
// them apart.
std::string value(const std::string& path, const char* group, const char* key, int size = 256) {
  std::string buffer(static_cast<size_t>(size), '\0');
  const int count = CLI_iniReadStr(path.c_str(), group, key, buffer.data(), size, "", 0);
  return count > 0 ? std::string(buffer.c_str()) : std::string();
}

// Without a key the service lists the keys of the group, and without a group the groups of the
// file. The names lie one after the other, each with a terminating zero: for Key and Other the
// loop reads at 0 and at 4 and stops at 10. At most 4096 bytes are read, so a longer list would be
// cut.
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
  // Only the first equals sign divides key from value, a semicolon starts a comment only at the
  // start of a line, and the blank at the end belongs to the value.
  EXPECT_EQ(value(path, "FIRST", "key"), "a=b; c d ");
  EXPECT_EQ(value(path, "first", "OTHER"), "");
  EXPECT_EQ(value(path, "second>X:Y", "Z"), "1");
  EXPECT_EQ(value(path, "First", "missing"), "");
  // A size of 4 leaves room for three characters and the terminator.
  EXPECT_EQ(value(path, "First", "Key", 4), "a=b");  // Cut to the buffer.
  // Searching ignores letter case, but the names come back as the file spells them.
  EXPECT_THAT(names(path, nullptr), ::testing::ElementsAre("First", "Second>x:y"));
  EXPECT_THAT(names(path, "first"), ::testing::ElementsAre("Key", "Other"));

  // Each use sees the file as it is now, without a new start of the service.
  directory.write("a.prf", "[First]\r\nKey=changed and longer\r\n");
  EXPECT_EQ(value(path, "First", "Key"), "changed and longer");

  // A null value takes the key's text away. The group is named in another letter case than in the
  // file, and is still found.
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
  // With Portnumber empty, get() gives the service name in the place of the port.
  EXPECT_STREQ(port, "vyrsvc");
  // A reader makes its record with new and leaves it to the caller, so each successful read in
  // these tests is followed by a delete.
  delete tcpip;
}

// How a node group reads, by the word of its protocol and the keys beside it.
TEST(NodeReaders, ANodeGroupReadsAsItsProtocolWordSays) {
  const TemporaryDirectory directory;
  // The partner keys that BOTH and MPTN share; the two groups differ in the keys that are added
  // behind them.
  const std::string partner =
      "TPName=TP1\r\nTPName_Hex=yes\r\nPartnerLU_NetID=NET\r\nPartnerLU_Name=LU\r\n";
  const std::string path =
      directory.write("n.prf",
                      "[NODE>T]\r\nProtocol=tcpip\r\nHostname=h\r\nPortnumber=1\r\n\r\n"
                      "[NODE>LU]\r\nProtocol=APPCLU\r\nServerType=VYR_HOSTB\r\n\r\n"
                      "[NODE>SAME]\r\nProtocol=APPC\r\nSecurity=Same\r\nSymDestName=SD\r\n\r\n"
                      "[NODE>BARE]\r\nProtocol=APPC\r\nSecurity=none\r\n\r\n"
                      "[NODE>BOTH]\r\nProtocol=APPC\r\nSecurity=program\r\n" +
                          partner + "LinkAddress=4000\r\nTCPIPServerName=s\r\n\r\n" +
                          "[NODE>MPTN]\r\nProtocol=APPC\r\nSecurity=none\r\n" + partner +
                          "TCPIPServerName=s\r\n\r\n"
                          "[NODE>IPX]\r\nProtocol=IPXSPX\r\nFileserver=*\r\n"
                          "Objectname=0A.0B.0C\r\n\r\n"
                          "[NODE>NONE]\r\nServerType=Unknown\r\n\r\n");
  // What each group should give: its protocol, whether the node holds a protocol record, and its
  // platform. BARE names APPC but has neither a destination nor partner keys, so the protocol is
  // set and the record is missing. NONE has no protocol word and gives 255. Only LU names a server
  // type that is known, VYR_HOSTB, which is 9; the others give 0.
  const struct {
    const char* group;
    int protocol;
    bool record;
    int platform;
  } nodes[] = {
      {"NODE>T", Protocol::Tcpip, true, 0},    {"NODE>LU", Protocol::Appc, true, 9},
      {"NODE>SAME", Protocol::Cpic, true, 0},  {"NODE>BARE", Protocol::Cpic, false, 0},
      {"NODE>BOTH", Protocol::Cpic, true, 0},  {"NODE>MPTN", Protocol::Cpic, true, 0},
      {"NODE>IPX", Protocol::Ipxspx, true, 0}, {"NODE>NONE", 255, false, 0},
  };
  for (const auto& [group, protocol, record, platform] : nodes) {
    cfgNode node;
    // The result is 0 for BARE and NONE as well: a node without a protocol record is not an error,
    // so a caller has to check for the record itself.
    EXPECT_EQ(cfgReadNodeFromProfile(nullptr, path.c_str(), group, "N", CFG_NODE, &node, nullptr),
              0)
        << group;
    EXPECT_EQ(node.getProtocol(), protocol) << group;
    char name[9] = {}, comment[31] = {}, code = 0;
    unsigned int admin = 0;
    void* held = nullptr;
    node.get(name, comment, &code, &admin, &held);
    EXPECT_EQ(held != nullptr, record) << group;
    EXPECT_EQ(node.getPlatform(), platform) << group;
  }

  cfgAPPC* appc = nullptr;
  ASSERT_EQ(cfgReadAppcFromProfile(path.c_str(), "NODE>SAME", &appc), 0);
  EXPECT_EQ(appc->getSecurity(), 1);
  delete appc;
  // BOTH has a link address and a TCP/IP server name, and the link address decides: type 1. MPTN
  // has only the server name and gets type 2.
  for (const auto& [group, linkType] : {std::pair{"NODE>BOTH", 1}, std::pair{"NODE>MPTN", 2}}) {
    ASSERT_EQ(cfgReadAppcFromProfile(path.c_str(), group, &appc), 0);
    char link = 0, text[9][256] = {}, tp[65] = {};
    unsigned int hex = 0, quiet = 0;
    // getServer() fills every output, so text[0] and text[1] are handed in twice and the later
    // value stays in them. That does no harm here, since only the link, the hex mark and text[8]
    // are checked.
    appc->getServer(&link, text[0], text[1], text[2], text[3], text[4], text[5], text[6], text[7],
                    text[8], text[0], text[1], tp, &hex, &quiet);
    EXPECT_EQ(link, linkType) << group;
    EXPECT_EQ(hex, 1u) << group;
    EXPECT_STREQ(text[8], "QORRDB") << group;  // The mode when the group names none.
    delete appc;
  }
  cfgIPXSPX* ipxspx = nullptr;
  ASSERT_EQ(cfgReadIpxspxFromProfile(path.c_str(), "NODE>IPX", &ipxspx), 0);
  char address[49] = {};
  ipxspx->getInterNetworkAddress(address);
  EXPECT_STREQ(address, "0A.0B.0C");
  delete ipxspx;
  EXPECT_EQ(cfgReadAppcFromProfile(path.c_str(), "NODE>T", &appc), Result::BadProfile);
  // After the loop appc still held the address of a deleted record. A refused read has to set it
  // to null, or a caller that deletes it would free the record twice.
  EXPECT_EQ(appc, nullptr);
}

TEST(Keywords, EveryWrittenKeywordReadsBack) {
  char buffer[20];
  char* text = buffer;
  // The range goes beyond the known numbers at both ends. Several numbers share a word, so reading
  // back gives the one that the word stands for: 21 is written with the word of 7 and comes back
  // as 7. The numbers -1, 0, 25, 26 and 28 have no word of their own and come back as 0.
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
  // A number without a word is written as NOTSPEC. In the other direction an empty word gives 255,
  // not 0, so a missing value cannot pass for the one that "server" stands for.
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

// The helper takes the alias first, but the service call wants the name first and the alias
// second.
void catalogDatabase(const char* alias, const char* name, const char* node) {
  sqlca ca{};
  sqlecadb_api(name, alias, DatabaseType::Remote, node, "", "remote sales", 0, "", &ca);
  ASSERT_EQ(ca.sqlcode, 0) << alias;
}

// The profile chooses the level at which the variable is set: kGlobalProfile for the machine, or
// the name of an instance. The copies are there because the call takes writable text.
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

// The type chooses the groups that are written. The text is read back from the file, and is empty
// if there is none, so a failed export fails the checks of the caller and does not end the
// program.
std::string exportAll(Handle& handle, const std::string& path, int type) {
  cfgExportData request{};
  copyField(request.path, path);
  request.exportType = type;
  EXPECT_EQ(handle.request(CFG_REQ_EXPORT_ALL, &request), 0) << handle.text();
  const std::optional<std::string> text = readFile(path);
  return text ? *text : "";
}

// Longer than 31 characters, so that a path cut to that length on export or import would fail the
// checks for the Diagpath line.
const std::string kLongPath = "/srv/diagnostics/a/rather/long/path/beyond/thirty/one/characters";

TEST(Profile, WhatOneMachineExportsAnotherImportsAndExportsAlike) {
  const TemporaryDirectory files;
  std::string first;
  {
    // The inner block ends the handle and alpha before beta is made, so that only the exported
    // file passes from one machine to the other. The temporary directory is declared outside it
    // for that reason.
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
  // The text ends with an empty line, which closes the last group.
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
  // The first and the last place being equal means that the group is there at most once. It would
  // also hold if the group were missing altogether, which is why its presence is checked
  // separately below.
  EXPECT_EQ(third.find("[DB>SALESN:SALES]"), third.rfind("[DB>SALESN:SALES]"));
  EXPECT_EQ(third.find("Hostname=sales.example"), third.rfind("Hostname=sales.example"));
  EXPECT_THAT(third, HasSubstr("[DB>SALESN:SALES]"));
  EXPECT_THAT(beta.diagnosticLog(), HasSubstr("Import will replace the old DB entry"));

  // And so does one by the import program, whose new process starts without a tree.
  const CommandResult again = run({"vyrcfimp", files.path("alpha.prf")});
  ASSERT_EQ(again.status, 0) << again;
  // Opened only after the program has finished. The older handle may still hold the tree from
  // before, while a new one has to read the directories as the other process left them.
  Handle fresh;
  const std::string fourth = exportAll(fresh, files.path("beta3.prf"), CFG_EXPORT_FULL);
  EXPECT_EQ(fourth.find("[NODE>"), fourth.rfind("[NODE>")) << fourth;
  EXPECT_EQ(fourth.find("[DB>SALESN:SALES]"), fourth.rfind("[DB>SALESN:SALES]"));
  EXPECT_THAT(fourth, HasSubstr("[NODE>SALESN]"));
}

TEST(Profile, ACustomExportOfNothingWritesNothing) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  Handle handle;
  cfgExportData request{};
  copyField(request.path, files.path("none.prf"));
  request.exportType = CFG_EXPORT_CUSTOM;
  // An export without any selection succeeds and makes no file, but the control block still takes
  // over the mode.
  EXPECT_EQ(handle.request(CFG_REQ_EXPORT, &request), 0);
  EXPECT_FALSE(readFile(files.path("none.prf")));
  EXPECT_EQ(handle.cb->getexportMode(), cfgExportMode::Custom);

  // One selection in the same request is enough for a file. The instance group is written along
  // with it although it was not asked for; node groups are not.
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
  // The list is a single text: the directory first, then the file names, with blanks between them.
  std::string list = files.path("") + "/ a.prf";
  cfgProfile profile{};
  profile.mode = 3;
  profile.fileList = list.data();
  EXPECT_EQ(handle.request(CFG_REQ_BUILD_PROFILE_TREE, &profile), Result::Internal);
  EXPECT_EQ(handle.cb->getReadProfileInProgress(), 0u);

  const std::string foreign =
      files.write("foreign.prf", "[FILE_DESCRIPTION]\r\nFILE_CONTENT=Other\r\n");
  // The length is given because the content starts with a zero byte, at which a plain literal
  // would end. It counts eight bytes, the zero included.
  files.write("binary.prf", std::string("\0\x01\xff[\r\n=\n", 8));
  cfgImportAllData import{};
  for (const char* name : {"foreign.prf", "binary.prf", "missing.prf"}) {
    copyField(import.path, files.path(name));
    EXPECT_EQ(handle.request(CFG_REQ_IMPORT_ALL, &import), Result::BadProfile) << name;
  }
  profile.mode = 1;
  list = files.path("") + "/ *.none";
  // The request points into the text of list, whose buffer may move when a new text is assigned,
  // so the pointer is set again after each change.
  profile.fileList = list.data();
  EXPECT_EQ(handle.request(CFG_REQ_BUILD_PROFILE_TREE, &profile), Result::NoProfileMatched);

  // A file that names no kind stops the build, the one without a kind at all as a file failure;
  // what the files before it added stays.
  files.write("server.prf",
              "[FILE_DESCRIPTION]\r\nFILE_CONTENT=Vyr Server Definitions\r\n"
              "FILE_TYPE=GeneralServer\r\nFILE_FORMAT_VERSION=1.5\r\nVYRSYSTEM=FAR\r\n\r\n");
  files.write("nokind.prf", "[FILE_DESCRIPTION]\r\nFILE_TYPE=GeneralServer\r\n\r\n");
  for (const auto& [name, result] : {std::pair{"nokind.prf", Result::FileFailed},
                                     std::pair{"foreign.prf", Result::BadProfile}}) {
    // The valid file comes first, so its system FAR is in the tree before the second file fails. A
    // caller has to expect a tree that is filled in part even when the result is an error,
    // although the read no longer counts as in progress.
    list = files.path("") + "/ server.prf " + name;
    profile.fileList = list.data();
    EXPECT_EQ(handle.request(CFG_REQ_BUILD_PROFILE_TREE, &profile), result) << name;
    ASSERT_NE(profile.firstWorkstation, nullptr) << name;
    EXPECT_STREQ(profile.firstWorkstation->getName(), "FAR");
    EXPECT_EQ(handle.cb->getReadProfileInProgress(), 0u);
  }
}

// The system that a database group names is found by its node name in any letter case, and a
// database of an unknown node is left out; a node that comes twice for one system is refused.
TEST(Profile, ADatabaseGroupFindsItsNodeInAnyCaseAndANodeComesOnce) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  // Node and system have different names, so that a database can only get to its system through
  // the node that its group names.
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
  // The two names differ only in letter case and belong to the same system, so they count as one
  // node that comes twice.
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
    // A system may come without an instance list, and an instance without databases, so each step
    // is checked. Only the first instance of each system is looked at.
    cfgInstance* instance =
        w->getInstanceList() ? w->getInstanceList()->getFirstInstance() : nullptr;
    for (cfgDatabase* d = instance && instance->getDBList()
                              ? instance->getDBList()->getFirstDatabase()
                              : nullptr;
         d; d = d->next()) {
      seen += std::string(d->getAlias()) + " ";
    }
  }
  // HOME has no databases, so the next name follows its colon directly. S1 came to SALES through
  // salesn, H1 to HR through Hrn, and X1, whose node NONE is unknown, is missing.
  EXPECT_EQ(seen, "HOME:SALES:S1 HR:H1 ");

  list = files.path("") + "/ twice.prf";
  profile.fileList = list.data();
  EXPECT_EQ(handle.request(CFG_REQ_BUILD_PROFILE_TREE, &profile), Result::BadProfile);
}

// A database of a profile that the directory refuses takes back the node catalogued for it in
// place of a same-named one: the old node comes back with its own databases, in the directory
// and in the tree.
TEST(Profile, ADatabaseThatFailsBringsBackTheNodeThatItsProfileNodeReplaced) {
  const TemporaryDirectory files;
  std::string profile;
  {
    const ScratchMachine alpha("alpha");
    catalogTcpipNode("SALESN", "new.example", "50001");
    catalogDatabase("SALES", "SALESDB", "SALESN");
    Handle handle;
    ASSERT_EQ(handle.opened, 0);
    profile = exportAll(handle, files.path("alpha.prf"), CFG_EXPORT_FULL);
  }
  const std::string good = "DBName=SALESDB\r\n";
  const size_t at = profile.find(good);
  ASSERT_NE(at, std::string::npos) << profile;
  // replace() changes the text in place, so the file is alpha's whole export with only the
  // database name spoilt. The position is checked first, since replace() throws on npos.
  files.write("bad.prf", profile.replace(at, good.size(), "DBName=BAD*\r\n"));

  const ScratchMachine beta("beta");
  // The same node name as in the profile, but with another host and a database of its own. Only
  // with this can the catalogue request have something to replace and to bring back.
  catalogTcpipNode("SALESN", "old.example", "50009");
  catalogDatabase("OLDDB", "OLDDB", "SALESN");
  Handle handle;
  ASSERT_EQ(handle.opened, 0);
  std::string list = files.path("") + "/ bad.prf";
  cfgProfile read{};
  read.mode = 1;
  read.fileList = list.data();
  // Building the tree takes the bad name without complaint; it is refused only when the database
  // is catalogued.
  ASSERT_EQ(handle.request(CFG_REQ_BUILD_PROFILE_TREE, &read), 0) << handle.text();
  cfgDatabase* sales = nullptr;
  for (cfgWorkstation* w = read.firstWorkstation; w; w = w->next()) {
    cfgInstance* i = w->getInstanceList() ? w->getInstanceList()->getFirstInstance() : nullptr;
    for (; i; i = i->next()) {
      for (cfgDatabase* d = i->getDBList() ? i->getDBList()->getFirstDatabase() : nullptr; d;
           d = d->next()) {
        if (std::string_view(d->getAlias()) == "SALES") sales = d;
      }
    }
  }
  ASSERT_NE(sales, nullptr);

  cfgDBData data;
  std::memset(static_cast<void*>(&data), 0, sizeof data);
  copyField(data.alias, "SALES");
  struct cfgCatalogDB catalog {};
  catalog.protocol = Protocol::Tcpip;
  catalog.database = sales;
  catalog.data = &data;
  EXPECT_EQ(handle.request(CFG_REQ_CATALOG_DB, &catalog), SqlCode::BadDatabaseName);
  // The log shows that the old node really was taken out. Without this line the checks below would
  // also pass if the request had failed before it touched anything.
  EXPECT_THAT(beta.diagnosticLog(), HasSubstr("Import will replace the old Node entry"));

  const cfgNode* node = catalog.firstNode;
  ASSERT_NE(node, nullptr);
  EXPECT_STREQ(node->getName(), "SALESN");
  EXPECT_EQ(node->next(), nullptr);
  char host[256] = {};
  ASSERT_NE(node->getTCPIP(), nullptr);
  node->getTCPIP()->getHostName(host);
  EXPECT_STREQ(host, "old.example");
  ASSERT_NE(node->getDBList(), nullptr);
  ASSERT_EQ(node->getDBList()->getNumberOfEntries(), 1);
  EXPECT_STREQ(node->getDBList()->getFirstDatabase()->getAlias(), "OLDDB");
  // The database has to refer to the node that is in the tree now. A pointer to the node as it was
  // before the exchange would be left dangling.
  EXPECT_EQ(node->getDBList()->getFirstDatabase()->getNode(), node);

  // The checks above looked at the tree of the first handle. The new handle reads the directories,
  // so the export shows that the old node is back there too, and only once.
  Handle fresh;
  const std::string after = exportAll(fresh, files.path("beta.prf"), CFG_EXPORT_FULL);
  EXPECT_EQ(after.find("[NODE>"), after.rfind("[NODE>")) << after;
  EXPECT_THAT(after, HasSubstr("Hostname=old.example\r\nPortnumber=50009\r\n"));
  EXPECT_THAT(after, HasSubstr("[DB>SALESN:OLDDB]"));
  EXPECT_THAT(after, Not(HasSubstr("new.example")));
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
  // The profile names the system other and the instance inst9, not those of this machine. Its
  // variables are still applied here, and this process reads what the program's own process has
  // set.
  const CommandResult imported = run({"vyrcfimp", good});
  EXPECT_EQ(imported.status, 0) << imported;
  char value[64] = {};
  EXPECT_EQ(sqloLookupVariableEx("VYRDBDFT", value, sizeof value, nullptr, kAnyPartition,
                                 kAllRegistryLevels),
            0);
  EXPECT_STREQ(value, "FROMFILE");

  const CommandResult refused = run({"vyrcfimp", files.write("bad.prf", "[X]\r\n")});
  // A refused file gives exit status 1 and a text on the error output, which is what a calling
  // script can go by.
  EXPECT_EQ(refused.status, 1) << refused;
  EXPECT_THAT(refused.errors, Not(::testing::IsEmpty()));
}

TEST(Discovery, AThirdMachineFindsTheFirstBySearchAndByName) {
  const ScratchMachine alpha("alpha");
  // Made after alpha and therefore the current machine. The host map that is written next is all
  // that leads it to alpha, and vyrstart is not run on either of them.
  const ScratchMachine gamma("gamma");
  gamma.write("var/vyr/v71/hosts", "ALPHA=" + alpha.root() + "\n");
  Handle handle;
  ASSERT_EQ(handle.opened, 0) << handle.text();

  cfgDiscoverSystems found{};
  ASSERT_EQ(handle.request(CFG_REQ_SEARCHED_DISCOVER, &found), 0) << handle.text();
  ASSERT_NE(found.systems, nullptr);
  cfgDiscoverFoundSystem system{};
  system.mode = 1;
  // The cells of the search are the input of the next request, so the second step cannot be taken
  // without the first.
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
  // cfgCatalogAdminNode() chose the node name and returned it in admin. The copy gives the request
  // a writable text that stays the same while the discovery runs.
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
  // A count of 1 without any names is answered as if no system had replied, and not as a wrong
  // argument.
  EXPECT_EQ(handle.request(CFG_REQ_DIRECTED_DISCOVER, &byName), Result::NoSystemAnswered);
}

// One node group written on its own: the keys of its protocol, or its refusal.
TEST(Profile, ANodeGroupHoldsTheKeysOfItsProtocol) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  Handle handle;
  ASSERT_EQ(handle.opened, 0) << handle.text();
  // Writes one node into an emptied file and returns the result with the text. The file is
  // truncated on opening, so nothing of an earlier call remains, and closed before it is read
  // back. The test does not delete the records that it makes with new: they are handed over to the
  // node.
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
  // Without a protocol the group says Unknown and leaves out even the server type that the other
  // groups carry.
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

  // Without the APPC stack the partner values cannot be read: the destination alone is written.
  auto* appc = new cfgAPPC;
  appc->set("SD1", 2);
  // The security value 2 is written as the word program.
  EXPECT_EQ(write(Protocol::Cpic, appc, &ca).second,
            "[NODE>N1]\r\nServerType=VYR_UNIXC\r\nProtocol=APPC\r\nSymDestName=SD1\r\n"
            "Security=program\r\n\r\n");

  // Two refusals with different reasons: 49 for a protocol that has no group form, and 58 for the
  // security value 7, which has no word.
  const struct {
    unsigned char protocol;
    void* record;
    const char* reason;
  } refused[] = {{Protocol::Appn, nullptr, "49"},
                 {Protocol::Cpic,
                  [] {
                    auto* odd = new cfgAPPC;
                    odd->set("SD2", 7);
                    return static_cast<void*>(odd);
                  }(),
                  "58"}};
  for (const auto& [protocol, record, reason] : refused) {
    // Cleared for each case, so that the reason left by the case before cannot satisfy the check.
    // The two error fields are compared by length because they have a fixed size and need not end
    // in a zero.
    ca = sqlca{};
    EXPECT_EQ(write(protocol, record, &ca).first, Result::Internal) << reason;
    EXPECT_EQ(std::string(ca.sqlerrp, 8), "cfgwnent");
    EXPECT_EQ(std::string(ca.sqlerrmc, 2), reason);
  }
}

// What the instance group says of the protocols that the instance listens on.
TEST(Profile, TheInstanceGroupSaysHowTheInstanceIsReached) {
  // In the second case the protocols come out in small letters and in a fixed order, appc,TCPIP as
  // tcpip,appc, and 446 is written as a port because it is a number. In the third nosuchsvc is
  // neither a number nor a known service, so both the port and the service line are left out while
  // the address stays.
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
    // Each case has its own machine, so neither the variable nor the service name of one case
    // reaches the next. An empty protocol list is tested as a variable that is not set at all.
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
    // The checks run from the instance heading to the end of the text, so a Hostname line in an
    // earlier group could not disturb them. If the heading were missing, substr() would throw and
    // the test would fail.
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
  // The names alone take about 9 KB: 400 times 19 characters, the digits and a zero for each. The
  // key that counts is put behind them, so a reader with a list buffer of a few KB would miss it.
  for (int i = 0; i < 400; ++i) manyKeys += "Unknown_key_number_" + std::to_string(i) + "=1\r\n";

  const CommandResult alone =
      run({"vyrcfimp",
           files.write("alone.prf", head + "[REGISTRY_GLOBAL]\r\nVYRDBDFT=ALONE\r\n\r\n" + inst)});
  // The import succeeds but passes over the registry group, since the file has no [DBM_CONFIG]
  // beside it.
  EXPECT_EQ(alone.status, 0) << alone;
  EXPECT_EQ(registryValue("VYRDBDFT"), "");

  files.write("my", head);  // What the name's first word alone would name.
  // In a file list a blank would divide this name and the star would match other files. The import
  // has to take both as plain characters.
  const std::string odd = files.write(
      "my profile*.prf", head + "[REGISTRY_GLOBAL]\r\n" + manyKeys + "VYRDBDFT=LAST\r\n\r\n" +
                             "[DBM_CONFIG]\r\n" + manyKeys + "Numdb=21\r\n\r\n" + inst);
  Handle handle;
  ASSERT_EQ(handle.opened, 0) << handle.text();
  cfgImportAllData import{};
  copyField(import.path, "my profile*.prf");  // A name alone is one of the current directory.
  char before[4096] = {};
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  // The current directory belongs to the whole process, so it is set back before the result of the
  // import is checked. A failed assertion in between would leave the following tests in a
  // directory that is about to be removed.
  ASSERT_EQ(chdir(files.path("").c_str()), 0);
  const long imported = handle.request(CFG_REQ_IMPORT_ALL, &import);
  ASSERT_EQ(chdir(before), 0);
  ASSERT_EQ(imported, 0) << handle.text();
  EXPECT_EQ(registryValue("VYRDBDFT"), "LAST");
  uint16_t numdb = 0;
  const sqlfupd entry{ConfigToken::numdb, &numdb};
  sqlca ca{};
  sqlfxsys(1, &entry, &ca);
  EXPECT_EQ(numdb, 21);

  // Now with the directory in front, since the current directory is the old one again.
  copyField(import.path, odd);
  // An instance made after the handle was opened is not among the handle's instances: nothing
  // can be catalogued in it, and the import says so.
  const CommandResult created = run({"vyricrt", "inst3"});
  ASSERT_EQ(created.status, 0) << created;
  machine.select("inst3");
  // The checks up to the last select() do not end the test when they fail, so the selection of the
  // machine's default instance is always restored.
  EXPECT_EQ(handle.request(CFG_REQ_IMPORT_ALL, &import), Result::Internal);
  EXPECT_THAT(handle.text(), HasSubstr("15"));
  machine.select();
}

TEST(Profile, AnExportOfADatabaseNotCataloguedLeavesNoFile) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  catalogTcpipNode("SALESN", "sales.example", "50001");
  catalogDatabase("SALES", "SALESDB", "SALESN");
  Handle handle;
  cfgDBList tree{};
  ASSERT_EQ(handle.request(CFG_REQ_BUILD_INST_DB_TREE, &tree), 0) << handle.text();
  cfgDatabase* sales = nullptr;
  for (cfgNode* node = tree.firstNode; node && !sales; node = node->next()) {
    if (node->getDBList()) node->getDBList()->find("SALES", &sales);
  }
  ASSERT_NE(sales, nullptr);
  // This database belongs to no node. It stands behind a valid one in the list, which ends with a
  // null pointer, so the export has good work to do before it fails, and what it has written must
  // not be left as a file.
  cfgDatabase loose;
  cfgDatabase* databases[] = {sales, &loose, nullptr};
  cfgExportData request{};
  copyField(request.path, files.path("half.prf"));
  request.exportType = CFG_EXPORT_CATALOG;
  request.databases = databases;
  EXPECT_EQ(handle.request(CFG_REQ_EXPORT, &request), Result::Internal);
  EXPECT_THAT(handle.text(), HasSubstr("11"));
  EXPECT_FALSE(readFile(request.path));
}

// Removing a group takes every key of it, however long its list, and touches no other group.
TEST(Profile, ADeletedGroupLosesEveryKey) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  std::string many;
  for (int i = 0; i < 400; ++i) many += "Key_of_a_long_list_" + std::to_string(i) + "=1\r\n";
  const std::string path =
      files.write("d.prf", "[Gone]\r\n" + many + "Last=1\r\n\r\n[Kept]\r\nStays=1\r\n\r\n");
  Handle handle;
  sqlca ca{};
  ASSERT_EQ(cfgDelGroupFromFile(handle.cb, path.c_str(), "gone", &ca), 0);
  // names() reads at most 4096 bytes, less than the long list had, but that is enough to show that
  // not a single key is left. The group was deleted by its name in small letters.
  EXPECT_THAT(names(path, "Gone"), ::testing::IsEmpty());
  EXPECT_EQ(value(path, "Kept", "Stays"), "1");
  // A group that is not there is an error, and the file stays as it was.
  EXPECT_EQ(cfgDelGroupFromFile(handle.cb, path.c_str(), "Absent", &ca), Result::FileFailed);
  EXPECT_EQ(std::string(ca.sqlerrp, 8), "cfgdelgp");
  EXPECT_EQ(value(path, "Kept", "Stays"), "1");
}

// Which groups and variables each kind of export writes.
TEST(Profile, EachKindOfExportWritesItsOwnGroups) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  catalogTcpipNode("SALESN", "sales.example", "50001");
  setRegistry(kGlobalProfile, "VYRPATH", "/opt/vyr");
  setRegistry(kGlobalProfile, "VYRNOTE", "travels");
  setRegistry("inst1", "VYRINSTPROF", "/home/inst1");
  Handle handle;
  ASSERT_EQ(handle.opened, 0) << handle.text();
  Handle::Remote remote("alpha");
  auto* local = new cfgLOCAL;
  local->set("inst2");
  remote.instance.setRemote("srv1", 0, 0, 0, 0, &remote.workstation, nullptr, nullptr, local,
                            nullptr, nullptr, nullptr, nullptr, nullptr);
  // A node that leads to another instance on this same machine. It means nothing elsewhere, and of
  // the three kinds of export only the full one is expected to write it.
  cfgCatalogNodeData node{};
  node.instance = &remote.instance;
  node.protocol = Protocol::Local;
  copyField(node.nodeName, "LOCN");
  ASSERT_EQ(handle.request(CFG_REQ_CATALOG_NODE, &node), 0) << handle.text();

  // From the widest kind to the narrowest. The template leaves out the paths VYRPATH and
  // VYRINSTPROF but keeps VYRNOTE, and the catalogue kind writes neither registry nor
  // configuration.
  const struct {
    int type;
    std::vector<std::string> has;
    std::vector<std::string> lacks;
  } cases[] = {
      {CFG_EXPORT_FULL,
       {"VYRPATH=/opt/vyr\r\n", "VYRINSTPROF=", "[DBM_CONFIG]", "[NODE>SALESN]", "[NODE>LOCN]"},
       {}},
      {CFG_EXPORT_TEMPLATE,
       {"VYRNOTE=travels\r\n", "[DBM_CONFIG]", "[NODE>SALESN]"},
       {"VYRPATH=", "VYRINSTPROF=", "[NODE>LOCN]"}},
      {CFG_EXPORT_CATALOG, {"[NODE>SALESN]"}, {"[REGISTRY_", "[DBM_CONFIG]", "[NODE>LOCN]"}},
  };
  for (const auto& [type, has, lacks] : cases) {
    // Every kind goes into the same file, the full one first, so anything left over from it would
    // fail the checks for missing lines of the other two.
    const std::string text = exportAll(handle, files.path("e.prf"), type);
    for (const std::string& line : has) EXPECT_THAT(text, HasSubstr(line)) << type;
    for (const std::string& line : lacks) EXPECT_THAT(text, Not(HasSubstr(line))) << type;
  }
}

// Discovery requests that ask for what cannot be: their reason, and no call of the service.
TEST(Discovery, RequestsOutOfRangeAreRefused) {
  const ScratchMachine machine;
  Handle handle;
  ASSERT_EQ(handle.opened, 0) << handle.text();
  // Each row departs in one value from a request that would be in range: mode 1, by address, count
  // 1, TCP/IP. The address itself stays null throughout, so the refusal has to come before it is
  // used.
  const struct {
    int32_t mode, method, count;
    uint8_t protocol;
    const char* reason;
  } directed[] = {
      {3, CFG_DISCOVER_BY_ADDRESS, 1, Protocol::Tcpip, "32"},
      {1, 3, 1, Protocol::Tcpip, "32"},
      {1, CFG_DISCOVER_BY_ADDRESS, 0, Protocol::Tcpip, "32"},
      {1, CFG_DISCOVER_BY_ADDRESS, 1, Protocol::Appn, "49"},
      {1, CFG_DISCOVER_BY_ADDRESS, 1, Protocol::Cpic, "49"},
  };
  for (const auto& [mode, method, count, protocol, reason] : directed) {
    cfgDiscover request{};
    request.mode = mode;
    request.method = method;
    request.count = count;
    request.protocol = protocol;
    EXPECT_EQ(handle.request(CFG_REQ_DIRECTED_DISCOVER, &request), Result::Internal) << reason;
    EXPECT_THAT(handle.text(), HasSubstr(reason));
    EXPECT_EQ(request.lastWorkstation, nullptr);
  }

  // A system found over IPX/SPX cannot be asked again by its address.
  sqle_disc_address area{};
  area.protocol = Protocol::Ipxspx;
  sqle_disc_entry cell{};
  cell.address = &area;
  // Both cases use the same IPX/SPX system. Mode 0 gives reason 32 and not 49, so the mode is
  // checked before the protocol.
  for (const auto& [mode, reason] : {std::pair{0, "32"}, std::pair{1, "49"}}) {
    cfgDiscoverFoundSystem system{};
    system.mode = mode;
    system.system = &cell;
    EXPECT_EQ(handle.request(CFG_REQ_DISCOVER_SYSTEM, &system), Result::Internal) << reason;
    EXPECT_THAT(handle.text(), HasSubstr(reason));
  }
}

// A server's nodes are catalogued here, but not those of host platforms while this machine has no
// host gateway to reach them.
TEST(Profile, AServerProfileImportLeavesOutHostNodesWithoutAGateway) {
  const ScratchMachine machine;
  const TemporaryDirectory files;
  // In a server profile the group name has the instance in front of the node, as in
  // NODE>srv1:UNIXN. After the import the node stands in this machine's directory without that
  // prefix.
  const auto node = [](const char* name, const char* serverType, const char* port) {
    return std::string("[NODE>srv1:") + name + "]\r\nServerType=" + serverType +
           "\r\nProtocol=TCPIP\r\nHostname=far.example\r\nPortnumber=" + port + "\r\n\r\n";
  };
  const std::string path = files.write(
      "server.prf",
      "[FILE_DESCRIPTION]\r\nFILE_CONTENT=Vyr Server Definitions\r\nFILE_TYPE=GeneralServer\r\n"
      "FILE_FORMAT_VERSION=1.0\r\nVYRSYSTEM=FARSRV\r\nAPPLICATION=VYR/UNIX 7.1.0\r\n\r\n"
      "[INST>srv1]\r\nVYRCOMM=TCPIP\r\nNodeType=1\r\nhostname=far.example\r\n"
      "portNumber=50000\r\n\r\n" +
          node("HOSTN", "VYR_HOSTB", "50010") + node("UNIXN", "VYR_UNIX", "50011"));
  Handle handle;
  ASSERT_EQ(handle.opened, 0) << handle.text();
  cfgImportAllData import{};
  copyField(import.path, path);
  // The import returns 0 although one of the two nodes is left out. Only the diagnostic log tells
  // of it, so the test looks there for the name.
  ASSERT_EQ(handle.request(CFG_REQ_IMPORT_ALL, &import), 0) << handle.text();
  const std::string text = exportAll(handle, files.path("e.prf"), CFG_EXPORT_CATALOG);
  EXPECT_THAT(text, HasSubstr("[NODE>UNIXN]\r\n"));
  EXPECT_THAT(text, Not(HasSubstr("[NODE>HOSTN]")));
  EXPECT_THAT(machine.diagnosticLog(), HasSubstr("Catalog Node excluded!"));
  EXPECT_THAT(machine.diagnosticLog(), HasSubstr("Excluded Node Info   Name: HOSTN"));
}

}  // namespace
}  // namespace vyr::test
