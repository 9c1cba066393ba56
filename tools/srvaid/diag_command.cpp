// srvaid INSTANCE diag BYTES [LINES]: the end of the instance's diagnostic log. Only the end is
// read, so a long log costs no more than a short one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/memory_block.h"
#include "platform/libvyr.h"
#include "tools/srvaid/srvaid.h"

namespace vyr::srvaid {
namespace {

constexpr int kDefaultLines = 4000;
constexpr char kLogName[] = "vyrdiag.log";
constexpr char kDumpDirectory[] = "/vyrdump/";
constexpr int kNoMemory = 3;
constexpr int kNothingWritten = -1;

namespace Location {
enum Value : int { Initialisation = 1, Configuration = 3, InstancePath = 4 };
}  // namespace Location

int failedAt(int code, Location::Value location) {
  std::printf("\nUnexpected error (rc %d, loc %d) occured getting the diagnostic file's name.",
              code, location);
  return code;
}

int getDiagFileName(std::string& path) {
  sqlca ca{};
  if (const int rc = sqleCommonInitializationForAPIs(&ca); rc != 0 || ca.sqlcode != 0) {
    return failedAt(rc ? rc : ca.sqlcode, Location::Initialisation);
  }
  char diagpath[kInstallPathSize] = {};
  const sqlfupd entry = {ConfigToken::diagpath, diagpath};
  if (const int rc = sqlfxsys(1, &entry, &ca); rc != 0 || ca.sqlcode != 0) {
    return failedAt(rc ? rc : ca.sqlcode, Location::Configuration);
  }
  path = diagpath;
  if (path.empty()) {
    char instancePath[kInstallPathSize];
    if (const int rc = sqloGetInstancePath(instancePath, sizeof instancePath)) {
      return failedAt(rc, Location::InstancePath);
    }
    path = std::string(instancePath) + kDumpDirectory;
  }
  if (path.back() != '/') path += '/';
  path += kLogName;
  return 0;
}

// Where the last `lines` lines begin: at the line end before them, or at the start.
const char* lastLines(const char* text, int lines) {
  const long length = static_cast<long>(std::strlen(text));
  long position = length - 2;
  for (int count = 1; position >= 0 && count <= lines; --position) {
    if (text[position] == '\n') ++count;
  }
  return text + (position + 1 < 0 ? 0 : position + 1);
}

// Reads the last `bytes` bytes of an open log, at most as many as it holds.
int readTail(sqlo_stream log, const std::string& path, uint64_t size, uint64_t bytes,
             MemoryBlock<char>& text, uint64_t& start) {
  start = size > bytes ? size - bytes : 0;
  if (const int rc = sqlofsek(log, static_cast<int64_t>(start), SeekOrigin::Start)) {
    std::printf("\nError (%d) seeking to the <%llu> position of file %s\n", rc,
                static_cast<unsigned long long>(start), path.c_str());
    return rc;
  }
  const uint64_t wanted = size - start;
  if (allocate(text, wanted + 1) != 0) {
    std::printf("\nError allocating memory (%llu bytes)\n",
                static_cast<unsigned long long>(wanted + 1));
    return kNoMemory;
  }
  size_t count = 0;
  const int rc = sqlofred(log, text.get(), wanted, &count);
  if (rc != 0 && rc != OsError::EndOfFile) {
    std::printf("\nError (%d) reading from file %s\n", rc, path.c_str());
    return rc;
  }
  return 0;
}

int showTail(const char* instance, const std::string& path, const char* text, uint64_t start,
             int lines, int bytes) {
  const char* output = *text ? lastLines(text, lines) : text;
  std::printf("%s%s INSTANCE NAME: %s\n", kMarker, kPrefix, instance);
  std::printf("%s Read up to %d lines or %d bytes from the end of the file\n", kPrefix, lines,
              bytes);
  std::printf("%s %s\n", kPrefix, path.c_str());
  if (start != 0) std::printf("%s ...\n", kPrefix);
  std::printf("%s\n\n", kPrefix);
  std::fflush(stdout);
  const int written = std::printf("%s", output);
  if (*output && written <= 0) {
    std::printf("\nError (%d) occured writing the buffer out\n", written);
    return written < 0 ? written : kNothingWritten;
  }
  return 0;
}

int read_last_portion_of_file(const char* instance, const std::string& path, int lines, int bytes) {
  sqlo_stream log = nullptr;
  if (const int rc = sqloOpenStreamFile(path.c_str(), StreamMode::Read, &log)) {
    std::printf("\nCan not open file %s\n", path.c_str());
    return rc;
  }
  uint64_t size = 0;
  if (const int rc = sqlofsiz(log, &size)) {
    std::printf("\nError (%d) seeking to EOF of file %s\n", rc, path.c_str());
    sqlofclo(log);
    return rc;
  }
  if (size == 0) {
    std::printf("\nThe file is empty.\n");
    sqlofclo(log);
    return 0;
  }

  MemoryBlock<char> text;
  uint64_t start = 0;
  int result = readTail(log, path, size, static_cast<uint64_t>(bytes), text, start);
  if (const int rc = sqlofclo(log)) {
    std::printf("\n Error (%d) occured closing file %s\n", rc, path.c_str());
    if (result == 0) result = rc;
  }
  if (result != 0) return result;
  return showTail(instance, path, text.get(), start, lines, bytes);
}

}  // namespace

int processDiagCmd(const char* instance, int count, char** arguments) {
  const int bytes = std::atoi(arguments[0]);
  const int lines = count > 1 ? std::atoi(arguments[1]) : kDefaultLines;
  int result = OsError::BadArgument;
  if (bytes >= 0) {
    std::string path;
    result = getDiagFileName(path);
    if (result == 0) result = read_last_portion_of_file(instance, path, lines, bytes);
  }
  if (result != 0) {
    std::printf("\nUnexpected error (%d) occured while processing vyrservice cmd (diag %d %d).\n",
                result, bytes, lines);
  }
  return result;
}

}  // namespace vyr::srvaid
