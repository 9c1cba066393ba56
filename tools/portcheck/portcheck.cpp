// portcheck -s INSTANCE: tells a calling script by its exit status alone whether the TCP service
// name of an instance's connection port is in the services database.
#include <netdb.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

namespace Exit {
enum Value : int { Defined = 0, Undefined = 1, Usage = 1 };
}  // namespace Exit

// The service name is "VYR_" and the instance name, in a field of 68 bytes.
constexpr size_t kMaxInstanceName = 63;

[[noreturn]] void usage() {
  std::fputs("portcheck: Usage portcheck -s instName\n", stderr);
  std::exit(Exit::Usage);
}

// The caller has checked the name's length, so the service name is never cut.
int chkserv(const std::string& instance) {
  char service[sizeof "VYR_" + kMaxInstanceName];
  std::snprintf(service, sizeof service, "VYR_%s", instance.c_str());
  return getservbyname(service, "tcp") ? Exit::Defined : Exit::Undefined;
}

}  // namespace

int main(int argc, char** argv) {
  const char* instance = nullptr;
  opterr = 0;  // The usage text is the only complaint.
  for (int option; (option = getopt(argc, argv, "s:")) != -1;) {
    if (option != 's') usage();
    instance = optarg;
  }
  if (!instance) usage();

  const std::string name = instance;
  if (name.size() > kMaxInstanceName) {
    std::fprintf(stderr, "portcheck: the instance name %s is longer than %zu characters\n",
                 instance, kMaxInstanceName);
    return Exit::Undefined;
  }
  return chkserv(name);
}
