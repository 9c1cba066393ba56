// vyrcfimp FILE: imports a configuration profile into the current instance, through the
// configuration library's request entry, as a front end would.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cfgapi/cfgapi.h"
#include "common/field.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

constexpr char kLibrary[] = "libcfgapi.so";
constexpr char kEntry[] = "cfgicfa";
// Called through a pointer of its very own type: a call through any other type is undefined.
using Entry = decltype(&cfgicfa);

// The library of the product that this program belongs to, in lib/ beside its bin/; else the
// loader's search. The path is named in full, since a loader that stands between this program
// and dlopen would search its own paths instead.
void* openLibrary() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::string beside = (self.parent_path().parent_path() / "lib" / kLibrary).string();
    if (void* library = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL)) return library;
  }
  return dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
}

int importProfile(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  void* library = openLibrary();
  if (!library)
    return fail(std::string("The configuration library cannot be loaded: ") + dlerror());
  auto entry = reinterpret_cast<Entry>(dlsym(library, kEntry));
  if (!entry) return fail("The configuration library has no request entry.");
  cfgImportAllData request{};
  if (!copyField(request.path, arguments[0])) return fail("The profile's path is too long.");

  cfgIntCB* handle = nullptr;
  char* message = nullptr;
  char* explanation = nullptr;
  long rc = entry(CFG_REQ_OPEN, &handle, nullptr, nullptr, &message, &explanation);
  if (rc == 0) rc = entry(CFG_REQ_IMPORT_ALL, &handle, nullptr, &request, &message, &explanation);
  const std::string text = message ? message : "";
  if (handle) entry(CFG_REQ_CLOSE, &handle, nullptr, nullptr, &message, &explanation);
  if (rc < 0) return fail(text.empty() ? "The import failed: " + std::to_string(rc) : text);
  return Exit::Ok;
}

const Program kImport("vyrcfimp", "FILE", importProfile);

}  // namespace
}  // namespace vyr::standin
