// portcheck -s INSTANCE: tells a calling script by its exit status alone whether the TCP service
// name of an instance's connection port is in the services database.
#include <netdb.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

namespace Exit {
enum Value : int { Defined = 0, Undefined = 1, Usage = 1 };
}  // namespace Exit

// The longest instance name that the system accepts.
constexpr size_t kMaxInstanceName = 63;

int usage() {
  std::fputs("portcheck: Usage portcheck -s instName\n", stderr);
  return Exit::Usage;
}

int chkserv(const std::string& instance) {
  const std::string service = "VYR_" + instance;
  return getservbyname(service.c_str(), "tcp") ? Exit::Defined : Exit::Undefined;
}

}  // namespace

int main(int argc, char** argv) {
  const char* instance = nullptr;
  opterr = 0;  // The usage text is the only complaint.
  for (int option; (option = getopt(argc, argv, "s:")) != -1;) {
    if (option != 's') return usage();
    instance = optarg;
  }
  if (!instance) return usage();

  const std::string name = instance;
  if (name.size() > kMaxInstanceName) {
    std::fprintf(stderr, "portcheck: the instance name %s is longer than %zu characters\n",
                 instance, kMaxInstanceName);
    return Exit::Undefined;
  }
  return chkserv(name);
}
