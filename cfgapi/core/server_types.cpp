#include "cfgapi/core/server_types.h"

#include <charconv>

#include "common/text.h"

namespace vyr {
namespace {

struct ServerGroup {
  uint32_t bit;
  std::initializer_list<std::string_view> names;
  // The second character of the version text picks a variant bit.
  std::initializer_list<std::pair<char, uint32_t>> variants;
};

const ServerGroup kServerGroups[] = {
    {0x001, {"VYR/HOST"}, {}},
    {0x002, {"VYR/MIDRANGE"}, {}},
    {0x004, {"VYR/CLUSTER"}, {{'3', 0x008}, {'4', 0x200}}},
    {0x010, {"VYR/DESKTOP"}, {{'3', 0x020}}},
    {0x040,
     {"VYR/UNIX", "VYR/WIN", "VYR/POSIX", "VYR/SVR4", "VYR/LINUX", "VYR/PC", "VYR/WS", "VYR/SERVER",
      "VYR/ENTERPRISE", "VYR/PERSONAL"},
     {{'2', 0x080}, {'5', 0x400}}},
    {0x100, {"VYR/SATELLITE"}, {}},
};

struct ProductPlatform {
  std::string_view name;
  int platform;
};
constexpr ProductPlatform kProductPlatforms[] = {{"VYR/UNIX", 1}, {"VYR/WIN", 5}};

// A name that is its own description.
constexpr std::string_view kFamilyPrefix = "VYR/";
constexpr std::string_view kOlderProduct = "RIVAVEDB";

struct DescriptionRow {
  std::string_view keyword;
  std::string_view description;
  std::string_view newerDescription;  // From major version 5 on, when not empty.
};
constexpr DescriptionRow kDescriptions[] = {
    {"VYR", "Vyr Classic Server", "Vyr Universal Server"},
    {"RV", "Rivave Relational Server", ""},
    {"MIDRANGE", "Vyr for Midrange Systems", ""},
    {"MAINFRAME", "Vyr for Host Systems", ""},
    {"CLUSTER", "Vyr Parallel Server", ""},
};
constexpr int kNewerMajorVersion = 5;

int numberOf(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

uint32_t serverTypesOf(std::string_view dbmsName, std::string_view dbmsVersion) {
  const char variant = dbmsVersion.size() > 1 ? dbmsVersion[1] : '\0';
  for (const ServerGroup& group : kServerGroups) {
    for (const std::string_view name : group.names) {
      if (name != dbmsName) continue;
      for (const auto& [character, bit] : group.variants) {
        if (character == variant) return bit;
      }
      return group.bit;
    }
  }
  return 0;
}

int platformOfProduct(std::string_view productName) {
  for (const ProductPlatform& product : kProductPlatforms) {
    if (product.name == productName) return product.platform;
  }
  return 0;
}

std::string serverDescription(std::string_view dbmsName, std::string_view dbmsVersion) {
  std::string description;
  if (dbmsName.starts_with(kFamilyPrefix) || dbmsName == kOlderProduct) {
    description = dbmsName;
  } else {
    for (const DescriptionRow& row : kDescriptions) {
      if (!dbmsName.starts_with(row.keyword)) continue;
      const bool newer =
          !row.newerDescription.empty() &&
          numberOf(dbmsVersion.substr(0, dbmsVersion.find('.'))) >= kNewerMajorVersion;
      description = newer ? row.newerDescription : row.description;
      break;
    }
  }
  if (description.empty()) return description;
  // vv.rr.mmmm is shown without its leading zeros.
  const std::vector<std::string_view> parts = split(dbmsVersion, '.');
  description += ' ';
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) description += '.';
    description += std::to_string(numberOf(parts[i]));
  }
  return description;
}

}  // namespace vyr
