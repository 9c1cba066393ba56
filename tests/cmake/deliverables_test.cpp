// Each deliverable reaches the product only through the libraries that it is meant to link, and
// shows its hosts nothing but its interface.
#include <gmock/gmock.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/file.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

struct Deliverable {
  const char* path;  // In the build tree.
  std::set<std::string> libraries;
  std::set<std::string> exports;  // Demangled, without their parameters.
};

// The configuration library's interface is long enough for a file of its own.
std::set<std::string> cfgapiExports() {
  std::set<std::string> names;
  for (const std::string& line :
       lines(readFile(sourcePath("tests/cmake/cfgapi_exports.txt")).value_or("")))
    if (!line.empty() && line[0] != '#') names.insert(line);
  return names;
}

const std::vector<Deliverable>& deliverables() {
  static const std::vector<Deliverable> table = {
      {"lib/libcfgapi.so", {"libvyr.so", "libprotoif.so"}, cfgapiExports()},
      {"bin/cfgserv", {"libcfgapi.so", "libvyr.so", "libprotoif.so"}, {}},
      {"installers/menuset", {"libinstprotoif.so", "libncursesw.so.6", "libtinfo.so.6"}, {}},
      {"installers/batchsetup", {"libinstprotoif.so"}, {}},
      {"bin/qrybench", {"libvyr.so"}, {}},
      {"bin/catfixup", {"libvyr.so"}, {}},
      {"bin/proclist", {}, {}},
      {"bin/colregen", {"libvyr.so"}, {}},
      {"bin/tsplist", {"libvyr.so"}, {}},
      {"bin/srvaid", {"libvyr.so"}, {}},
      {"bin/portcheck", {}, {}},
      {"bin/jobquery", {"libvyr.so"}, {}},
      {"lib/libjbind.so",
       {"libvyr.so"},
       {"Java_COM_qor_vyr_sqlj_VYRSQLJInstaller_jsqlGetTotalStmts",
        "Java_COM_qor_vyr_sqlj_VYRSQLJInstaller_jsqlPrep",
        "Java_COM_qor_vyr_sqlj_VYRSQLJInstaller_jsqlGetProcName", "error_cb", "error_cb_buf",
        "jsql_error_init", "jsql_exceed_max_err"}},
      {"lib/jrtshim", {"libvyr.so"}, {"jrtshim"}},
      {"lib/libqgov.so", {"libvyr.so"}, {"runQueryLatch", "handleKillSignals"}},
  };
  return table;
}

// The C and C++ run times, libxcrypt, and the sanitizers' run time in a sanitized build.
const std::set<std::string> kSystemLibraries = {
    "libc.so.6",     "libm.so.6",    "libstdc++.so.6", "libgcc_s.so.1",
    "libcrypt.so.1", "libasan.so.8", "libubsan.so.1",  "ld-linux-x86-64.so.2"};

std::vector<std::string> neededLibraries(const std::string& file) {
  std::vector<std::string> needed;
  for (const std::string& line : lines(mustRun({"readelf", "--dynamic", "--wide", file}))) {
    const size_t open = line.find("(NEEDED)") == std::string::npos ? line.npos : line.find('[');
    if (open != line.npos) needed.push_back(line.substr(open + 1, line.find(']') - open - 1));
  }
  return needed;
}

// Copies of the system libraries' data that a program holds (stdout@GLIBC…) are not its own, nor
// are the names that the sanitizers add to a sanitized build.
bool ownName(const std::string& name) {
  return name.find('@') == name.npos && !name.starts_with("__asan_") &&
         !name.starts_with("__ubsan_") && !name.starts_with("__odr_asan.");
}

std::set<std::string> exportedNames(const std::string& file) {
  std::set<std::string> names;
  for (const std::string& line : lines(mustRun({"nm", "-D", "--defined-only", "-C", file}))) {
    const size_t start = line.find(' ', line.find(' ') + 1) + 1;
    const std::string name = start == 0 ? "" : line.substr(start);
    if (name.empty() || !ownName(name)) continue;
    names.insert(name.substr(0, name.find('(')));
  }
  return names;
}

TEST(Deliverables, LinkOnlyTheirOwnLibrariesBesideTheSystemOnes) {
  for (const Deliverable& deliverable : deliverables()) {
    for (const std::string& library : neededLibraries(buildPath(deliverable.path))) {
      EXPECT_TRUE(kSystemLibraries.contains(library) || deliverable.libraries.contains(library))
          << deliverable.path << " needs " << library;
    }
  }
}

TEST(Deliverables, ExportTheirInterfaceAndNothingElse) {
  for (const Deliverable& deliverable : deliverables()) {
    const std::set<std::string> names = exportedNames(buildPath(deliverable.path));
    for (const std::string& name : names)
      EXPECT_TRUE(deliverable.exports.contains(name)) << deliverable.path << " exports " << name;
    for (const std::string& entry : deliverable.exports)
      EXPECT_TRUE(names.contains(entry)) << deliverable.path << " hides " << entry;
  }
}

}  // namespace
}  // namespace vyr::test
