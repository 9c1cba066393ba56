// The lines of one group of a profile being written: formatted into the export buffer and
// appended to the file, a buffer at a time, so that no line is split between two appends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cfgapi/core/control_block.h"

namespace vyr {

inline constexpr size_t kExportBufferSize = 4096;

class GroupWriter {
 public:
  GroupWriter(cfgIntCB* cb, int file, char* buffer, sqlca* ca)
      : cb_(cb), file_(file), buffer_(buffer), ca_(ca) {}

  // "[name]", "[name>qualifier]" or "[name>first:second]".
  int header(std::string_view name, std::string_view qualifier = {}, std::string_view second = {});
  int text(std::string_view key, std::string_view value);
  int number(std::string_view key, long long value);
  int yesNo(std::string_view key, bool yes);
  // A raw line, without its line end.
  int line(std::string_view line);
  // The empty line that ends the group, and the append of what is left.
  int finish();
  // Appends what is formatted so far.
  int flush();

  // The first failure of an append, which ends every later line.
  int result() const { return result_; }

 private:
  cfgIntCB* cb_;
  int file_;
  char* buffer_;
  sqlca* ca_;
  size_t used_ = 0;
  int result_ = 0;
};

}  // namespace vyr
