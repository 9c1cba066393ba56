#include "extensions/qgov/kill_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>

#include "extensions/qgov/entry.h"
#include "platform/libvyr.h"

namespace vyr::qgov {
namespace {

SignalHandler pSigIntHandler = nullptr;
void (*cancelAllCalls)() = nullptr;
SignalHandler pSigTermHandler = nullptr;

// Set by the handler, taken by the safe point.
volatile sig_atomic_t sigIntCame = 0;
volatile sig_atomic_t sigTermCame = 0;
// The handler writes a byte here, so that a wait that is about to block sees the signal too.
std::array<int, 2> wakePipe = {-1, -1};

bool isHostHandler(SignalHandler handler) {
  return handler && handler != SIG_DFL && handler != SIG_IGN;
}

bool takeFlag(volatile sig_atomic_t& flag) {
  if (!flag) return false;
  flag = 0;
  return true;
}

void drainWakePipe() {
  char bytes[64];
  while (wakePipe[0] >= 0 && read(wakePipe[0], bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

void setSignalHandlers(void (*cancelCalls)()) {
  cancelAllCalls = cancelCalls;
  sigIntCame = 0;
  sigTermCame = 0;
  if (pipe2(wakePipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) wakePipe = {-1, -1};
  sqlohsig_PFN1(SIGINT, handleKillSignals, &pSigIntHandler);
  sqlohsig_PFN1(SIGTERM, handleKillSignals, &pSigTermHandler);
}

void resetSignalHandlers() {
  const SignalHandler hostSigInt = pSigIntHandler;
  const SignalHandler hostSigTerm = pSigTermHandler;
  sqlohsig_PFN1(SIGINT, hostSigInt ? hostSigInt : SIG_DFL, nullptr);
  sqlohsig_PFN1(SIGTERM, hostSigTerm ? hostSigTerm : SIG_DFL, nullptr);
  pSigIntHandler = nullptr;
  pSigTermHandler = nullptr;
  for (int& end : wakePipe) {
    if (end >= 0) close(end);
    end = -1;
  }
  if (takeFlag(sigIntCame) && isHostHandler(hostSigInt)) hostSigInt(SIGINT);
  if (takeFlag(sigTermCame) && isHostHandler(hostSigTerm)) hostSigTerm(SIGTERM);
}

bool serveKillSignals() {
  const bool sigInt = takeFlag(sigIntCame);
  const bool sigTerm = takeFlag(sigTermCame);
  if (!sigInt && !sigTerm) return false;
  if (cancelAllCalls) cancelAllCalls();
  if (sigInt && isHostHandler(pSigIntHandler)) pSigIntHandler(SIGINT);
  if (sigTerm && isHostHandler(pSigTermHandler)) pSigTermHandler(SIGTERM);
  return true;
}

Wake waitFor(int fd, int milliseconds, Await await) {
  const short events = await == Await::Writing ? POLLOUT : POLLIN;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    std::array<pollfd, 2> watched = {pollfd{.fd = wakePipe[0], .events = POLLIN, .revents = 0},
                                     pollfd{.fd = fd, .events = events, .revents = 0}};
    int left = -1;
    if (milliseconds >= 0) {
      const auto rest = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      left = static_cast<int>(std::max<int64_t>(rest.count(), 0));
    }
    const int ready = poll(watched.data(), watched.size(), left);
    if (ready > 0 && watched[0].revents != 0) drainWakePipe();  // Its flag is set already.
    if (serveKillSignals()) return Wake::Signalled;
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return Wake::Failed;
    if (ready == 0) return Wake::TimedOut;
    if (watched[1].revents != 0) return Wake::Ready;
  }
}

}  // namespace vyr::qgov

using namespace vyr::qgov;

void handleKillSignals(int signal) {
  const int savedErrno = errno;
  if (signal == SIGINT) sigIntCame = 1;
  if (signal == SIGTERM) sigTermCame = 1;
  if (wakePipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
  }
  errno = savedErrno;
}
