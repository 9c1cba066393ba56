// Any statement file through qrybench's reader: the reading ends, every statement that it hands
// out is whole, trimmed and within the size that is run, and a CONNECT line keeps its names
// within their widths.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "common/text.h"
// The reader keeps its place in its own file's state, which each input starts afresh.
#include "tools/qrybench/reader.cpp"

namespace vyr::qrybench {

std::string dbname;
std::string userid;
std::string passwd;
std::string sql_authid;
int fileinput = 1;
int verbose = 0;
FILE* instream = nullptr;
FILE* outstream = nullptr;
FILE* outstream2 = nullptr;
sqlca ca{};

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

void echo(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(outstream, format, arguments);
  va_end(arguments);
}

void echoText(std::string_view text) { std::fwrite(text.data(), 1, text.size(), outstream); }

void connect_to(int) {
  check(dbname.size() <= kNameWidth && passwd.size() <= kNameWidth && userid.size() <= kUserWidth);
}

void online_help() {}
void connect_check() {}
void commit() {}
void refuse(std::initializer_list<std::string_view>) {}
void get_time_stamp() {}

}  // namespace vyr::qrybench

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
  input_ln.clear();
  inputDone = false;
  scanState = ScanState::Plain;

  comm_line_opt options;
  stmt_info current;
  ctrl_flags flags;
  // Every call takes at least one line, or ends the input.
  for (size_t calls = 0; !flags.eof; ++calls) {
    check(calls <= text.size());
    const int kind = Get_SQL_stmt(options, current, flags);
    if (kind == STMT_END) break;
    if (kind == STMT_QUERY || kind == STMT_OTHER) {
      check(!current.text.empty() && current.text.size() <= kMaxStatement &&
            vyr::trim(current.text) == current.text);
    }
  }
  std::fclose(instream);
  return 0;
}
