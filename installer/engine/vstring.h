// The installer's heap string. Besides its value it keeps a scratch text that receives what the
// cutting operations cut off, so that a caller can take a piece and go on with the rest.
// Positions are 1-based; -1 means "not found".
#pragma once

#include <string>
#include <string_view>

namespace vyr {

class TypeVString {
 public:
  TypeVString() = default;
  TypeVString(const char* text) : value_(text ? text : "") {}
  TypeVString(std::string_view text) : value_(text) {}
  TypeVString(const TypeVString& other) : value_(other.value_) {}
  TypeVString& operator=(const TypeVString& other) {
    value_ = other.value_;
    return *this;
  }
  TypeVString& operator=(const char* text) {
    value_ = text ? text : "";
    return *this;
  }
  TypeVString& operator=(std::string_view text) {
    value_ = text;
    return *this;
  }
  TypeVString& operator=(char c) {
    value_.assign(1, c);
    return *this;
  }
  TypeVString& operator=(int c) { return *this = static_cast<char>(c); }

  // Appending is amortised constant time per character.
  TypeVString& operator+=(char c) {
    value_ += c;
    return *this;
  }
  TypeVString& operator+=(int c) { return *this += static_cast<char>(c); }
  TypeVString& operator+=(std::string_view text) {
    value_ += text;
    return *this;
  }
  TypeVString& operator+=(const char* text) { return *this += std::string_view(text ? text : ""); }
  TypeVString& operator+=(const TypeVString& other) { return *this += other.view(); }

  void Prepend(std::string_view text) { value_.insert(0, text); }
  void Prepend(char c) { value_.insert(value_.begin(), c); }
  void Repeat(char c, int count) { value_.assign(count > 0 ? count : 0, c); }

  const char* Print() const { return value_.c_str(); }
  std::string_view view() const { return value_; }
  const std::string& str() const { return value_; }
  int Strlen() const { return static_cast<int>(value_.size()); }
  // Display columns: a character of several bytes is two columns wide (by the locale type).
  int NLStrlen() const;
  int IsNull() const { return value_.empty(); }
  int IsNotNull() const { return !value_.empty(); }
  char AsChar(int position) const { return value_[position - 1]; }
  int Index(char c) const;
  int RIndex(char c) const;
  int Grep(std::string_view pattern) const { return value_.find(pattern) != value_.npos; }
  int IsUpper() const;
  bool operator==(std::string_view text) const { return value_ == text; }
  bool operator==(const char* text) const { return value_ == std::string_view(text ? text : ""); }
  bool operator!=(const char* text) const { return !(*this == text); }
  bool operator==(const TypeVString& other) const { return value_ == other.value_; }
  bool operator!=(std::string_view text) const { return value_ != text; }

  int Find(std::string_view pattern);
  void Strip(char c);
  const char* Substr(int start, int length);
  const char* Token(char delimiter);
  const char* Token(std::string_view delimiters);
  const char* Scratch() const { return scratch_.c_str(); }

 private:
  const char* takeToken(size_t at);

  std::string value_;
  std::string scratch_;
};

// A version of four parts: version, release, modification, fix.
class VYRIVersion {
 public:
  VYRIVersion(int version = 0, int release = 0, int modification = 0, int fix = 0)
      : parts_{version, release, modification, fix} {}

  int GetVersion() const { return parts_[0]; }
  int GetRelease() const { return parts_[1]; }
  int GetModification() const { return parts_[2]; }
  int GetFix() const { return parts_[3]; }
  void SetVersion(int value) { parts_[0] = value; }
  void SetRelease(int value) { parts_[1] = value; }
  void SetModification(int value) { parts_[2] = value; }
  void SetFix(int value) { parts_[3] = value; }

  int Valid() const;
  void Invalidate() { parts_[0] = -1; }

  VYRIVersion& operator=(int value);
  VYRIVersion& operator=(const int (&values)[4]);
  VYRIVersion& operator=(const char* dotted);

  friend bool operator<(const VYRIVersion& a, const VYRIVersion& b);
  friend bool operator<=(const VYRIVersion& a, const VYRIVersion& b);
  friend bool operator==(const VYRIVersion& a, const VYRIVersion& b);
  friend bool operator!=(const VYRIVersion& a, const VYRIVersion& b) { return !(a == b); }
  friend bool operator>=(const VYRIVersion& a, const VYRIVersion& b) { return !(a < b); }
  friend bool operator>(const VYRIVersion& a, const VYRIVersion& b) { return !(a <= b); }

 private:
  int parts_[4];
};

}  // namespace vyr
