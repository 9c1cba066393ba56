#include "extensions/qgov/link/link_writer.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <vector>

#include "extensions/qgov/kill_signals.h"
#include "platform/libvyr.h"

namespace vyr::qgov {
namespace {

constexpr int kMessageSize = 1024;

int waitUntilWritable(int socket) {
  switch (waitFor(socket, -1, Await::Writing)) {
    case Wake::Ready: return 0;
    case Wake::Signalled: return ECANCELED;  // The socket is closed now.
    case Wake::Failed: return errno;
    case Wake::TimedOut: break;
  }
  return ETIMEDOUT;
}

}  // namespace

void LinkWriter::int16(int16_t value) {
  const uint16_t wire = htons(static_cast<uint16_t>(value));
  bytes_.append(reinterpret_cast<const char*>(&wire), sizeof wire);
}

void LinkWriter::int32(int32_t value) {
  const uint32_t wire = htonl(static_cast<uint32_t>(value));
  bytes_.append(reinterpret_cast<const char*>(&wire), sizeof wire);
}

void LinkWriter::real(double value) {
  uint64_t wire = std::bit_cast<uint64_t>(value);
  if constexpr (std::endian::native == std::endian::little) wire = __builtin_bswap64(wire);
  bytes_.append(reinterpret_cast<const char*>(&wire), sizeof wire);
}

void LinkWriter::string(std::string_view text) {
  int32(static_cast<int32_t>(text.size()));
  bytes_.append(text);
}

void LinkWriter::unicodeString(std::string_view text, int32_t codePage) {
  // Each character of the client code page takes at least one byte, and two in code page 13488.
  std::vector<char> converted(2 * text.size());
  size_t written = 0;
  const bool ok = !text.empty() &&
                  sqloConvertText(static_cast<uint32_t>(codePage), CodePage::Ucs2, text.data(),
                                  text.size(), converted.data(), converted.size(), &written) == 0;
  string(ok ? std::string_view(converted.data(), written) : std::string_view());
}

void LinkWriter::sqlcodeBlock(const sqlca& ca) {
  int32(ca.sqlcode);
  if (ca.sqlcode >= 0) return;
  string({ca.sqlerrmc, static_cast<size_t>(std::clamp<int>(ca.sqlerrml, 0, sizeof ca.sqlerrmc))});
  char message[kMessageSize];
  const int length = sqlaintp_api(message, sizeof message, kMessageSize, kSqlTextCatalog, &ca);
  string({message, static_cast<size_t>(std::clamp(length, 0, kMessageSize))});
}

int LinkWriter::send(int socket) {
  std::string_view rest = bytes_;
  int error = 0;
  while (!rest.empty() && error == 0) {
    // Never blocked inside send itself, so that the wait below sees every signal.
    const ssize_t sent = ::send(socket, rest.data(), rest.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) {
      rest.remove_prefix(static_cast<size_t>(sent));
    } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
      error = waitUntilWritable(socket);
    } else {
      error = errno;
    }
  }
  bytes_.clear();
  return error;
}

}  // namespace vyr::qgov
