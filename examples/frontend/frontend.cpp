// A small configuration front end. It opens a handle of libcfgapi, catalogues a database on a
// TCP/IP server, lists the tree of the current instance, tests the connection to each of its
// databases, and shows how a refusal reads.
//
// usage: cfgfrontend [ALIAS HOST SERVICE-OR-PORT]
//
// It builds from an installed tool set alone, with the CMakeLists.txt beside it.
#include <cstdio>
#include <cstring>

#include "cfgapi/cfgapi.h"

namespace {

void show(const char* text);

struct Session {
  cfgIntCB* handle = nullptr;
  char* message = nullptr;
  char* explanation = nullptr;

  long request(long code, void* record) {
    return cfgicfa(code, &handle, nullptr, record, &message, &explanation);
  }
  void report(const char* what, long result) const {
    std::printf("%s: %ld\n", what, result);
    if (result != 0) show(message);
  }
};

// A text as the library hands it over, on lines of its own.
void show(const char* text) {
  if (!text || !*text) return;
  std::printf("%s", text);
  if (text[std::strlen(text) - 1] != '\n') std::printf("\n");
}

void copy(char* field, size_t size, const char* text) { std::snprintf(field, size, "%s", text); }

long catalogue(Session& session, const char* alias, const char* host, const char* port) {
  cfgTcpipData address{};
  copy(address.hostName, sizeof address.hostName, host);
  copy(address.port, sizeof address.port, port);
  cfgDBData data;
  std::memset(static_cast<void*>(&data), 0, sizeof data);
  copy(data.dbName, sizeof data.dbName, alias);
  copy(data.alias, sizeof data.alias, alias);
  copy(data.comment, sizeof data.comment, "Catalogued by the example");
  copy(data.systemName, sizeof data.systemName, host);
  copy(data.instanceName, sizeof data.instanceName, "server");
  data.protocolData = &address;
  data.authentication = Authentication::Server;
  struct cfgCatalogDB request {};
  request.protocol = Protocol::Tcpip;
  request.data = &data;
  return session.request(CFG_REQ_CATALOG_DB, &request);
}

// Tests the connection to a database of the tree, with the user of this process.
void testConnection(Session& session, cfgDatabase* database) {
  cfgDBConnect test{};
  test.database = database;
  const long result = session.request(CFG_REQ_CONNECT, &test);
  std::printf("connection %s: %ld", database->getAlias(), result);
  if (result == 0) std::printf(" %s as %s", test.userId, test.userId + kServerDescriptionSize);
  std::printf("\n");
  if (result != 0) show(session.message);
}

void listTree(Session& session, bool connect) {
  cfgDBList tree{};
  const long result = session.request(CFG_REQ_BUILD_INST_DB_TREE, &tree);
  session.report("tree", result);
  for (const cfgNode* node = tree.firstNode; node; node = node->next()) {
    std::printf("node %s protocol %d system %s\n", node->getName(), node->getProtocol(),
                node->getWkstnName());
    const cfgDatabaseList* databases = node->getDBList();
    for (auto* d = databases ? databases->getFirstDatabase() : nullptr; d; d = d->next()) {
      std::printf("  database %s alias %s\n", d->getName(), d->getAlias());
    }
  }
  for (const cfgNode* node = connect ? tree.firstNode : nullptr; node; node = node->next()) {
    const cfgDatabaseList* databases = node->getDBList();
    for (auto* d = databases ? databases->getFirstDatabase() : nullptr; d; d = d->next()) {
      testConnection(session, d);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Session session;
  cfgInitData facts{};
  long result = session.request(CFG_REQ_OPEN, &facts);
  session.report("open", result);
  if (result < 0) {
    session.request(CFG_REQ_CLOSE, nullptr);  // A failed open may leave a handle behind.
    return 1;
  }
  std::printf("protocols 0x%x\n", facts.availableProtocols);

  if (argc == 4) session.report("catalogue", catalogue(session, argv[1], argv[2], argv[3]));
  listTree(session, true);

  // A code that the library does not serve: the refusal carries both texts.
  cfgListType unused{};
  result = session.request(5, &unused);
  session.report("refusal", result);
  show(session.explanation);

  session.report("close", session.request(CFG_REQ_CLOSE, nullptr));
  // The handle is gone, but the texts that the pointers show stay valid: here the refusal.
  session.report("close again", session.request(CFG_REQ_CLOSE, nullptr));
  return 0;
}
