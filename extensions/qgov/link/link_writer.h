// Builds one reply of the link, which then goes out in one send.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sqlca.h"

namespace vyr::qgov {

class LinkWriter {
 public:
  void boolean(bool value) { bytes_.push_back(value ? 1 : 0); }
  void ack() { boolean(true); }
  void character(char value) { bytes_.push_back(value); }
  void int16(int16_t value);
  void int32(int32_t value);
  void real(double value);
  void string(std::string_view text);

  // The text in code page 13488; empty when it cannot be converted.
  void unicodeString(std::string_view text, int32_t codePage);

  // The sqlcode and, when it is negative, the tokens and the message text.
  void sqlcodeBlock(const sqlca& ca);

  // Sends what was built, and starts the next reply. Never raises SIGPIPE. A child that reads
  // slowly or not at all holds the send up only until a kill signal comes: the signal is served,
  // which closes the socket, and the send gives up. The result is errno of a failed send
  // (ECANCELED after a signal), else 0.
  int send(int socket);

  std::string_view bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace vyr::qgov
