// Any file: the profile reads it or finds it invalid, and what it writes back it reads again.
#include <cstdint>
#include <string>

#include "common/file.h"
#include "tests/support/scratch_machine.h"
#include "tools/jobquery/ae_profile.h"

namespace {

constexpr char kNewAppl[] = "\x01new";

// The profile lies in the install path of a product machine.
const std::string& profileFile() {
  static const vyr::test::ScratchMachine machine;
  static const std::string file = machine.path("opt/RIVave/V7.1/fuzz.prf");
  return file;
}

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// Reads every key of every application; returns the number of applications.
uint32_t readAll(vyr::AEProfile& profile) {
  uint32_t count = 0;
  vyr::AEProfile::Cursor appls(profile);
  for (appls.setToFirst(); appls.isValid(); appls.setToNext(), ++count) {
    const std::string appl = appls.name();
    vyr::AEProfile::Cursor keys(profile, appl.c_str());
    for (keys.setToFirst(); keys.isValid(); keys.setToNext()) {
      void* value = nullptr;
      profile.getData(&value, keys.name(), appl.c_str());
      delete[] static_cast<uint8_t*>(value);
      profile.getLong(keys.name(), appl.c_str());
    }
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& file = profileFile();
  check(vyr::replaceFile(file, {reinterpret_cast<const char*>(data), size}));

  uint32_t expected = 0;
  {
    vyr::AEProfile profile("fuzz", 0, 0);
    if (!profile.isValid()) return 0;
    expected = readAll(profile) + (profile.containsApplication(kNewAppl) ? 0 : 1);
    check(profile.putData("fuzzed", 6, "key", kNewAppl));
  }
  vyr::AEProfile again("fuzz", 0, 0);
  check(again.isValid());
  check(readAll(again) == expected);
  check(again.containsKeyName("key", kNewAppl));
  return 0;
}
