// Each client-library call under a request fails in turn. The request must not answer 0 for work
// it did not do, and must not lose an entry that was there before.
#include "tests/support/faults.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "common/file.h"
#include "tests/cfgapi/core/handle.h"

namespace vyr::test {
namespace {

// The wrappers below report this failure through the sqlca alone and return 0, as FAIL_WITH_SQLCA
// shows. A caller that tests only the return value would go on as if the call had worked.
void failWith(sqlca* ca) {
  sqloinca(ca);
  ca->sqlcode = SqlCode::NoMemory;
}

}  // namespace
}  // namespace vyr::test

using vyr::test::failWith;
using vyr::test::Faults;

// The calls that can fail, each made to fail once it is its turn.
#define FAIL_WITH_SQLCA(function, ...) \
  if (Faults::strikes(#function)) {    \
    failWith(ca);                      \
    return 0;                          \
  }                                    \
  return REAL(function)(__VA_ARGS__);

// Each wrapper takes the name of a client-library call, so the library's own calls land here
// first. FAIL_WITH_SQLCA names the sqlca as ca without being given it, so every wrapper must call
// that parameter ca and repeat its parameters in order. The stringized function name is what a
// test later reads as the victim.
int sqlex_catalog_node_dx(const sqle_node_record* node, const void* address, NodeKind kind,
                          const sqle_system_record* system, sqlca* ca) {
  FAIL_WITH_SQLCA(sqlex_catalog_node_dx, node, address, kind, system, ca)
}
int sqleuncn_api(const char* name, sqlca* ca) { FAIL_WITH_SQLCA(sqleuncn_api, name, ca) }
int sqlenops_dx(uint16_t* scan, NodeKind kind, uint16_t* count, sqlca* ca) {
  FAIL_WITH_SQLCA(sqlenops_dx, scan, kind, count, ca)
}
int sqlengne_dx(uint16_t scan, const sqle_node_entry** entry, sqlca* ca) {
  FAIL_WITH_SQLCA(sqlengne_dx, scan, entry, ca)
}
int sqlecadb_api(const char* name, const char* alias, char type, const char* nodeName,
                 const char* path, const char* comment, uint16_t authentication,
                 const char* principalName, sqlca* ca) {
  FAIL_WITH_SQLCA(sqlecadb_api, name, alias, type, nodeName, path, comment, authentication,
                  principalName, ca)
}
int sqleuncd_api(const char* alias, sqlca* ca) { FAIL_WITH_SQLCA(sqleuncd_api, alias, ca) }
int sqledosd_dx(const char* path, uint16_t* scan, int form, uint16_t* count, sqlca* ca) {
  FAIL_WITH_SQLCA(sqledosd_dx, path, scan, form, count, ca)
}
int sqlegdad_api(const sqle_dcs_record* record, sqlca* ca) {
  FAIL_WITH_SQLCA(sqlegdad_api, record, ca)
}
int sqlegdel_api(const sqle_dcs_record* record, sqlca* ca) {
  FAIL_WITH_SQLCA(sqlegdel_api, record, ca)
}
int sqlfusys(uint16_t count, const sqlfupd* entries, sqlca* ca) {
  FAIL_WITH_SQLCA(sqlfusys, count, entries, ca)
}
int sqlfxsys(uint16_t count, const sqlfupd* entries, sqlca* ca) {
  FAIL_WITH_SQLCA(sqlfxsys, count, entries, ca)
}
int sqlesins(const char* name, sqlca* ca) { FAIL_WITH_SQLCA(sqlesins, name, ca) }
// Closing a scan is a call of its own that can be struck, so a request is also tried with entries
// already read but the scan refusing to close.
int sqlencls_dx(uint16_t scan, sqlca* ca) { FAIL_WITH_SQLCA(sqlencls_dx, scan, ca) }
int sqledgne_dx(uint16_t scan, const sqle_database_entry** entry, sqlca* ca) {
  FAIL_WITH_SQLCA(sqledgne_dx, scan, entry, ca)
}
int sqledcls_dx(uint16_t scan, sqlca* ca) { FAIL_WITH_SQLCA(sqledcls_dx, scan, ca) }
// The _api scan calls are wrapped beside their _dx forms because each name is a separate function.
// Wrapping one form would let calls of the other pass uncounted.
int sqledosd_api(const char* path, uint16_t* scan, uint16_t* count, sqlca* ca) {
  FAIL_WITH_SQLCA(sqledosd_api, path, scan, count, ca)
}
int sqledgne_api(uint16_t scan, const sqle_database_entry** entry, sqlca* ca) {
  FAIL_WITH_SQLCA(sqledgne_api, scan, entry, ca)
}
int sqledcls_api(uint16_t scan, sqlca* ca) { FAIL_WITH_SQLCA(sqledcls_api, scan, ca) }

// There is no sqlca here, so the failure is the return value itself. A struck write puts nothing
// in the file and leaves *count as the caller had it.
int sqlowrite(sqlo_file file, const void* bytes, size_t size, size_t* count) {
  if (Faults::strikes(__func__)) return OsError::DiskFull;
  return REAL(sqlowrite)(file, bytes, size, count);
}

// On a strike *block is not set, so a caller that ignores the result works with whatever the
// pointer held before.
int sqlogmblk(int pool, size_t size, int options, void** block) {
  if (Faults::strikes(__func__)) return OsError::NoMemory;
  return REAL(sqlogmblk)(pool, size, options, block);
}

// A struck protocol call never reaches the stack and leaves the record as it was handed over. The
// result is NotStored whichever operation is struck.
#define FAIL_PROTOCOL(function)                                       \
  int function(caProIf_data_t* data, caProIf_ctl_t* control) {        \
    if (Faults::strikes(#function)) return ProtocolResult::NotStored; \
    return REAL(function)(data, control);                             \
  }
// caProIfTerm is not in this list, so ending a protocol session never takes a turn and is never
// made to fail here.
FAIL_PROTOCOL(caProIfInit)
FAIL_PROTOCOL(caProIfQuery)
FAIL_PROTOCOL(caProIfVerify)
FAIL_PROTOCOL(caProIfAdd)
FAIL_PROTOCOL(caProIfGen)

namespace vyr::test {
namespace {

using Entries = std::set<std::string>;

// What the directories hold, as the library's own tree shows them.
Entries entriesNow() {
  // A handle of its own makes this read independent of the one that ran the request. After setUp
  // the set is "node DBHOST00", "database OLD1" and "database OLD2 dcs".
  Handle handle;
  cfgDBList tree{};
  Entries entries;
  // An unreadable tree must not look like an empty one. With this single marker, each earlier
  // entry counts as missing and no scenario that expects a new entry counts as done.
  if (handle.request(CFG_REQ_BUILD_INST_DB_TREE, &tree) != 0) return {"unreadable"};
  for (const cfgNode* n = tree.firstNode; n; n = n->next()) {
    // A node that is in the tree without being catalogued is not listed itself, but its databases
    // still are.
    if (n->isCataloged()) entries.insert(std::string("node ") + n->getName());
    const cfgDatabaseList* list = n->getDBList();
    for (const cfgDatabase* d = list ? list->getFirstDatabase() : nullptr; d; d = d->next()) {
      // The suffix makes the DCS entry part of the name. If only that entry is lost, "database
      // OLD2 dcs" turns into "database OLD2" and the comparison notices it.
      entries.insert(std::string("database ") + d->getAlias() + (d->isDCS() ? " dcs" : ""));
    }
  }
  return entries;
}

// The tree is built through the caller's handle, because the node is then passed to a request on
// that same handle. Scenarios call this before arm(), so the calls it makes take no turn. Returns
// null when no node has the name.
cfgNode* nodeNamed(Handle& handle, const char* name) {
  cfgDBList tree{};
  handle.request(CFG_REQ_BUILD_INST_DB_TREE, &tree);
  for (cfgNode* n = tree.firstNode; n; n = n->next()) {
    if (std::strcmp(n->getName(), name) == 0) return n;
  }
  return nullptr;
}

// Returns null when the node is missing or has no database list, so an absent entry reaches the
// request as a null pointer.
cfgDatabase* databaseNamed(Handle& handle, const char* node, const char* alias) {
  cfgNode* n = nodeNamed(handle, node);
  cfgDatabase* found = nullptr;
  if (n && n->getDBList()) n->getDBList()->find(alias, &found);
  return found;
}

// The request points at data, and data points at address, all within the same object. A copy would
// still point into the original, so keep it where it was built and alive until the request has
// returned.
struct Catalogue {
  cfgTcpipData address{};
  cfgDBData data;
  struct cfgCatalogDB request {};

  Catalogue(const char* alias, uint32_t dcs) {
    // Clearing must come before the fields are filled, since it wipes the whole object. The cast
    // to void* tells the compiler that overwriting a class object byte by byte is intended.
    std::memset(static_cast<void*>(&data), 0, sizeof data);
    copyField(address.hostName, "dbhost");
    copyField(address.port, "50000");
    copyField(data.dbName, alias);
    copyField(data.alias, alias);
    copyField(data.systemName, "dbhost");
    copyField(data.instanceName, "srv1");
    copyField(data.dcsTarget, "HOSTDB");
    // The DCS target above is filled in either way; the flag is what differs between a plain
    // database and one with a DCS entry.
    data.dcsFlag = dcs;
    data.protocolData = &address;
    request.protocol = Protocol::Tcpip;
    request.data = &data;
  }
};

// Both databases give the same host and port and so end up under one node, DBHOST00. ASSERT_EQ
// leaves only this function when it fails; the calling test carries on with the failure recorded.
void setUp(Handle& handle) {
  Catalogue first("OLD1", 0), second("OLD2", 1);
  ASSERT_EQ(handle.request(CFG_REQ_CATALOG_DB, &first.request), 0) << handle.text();
  ASSERT_EQ(handle.request(CFG_REQ_CATALOG_DB, &second.request), 0) << handle.text();
}

struct Scenario {
  const char* name;
  // Runs the request, arming the faults just before it; returns its result.
  std::function<long(Handle&, const std::function<void()>& arm)> request;
  // Whether the directories show the work done.
  std::function<bool(const Entries&)> done;
  // Entries that a failure may take away.
  Entries mayGo;
  // Set when the NetBIOS stack has to be switched on before the handle is opened.
  bool netbios = false;
};

// The NetBIOS workstation name that the configuration holds.
std::string workstationName() {
  // Starts as nine zero bytes, so a configuration without a name gives an empty string. REAL goes
  // round the wrapper: the scenario calls this while its fault is still armed, and the check must
  // neither be struck nor use up a turn.
  char name[9] = {};
  const sqlfupd entry{ConfigToken::nname, name};
  sqlca ca{};
  REAL(sqlfxsys)(1, &entry, &ca);
  return name;
}

// Each request prepares its input and looks up its nodes and databases before it calls arm().
// Calls made earlier would otherwise be counted, and the numbering would no longer start at the
// request being tested.
const Scenario kScenarios[] = {
    {"catalogue node",
     [](Handle& h, const std::function<void()>& arm) {
       // Node names are made from the host: up to six letters in capitals and two digits.
       // "newhost" is cut to NEWHOS00, while "nbhost" and "dbhost" fit whole as NBHOST00 and
       // DBHOST00.
       Handle::Remote remote("newhost");
       auto* tcpip = new cfgTCPIP;
       tcpip->set("newhost", "50020");
       tcpip->setServiceName("newsvc");
       remote.instance.setTCPIP(tcpip);
       cfgCatalogNodeData request{};
       request.instance = &remote.instance;
       request.protocol = Protocol::Tcpip;
       arm();
       return h.request(CFG_REQ_CATALOG_NODE, &request);
     },
     [](const Entries& e) { return e.count("node NEWHOS00") == 1; },
     {}},
    {"catalogue NetBIOS node",
     [](Handle& h, const std::function<void()>& arm) {
       Handle::Remote remote("nbhost");
       auto* netbios = new cfgNETBIOS;
       netbios->set(cfgNETBIOS::kNoAdapter, "SERVER1");
       remote.instance.setRemote("srv1", 1, 0, 0, 0, &remote.workstation, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, netbios, nullptr);
       cfgCatalogNodeData request{};
       request.instance = &remote.instance;
       request.protocol = Protocol::Netbios;
       arm();
       const long rc = h.request(CFG_REQ_CATALOG_NODE, &request);
       // A failure leaves this machine without the workstation name it generated.
       if (rc != 0) {
         EXPECT_EQ(workstationName(), "") << rc;
       }
       return rc;
     },
     [](const Entries& e) { return e.count("node NBHOST00") == 1; },
     {},
     true},
    {"catalogue database",
     [](Handle& h, const std::function<void()>& arm) {
       Catalogue c("NEW1", 1);
       arm();
       return h.request(CFG_REQ_CATALOG_DB, &c.request);
     },
     [](const Entries& e) { return e.count("database NEW1 dcs") == 1; },
     {}},
    {"uncatalogue database",
     [](Handle& h, const std::function<void()>& arm) {
       cfgUncatDB request{databaseNamed(h, "DBHOST00", "OLD2"), nullptr, 1};
       arm();
       return h.request(CFG_REQ_UNCATALOG_DB, &request);
     },
     [](const Entries& e) { return e.count("database OLD2 dcs") == 0; },
     {}},
    {"uncatalogue node with its databases",
     [](Handle& h, const std::function<void()>& arm) {
       cfgUncatNode request{1, nodeNamed(h, "DBHOST00"), 0};
       arm();
       return h.request(CFG_REQ_UNCATALOG_NODE, &request);
     },
     [](const Entries& e) { return e.count("node DBHOST00") == 0 && e.size() == 0; },
     // The DCS entries of a failed cascade are not restored.
     {"database OLD2 dcs"}},
    {"update database",
     [](Handle& h, const std::function<void()>& arm) {
       // An update adds one entry and removes another, so done checks both. A request that
       // answered 0 with NEW2 and OLD1 side by side would fail.
       Catalogue replacement("NEW2", 0);
       cfgUpdDB request{databaseNamed(h, "DBHOST00", "OLD1"), nullptr, 0, &replacement.request, 0};
       arm();
       return h.request(CFG_REQ_UPDATE_DB, &request);
     },
     [](const Entries& e) {
       return e.count("database NEW2") == 1 && e.count("database OLD1") == 0;
     },
     {}},
    {"update database, its node described anew",
     [](Handle& h, const std::function<void()>& arm) {
       // The same address with another comment: the old node is replaced on the way.
       Catalogue replacement("NEW2", 0);
       copyField(replacement.data.nodeComment, "moved");
       cfgUpdDB request{databaseNamed(h, "DBHOST00", "OLD1"), nullptr, 0, &replacement.request, 0};
       arm();
       return h.request(CFG_REQ_UPDATE_DB, &request);
     },
     [](const Entries& e) {
       return e.count("database NEW2") == 1 && e.count("database OLD1") == 0;
     },
     {}},
};

// Every scenario is repeated with call 1, 2, 3 and so on struck, until a round strikes nothing. A
// request that makes three wrapped calls runs four times: three rounds with a failure and one
// undisturbed. The entries are read before and after each round and compared with the result.
TEST(Faults, EveryFailingCallIsReportedAndLosesNoEarlierEntry) {
  for (const Scenario& scenario : kScenarios) {
    for (int call = 1;; ++call) {
      // Each round needs a new machine, because the failure of the round before may have left
      // entries behind or taken some away.
      const ScratchMachine machine;
      Entries before;
      long result = 0;
      const char* victim = nullptr;
      {
        if (scenario.netbios) mustRun({"vyrsim", "stack", "on", "netbios"});
        Handle handle;
        ASSERT_EQ(handle.opened, 0) << handle.text();
        setUp(handle);
        before = entriesNow();
        // The optional stays empty through setUp and the first reading; arm() fills it just before
        // the request. Being declared after the handle, it is destroyed first, so the handle
        // closes with no fault armed.
        std::optional<Faults> faults;
        result = scenario.request(handle, [&] { faults.emplace(call); });
        // The victim must be read here, while the Faults object still exists. It is null when no
        // call was struck.
        victim = faults ? faults->victim() : nullptr;
      }
      // A failed switch back leaves the process in another instance; the directories are inst1's.
      machine.select();
      const Entries after = entriesNow();
      const std::string where = std::string(scenario.name) + ", call " + std::to_string(call) +
                                " (" + (victim ? victim : "none") + ")";
      // A struck call need not fail the request: 0 is accepted if the directories show the work
      // done.
      if (result == 0) {
        EXPECT_TRUE(scenario.done(after)) << where;
      }
      for (const std::string& entry : before) {
        const bool gone = !after.count(entry) && !(result == 0 && !scenario.done(before));
        // Losses are judged only for a request that reported failure, since a successful one may
        // remove entries on purpose. Those in mayGo are excused.
        if (gone && result != 0 && !scenario.mayGo.count(entry)) {
          ADD_FAILURE() << where << ": " << entry << " was lost";
        }
      }
      // This comes after the checks so that the undisturbed round is checked as well.
      if (!victim) break;
    }
  }
}

// A request that only reads must not answer 0 when one of its calls failed.
TEST(Faults, EveryFailingReadIsReported) {
  struct Read {
    const char* name;
    std::function<long(Handle&)> request;
  };
  const Read reads[] = {
      {"tree",
       [](Handle& h) {
         cfgDBList tree{};
         return h.request(CFG_REQ_BUILD_INST_DB_TREE, &tree);
       }},
      {"local database list",
       [](Handle& h) {
         cfgLocalDBListData local{nullptr, nullptr, nullptr};
         return h.request(CFG_REQ_GET_LOCAL_DB_LIST, &local);
       }},
      {"administration nodes",
       [](Handle& h) {
         cfgAdminNodes nodes{};
         return h.request(CFG_REQ_GET_ADMIN_NODES, &nodes);
       }},
  };
  for (const Read& read : reads) {
    for (int call = 1;; ++call) {
      const ScratchMachine machine;
      // The local list needs a database to read, and creating one needs a started instance.
      mustRun({"vyrstart"});
      mustRun({"vyr", "create", "db", "LOCAL1"});
      Handle handle;
      setUp(handle);
      // Constructed in place at this point, so that opening the handle and cataloguing the entries
      // take no turns.
      std::optional<Faults> faults(std::in_place, call);
      const long result = read.request(handle);
      const char* victim = faults->victim();
      // The fault has to go before the commands and the closing of the handle below, which are not
      // under test.
      faults.reset();
      machine.select();
      mustRun({"vyrstop"});
      // The round in which nothing was struck ends the loop before its result is judged; only
      // struck rounds must answer other than 0.
      if (!victim) break;
      EXPECT_NE(result, 0) << read.name << ", call " << call << " (" << victim << ")";
    }
  }
}

// A refused block is logged with the size that was asked for, whichever of two blocks it is.
TEST(Faults, ARefusedBlockIsLoggedWithItsSize) {
  const ScratchMachine machine;
  Handle handle;
  // Two instances: two cells, then two names of nine bytes.
  const std::pair<int, size_t> blocks[] = {{1, 2 * sizeof(caProIf_dbm_cfg_t)}, {2, 2 * 9}};
  // Striking call 1 refuses the cells and call 2 the names, so the second round fails when one
  // block has already been obtained. The chain must be null in both. The newline in the expected
  // text ends the number: "size = 18" cannot match the start of "size = 180".
  for (const auto& [call, size] : blocks) {
    int bytes = 0;
    caProIf_dbm_cfg_t* chain = nullptr;
    sqlca ca{};
    {
      const Faults faults(call);
      EXPECT_EQ(cfgGetNnames(handle.cb, &bytes, &chain, &ca), Result::NoMemory);
      EXPECT_STREQ(faults.victim(), "sqlogmblk");
    }
    EXPECT_EQ(chain, nullptr);
    EXPECT_THAT(machine.diagnosticLog(),
                testing::HasSubstr("sqlogmblk: size = " + std::to_string(size) + "\n"));
  }
}

// An export that fails on the way leaves no half-written profile, and a full disk says so; the
// parameter import that cannot have its key-list block says so too.
TEST(Faults, AProfileThatCannotBeWrittenOrReadIsReported) {
  for (int call = 1;; ++call) {
    const ScratchMachine machine;
    const TemporaryDirectory files;
    Handle handle;
    ASSERT_EQ(handle.opened, 0) << handle.text();
    cfgExportData request{};
    copyField(request.path, files.path("full.prf"));
    request.exportType = CFG_EXPORT_FULL;
    std::optional<Faults> faults(std::in_place, call);
    const long result = handle.request(CFG_REQ_EXPORT_ALL, &request);
    const char* victim = faults->victim();
    faults.reset();
    // An undisturbed export may write its file, so the loop ends before the check that none is
    // there.
    if (!victim) break;
    const std::string where = std::string("call ") + std::to_string(call) + " (" + victim + ")";
    if (result == 0) continue;  // A failure that the export may pass over, such as a refresh.
    EXPECT_FALSE(readFile(request.path)) << where;
    // Only a struck write has its exact code checked. For other victims it is enough that the
    // export fails and leaves no file.
    if (std::string(victim) == "sqlowrite") {
      EXPECT_EQ(result, Result::ProfileWriteFailed) << where;
    }
  }

  const ScratchMachine machine;
  const TemporaryDirectory files;
  Handle handle;
  cfgImportData import{};
  copyField(import.path, files.write("p.prf", "[DBM_CONFIG]\r\nNumdb=20\r\n\r\n"));
  import.importParms = 1;
  long result = 0;
  {
    // The victim is compared below to make sure that the first wrapped call of the import is the
    // block request. If another call came first, the result would belong to a different failure.
    Faults faults(1);
    result = handle.request(CFG_REQ_IMPORT_PARMS, &import);
    EXPECT_STREQ(faults.victim(), "sqlogmblk");
  }
  EXPECT_EQ(result, Result::NoMemory);
  // This log line spells the call sqlogblk, unlike the sqlogmblk line expected in the test before.
  EXPECT_THAT(machine.diagnosticLog(), ::testing::HasSubstr("sqlogblk: rc = "));
}

}  // namespace
}  // namespace vyr::test
