#include "installer/engine/vstring.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "installer/engine/locale_width.h"

namespace vyr {

int TypeVString::NLStrlen() const { return displayWidth(value_); }

int TypeVString::Index(char c) const {
  const size_t at = value_.find(c);
  return at == value_.npos ? -1 : static_cast<int>(at) + 1;
}

int TypeVString::RIndex(char c) const {
  const size_t at = value_.rfind(c);
  return at == value_.npos ? -1 : static_cast<int>(at) + 1;
}

int TypeVString::IsUpper() const {
  for (const unsigned char c : value_) {
    if (!std::isupper(c) && !std::isdigit(c) && !std::ispunct(c)) return 0;
  }
  return 1;
}

int TypeVString::Find(std::string_view pattern) {
  const size_t at = value_.find(pattern);
  if (at == value_.npos) return 0;
  value_.erase(0, at);
  return 1;
}

void TypeVString::Strip(char c) {
  std::erase(value_, c);
  scratch_ = value_;
}

const char* TypeVString::Substr(int start, int length) {
  if (start < 1 || static_cast<size_t>(start) > value_.size() || length <= 0) {
    scratch_.clear();
  } else {
    scratch_ = value_.substr(start - 1, length);
  }
  return scratch_.c_str();
}

const char* TypeVString::takeToken(size_t at) {
  if (at == value_.npos) {
    scratch_ = std::move(value_);
    value_.clear();
  } else {
    scratch_.assign(value_, 0, at);
    value_.erase(0, at + 1);
  }
  return scratch_.c_str();
}

const char* TypeVString::Token(char delimiter) { return takeToken(value_.find(delimiter)); }

const char* TypeVString::Token(std::string_view delimiters) {
  return takeToken(value_.find_first_of(delimiters));
}

int VYRIVersion::Valid() const {
  for (const int part : parts_) {
    if (part < 0) return 0;
  }
  return 1;
}

VYRIVersion& VYRIVersion::operator=(int value) {
  for (int& part : parts_) part = value;
  return *this;
}

VYRIVersion& VYRIVersion::operator=(const int (&values)[4]) {
  for (int i = 0; i < 4; ++i) parts_[i] = values[i];
  return *this;
}

VYRIVersion& VYRIVersion::operator=(const char* dotted) {
  *this = 0;
  TypeVString rest(dotted);
  for (int& part : parts_) {
    if (rest.IsNull()) break;
    part = std::atoi(rest.Token('.'));
  }
  return *this;
}

bool operator<(const VYRIVersion& a, const VYRIVersion& b) {
  for (int i = 0; i < 4; ++i) {
    if (a.parts_[i] != b.parts_[i]) return a.parts_[i] < b.parts_[i];
  }
  return false;
}

bool operator<=(const VYRIVersion& a, const VYRIVersion& b) { return !(b < a); }

bool operator==(const VYRIVersion& a, const VYRIVersion& b) {
  for (int i = 0; i < 4; ++i) {
    if (a.parts_[i] != b.parts_[i]) return false;
  }
  return true;
}

}  // namespace vyr
