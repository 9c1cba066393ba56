#include "standin/programs/program.h"

#include <cerrno>
#include <cstdio>

#include "common/text.h"
#include "standin/machine/diagnostic_log.h"
#include "standin/machine/messages.h"

namespace vyr::standin {
namespace {

std::vector<const Program*>& programs() {
  static std::vector<const Program*> defined;
  return defined;
}

}  // namespace

Program::Program(std::string_view name, std::string_view usage, Main main)
    : name(name), usage(usage), main(main) {
  programs().push_back(this);
}

const std::vector<const Program*>& Program::all() { return programs(); }

int finish(const Status& status) {
  if (status.ok()) return Exit::Ok;
  logFailure("command", status);
  return fail(messageFor(status));
}

int fail(std::string_view message) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, std::string(message).c_str());
  return Exit::Failed;
}

bool takeOption(Arguments& arguments, std::string_view option, std::string& value) {
  if (arguments.size() < 2 || !equalsIgnoreCase(arguments[0], option)) return false;
  value = arguments[1];
  arguments = arguments.subspan(2);
  return true;
}

bool takeWord(Arguments& arguments, std::string_view word) {
  if (arguments.empty() || !equalsIgnoreCase(arguments[0], word)) return false;
  arguments = arguments.subspan(1);
  return true;
}

}  // namespace vyr::standin
