// vyr bind: binds a bind file into a database as its package.
#include <cstdio>

#include "platform/libvyr.h"
#include "standin/programs/program.h"
#include "standin/programs/sqlj/runtime_connection.h"

namespace vyr::standin {
namespace {

int bind(Arguments arguments) {
  if (arguments.size() < 2 || arguments.size() > 3) return Exit::Usage;
  sqlca ca{};
  RuntimeConnection connection(arguments[0], ca);
  if (ca.sqlcode < 0) return fail(messageLine(ca));
  const char* messages = arguments.size() == 3 ? arguments[2].c_str() : nullptr;
  sqlabndx(arguments[1].c_str(), messages, nullptr, &ca);
  if (ca.sqlcode < 0) return fail(messageLine(ca));
  std::printf("The package of %s is bound.\n", arguments[1].c_str());
  return Exit::Ok;
}

const Program kBind("vyr bind", "DATABASE BIND-FILE [MESSAGE-FILE]", bind);

}  // namespace
}  // namespace vyr::standin
