/*
 * Runs a program as a child and collects its exit status, output and errors. The three streams are
 * files in memory, not pipes: the input is written in full before the start and the results are
 * read after the end, so a child with much output does not wait for a reader. shell and mustRun
 * build on run, and mustRun aborts the whole test program on failure.
 */
#include "tests/support/command.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>

#include "common/file.h"

namespace vyr::test {
namespace {

UniqueFd memoryFile(std::string_view contents) {
  UniqueFd file(memfd_create("stream", MFD_CLOEXEC));
  if (!file || !writeAll(file.get(), contents)) abandon("cannot make a stream");
  // Writing left the offset at the end, where a reader would find nothing.
  lseek(file.get(), 0, SEEK_SET);
  return file;
}

std::string contentsOf(const UniqueFd& file) {
  lseek(file.get(), 0, SEEK_SET);
  return readToEnd(file.get()).value_or("");
}

}  // namespace

std::string sourcePath(std::string_view relative) { return SOURCE_DIR "/" + std::string(relative); }
std::string buildPath(std::string_view relative) { return BUILD_DIR "/" + std::string(relative); }

// Reports errno, so call it before anything else can change that.
void abandon(const std::string& what) {
  std::cerr << what << ": " << std::strerror(errno) << '\n';
  std::abort();
}

std::ostream& operator<<(std::ostream& stream, const CommandResult& result) {
  return stream << "status " << result.status << "\n--- output\n"
                << result.output << "--- errors\n"
                << result.errors;
}

CommandResult run(const std::vector<std::string>& arguments, std::string_view input,
                  ChildSetup setup) {
  const UniqueFd in = memoryFile(input), out = memoryFile(""), errors = memoryFile("");
  setup.input = in.get();
  setup.output = out.get();
  setup.errors = errors.get();
  setup.environment.push_back("VYR_BUILD=" BUILD_DIR);

  const std::optional<int> status = runChild(arguments, setup);
  // As in a shell, 127 stands for a command that could not be started.
  if (!status) return {127, "", std::strerror(errno)};
  // Death by a signal becomes 128 plus its number: SIGKILL, 9, gives 137.
  return {WIFEXITED(*status) ? WEXITSTATUS(*status) : 128 + WTERMSIG(*status), contentsOf(out),
          contentsOf(errors)};
}

CommandResult shell(const std::string& script, std::string_view input) {
  return run({"bash", "-c", script}, input);
}

std::string mustRun(const std::vector<std::string>& arguments, std::string_view input) {
  const CommandResult result = run(arguments, input);
  if (result.status == 0) return result.output;
  std::cerr << arguments.front() << " failed with " << result;
  std::abort();
}

}  // namespace vyr::test
