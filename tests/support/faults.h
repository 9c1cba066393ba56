// Making the Nth call of a library fail. A test defines the library's function itself:
//
//   int sqlfusys(uint16_t count, const sqlfupd* entries, sqlca* ca) {
//     if (Faults::strikes(__func__)) return failWith(ca);
//     return REAL(sqlfusys)(count, entries, ca);
//   }
//
// and runs its request under Faults(1), Faults(2) and so on, until one does not strike.
#pragma once

#include <dlfcn.h>

#define REAL(function) reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function))

namespace vyr::test {

class Faults {
 public:
  explicit Faults(int failingCall) : remaining_(failingCall) { armed_ = this; }
  Faults(const Faults&) = delete;
  Faults& operator=(const Faults&) = delete;
  ~Faults() { armed_ = nullptr; }

  // Counts a call, and tells whether it is the one to fail.
  static bool strikes(const char* function) {
    if (!armed_ || --armed_->remaining_ != 0) return false;
    armed_->victim_ = function;
    return true;
  }

  // The function that was made to fail, or null.
  const char* victim() const { return victim_; }

 private:
  static inline Faults* armed_ = nullptr;
  int remaining_;
  const char* victim_ = nullptr;
};

}  // namespace vyr::test
