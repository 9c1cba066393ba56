#include "extensions/qgov/link/peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

#include "common/file.h"

namespace vyr::qgov {
namespace {

constexpr char kSocketTable[] = "/proc/net/tcp";

bool addressesOf(int socket, sockaddr_in& ours, sockaddr_in& theirs) {
  socklen_t size = sizeof ours;
  if (getsockname(socket, reinterpret_cast<sockaddr*>(&ours), &size) != 0) return false;
  size = sizeof theirs;
  return getpeername(socket, reinterpret_cast<sockaddr*>(&theirs), &size) == 0 &&
         ours.sin_family == AF_INET && theirs.sin_family == AF_INET;
}

}  // namespace

bool isPeerOfSameUser(int socket) {
  sockaddr_in ours{};
  sockaddr_in theirs{};
  if (!addressesOf(socket, ours, theirs)) return false;
  FILE* table = std::fopen(kSocketTable, "re");
  if (!table) return false;
  // The peer's row has its address as the local one and ours as the remote one. The table shows
  // an address as the number that it is in memory, and a port in host order.
  bool same = false;
  char line[512];
  while (std::fgets(line, sizeof line, table)) {
    unsigned localAddress = 0, localPort = 0, remoteAddress = 0, remotePort = 0, uid = 0;
    if (std::sscanf(line, " %*u: %8X:%4X %8X:%4X %*X %*X:%*X %*X:%*X %*X %u", &localAddress,
                    &localPort, &remoteAddress, &remotePort, &uid) != 5) {
      continue;
    }
    if (localAddress == theirs.sin_addr.s_addr && localPort == ntohs(theirs.sin_port) &&
        remoteAddress == ours.sin_addr.s_addr && remotePort == ntohs(ours.sin_port)) {
      same = uid == geteuid();
      break;
    }
  }
  std::fclose(table);
  return same;
}

}  // namespace vyr::qgov
