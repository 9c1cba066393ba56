// Each number of the installer's lists is named once: a second name for a number would let two
// tables mean one panel and let them drift apart.
#include "installer/engine/ids.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace vyr {
namespace {

// The names that share a number with an earlier name, as "earlier = later (number)".
std::string repeatedNumbers(std::span<const NamedNumber> list) {
  std::map<int32_t, const char*> seen;
  std::string repeats;
  for (const NamedNumber& entry : list) {
    auto [at, isNew] = seen.emplace(entry.number, entry.name);
    if (!isNew) {
      repeats +=
          std::string(at->second) + " = " + entry.name + " (" + std::to_string(entry.number) + ") ";
    }
  }
  return repeats;
}

TEST(NamedNumbers, EveryListNamesEachNumberOnce) {
  EXPECT_EQ(repeatedNumbers(kPanelNames), "");
  EXPECT_EQ(repeatedNumbers(kTaskNames), "");
  EXPECT_EQ(repeatedNumbers(kTaskGroupNames), "");
  EXPECT_EQ(repeatedNumbers(kStatusNames), "");
  EXPECT_EQ(repeatedNumbers(kCommandNames), "");
  EXPECT_EQ(repeatedNumbers(kMetaCodeNames), "");
  EXPECT_EQ(repeatedNumbers(kProductNames), "");
  EXPECT_EQ(repeatedNumbers(kPackageNames), "");
  EXPECT_EQ(repeatedNumbers(kInstanceFeatureNames), "");
  EXPECT_EQ(repeatedNumbers(kMessageNames), "");
  EXPECT_EQ(repeatedNumbers(kErrorNames), "");
  EXPECT_EQ(repeatedNumbers(kScreenNames), "");
  EXPECT_EQ(repeatedNumbers(kResponseCodeNames), "");
}

// The events and the screen's own codes share one queue.
TEST(NamedNumbers, EventsAndScreenCodesDoNotMeet) {
  std::vector<NamedNumber> queue(std::begin(kMessageNames), std::end(kMessageNames));
  queue.insert(queue.end(), std::begin(kScreenNames), std::end(kScreenNames));
  EXPECT_EQ(repeatedNumbers(queue), "");
}

TEST(NamedNumbers, ARepeatedNumberIsFound) {
  constexpr NamedNumber twice[] = {{"First", 4}, {"Second", 5}, {"Again", 4}};
  EXPECT_EQ(repeatedNumbers(twice), "First = Again (4) ");
}

}  // namespace
}  // namespace vyr
