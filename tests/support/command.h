// Running the real programs from a test.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "common/process.h"

namespace vyr::test {

std::string sourcePath(std::string_view relative);
std::string buildPath(std::string_view relative);

// Ends the test program with the cause in errno. For set-up steps that no test is about.
[[noreturn]] void abandon(const std::string& what);

struct CommandResult {
  int status;  // As a shell gives it: 128 + the signal after a signal, 127 when it cannot start.
  std::string output;
  std::string errors;
};

std::ostream& operator<<(std::ostream& stream, const CommandResult& result);

// `setup` may choose the directory and the environment.
CommandResult run(const std::vector<std::string>& arguments, std::string_view input = "",
                  ChildSetup setup = {});

CommandResult shell(const std::string& script, std::string_view input = "");

// Runs a step of a test's set-up, which must succeed, and returns its output.
std::string mustRun(const std::vector<std::string>& arguments, std::string_view input = "");

}  // namespace vyr::test
