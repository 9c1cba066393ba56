#include "extensions/qgov/link/link_reader.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "extensions/qgov/kill_signals.h"

namespace vyr::qgov {

bool LinkReader::byte(uint8_t& value) { return take(&value, 1); }

bool LinkReader::boolean(bool& value) {
  uint8_t byte = 0;
  if (!take(&byte, 1)) return false;
  value = byte != 0;
  return true;
}

bool LinkReader::int16(int16_t& value) {
  uint16_t wire = 0;
  if (!take(&wire, sizeof wire)) return false;
  value = static_cast<int16_t>(ntohs(wire));
  return true;
}

bool LinkReader::int32(int32_t& value) {
  uint32_t wire = 0;
  if (!take(&wire, sizeof wire)) return false;
  value = static_cast<int32_t>(ntohl(wire));
  return true;
}

bool LinkReader::real(double& value) {
  uint64_t wire = 0;
  if (!take(&wire, sizeof wire)) return false;
  if constexpr (std::endian::native == std::endian::little) wire = __builtin_bswap64(wire);
  value = std::bit_cast<double>(wire);
  return true;
}

bool LinkReader::bytes(char* target, size_t limit, size_t& kept) {
  int32_t length = 0;
  if (!int32(length)) return false;
  if (length < 0) return fail(EBADMSG);
  kept = std::min<size_t>(length, limit);
  if (!take(target, kept)) return false;
  for (size_t rest = length - kept; rest > 0;) {  // What does not fit is dropped as it comes.
    if (begin_ == end_ && !fill()) return false;
    const size_t dropped = std::min(rest, end_ - begin_);
    begin_ += dropped;
    rest -= dropped;
  }
  return true;
}

bool LinkReader::take(void* target, size_t count) {
  // Once a kill signal's safe point has closed the socket, what is left of the child's bytes
  // goes unserved.
  if (socket_ < 0) return fail(EBADF);
  auto* out = static_cast<char*>(target);
  while (count > 0) {
    if (begin_ == end_ && !fill()) return false;
    const size_t piece = std::min(count, end_ - begin_);
    std::memcpy(out, buffer_.data() + begin_, piece);
    begin_ += piece;
    out += piece;
    count -= piece;
  }
  return true;
}

bool LinkReader::fill() {
  for (;;) {
    if (socket_ < 0) return fail(EBADF);
    const Wake wake = waitFor(socket_, -1);
    if (wake == Wake::Signalled) continue;  // The safe point may have closed the socket.
    if (wake == Wake::Failed) return fail(errno);
    const ssize_t got = recv(socket_, buffer_.data(), buffer_.size(), 0);
    if (got > 0) {
      begin_ = 0;
      end_ = static_cast<size_t>(got);
      return true;
    }
    if (got == 0) return fail(0);
    if (errno != EINTR) return fail(errno);
  }
}

bool LinkReader::fail(int error) {
  error_ = error;
  return false;
}

}  // namespace vyr::qgov
