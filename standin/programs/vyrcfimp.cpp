// vyrcfimp FILE: imports a configuration profile into the current instance, through the
// configuration library's request entry, as a front end would.
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "common/field.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

constexpr char kLibrary[] = "libcfgapi.so";
constexpr char kEntry[] = "cfgicfa";
constexpr long kOpen = 0;
constexpr long kClose = -1;
constexpr long kImportAll = 71;

struct ImportRequest {
  char path[256];
};

using Entry = long (*)(long code, void** handle, void* reserved, void* request, char** message,
                       char** explanation);

int importProfile(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library)
    return fail(std::string("The configuration library cannot be loaded: ") + dlerror());
  auto entry = reinterpret_cast<Entry>(dlsym(library, kEntry));
  if (!entry) return fail("The configuration library has no request entry.");
  ImportRequest request{};
  if (!copyField(request.path, arguments[0])) return fail("The profile's path is too long.");

  void* handle = nullptr;
  char* message = nullptr;
  char* explanation = nullptr;
  long rc = entry(kOpen, &handle, nullptr, nullptr, &message, &explanation);
  if (rc == 0) rc = entry(kImportAll, &handle, nullptr, &request, &message, &explanation);
  const std::string text = message ? message : "";
  if (handle) entry(kClose, &handle, nullptr, nullptr, &message, &explanation);
  if (rc < 0) return fail(text.empty() ? "The import failed: " + std::to_string(rc) : text);
  return Exit::Ok;
}

const Program kImport("vyrcfimp", "vyrcfimp FILE", importProfile);

}  // namespace
}  // namespace vyr::standin
