// jobquery: the paths of the scripts in the script profile that lie under the install path, one
// a line. Every script is an application named by its number.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "common/exit_status.h"
#include "common/field.h"
#include "platform/libvyr.h"
#include "tools/jobquery/ae_profile.h"

using namespace vyr;

namespace {

constexpr char kScriptProfile[] = "vyrscrip";
constexpr char kPathKey[] = "scriptPathName";
constexpr size_t kPathBufferSize = 1024;
constexpr size_t kValueSize = 256;
constexpr int kNoSqlca = -1;
constexpr int kInitialisationFailed = -10003;

// The stored path, when it fits the value buffer with its NUL.
bool readScriptPath(AEProfile& profile, const std::string& script, char (&value)[kValueSize]) {
  void* data = nullptr;
  const uint32_t length = profile.getData(&data, kPathKey, script.c_str());
  // Stored data need not end in a NUL, so the stored length bounds the search for one. The view
  // points into `data`, which must not be freed before its last use.
  const std::string_view text(static_cast<const char*>(data),
                              data ? strnlen(static_cast<const char*>(data), length) : 0);
  const bool fits = text.size() < sizeof value;
  copyField(value, fits ? text : std::string_view());
  if (!fits) {
    std::fprintf(stderr, "jobquery: the path of script %s is too long (%zu characters)\n",
                 script.c_str(), text.size());
  }
  // getData made an array of uint8_t, and delete[] on a void pointer is undefined.
  delete[] static_cast<uint8_t*>(data);
  return fits;
}

int listScriptPathnames() {
  char installPath[kPathBufferSize] = {};
  const int result = sqloipth(installPath);
  // With an empty prefix strncmp compares nothing, so no path is filtered out; the failure is
  // still returned in `result`.
  if (result != 0) installPath[0] = '\0';
  const size_t prefix = std::strlen(installPath);

  AEProfile profile(kScriptProfile, 0, 0);
  // An invalid profile counts 0 applications and ends here.
  if (profile.numberOfApplications() <= 1) return result;

  AEProfile::Cursor scripts(profile);
  char value[kValueSize];
  for (scripts.setToFirst(); scripts.isValid(); scripts.setToNext()) {
    const int number = static_cast<int>(std::strtol(scripts.name(), nullptr, 10));
    if (number == 0) continue;
    // The lookup uses the number, not the name as found: "12" stays "12", "007" becomes "7", and a
    // name such as "abc" gave 0 and was skipped above.
    const std::string script = std::to_string(static_cast<unsigned>(number));
    if (!profile.containsKeyName(kPathKey, script.c_str())) continue;
    if (!readScriptPath(profile, script, value) || value[0] == '\0') continue;
    if (std::strncmp(value, installPath, prefix) == 0) std::printf("%s\n", value);
  }
  return result;
}

}  // namespace

int main() {
  sqlca ca{};
  if (sqloinca(&ca) != 0) return kNoSqlca;
  if (sqleCommonInitializationForAPIs(&ca) != 0 || ca.sqlcode != 0) {
    // Initialisation can also fail with a zero or positive sqlcode; kInitialisationFailed then
    // takes its place, so exitStatusOf gets a negative value either way.
    return exitStatusOf(ca.sqlcode < 0 ? ca.sqlcode : kInitialisationFailed);
  }
  return exitStatusOf(listScriptPathnames());
}
