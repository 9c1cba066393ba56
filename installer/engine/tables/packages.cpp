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
      table.push_back({package.code, toInt(package.task)});
    table.push_back({0, 0});
    return table;
  }();
  return rows;
}

// Controls whose choice needs the JDBC support package.
std::vector<WarningRow>& warningMapping() {
  static std::vector<WarningRow> rows = [] {
    using P = TypePanelID;
    std::vector<WarningRow> table;
    for (const P panel :
         {P::ClientAdminConsole, P::PersonalAdminConsole, P::PersonalGatewayAdminConsole,
          P::WorkgroupAdminConsole, P::EnterpriseAdminConsole, P::GatewayMultiAdminConsole,
          P::PartitionedAdminConsole, P::DataLinksAdminConsole, P::DevelopmentKitAdminConsole}) {
      table.push_back({toInt(panel), Package::JdbcSupport});
    }
    table.push_back({0, 0});
    return table;
  }();
  return rows;
}

}  // namespace vyr
