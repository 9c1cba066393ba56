/*
 * Gives each DString a heap buffer of its own: the constructors and the assignment all go through
 * copyOf, which turns a null pointer into an empty text, and the destructor releases it.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/vyrjdsup.h"

namespace {

char* copyOf(const char* text) {
  const size_t length = text ? std::strlen(text) : 0;
  char* copy = new char[length + 1];
  if (length > 0) std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

}  // namespace

DString::DString() : text_(copyOf("")) {}

DString::DString(const char* text) : text_(copyOf(text)) {}

DString::DString(unsigned long number) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%lu", number);
  text_ = copyOf(digits);
}

DString::DString(const DString& other) : text_(copyOf(other.text_)) {}

DString& DString::operator=(const DString& other) {
  if (this != &other) {
    // Copied before the old text is released, so a failed allocation leaves the object unchanged.
    char* copy = copyOf(other.text_);
    delete[] text_;
    text_ = copy;
  }
  return *this;
}

DString::~DString() { delete[] text_; }

long DString::asInt() const { return std::strtol(text_, nullptr, 10); }
