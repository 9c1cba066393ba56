// The work of the installer engine that the benchmarks time.
//
// usage: engine_bench children COUNT | output BYTES | resources FILE | append COUNT
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/process.h"
#include "installer/engine/control.h"

using namespace vyr;

namespace {

class Loader : public VYRIControl {
 public:
  int load(const char* path) {
    VYRIIO file;
    if (!file.Open(path, "r")) return 1;
    LoadResources(file);
    return StringCount() > 0 ? 0 : 1;
  }
};

int children(int count, bool direct) {
  for (int i = 0; i < count; ++i) {
    if (direct) {
      if (!runChild({"true"})) return 1;
      continue;
    }
    VYRIShell shell;
    shell.Prepare("true");
    shell.Execute(Execution::Wait);
    if (!shell.IsSuccessful()) return 1;
  }
  return 0;
}

int output(long bytes) {
  VYRIShell shell;
  shell.Prepare(buildCommand("ksh -c \"yes | head -c %s\"", {std::to_string(bytes)}));
  shell.Execute(Execution::Wait);
  return static_cast<long>(std::string(shell.GetExecuteOutput()).size()) >= bytes ? 0 : 1;
}

int append(long count) {
  TypeVString text;
  for (long i = 0; i < count; ++i) text += 'x';
  return text.Strlen() == count ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string mode = argv[1];
  if (mode == "children") return children(std::atoi(argv[2]), false);
  if (mode == "spawns") return children(std::atoi(argv[2]), true);
  if (mode == "output") return output(std::atol(argv[2]));
  if (mode == "resources") return Loader().load(argv[2]);
  if (mode == "append") return append(std::atol(argv[2]));
  return 2;
}
