// Preloaded into the agent by its tests: a queue read waits a moment at most, so that a message
// that never comes is given up at once. A read that asks to wait forever, or for longer than the
// starter waits for the agent, ends the agent on the spot, so that its starter sees no reply.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>

#include "cfgserv/agent/agent.h"
#include "platform/libvyr/queues.h"

namespace {
constexpr int kMomentMilliseconds = 200;
constexpr int kUnboundedWait = 99;  // The agent's exit status for a wait that has no bound.
}  // namespace

extern "C" int sqlorque2(sqlo_que_desc* queue, void* buffer, int option, int timeoutMilliseconds) {
  static const auto real = reinterpret_cast<decltype(&sqlorque2)>(dlsym(RTLD_NEXT, "sqlorque2"));
  if (timeoutMilliseconds == kWaitForever || timeoutMilliseconds >= kStarterWaitSeconds * 1000) {
    _exit(kUnboundedWait);
  }
  return real(queue, buffer, option, std::min(timeoutMilliseconds, kMomentMilliseconds));
}
