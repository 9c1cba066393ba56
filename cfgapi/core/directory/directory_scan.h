// An open scan of a directory of the client library. A scan that a failure leaves open is closed
// with an sqlca of its own, so that the caller's keeps the first error.
#pragma once

#include <cstdint>

#include "platform/sqlca.h"

namespace vyr {

class DirectoryScan {
 public:
  using Close = int (*)(uint16_t, sqlca*);

  explicit DirectoryScan(Close close) : close_(close) {}
  DirectoryScan(const DirectoryScan&) = delete;
  DirectoryScan& operator=(const DirectoryScan&) = delete;
  ~DirectoryScan() {
    sqlca own{};
    close(&own);
  }

  uint16_t* handle() { return &handle_; }
  uint16_t* count() { return &count_; }
  uint16_t entries() const { return count_; }
  // After a successful open.
  void opened() { open_ = true; }
  // Closes the scan when it is open; the close's sqlcode, or 0.
  int close(sqlca* ca) {
    if (!open_) return 0;
    open_ = false;
    close_(handle_, ca);
    return ca->sqlcode;
  }

 private:
  Close close_;
  uint16_t handle_ = 0;
  uint16_t count_ = 0;
  bool open_ = false;
};

}  // namespace vyr
