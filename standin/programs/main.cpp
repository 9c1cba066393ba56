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

int linkPrograms(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  for (const Program* program : Program::all()) {
    const std::string link = arguments[0] + '/' + std::string(words(program->name).front());
    if (symlink(kBinaryName, link.c_str()) != 0 && errno != EEXIST) {
      return finish(Status::fromErrno(link));
    }
  }
  return Exit::Ok;
}

const Program kLink("vyrprograms link", "DIRECTORY", linkPrograms);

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
