// The answer texts of a server procedure are outside input: every form of the reader takes any
// text, and a chain that it builds holds only the cells that it made.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cfgapi/cfgapi.h"
#include "cfgapi/core/remote_records.h"
#include "platform/libvyr.h"

namespace {

void release(cfgDBConnectCell& first) {
  delete first.test.database;
  for (cfgDBConnectCell* cell = first.next; cell;) {
    cfgDBConnectCell* next = cell->next;
    delete cell->test.database;
    sqlofmblkEx(cell);
    cell = next;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  text.push_back('\0');

  cfgDBConnectCell first{};
  cfgReadFromBuffer(CFG_REQ_CONNECT, text.data(), &first);
  release(first);

  std::vector<cfgDBConnectCell> chain(3);
  chain[0].next = &chain[1];
  chain[1].next = &chain[2];
  cfgsTestDBConnect answers{{}, chain.data()};
  cfgReadFromBuffer(CFG_REQ_TEST_CONNECT_LIST, text.data(), &answers);

  struct cfgsUpdSPMParms values {};
  cfgReadFromBuffer(kGetSyncPointRequest, text.data(), &values);
  char written[4100];
  cfgWriteToBuffer(kSetSyncPointRequest, written, &values);
  return 0;
}
