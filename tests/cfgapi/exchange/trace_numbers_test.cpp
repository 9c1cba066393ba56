// Every traced function of the library and its agent keeps a number of its own, so that a trace
// or a first-failure record names one function. The numbers live in several headers; this reads
// them all, as they are written, and finds any number given twice.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/command.h"

namespace vyr::test {
namespace {

using Numbers = std::map<int, std::set<std::string>>;

// The two agent requests whose one shared number is their own documented choice.
const std::set<std::string> kSharing = {"GetSPMValues", "TestDBConnect"};

void collect(const std::filesystem::path& header, Numbers& numbers) {
  std::ifstream in(header);
  std::stringstream text;
  text << in.rdbuf();
  const std::string body = text.str();
  static const std::regex constant(R"(inline constexpr Function (\w+)\{(\d+)\})");
  for (std::sregex_iterator m(body.begin(), body.end(), constant), end; m != end; ++m) {
    numbers[std::stoi((*m)[2])].insert((*m)[1]);
  }
  const size_t start = body.find("enum class Function");
  if (start == std::string::npos) return;
  const std::string members = body.substr(start, body.find("};", start) - start);
  static const std::regex member(R"((\w+) = (\d+),)");
  for (std::sregex_iterator m(members.begin(), members.end(), member), end; m != end; ++m) {
    numbers[std::stoi((*m)[2])].insert((*m)[1]);
  }
}

TEST(TraceNumbers, NoTwoFunctionsShareANumber) {
  Numbers numbers;
  for (const char* folder : {"cfgapi", "cfgserv"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourcePath(folder))) {
      if (entry.path().extension() == ".h") collect(entry.path(), numbers);
    }
  }
  ASSERT_GT(numbers.size(), 100u) << "the headers were not found";
  EXPECT_THAT(numbers[74], ::testing::ElementsAre("Export"));  // One the scan must see.
  for (const auto& [number, names] : numbers) {
    if (names.size() == 1 || names == kSharing) continue;
    ADD_FAILURE() << number << " is given to " << ::testing::PrintToString(names);
  }
}

}  // namespace
}  // namespace vyr::test
