// The work that the configuration library's benchmarks time, one step per run.
//
//   cfgbench fill NODES DATABASES   catalogues TCP/IP nodes and databases among them
//   cfgbench tree                   builds the instance tree through the library
//   cfgbench scan                   only scans the two directories, as the tree build must
//   cfgbench catalogue COUNT        catalogues COUNT databases of one server through the library
//
// The last three print the seconds that their work took, without the start of the process and
// the opening of a handle.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "cfgapi/cfgapi.h"
#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr.h"

namespace {

using vyr::copyField;
using vyr::formatText;

int fill(int nodes, int databases) {
  sqlca ca{};
  for (int i = 0; i < nodes; ++i) {
    sqle_node_record node{kNodeRecordId, 0, {}, {}, Protocol::Tcpip};
    copyField(node.name, formatText("N%07d", i));
    sqle_tcpip_address address{};
    copyField(address.hostName, formatText("host%d.example", i));
    copyField(address.serviceName, std::to_string(50000 + i % 10000));
    sqle_system_record system{};
    copyField(system.systemName, formatText("host%d", i));
    sqlex_catalog_node_dx(&node, &address, NodeKind::Ordinary, &system, &ca);
    if (ca.sqlcode != 0) return 1;
  }
  for (int i = 0; i < databases; ++i) {
    const std::string alias = formatText("D%07d", i);
    const std::string node = formatText("N%07d", i % nodes);
    sqlecadb_api(alias.c_str(), alias.c_str(), DatabaseType::Remote, node.c_str(), "", "", 0, "",
                 &ca);
    if (ca.sqlcode != 0) return 1;
  }
  return 0;
}

// Runs `work` and prints its wall time.
template <typename Work>
int timed(Work work) {
  const auto start = std::chrono::steady_clock::now();
  const int rc = work();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%.6f\n", elapsed.count());
  return rc;
}

struct Handle {
  cfgIntCB* cb = nullptr;
  char* message = nullptr;
  char* explanation = nullptr;
  Handle() { request(CFG_REQ_OPEN, nullptr); }
  ~Handle() { request(CFG_REQ_CLOSE, nullptr); }
  long request(long code, void* record) {
    return cfgicfa(code, &cb, nullptr, record, &message, &explanation);
  }
};

int tree() {
  Handle handle;
  cfgDBList list{};
  const long rc = timed([&] { return handle.request(CFG_REQ_BUILD_INST_DB_TREE, &list); });
  if (rc != 0) std::fprintf(stderr, "%ld %s", rc, handle.message);
  return rc != 0;
}

int scan() {
  return timed([] {
    sqlca ca{};
    uint16_t handle = 0, count = 0;
    sqlenops_dx(&handle, NodeKind::Ordinary, &count, &ca);
    for (uint16_t i = 0; i < count; ++i) {
      const sqle_node_entry* entry = nullptr;
      sqlengne_dx(handle, &entry, &ca);
    }
    sqlencls_dx(handle, &ca);
    sqledosd_dx(nullptr, &handle, kScanWithDcs, &count, &ca);
    for (uint16_t i = 0; i < count; ++i) {
      const sqle_database_entry* entry = nullptr;
      sqledgne_dx(handle, &entry, &ca);
    }
    sqledcls_dx(handle, &ca);
    return ca.sqlcode != 0 ? 1 : 0;
  });
}

int catalogue(int count) {
  Handle handle;
  cfgTcpipData address{};
  copyField(address.hostName, "server.example");
  copyField(address.port, "50000");
  return timed([&] {
    for (int i = 0; i < count; ++i) {
      cfgDBData data;
      std::memset(static_cast<void*>(&data), 0, sizeof data);
      const std::string alias = formatText("C%07d", i);
      copyField(data.dbName, alias);
      copyField(data.alias, alias);
      copyField(data.systemName, "server");
      copyField(data.instanceName, "srv1");
      data.protocolData = &address;
      struct cfgCatalogDB request {};
      request.protocol = Protocol::Tcpip;
      request.data = &data;
      if (const long rc = handle.request(CFG_REQ_CATALOG_DB, &request)) {
        std::fprintf(stderr, "%ld %s", rc, handle.message);
        return 1;
      }
    }
    return 0;
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::string step = argc > 1 ? argv[1] : "";
  if (step == "fill" && argc == 4) return fill(std::atoi(argv[2]), std::atoi(argv[3]));
  if (step == "tree") return tree();
  if (step == "scan") return scan();
  if (step == "catalogue" && argc == 3) return catalogue(std::atoi(argv[2]));
  std::fprintf(stderr, "usage: cfgbench fill NODES DATABASES | tree | scan | catalogue COUNT\n");
  return 2;
}
