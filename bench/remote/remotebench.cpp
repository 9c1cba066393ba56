// The work that the remote-server benchmark times.
//
//   remotebench NODE USER PASSWORD COUNT   reads the server's protocol values COUNT times
//
// It prints the seconds that one read took on average, without the start of the process and the
// opening of a handle.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "cfgapi/cfgapi.h"
#include "common/field.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("usage: remotebench NODE USER PASSWORD COUNT\n", stderr);
    return 2;
  }
  cfgsIntCB* handle = nullptr;
  char* message = nullptr;
  char* explanation = nullptr;
  if (cfgisfa(RemoteRequest::Open, &handle, nullptr, nullptr, &message, &explanation) != 0) {
    return 1;
  }
  const int count = std::atoi(argv[4]);
  const auto start = std::chrono::steady_clock::now();
  int rc = 0;
  for (int i = 0; i < count && rc == 0; ++i) {
    cfgsServerValues values{};
    vyr::copyField(values.attach.nodeName, argv[1]);
    vyr::copyField(values.attach.instanceName, "inst1");
    vyr::copyField(values.attach.userId, argv[2]);
    vyr::copyField(values.attach.password, argv[3]);
    rc = cfgisfa(RemoteRequest::ServerValues, &handle, nullptr, &values, &message, &explanation);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (rc != 0) std::fprintf(stderr, "remotebench: %d %s\n", rc, message);
  cfgisfa(RemoteRequest::Close, &handle, nullptr, nullptr, &message, &explanation);
  if (rc != 0) return 1;
  std::printf("%.6f\n", took.count() / count);
  return 0;
}
