#include "extensions/qgov/link/gui_link.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>

#include "common/memory_block.h"
#include "common/text.h"
#include "common/trace.h"
#include "extensions/qgov/kill_signals.h"
#include "extensions/qgov/link/command_loop.h"
#include "extensions/qgov/link/communication_error.h"
#include "extensions/qgov/link/peer.h"
#include "extensions/qgov/trace_points.h"
#include "platform/libvyr.h"
#include "platform/sqlcode.h"

namespace vyr::qgov {
namespace {

constexpr int kBacklog = 2;
constexpr std::chrono::milliseconds kConnectTime{10000};
constexpr int kSocketBufferSize = 65535;
constexpr char kCannotStart[] = "Cannot create GUI process";

bool failStep(QLParms& parms, const char* step, int error) {
  setCommunicationErrorCode(parms.ca, step, error);
  return false;
}

bool listenOnLoopback(QLParms& parms, ThreadContext& context, int& port) {
  context.listenSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (context.listenSocket < 0 ||
      bind(context.listenSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(context.listenSocket, kBacklog) != 0) {
    return failStep(parms, "prepareListen", errno);
  }
  socklen_t size = sizeof address;
  if (getsockname(context.listenSocket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    return failStep(parms, "tcpipGetSockName", errno);
  }
  port = ntohs(address.sin_port);
  return true;
}

bool cannotStart(QLParms& parms, const TraceScope& trace, int rc) {
  trace.logFailure(2, "Cannot create GUI process. RC:", rc);
  setSqlcode(parms.ca, SqlCode::GuiNotStarted, kCannotStart);
  return false;
}

bool startChild(QLParms& parms, int port) {
  const TraceScope trace(kQgovComponent, QgovFunction::GuiLink);
  char installPath[kInstallPathSize] = {};
  if (const int rc = sqloipth(installPath); rc != 0) {
    trace.logFailure(1, "sqloipth failed. RC:", rc);
    return cannotStart(parms, trace, rc);  // Without a path there is nothing to start.
  }
  const std::string program = std::string(installPath) + "/bin/" + PROGRAM_NAME;
  const std::string arguments = formatText("%s%c%d%c", PROGRAM_NAME, '\0', port, '\0');
  if (const int rc = sqloexec(program.c_str(), (arguments + '\0').c_str(), nullptr, kExecDetached,
                              kExecSamePriority);
      rc != 0) {
    return cannotStart(parms, trace, rc);
  }
  return true;
}

bool isLoopback(const sockaddr_in& address) {
  return (ntohl(address.sin_addr.s_addr) >> 24) == IN_LOOPBACKNET;
}

// Only a process of the caller's own user, on this machine, may see the query and act for it.
bool acceptChild(QLParms& parms, ThreadContext& context) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + kConnectTime;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    const Wake wake = waitFor(context.listenSocket, std::max<int>(left.count(), 0));
    if (wake == Wake::Signalled) {  // The safe point has closed the listen socket.
      if (parms.ca.sqlcode != SqlCode::JobCancelled) {
        setCommunicationErrorCode(parms.ca, "tcpipSelectFull", EBADF);
      }
      return false;
    }
    if (wake == Wake::Failed) return failStep(parms, "tcpipSelectFull", errno);
    if (wake == Wake::TimedOut) {
      setSqlcode(parms.ca, SqlCode::GuiNotConnected,
                 formatText("SQLQuery%c%d", kTokenSeparator, 1));
      return false;
    }
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    const int accepted =
        accept4(context.listenSocket, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
    if (accepted < 0 && errno == EINTR) continue;
    if (accepted < 0) return failStep(parms, "tcpipAccept", errno);
    if (isLoopback(peer) && isPeerOfSameUser(accepted)) {
      context.dataSocket = accepted;
      return true;
    }
    close(accepted);
  }
}

bool setOption(QLParms& parms, int socket, int level, int option, int value, const char* step) {
  if (setsockopt(socket, level, option, &value, sizeof value) == 0) return true;
  return failStep(parms, step, errno);
}

bool setUpConnection(QLParms& parms, int socket) {
  return setOption(parms, socket, IPPROTO_TCP, TCP_NODELAY, 1, "tcpipSetSockOpt.NODELAY") &&
         setOption(parms, socket, SOL_SOCKET, SO_RCVBUF, kSocketBufferSize,
                   "tcpipSetSockOpt.RCVBUF") &&
         setOption(parms, socket, SOL_SOCKET, SO_SNDBUF, kSocketBufferSize,
                   "tcpipSetSockOpt.SNDBUF");
}

}  // namespace

int processGuiRequest(SQLHENV env, SQLHDBC connection, QLParms& parms, const UserSettings& settings,
                      ThreadContext& context) {
  MemoryBlock<Job> job;
  if (const int rc = newJob(job, settings, parms); rc != 0) return rc;

  int port = 0;
  const bool linked = listenOnLoopback(parms, context, port) && startChild(parms, port) &&
                      acceptChild(parms, context) && setUpConnection(parms, context.dataSocket);
  if (linked) {
    LinkState state{env, connection, parms, settings, context, job[0]};
    serveCommands(state);
  }
  forgetInsertedJob(context, job[0]);
  closeSockets(context);
  return linked ? 0 : -1;
}

}  // namespace vyr::qgov
