/*
 * Wraps a C stream, the system message catalog and a timer for the rest of the installer. A stream
 * is opened, read or written through stream_ and closed at the latest by the destructor; without
 * an open stream, reads give empty text and writes do nothing. Text results are kept in a member
 * of the object, which the next call of the same kind overwrites. Size, IsExist and the directory
 * test work on a path and leave stream_ alone.
 */
#include "installer/engine/io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "installer/engine/locale_width.h"
#include "installer/engine/private_file.h"

namespace vyr {

VYRIIO::~VYRIIO() { Close(); }

int VYRIIO::Open(const char* path, const char* mode) {
  refusal_.clear();
  stream_ = openFile(path, mode, &refusal_);
  return stream_ != nullptr;
}

void VYRIIO::Close() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
}

int VYRIIO::IsEOF() { return !stream_ || std::feof(stream_) || std::ferror(stream_); }

const char* VYRIIO::Read() {
  char buffer[1024];
  line_ = "";
  // fgets takes at most 1023 bytes, so a longer line comes back in pieces over several calls, with
  // the newline only in the last.
  if (stream_ && std::fgets(buffer, sizeof buffer, stream_)) line_ = buffer;
  return line_.Print();
}

const char* VYRIIO::Read(int line) {
  line_ = "";
  if (!stream_) return line_.Print();
  std::rewind(stream_);
  // Lines count from 1, and the search starts again at the top of the file on each call.
  for (int i = 0; i < line && !IsEOF(); ++i) Read();
  return line_.Print();
}

const char* VYRIIO::GetToken(char delimiter) {
  std::string token;
  while (!IsEOF()) {
    const int c = std::fgetc(stream_);
    if (c == EOF || c == static_cast<unsigned char>(delimiter)) break;
    token += static_cast<char>(c);
    // Trail bytes are taken without comparing them, as one may equal the delimiter: under locale
    // type 1, the bytes 0x83 0x5C stay together even when the delimiter is a backslash.
    for (int trail = trailBytes(static_cast<unsigned char>(c)); trail > 0; --trail) {
      const int next = std::fgetc(stream_);
      if (next == EOF) break;
      token += static_cast<char>(next);
    }
  }
  line_ = std::string_view(token);
  return line_.Print();
}

void VYRIIO::Write(std::string_view text) {
  if (!stream_) return;
  std::fwrite(text.data(), 1, text.size(), stream_);
  std::fflush(stream_);
}

// Searches from the current position to the end for a plain substring. The text is collected
// first, so a match across two 4096-byte blocks is found.
int VYRIIO::Grep(std::string_view pattern) {
  std::string contents;
  char buffer[4096];
  while (stream_ && !IsEOF()) {
    const size_t count = std::fread(buffer, 1, sizeof buffer, stream_);
    if (count == 0) break;
    contents.append(buffer, count);
  }
  return contents.find(pattern) != std::string::npos;
}

void VYRIIO::Remove(const char* path) { unlink(path); }

long VYRIIO::Size(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  const long size = fstat(fd, &info) == 0 ? static_cast<long>(info.st_size) : -1;
  close(fd);
  return size;
}

int VYRIIO::IsExist(const char* path) {
  FILE* stream = openFile(path, "r");
  if (!stream) return 0;
  std::fclose(stream);
  return 1;
}

int VYRIIO::IsDirectoryExist(const char* path) {
  DIR* directory = opendir(path);
  if (!directory) return 0;
  closedir(directory);
  return 1;
}

VYRICatalog::~VYRICatalog() { Close(); }

int VYRICatalog::Open(const char* name) {
  if (!name) return 0;
  Close();
  catalog_ = catopen(name, NL_CAT_LOCALE);
  return catalog_ != reinterpret_cast<nl_catd>(-1);
}

void VYRICatalog::Close() {
  if (catalog_ != reinterpret_cast<nl_catd>(-1)) catclose(catalog_);
  catalog_ = reinterpret_cast<nl_catd>(-1);
}

const char* VYRICatalog::ExpandStringCode(std::string_view key) {
  const std::string text(key);
  // The number is taken from the fifth to seventh characters: "VYI1639E" gives 639. Without a
  // catalog, or when it lacks the message, the key itself is returned.
  const int number = text.size() >= 5 ? std::atoi(text.substr(4, 3).c_str()) : 0;
  if (catalog_ == reinterpret_cast<nl_catd>(-1)) {
    text_ = text;
  } else {
    text_ = catgets(catalog_, 1, number, text.c_str());
  }
  return text_.Print();
}

const char* VYRITimer::TimerOff() {
  const long seconds = static_cast<long>(std::difftime(std::time(nullptr), start_));
  text_ = std::string_view(std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60));
  return text_.Print();
}

}  // namespace vyr
