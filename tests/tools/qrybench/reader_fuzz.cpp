// Any statement file through qrybench's reader: the reading ends, every statement that it hands
// out is whole, trimmed and within the size that is run, and a CONNECT line keeps its names
// within their widths.
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "common/text.h"
#include "tests/tools/qrybench/reader_harness.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vyr::qrybench;
  const std::string upper = vyr::toUpper({reinterpret_cast<const char*>(data), size});
  // A pause waits for the terminal and a sleep for the clock: neither is the reader's work.
  if (upper.find("PAUSE") != upper.npos || upper.find("SLEEP") != upper.npos) return 0;
  static FILE* const sink = std::fopen("/dev/null", "w");
  outstream = sink;
  std::string text(reinterpret_cast<const char*>(data), size);
  text.push_back('\n');  // fmemopen wants at least one byte.
  instream = fmemopen(text.data(), text.size(), "r");
  if (!instream || !outstream) return 0;
  restartReader();

  comm_line_opt options;
  stmt_info current;
  ctrl_flags flags;
  // Every call takes at least one line, or ends the input.
  for (size_t calls = 0; !flags.eof; ++calls) {
    check(calls <= text.size());
    const int kind = Get_SQL_stmt(options, current, flags);
    check(dbname.size() <= kNameWidth && passwd.size() <= kNameWidth &&
          userid.size() <= kUserWidth);
    if (kind == STMT_END) break;
    if (kind == STMT_QUERY || kind == STMT_OTHER) {
      check(!current.text.empty() && current.text.size() <= kMaxStatement &&
            vyr::trim(current.text) == current.text);
    }
  }
  std::fclose(instream);
  return 0;
}
