#include <string>

#include "installer/engine/tables.h"
#include "installer/engine/tables/catalog.h"

namespace vyr {

std::vector<PackageRow>& packageProperty() {
  static std::vector<PackageRow> rows = [] {
    static std::vector<std::string> formats;  // owns the name formats
    formats.reserve(packageCatalog().size());
    std::vector<PackageRow> table;
    for (const PackageSpec& package : packageCatalog()) {
      formats.push_back(package.stem ? "vyr" + std::string(package.stem) + "%s%s" : "");
      table.push_back({package.code, Platform::This, package.label, formats.back().c_str()});
    }
    table.push_back({0, 0, nullptr, ""});
    return table;
  }();
  return rows;
}

std::vector<PackageMappingRow>& packageMapping() {
  static std::vector<PackageMappingRow> rows = [] {
    std::vector<PackageMappingRow> table;
    for (const PackageSpec& package : packageCatalog())
      table.push_back({package.code, package.task});
    table.push_back({0, 0});
    return table;
  }();
  return rows;
}

// Controls whose choice needs the JDBC support package.
std::vector<WarningRow>& warningMapping() {
  static std::vector<WarningRow> rows = {{97, 2},  {138, 2}, {184, 2}, {232, 2}, {295, 2},
                                         {398, 2}, {457, 2}, {516, 2}, {690, 2}, {0, 0}};
  return rows;
}

}  // namespace vyr
