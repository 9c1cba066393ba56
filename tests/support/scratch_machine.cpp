/*
 * Builds a product tree in a fresh directory under /tmp and points the process's environment at
 * it, so that programs started afterwards use that tree. The directory object owns the files, and
 * the machine's own tree is a subdirectory of it with the machine's name. When a machine is
 * destroyed its files go, but the environment variables keep the values last set.
 */
#include "tests/support/scratch_machine.h"

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>

#include "common/field.h"
#include "common/file.h"
#include "tests/support/command.h"

namespace vyr::test {

TemporaryDirectory::TemporaryDirectory() : path_("/tmp/vyrtest.XXXXXX") {
  // mkdtemp replaces the X's in place, so from here on path_ holds the real name.
  if (!mkdtemp(path_.data())) abandon("cannot make a temporary directory");
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  // With an error_code, remove_all reports a failure there and does not throw one out of the
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryDirectory::path(std::string_view relative) const {
  return relative.empty() ? path_ : path_ + '/' + std::string(relative);
}

std::string TemporaryDirectory::write(std::string_view relative, std::string_view contents) const {
  const UniqueFd file = openFile(path(relative), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!file || !writeAll(file.get(), contents)) abandon("cannot write " + path(relative));
  return path(relative);
}

std::string TemporaryDirectory::read(std::string_view relative) const {
  return readFile(path(relative)).value_or("");
}

ScratchMachine::ScratchMachine(const std::string& name) : name_(name) {
  mustRun({sourcePath("scripts/scratch"), root()});
  select();
}

void ScratchMachine::select(const char* instance) const {
  // Read once, before the first change to PATH, so a later select() replaces the machine's
  // directory in front and does not pile up another.
  static const std::string systemPath(textOf(std::getenv("PATH")));
  setenv("VYR_ROOT", root().c_str(), 1);
  setenv("VYRINSTANCE", instance, 1);
  setenv("PATH", (path("opt/RIVave/V7.1/bin:") + systemPath).c_str(), 1);
}

std::string ScratchMachine::path(std::string_view relative) const {
  return root() + '/' + std::string(relative);
}

std::string ScratchMachine::write(std::string_view relative, std::string_view contents) const {
  return directory_.write(name_ + '/' + std::string(relative), contents);
}

std::string ScratchMachine::read(std::string_view relative) const {
  return directory_.read(name_ + '/' + std::string(relative));
}

std::string ScratchMachine::diagnosticLog(const std::string& instance) const {
  return read("home/" + instance + "/sqllib/vyrdump/vyrdiag.log");
}

}  // namespace vyr::test
