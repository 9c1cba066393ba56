// qrybench's statement reader on its own: the rest of the program is replaced by a few plain
// functions, and the reader reads from `instream` and writes to `outstream`, which the caller
// sets. The reader keeps its place in its own file's state, which `restartReader` clears.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <string_view>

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

int connects = 0;  // CONNECT lines that passed the reader's checks.
int commits = 0;   // COMMIT lines that did.

void echo(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(outstream, format, arguments);
  va_end(arguments);
}

void echoText(std::string_view text) { std::fwrite(text.data(), 1, text.size(), outstream); }

void connect_to(int) { ++connects; }
void online_help() {}
int connect_check() { return 0; }
void commit() { ++commits; }
void refuse(std::initializer_list<std::string_view>) {}
void get_time_stamp() {}

inline void restartReader() {
  input_ln.clear();
  inputDone = false;
  scanState = ScanState::Plain;
  connects = commits = 0;
}

}  // namespace vyr::qrybench
