// Reads the child's commands and request values off the link's socket.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vyr::qgov {

class LinkReader {
 public:
  // Reads from whatever descriptor `socket` holds at each read: a kill signal's safe point may
  // close it meanwhile, and the next read then fails, even of bytes that have come already.
  explicit LinkReader(const int& socket) : socket_(socket) {}
  LinkReader(const LinkReader&) = delete;
  LinkReader& operator=(const LinkReader&) = delete;

  // Each returns false when the value cannot be had whole: the child closed the link or sent a
  // length below 0, the socket failed or was closed, or a kill signal came.
  bool byte(uint8_t& value);
  bool boolean(bool& value);
  bool int16(int16_t& value);
  bool int32(int32_t& value);
  bool real(double& value);

  // A string into a field: what fits with its NUL; the rest of its bytes is read and dropped.
  template <size_t N, typename Length = int32_t>
  bool string(char (&field)[N], Length* length = nullptr) {
    size_t kept = 0;
    if (!bytes(field, N - 1, kept)) return false;
    field[kept] = '\0';
    if (length) *length = static_cast<Length>(kept);
    return true;
  }

  // A string of which at most `limit` bytes are kept, unterminated.
  bool bytes(char* target, size_t limit, size_t& kept);

  // errno of the last failure; 0 when the child closed the link.
  int error() const { return error_; }

 private:
  bool take(void* target, size_t count);
  bool fill();
  bool fail(int error);

  static constexpr size_t kBufferSize = 65536;

  const int& socket_;
  int error_ = 0;
  std::vector<char> buffer_ = std::vector<char>(kBufferSize);  // Not on a host's stack.
  size_t begin_ = 0;
  size_t end_ = 0;
};

}  // namespace vyr::qgov
