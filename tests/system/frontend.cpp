// A configuration front end for the whole run: it loads libcfgapi from the path it is given, as a
// front end of an installed product would, and makes one request of it per run.
//
// usage: system_frontend LIBRARY catalogue ALIAS HOST PORT
//        system_frontend LIBRARY list
//        system_frontend LIBRARY export PATH
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "cfgapi/cfgapi.h"
#include "common/field.h"

namespace {

using namespace vyr;
using Entry = decltype(&cfgicfa);

struct Session {
  Entry call = nullptr;
  cfgIntCB* handle = nullptr;
  char* message = nullptr;
  char* explanation = nullptr;

  long request(long code, void* record) {
    return call(code, &handle, nullptr, record, &message, &explanation);
  }

  // Prints the result, and the library's text when there is one.
  int report(const char* what, long result) const {
    std::printf("%s: %ld\n", what, result);
    if (result != 0 && message && *message) std::printf("%s\n", message);
    return result < 0 ? 1 : 0;
  }
};

int catalogue(Session& session, const char* alias, const char* host, const char* port) {
  cfgTcpipData address{};
  copyField(address.hostName, host);
  copyField(address.port, port);
  cfgDBData data;
  std::memset(static_cast<void*>(&data), 0, sizeof data);
  copyField(data.dbName, alias);
  copyField(data.alias, alias);
  copyField(data.comment, "Catalogued by a front end");
  copyField(data.systemName, host);
  copyField(data.instanceName, "server");
  data.protocolData = &address;
  data.authentication = Authentication::Server;
  struct cfgCatalogDB request {};
  request.protocol = Protocol::Tcpip;
  request.data = &data;
  return session.report("catalogue", session.request(CFG_REQ_CATALOG_DB, &request));
}

int list(Session& session) {
  cfgDBList tree{};
  const int status = session.report("tree", session.request(CFG_REQ_BUILD_INST_DB_TREE, &tree));
  for (const cfgNode* node = tree.firstNode; node; node = node->next()) {
    std::printf("node %s protocol %d system %s\n", node->getName(), node->getProtocol(),
                node->getWkstnName());
    const cfgDatabaseList* databases = node->getDBList();
    for (auto* d = databases ? databases->getFirstDatabase() : nullptr; d; d = d->next())
      std::printf("  database %s alias %s\n", d->getName(), d->getAlias());
  }
  return status;
}

int exportAll(Session& session, const char* path) {
  cfgExportData request{};
  copyField(request.path, path);
  request.exportType = CFG_EXPORT_FULL;
  return session.report("export", session.request(CFG_REQ_EXPORT_ALL, &request));
}

int serve(Session& session, int argc, char** argv) {
  const std::string_view action = argv[2];
  if (action == "catalogue" && argc == 6) return catalogue(session, argv[3], argv[4], argv[5]);
  if (action == "list" && argc == 3) return list(session);
  if (action == "export" && argc == 4) return exportAll(session, argv[3]);
  std::fprintf(stderr, "system_frontend: unknown request\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: system_frontend LIBRARY REQUEST [ARGUMENT...]\n");
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW);
  if (!library) {
    std::fprintf(stderr, "system_frontend: %s\n", dlerror());
    return 1;
  }
  Session session{reinterpret_cast<Entry>(dlsym(library, "cfgicfa"))};
  cfgInitData facts{};
  if (session.report("open", session.request(CFG_REQ_OPEN, &facts)) != 0) return 1;
  const int status = serve(session, argc, argv);
  session.report("close", session.request(CFG_REQ_CLOSE, nullptr));
  return status;
}
