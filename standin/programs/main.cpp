#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "common/text.h"
#include "standin/programs/program.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

constexpr char kBinaryName[] = "vyrprograms";

// The system's package tools are not the product's: they go to a folder of their own.
constexpr std::string_view kSystemTools[] = {"pkgadd", "pkgrm", "pkginfo"};

bool isSystemTool(std::string_view name) {
  return std::ranges::find(kSystemTools, name) != std::end(kSystemTools);
}

int makeLinks(const std::string& directory, const std::string& target, bool system) {
  for (const Program* program : Program::all()) {
    const std::string_view name = words(program->name).front();
    if (isSystemTool(name) != system) continue;
    const std::string link = directory + '/' + std::string(name);
    if (symlink(target.c_str(), link.c_str()) != 0 && errno != EEXIST) {
      return finish(Status::fromErrno(link));
    }
  }
  return Exit::Ok;
}

int linkPrograms(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  return makeLinks(arguments[0], kBinaryName, false);
}

// The links name this binary by its full path, so that they can be copied elsewhere.
int linkSystemTools(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return finish(Status::fromErrno("/proc/self/exe"));
  return makeLinks(arguments[0], std::string(self, length), true);
}

const Program kLink("vyrprograms link", "DIRECTORY", linkPrograms);
const Program kLinkSystem("vyrprograms system-links", "DIRECTORY", linkSystemTools);

bool takeName(Arguments& line, const Program& program) {
  return std::ranges::all_of(words(program.name),
                             [&](std::string_view word) { return takeWord(line, word); });
}

void printUsage(const Program& program) {
  const std::string line = std::string(program.name) + ' ' + std::string(program.usage);
  std::fprintf(stderr, "usage: %s\n", std::string(trim(line)).c_str());
}

int run(const Program& program, Arguments arguments) {
  const int status = program.main(arguments);
  if (status == Exit::Usage) printUsage(program);
  if (std::fflush(stdout) != 0 && status == Exit::Ok) return fail("cannot write the output");
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> line = {program_invocation_short_name};
  if (argc > 1) line.insert(line.end(), argv + 1, argv + argc);

  for (const Program* program : Program::all()) {
    if (Arguments rest = line; takeName(rest, *program)) return run(*program, rest);
  }
  fail("unknown command");
  for (const Program* program : Program::all()) {
    if (words(program->name).front() == line.front()) printUsage(*program);
  }
  return Exit::Usage;
}
