// `cmake --install` of the tool set alone: its programs, libraries, headers and manual pages,
// and a front end built from the installed tree that runs against the product's libraries.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

namespace fs = std::filesystem;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

constexpr char kFrontEnd[] = R"cpp(
#include <cstdio>

#include "cfgapi/cfgapi.h"

  int main() {
    cfgIntCB* handle = nullptr;
    char* message = nullptr;
    char* explanation = nullptr;
    const long opened = cfgicfa(0, &handle, nullptr, nullptr, &message, &explanation);
    const long closed = cfgicfa(-1, &handle, nullptr, nullptr, &message, &explanation);
    std::printf("%ld %ld %s\n", opened, closed, handle ? "kept" : "cleared");
  }
)cpp";

std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    names.insert(entry.path().filename());
  return names;
}

class Installed : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    directory_ = new TemporaryDirectory;
    mustRun({"cmake", "--install", buildPath(""), "--prefix", prefix(), "--component", "toolset"});
  }
  static void TearDownTestSuite() { delete directory_; }

  static std::string prefix(const std::string& relative = "") {
    return directory_->path("toolset" + (relative.empty() ? "" : '/' + relative));
  }

  static TemporaryDirectory* directory_;
};

TemporaryDirectory* Installed::directory_ = nullptr;

TEST_F(Installed, HoldsTheToolSetAndNoneOfTheProduct) {
  EXPECT_THAT(namesIn(prefix("bin")),
              UnorderedElementsAreArray({"cfgserv", "qrybench", "catfixup", "proclist", "colregen",
                                         "tsplist", "srvaid", "portcheck", "jobquery"}));
  EXPECT_THAT(
      namesIn(prefix("lib")),
      UnorderedElementsAreArray({"libcfgapi.so", "libjbind.so", "jrtshim", "libqgov.so", "cmake"}));
  EXPECT_THAT(namesIn(prefix("lib/cmake/VyrCfgapi")),
              UnorderedElementsAreArray({"VyrCfgapiConfig.cmake"}));
  EXPECT_THAT(namesIn(prefix("share/vyr/examples/frontend")),
              UnorderedElementsAreArray({"CMakeLists.txt", "frontend.cpp", "frontend.py"}));
  EXPECT_THAT(namesIn(prefix("install")),
              UnorderedElementsAreArray({"menuset", "batchsetup", "menuset.rcx", "menuset.cat"}));
  EXPECT_THAT(namesIn(prefix("bnd")), UnorderedElementsAreArray({"qrybench.bnd", "catfixup.bnd",
                                                                 "colregen.bnd", "tsplist.bnd"}));
  EXPECT_THAT(std::set<std::string>({"bin", "bnd", "include", "install", "lib", "share"}),
              IsSupersetOf(namesIn(prefix())));
}

TEST_F(Installed, HoldsEveryManualPageInItsSection) {
  std::error_code error;
  for (const auto& page : fs::directory_iterator(sourcePath("docs/man"), error)) {
    const std::string suffix = page.path().extension();
    if (suffix.size() != 2 || suffix[1] < '1' || suffix[1] > '8') continue;
    const std::string installed =
        prefix("share/man/man" + suffix.substr(1)) + '/' + page.path().filename().string();
    EXPECT_TRUE(fs::exists(installed)) << installed;
  }
}

// The headers are complete when a front end compiles from them alone.
TEST_F(Installed, BuildsAFrontEndThatRunsOnTheProduct) {
  std::string product = PRODUCT_DIR;
  if (product.empty()) {
    product = directory_->path("product");
    mustRun({"cmake", "--install", buildPath(""), "--prefix", product, "--component", "standin"});
  }
  const std::string source = directory_->write("frontend.cpp", kFrontEnd);
  const std::string program = directory_->path("frontend");
  std::vector<std::string> compile = {CXX_COMPILER,
                                      "-std=c++20",
                                      "-I" + prefix("include"),
                                      source,
                                      "-o",
                                      program,
                                      "-L" + prefix("lib"),
                                      "-lcfgapi",
                                      "-Wl,-rpath," + prefix("lib"),
                                      "-Wl,-rpath-link," + product + "/lib"};
  if (SANITIZED) compile.push_back("-fsanitize=address,undefined");
  mustRun(compile);

  // The product's libraries are where the system finds them, as on a machine that has it.
  ScratchMachine machine;
  const CommandResult result =
      run({program}, "", {.environment = {"LD_LIBRARY_PATH=" + product + "/lib"}});
  EXPECT_EQ(result.output, "0 0 cleared\n") << result;
  EXPECT_EQ(result.status, 0);
}

}  // namespace
}  // namespace vyr::test
