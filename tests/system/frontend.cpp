// A configuration front end for the whole run: it loads libcfgapi from the path it is given, as a
// front end of an installed product would, and makes one request of it per run.
//
// usage: system_frontend LIBRARY catalogue ALIAS HOST PORT
//        system_frontend LIBRARY list
//        system_frontend LIBRARY export PATH
//        system_frontend LIBRARY remote NODE INSTANCE USER SPM-NAME
//
// The remote requests read the server's values, then have its instance listen on TCP/IP and
// NetBIOS, and give its sync point manager a name.
// The password of its user comes on standard input, one line.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "cfgapi/cfgapi.h"
#include "common/field.h"

namespace {

using namespace vyr;
using Entry = decltype(&cfgicfa);

// One object must serve from open to close: the library gets the address of the same handle with
// each request and can keep its state there. The two texts are passed by address in the same way.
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
    // Only a negative result is a failure. With a message present, 5 prints it and still returns
    // 0, while -5 prints it and returns 1.
    return result < 0 ? 1 : 0;
  }
};

int catalogue(Session& session, const char* alias, const char* host, const char* port) {
  cfgTcpipData address{};
  copyField(address.hostName, host);
  copyField(address.port, port);
  cfgDBData data;
  // Fields that are not filled in below reach the library as zero bytes, not as leftovers of the
  // stack.
  std::memset(static_cast<void*>(&data), 0, sizeof data);
  copyField(data.dbName, alias);
  copyField(data.alias, alias);
  copyField(data.comment, "Catalogued by a front end");
  copyField(data.systemName, host);
  copyField(data.instanceName, "server");
  // The request points to data, and data to address. Both are locals of this function, so they
  // outlive the call that reads them.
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
  // The walk also follows a failed request. The tree started zeroed, so unless the library set a
  // first node there is nothing to print.
  for (const cfgNode* node = tree.firstNode; node; node = node->next()) {
    std::printf("node %s protocol %d system %s\n", node->getName(), node->getProtocol(),
                node->getWkstnName());
    const cfgDatabaseList* databases = node->getDBList();
    // A node without a database list gives a null start, which skips the inner loop.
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

// The counterpart of Session for the library's second entry point, with a handle of its own. Here
// any result but 0 counts as a failure, also a positive one.
struct RemoteSession {
  decltype(&cfgisfa) call = nullptr;
  cfgsIntCB* handle = nullptr;
  char* message = nullptr;
  char* explanation = nullptr;

  int request(long code, void* record) {
    return call(code, &handle, nullptr, record, &message, &explanation);
  }
  int report(const char* what, int result) const {
    std::printf("%s: %d\n", what, result);
    if (result != 0 && message && *message) std::printf("%s\n", message);
    return result == 0 ? 0 : 1;
  }
};

// Fills in whom to attach as. The arguments are NODE, INSTANCE and USER of the usage, and serve()
// has checked that they are there.
template <typename Record>
void login(Record& attach, char** argv, const std::string& password) {
  copyField(attach.nodeName, argv[3]);
  copyField(attach.instanceName, argv[4]);
  copyField(attach.userId, argv[5]);
  copyField(attach.password, password);
}

int remote(void* library, char** argv) {
  std::string password;
  std::getline(std::cin, password);
  RemoteSession session{reinterpret_cast<decltype(&cfgisfa)>(dlsym(library, "cfgisfa"))};
  // A failed open ends the run here, so nothing is requested or closed on a handle that was not
  // opened.
  if (session.report("remote open", session.request(RemoteRequest::Open, nullptr))) return 1;

  cfgsServerValues values{};
  login(values.attach, argv, password);
  int status = session.report("values", session.request(RemoteRequest::ServerValues, &values));
  // Printed after a failure too; a field that the library did not fill then shows as zero.
  std::printf("protocols %u service %s port %d\n", values.protocols, values.tcpip.serviceName,
              values.tcpip.port);

  cfgsUpdVYRCOMMData comm{};
  comm.protocols = ServerProtocol::Tcpip | ServerProtocol::Netbios;
  login(comm.attach, argv, password);
  // Each update runs only if the steps before it succeeded, so status keeps the first failure and
  // the later steps leave the server alone.
  if (status == 0)
    status = session.report("protocols", session.request(RemoteRequest::UpdateComm, &comm));

  struct cfgsUpdSPMParms syncPoint {};
  login(syncPoint.attach, argv, password);
  copyField(syncPoint.values.spmName, argv[6]);
  syncPoint.values.spmLogFileSize = 256;
  syncPoint.values.spmMaxResync = 20;
  if (status == 0)
    status = session.report("sync point", session.request(RemoteRequest::SetSyncPoint, &syncPoint));
  // Runs whatever happened to the steps above. Its result is printed but does not change the exit
  // status.
  session.report("remote close", session.request(RemoteRequest::Close, nullptr));
  return status;
}

// The counts include the program, the library and the action: catalogue with its three operands
// makes 6. A known action with a wrong number of operands ends as an unknown request.
int serve(Session& session, void* library, int argc, char** argv) {
  const std::string_view action = argv[2];
  if (action == "catalogue" && argc == 6) return catalogue(session, argv[3], argv[4], argv[5]);
  if (action == "list" && argc == 3) return list(session);
  if (action == "export" && argc == 4) return exportAll(session, argv[3]);
  if (action == "remote" && argc == 7) return remote(library, argv);
  std::fprintf(stderr, "system_frontend: unknown request\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: system_frontend LIBRARY REQUEST [ARGUMENT...]\n");
    return 2;
  }
  // RTLD_NOW resolves the library's undefined symbols at once, so a missing one is reported here
  // and not in the middle of a request.
  void* library = dlopen(argv[1], RTLD_NOW);
  if (!library) {
    std::fprintf(stderr, "system_frontend: %s\n", dlerror());
    return 1;
  }
  Session session{reinterpret_cast<Entry>(dlsym(library, "cfgicfa"))};
  cfgInitData facts{};
  // A positive result of the open is printed and the run goes on; a negative one ends it without a
  // close.
  if (session.report("open", session.request(CFG_REQ_OPEN, &facts)) != 0) return 1;
  const int status = serve(session, library, argc, argv);
  session.report("close", session.request(CFG_REQ_CLOSE, nullptr));
  return status;
}
