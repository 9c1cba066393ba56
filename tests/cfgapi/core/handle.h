// A handle of cfgicfa on a scratch machine, for the tests of the requests.
#pragma once

#include <string>

#include "cfgapi/cfgapi.h"
#include "common/tokens.h"
#include "platform/libvyr.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {

class Handle {
 public:
  Handle() { opened = request(CFG_REQ_OPEN, &facts); }
  ~Handle() {
    if (cb) request(CFG_REQ_CLOSE, nullptr);
  }

  long request(long code, void* record) {
    return cfgicfa(code, &cb, nullptr, record, &message, &explanation);
  }
  std::string text() const { return message ? message : ""; }

  // A template instance of a remote system, as a discovery would leave it.
  struct Remote {
    explicit Remote(const char* system) {
      workstation.set(system, nullptr);
      instance.setRemote("srv1", 0, 0, 0, 0, &workstation, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr);
    }
    cfgWorkstation workstation;
    cfgInstance instance;
  };

  cfgInitData facts{};
  long opened;
  cfgIntCB* cb = nullptr;
  char* message = nullptr;
  char* explanation = nullptr;
};

}  // namespace vyr::test
