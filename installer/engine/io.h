// Files, the message catalog and the timer of the installer.
#pragma once

#include <nl_types.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "installer/engine/definition.h"

namespace vyr {

class VYRIIO : public VYRIDefinition {
 public:
  VYRIIO() = default;
  VYRIIO(const VYRIIO&) = delete;
  VYRIIO& operator=(const VYRIIO&) = delete;
  ~VYRIIO();

  // "r" reads, "w" creates or empties. A file in /tmp that is not safe to use is refused, and
  // `Refusal` tells why.
  int Open(const char* path, const char* mode);
  void Close();
  // 1 also after a read error, so that reading a directory ends.
  int IsEOF();
  const char* Read();
  const char* Read(int line);
  // The bytes up to the next delimiter; a multi-byte character is never split.
  const char* GetToken(char delimiter);
  void Write(std::string_view text);
  int Grep(std::string_view pattern);
  void Remove(const char* path);
  long Size(const char* path);
  int IsExist(const char* path);
  int IsDirectoryExist(const char* path);
  const std::string& Refusal() const { return refusal_; }

 protected:
  FILE* stream_ = nullptr;

 private:
  TypeVString line_;
  std::string refusal_;
};

class VYRICatalog : public VYRIIO {
 public:
  ~VYRICatalog();
  int Open(const char* name);
  void Close();
  const char* ExpandStringCode(std::string_view key);
  void SetLocale(const char*) {}

 private:
  nl_catd catalog_ = reinterpret_cast<nl_catd>(-1);
  TypeVString text_;
};

class VYRITimer : public VYRIDefinition {
 public:
  void TimerOn() { start_ = std::time(nullptr); }
  // Minutes ":" seconds since TimerOn, without padding: 65 seconds are "1:5".
  const char* TimerOff();

 private:
  std::time_t start_ = 0;
  TypeVString text_;
};

}  // namespace vyr
