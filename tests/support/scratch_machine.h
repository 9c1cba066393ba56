// The one way for a test or a benchmark to get a product machine.
#pragma once

#include <string>
#include <string_view>

namespace vyr::test {

// A fresh directory that goes with the object.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  std::string path(std::string_view relative = "") const;

  // Returns the file's path.
  std::string write(std::string_view relative, std::string_view contents) const;

  // Empty when there is no such file.
  std::string read(std::string_view relative) const;

 private:
  std::string path_;
};

// A machine from scripts/scratch, with the instances inst1 and admin1. The one made last is
// selected: this process's libraries and its children use it, and its programs are in PATH.
class ScratchMachine {
 public:
  explicit ScratchMachine(const std::string& name = "alpha");

  void select(const char* instance = "inst1") const;

  const std::string& name() const { return name_; }
  std::string root() const { return directory_.path(name_); }

  // Files, by their path relative to the machine's root.
  std::string path(std::string_view relative) const;
  std::string write(std::string_view relative, std::string_view contents) const;
  std::string read(std::string_view relative) const;

  std::string diagnosticLog(const std::string& instance = "inst1") const;

 private:
  TemporaryDirectory directory_;
  std::string name_;
};

}  // namespace vyr::test
