// libvyrjdsup, the product's support library for its job tools: its string class.
#pragma once

#define VYR_CLASS __attribute__((visibility("default")))

class VYR_CLASS DString {
 public:
  DString();
  DString(const char* text);               // Null counts as empty.
  explicit DString(unsigned long number);  // Its decimal text.
  DString(const DString& other);
  DString& operator=(const DString& other);
  ~DString();

  operator char*() const { return text_; }
  const char* data() const { return text_; }

  // The text read with strtol, base 10.
  long asInt() const;

 private:
  char* text_;
};
