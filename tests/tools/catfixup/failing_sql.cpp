// Preloaded into a tool: the VYR_FAILING_CALL-th call of the embedded-SQL run time fails as a
// lost lock would make it fail, without reaching the database; the VYR_FAILING_BLOCK-th request
// for memory finds none.
#include <dlfcn.h>

#include <cstdlib>

#include "platform/libvyr.h"

#define REAL(function) reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function))

namespace {

sqlca* current = nullptr;
long calls = 0;

long blocks = 0;

bool strikes() {
  const char* failing = std::getenv("VYR_FAILING_CALL");
  return failing && ++calls == std::atol(failing);
}

bool noMemory() {
  const char* failing = std::getenv("VYR_FAILING_BLOCK");
  return failing && ++blocks == std::atol(failing);
}

}  // namespace

extern "C" {

int sqlastrt(const sqla_program_id* program, const sqla_rtinfo* runTime, sqlca* ca) {
  current = ca;
  return REAL(sqlastrt)(program, runTime, ca);
}

int sqlacall(uint16_t callType, uint16_t section, uint16_t input, uint16_t output, void* reserved) {
  if (!strikes()) return REAL(sqlacall)(callType, section, input, output, reserved);
  if (current) current->sqlcode = SqlCode::LockTimeout;
  return 0;
}

int32_t sqlerds(sqleRDSdiagInfo* info, sqlca* ca) {
  if (!strikes()) return REAL(sqlerds)(info, ca);
  ca->sqlcode = SqlCode::LockTimeout;
  return 0;
}

int sqlogmblk(int pool, size_t size, int options, void** block) {
  if (!noMemory()) return REAL(sqlogmblk)(pool, size, options, block);
  *block = nullptr;
  return OsError::NoMemory;
}

}  // extern "C"
