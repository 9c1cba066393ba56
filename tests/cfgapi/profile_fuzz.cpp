// A profile file is outside input: each reader takes any file, and fails or builds a tree.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "cfgapi/cfgapi.h"
#include "common/field.h"
#include "common/file.h"
#include "platform/libvyr.h"

// Writes the input to a file and gives it to the type detection, the profile tree builder under
// both list types, and three readers that fill one shared workstation tree. Results are ignored;
// only a crash or a sanitizer report counts as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string directory = "/tmp/profile_fuzz." + std::to_string(getpid()) + "/";
  // The process id in the name keeps parallel fuzzing processes apart, and an existing directory
  // is accepted.
  static const bool made = [] { return mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST; }();
  if (!made) return 0;
  const std::string path = directory + "input.prf";
  if (!vyr::replaceFile(path, std::string(reinterpret_cast<const char*>(data), size))) return 0;

  cfgIntCB cb;
  sqlca ca{};
  cfgFileType kind{};
  vyr::copyField(kind.path, path);
  cfgGetFileType(&cb, &kind, &ca);

  // The list is the directory, a space, then the file name.
  std::string list = directory + " input.prf";
  for (const int listType : {CFG_PROFILE_TREE, CFG_DISCOVER_TREE}) {
    cfgProfile profile{};
    profile.mode = 2;
    profile.fileList = list.data();
    cfgBldProfileTree(&cb, listType, &profile, &ca);
  }
  cfgWorkstationList tree;
  cfgBldSfaProfile(&cb, path.c_str(), &tree, nullptr, &ca);
  cfgBldHostProfile(&cb, path.c_str(), &tree, &ca);
  cfgBldExportProfile(&cb, path.c_str(), &tree, &ca);
  return 0;
}
