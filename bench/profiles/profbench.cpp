// The work that the profile benchmarks time, one step per run, on the current instance.
//
//   profbench export FILE   writes a full export of every catalogued database
//   profbench import FILE   imports the profile
//   profbench read FILE     reads the profile into the profile tree
#include <cstdio>
#include <cstring>
#include <string>

#include "cfgapi/cfgapi.h"
#include "common/field.h"

namespace {

struct Handle {
  cfgIntCB* cb = nullptr;
  char* message = nullptr;
  char* explanation = nullptr;
  Handle() { request(CFG_REQ_OPEN, nullptr); }
  ~Handle() { request(CFG_REQ_CLOSE, nullptr); }
  long request(long code, void* record) {
    return cfgicfa(code, &cb, nullptr, record, &message, &explanation);
  }
  int judge(long rc) const {
    if (rc != 0) std::fprintf(stderr, "%ld %s\n", rc, message ? message : "");
    return rc != 0;
  }
};

int exportAll(const char* path) {
  Handle handle;
  cfgExportData request{};
  vyr::copyField(request.path, path);
  request.exportType = CFG_EXPORT_FULL;
  return handle.judge(handle.request(CFG_REQ_EXPORT_ALL, &request));
}

int importAll(const char* path) {
  Handle handle;
  cfgImportAllData request{};
  vyr::copyField(request.path, path);
  return handle.judge(handle.request(CFG_REQ_IMPORT_ALL, &request));
}

int read(const char* path) {
  Handle handle;
  std::string list = path;
  list.insert(list.rfind('/') + 1, " ");
  cfgProfile request{};
  request.mode = 1;
  request.fileList = list.data();
  return handle.judge(handle.request(CFG_REQ_BUILD_PROFILE_TREE, &request));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string step = argc == 3 ? argv[1] : "";
  if (step == "export") return exportAll(argv[2]);
  if (step == "import") return importAll(argv[2]);
  if (step == "read") return read(argv[2]);
  std::fprintf(stderr, "usage: profbench export FILE | import FILE | read FILE\n");
  return 2;
}
