#include "installer/engine/tables/catalog.h"

#include <array>
#include <string>
#include <vector>

namespace vyr {
namespace {

using P = TypePanelID;

// The install task of each package, as the list of packages pairs them.
constexpr TypeTaskID installTask(TypePackageCode code) {
#define VYR_PACKAGE_TASK_CASE(name, code, task) \
  case Package::name: return TypeTaskID::name##Package;
  switch (code) { VYR_PACKAGES(VYR_PACKAGE_TASK_CASE) }
#undef VYR_PACKAGE_TASK_CASE
  return TypeTaskID::None;
}

constexpr PackageSpec package(TypePackageCode code, const char* label, const char* stem,
                              TypePanelID panel, const char* taskLabel = nullptr) {
  return {code, label, stem, toInt(panel), installTask(code), taskLabel};
}

constexpr ComponentSpec required(TypePanelID panel) {
  return {toInt(panel), ComponentKind::Required};
}
constexpr ComponentSpec byDefault(TypePanelID panel) {
  return {toInt(panel), ComponentKind::Default};
}
constexpr ComponentSpec optional(TypePanelID panel) {
  return {toInt(panel), ComponentKind::Optional};
}

constexpr PackageCopy copy(TypePanelID panel, TypePackageCode package) {
  return {toInt(panel), package};
}

// The product packages. Panels of component windows are their first control of the package.
constexpr PackageSpec kProductPackages[] = {
    package(Package::Client, "P_KLN", "cl", P::ClientCarrier),
    package(Package::BaseFiles, nullptr, "bas", P::BaseFiles, "P_KLNBAS"),
    package(Package::JdbcSupport, "P_JDBC", "jdbc", P::ClientJdbcSupport),
    package(Package::AdminConsole, "P_ADMCON", "acon", P::AdminConsole),
    package(Package::ControlServer, "P_CTLSRV", "ctl", P::ControlServerComponent),
    package(Package::DfsClient, "P_DFSCL", "dfs", P::DataLinksDfsClient),
    package(Package::ServerRuntime, "P_SRVRTS", "srv", P::ServerRuntime),
    package(Package::Personal, "P_DKX", "pe", P::PersonalCarrier),
    package(Package::PersonalGateway, "P_HDKX", "hpe", P::PersonalGatewayCarrier),
    package(Package::Gateway, "P_GATEWAY", "gw", P::GatewayComponent),
    package(Package::Workgroup, "P_WSE", "ws", P::WorkgroupCarrier),
    package(Package::Enterprise, "P_ESE", "es", P::EnterpriseCarrier),
    package(Package::Warehouse, "P_DMSE", "dm", P::WarehouseCarrier),
    package(Package::CopyServices, "P_COPYSV", "cps", P::CopyServices),
    package(Package::GatewayMulti, "P_GSE", "gse", P::GatewayMultiCarrier),
    package(Package::Partitioned, "P_PSE", "pse", P::PartitionedCarrier),
    package(Package::AdminServer, "P_DAS", "das", P::AdminServerPackage),
    package(Package::DataLinks, "P_DLFM", "dlfm", P::DataLinksCarrier),
    package(Package::GovernorClient, "P_QGC", "qgc", P::GovernorClient),
    package(Package::GovernorServer, "P_QGS", "qgs", P::GovernorServerPackage),
    package(Package::GovernorAgent, "P_QGA", "qga", P::GovernorAgentPackage),
    package(Package::JapaneseConverter, "P_CONVJA", "cvja", P::ClientJapaneseConverter),
    package(Package::KoreanConverter, "P_CONVKO", "cvko", P::ClientKoreanConverter),
    package(Package::SimplifiedChineseConverter, "P_CONVZS", "cvzs", P::PersonalSimplifiedChinese),
    package(Package::TraditionalChineseConverter, "P_CONVZT", "cvzt",
            P::PersonalTraditionalChinese),
    package(Package::WarehouseControlDatabase, "P_WHCDB", "wcdb", P::WarehouseControlDatabase),
    package(Package::WarehouseAgent, "P_WHAGT", "wagt", P::WarehouseAgent),
    package(Package::WarehouseTransformers, "P_WHTRN", "wtrn", P::WarehouseAgentTransformers),
    package(Package::Join, "P_JOIN", "join", P::WarehouseJoin),
    package(Package::Connector, "P_CONN", "conn", P::ConnectorPackage),
    package(Package::LifeSciences, "P_BIODL", "bio", P::LifeSciencesPackage),
    package(Package::OracleLink, "P_FEDORA", "fdor", P::OracleLinkPackage),
    package(Package::SybaseLink, "P_FEDSYB", "fdsy", P::SybaseLinkPackage),
    package(Package::InformixLink, "P_FEDINF", "fdin", P::InformixLinkPackage),
    package(Package::TeradataLink, "P_FEDTER", "fdte", P::TeradataLinkPackage),
    package(Package::WebConsole, "P_MDWEB", "mdw", P::WebConsole),
    package(Package::FirstSteps, "P_FSTEPS", "fsg", P::SampleFiles),
    package(Package::JavaRuntime, "P_JAVA", "jre", P::ClientRuntimeJava),
    package(Package::DirectorySupport, "P_LDAP", "ldap", P::ClientDirectoryBox),
    package(Package::SpatialServer, "P_GEOSRV", "geo", P::SpatialServerCarrier),
    package(Package::DevelopmentKit, "P_SDK", "sdk", P::DevelopmentKitCarrier),
    package(Package::SampleCode, "P_SAMPLE", "smp", P::SampleCode),
    package(Package::PartnerKit, "P_PARTNER", "pkit", P::GovernorPartnerKit),
    package(Package::RoutineBuilder, "P_ROUTINE", "rtb", P::RoutineBuilder),
    package(Package::SpatialClient, "P_GEOCL", nullptr, P::SpatialClientCarrier),
    package(Package::MapViewer, "P_MAPVIEW", nullptr, P::SpatialServerMapViewer),
    package(Package::SpatialExtender, "P_GEOEXT", nullptr, P::SpatialServerExtender),
    package(Package::SpatialTools, "P_GEOTOOL", nullptr, P::SpatialTools),
    package(Package::SpatialReference, "P_GEOREF", nullptr, P::SpatialReference),
    package(Package::Olap, "P_OLAP", nullptr, P::OlapWorkbench),
};

constexpr const char* kMessageLanguages[] = {
    "EN",  "FR",  "FRI", "DE",  "DEI", "ES", "ESI", "IT", "ITI", "PTB", "JA",
    "JAE", "KO",  "ZHS", "ZHT", "ZTE", "DA", "DAI", "FI", "FII", "NO",  "NOI",
    "SV",  "SVI", "CS",  "HU",  "PL",  "TR", "RU",  "BG", "SL",  "NL",  "NLI"};

static_assert(std::size(kMessageLanguages) == kMessageLanguageCount);

// The message catalogues that this platform has.
constexpr bool messageCatalogueExists(MessageLanguage language) {
  using L = MessageLanguage;
  for (const L kept : {L::Fri, L::Dei, L::Esi, L::Ptb, L::Jae, L::Nli}) {
    if (language == kept) return true;
  }
  return false;
}

constexpr const char* kDocumentLanguages[] = {"en", "fr", "de", "es", "it", "br", "ja", "ko",
                                              "cn", "tw", "da", "fi", "no", "sv", "cs", "hu",
                                              "pl", "tr", "ru", "bg", "sl", "nl"};

static_assert(std::size(kDocumentLanguages) == kHtmlLanguageCount);

// Each language has a package and a task, in the order of the languages.
static_assert(Package::FirstDocument == Package::FirstMessageCatalogue + kMessageLanguageCount);
static_assert(toInt(TypeTaskID::FirstDocumentPackage) ==
              toInt(TypeTaskID::FirstMessageCataloguePackage) + kMessageLanguageCount);
static_assert(toInt(TypeTaskID::LastPackage) ==
              toInt(TypeTaskID::FirstDocumentPackage) + kDocumentCount - 1);

struct CatalogText {
  std::string label;
  std::string stem;
};

std::vector<PackageSpec> buildPackages() {
  static std::vector<CatalogText> texts;  // owns the labels and stems of the generated rows
  texts.reserve(kMessageLanguageCount + kDocumentCount);
  std::vector<PackageSpec> packages(std::begin(kProductPackages), std::end(kProductPackages));
  // The message catalogues, before the documentation.
  for (int k = 0; k < kMessageLanguageCount; ++k) {
    const auto language = static_cast<MessageLanguage>(k);
    texts.push_back(
        {std::string("P_MSG_") + kMessageLanguages[k], std::string("ms") + kMessageLanguages[k]});
    for (char& c : texts.back().stem) c = static_cast<char>(c | 0x20);
    packages.push_back({Package::FirstMessageCatalogue + k, texts.back().label.c_str(),
                        messageCatalogueExists(language) ? texts.back().stem.c_str() : nullptr,
                        messagePanel(language),
                        taskId(toInt(TypeTaskID::FirstMessageCataloguePackage) + k)});
  }
  for (int k = 0; k < kDocumentCount; ++k) {
    const bool html = k < kHtmlLanguageCount;
    const char* language = kDocumentLanguages[html ? k : k - kHtmlLanguageCount];
    std::string upper = language;
    for (char& c : upper) c = static_cast<char>(c & ~0x20);
    texts.push_back({std::string(html ? "P_DOC_HT_" : "P_DOC_WH_") + upper,
                     std::string(html ? "ht" : "wh") + language});
    packages.push_back({Package::FirstDocument + k, texts.back().label.c_str(),
                        texts.back().stem.c_str(), documentPanel(k),
                        taskId(toInt(TypeTaskID::FirstDocumentPackage) + k)});
  }
  return packages;
}

// Components of the product windows. Every server edition needs the client, the run time, the
// administration server and the base files.
#define SERVER_NEEDS                                                              \
  required(P::ClientCarrier), required(P::BaseFiles), required(P::ServerRuntime), \
      required(P::AdminServerPackage)

constexpr ComponentSpec kClient[] = {required(P::BaseFiles),
                                     byDefault(P::ClientJdbcSupport),
                                     optional(P::ClientJapaneseConverter),
                                     optional(P::ClientKoreanConverter),
                                     byDefault(P::ClientDirectoryBox),
                                     optional(P::ClientAdminConsole)};
constexpr ComponentSpec kPersonal[] = {required(P::ClientCarrier),
                                       required(P::BaseFiles),
                                       required(P::ServerRuntime),
                                       byDefault(P::PersonalJdbc),
                                       byDefault(P::PersonalDirectory),
                                       optional(P::PersonalJapaneseConverter),
                                       optional(P::PersonalSimplifiedChinese),
                                       optional(P::PersonalTraditionalChinese),
                                       optional(P::PersonalWebConsole),
                                       optional(P::PersonalAdminConsole)};
constexpr ComponentSpec kPersonalGateway[] = {required(P::ClientCarrier),
                                              required(P::BaseFiles),
                                              required(P::ServerRuntime),
                                              required(P::GatewayComponent),
                                              byDefault(P::PersonalGatewayJdbc),
                                              optional(P::PersonalGatewayDirectory),
                                              optional(P::PersonalGatewayAdminConsole)};
constexpr ComponentSpec kWorkgroup[] = {SERVER_NEEDS,
                                        byDefault(P::WorkgroupJdbc),
                                        byDefault(P::WorkgroupDirectory),
                                        optional(P::WorkgroupJapaneseConverter),
                                        optional(P::WorkgroupKoreanConverter),
                                        optional(P::WorkgroupAdminConsole),
                                        optional(P::WorkgroupWebConsole)};
constexpr ComponentSpec kEnterprise[] = {SERVER_NEEDS,
                                         byDefault(P::GatewayComponent),
                                         byDefault(P::CopyServices),
                                         byDefault(P::EnterpriseJdbc),
                                         optional(P::EnterpriseDirectory),
                                         optional(P::ControlServerComponent),
                                         optional(P::EnterpriseDfsClient),
                                         optional(P::EnterpriseAdminConsole),
                                         optional(P::EnterpriseWebConsole)};
constexpr ComponentSpec kWarehouse[] = {SERVER_NEEDS,
                                        byDefault(P::WarehouseJdbc),
                                        byDefault(P::WarehouseTransforms),
                                        optional(P::WarehouseControlDatabase),
                                        optional(P::WarehouseJoin),
                                        optional(P::WarehouseWebConsole)};
constexpr ComponentSpec kGatewayMulti[] = {SERVER_NEEDS,
                                           required(P::GatewayComponent),
                                           byDefault(P::CopyServices),
                                           byDefault(P::GatewayMultiJdbc),
                                           optional(P::GatewayMultiDirectory),
                                           optional(P::GatewayMultiAdminConsole)};
constexpr ComponentSpec kPartitioned[] = {SERVER_NEEDS,
                                          byDefault(P::CopyServices),
                                          byDefault(P::PartitionedJdbc),
                                          optional(P::PartitionedDirectory),
                                          optional(P::PartitionedDfsClient),
                                          optional(P::PartitionedAdminConsole)};
constexpr ComponentSpec kDataLinks[] = {SERVER_NEEDS, byDefault(P::DataLinksJdbc),
                                        optional(P::DataLinksDfsClient),
                                        optional(P::DataLinksAdminConsole)};
constexpr ComponentSpec kConnector[] = {required(P::ClientCarrier), required(P::BaseFiles)};
constexpr ComponentSpec kGovernorAgent[] = {required(P::GovernorClient), required(P::BaseFiles)};
constexpr ComponentSpec kGovernorServer[] = {required(P::GovernorClient), required(P::BaseFiles),
                                             optional(P::GovernorPartnerKit),
                                             optional(P::RoutineBuilder)};
constexpr ComponentSpec kSpatialClient[] = {required(P::ClientCarrier),
                                            byDefault(P::SpatialClientDirectory),
                                            optional(P::SpatialClientReference)};
// The server's features bring the client too: the server run time's programs are the client's.
constexpr ComponentSpec kSpatialServer[] = {
    required(P::ClientCarrier), required(P::BaseFiles), required(P::ServerRuntime),
    byDefault(P::SpatialServerMapViewer), optional(P::SpatialServerExtender)};
constexpr ComponentSpec kOlap[] = {required(P::ClientCarrier), required(P::BaseFiles),
                                   required(P::ServerRuntime)};
constexpr ComponentSpec kDevelopment[] = {required(P::ClientCarrier),
                                          byDefault(P::DevelopmentKitJdbc),
                                          byDefault(P::DevelopmentKitDirectory),
                                          optional(P::DevelopmentKitPartnerKit),
                                          optional(P::SampleCode),
                                          optional(P::DevelopmentKitAdminConsole)};
constexpr ComponentSpec kAgent[] = {required(P::ClientCarrier),
                                    byDefault(P::WarehouseAgentTransformers),
                                    optional(P::WarehouseAgentControlDatabase)};

#undef SERVER_NEEDS

constexpr ProductSpec product(TypePanelID box, TypePanelID carrier, TypePanelID window,
                              std::span<const ComponentSpec> components) {
  return {toInt(box), toInt(carrier), toInt(window), components};
}

// The product window's boxes, with the package control that carries each product.
constexpr ProductSpec kProducts[] = {
    product(P::ClientBox, P::ClientCarrier, P::ClientWindow, kClient),
    product(P::PersonalBox, P::PersonalCarrier, P::PersonalWindow, kPersonal),
    product(P::PersonalGatewayBox, P::PersonalGatewayCarrier, P::PersonalGatewayWindow,
            kPersonalGateway),
    product(P::WorkgroupBox, P::WorkgroupCarrier, P::WorkgroupWindow, kWorkgroup),
    product(P::EnterpriseBox, P::EnterpriseCarrier, P::EnterpriseWindow, kEnterprise),
    product(P::WarehouseBox, P::WarehouseCarrier, P::WarehouseWindow, kWarehouse),
    product(P::ConnectorBox, P::ConnectorPackage, P::None, kConnector),
    product(P::LifeSciencesBox, P::LifeSciencesPackage, P::None, kConnector),
    product(P::OracleLinkBox, P::OracleLinkPackage, P::None, kConnector),
    product(P::SybaseLinkBox, P::SybaseLinkPackage, P::None, kConnector),
    product(P::InformixLinkBox, P::InformixLinkPackage, P::None, kConnector),
    product(P::TeradataLinkBox, P::TeradataLinkPackage, P::None, kConnector),
    product(P::GatewayMultiBox, P::GatewayMultiCarrier, P::GatewayMultiWindow, kGatewayMulti),
    product(P::PartitionedBox, P::PartitionedCarrier, P::PartitionedWindow, kPartitioned),
    product(P::DataLinksBox, P::DataLinksCarrier, P::DataLinksWindow, kDataLinks),
    product(P::GovernorClientBox, P::GovernorClient, P::None, kConnector),
    product(P::GovernorAgentBox, P::GovernorAgentPackage, P::None, kGovernorAgent),
    product(P::GovernorServerBox, P::GovernorServerPackage, P::None, kGovernorServer),
    product(P::SpatialClientBox, P::SpatialClientCarrier, P::SpatialClientWindow, kSpatialClient),
    product(P::SpatialServerBox, P::SpatialServerCarrier, P::SpatialServerWindow, kSpatialServer),
    product(P::OlapBox, P::OlapWorkbench, P::OlapWindow, kOlap),
    product(P::DevelopmentKitBox, P::DevelopmentKitCarrier, P::DevelopmentKitWindow, kDevelopment),
    product(P::WarehouseAgentBox, P::WarehouseAgent, P::WarehouseAgentWindow, kAgent),
};

// Further controls that choose a package of the table above, in other windows. With the
// package's own control they form a ring: choosing any of them chooses the package.
constexpr PackageCopy kCopies[] = {
    copy(P::ClientAdminConsole, Package::AdminConsole),
    copy(P::PersonalJdbc, Package::JdbcSupport),
    copy(P::PersonalDirectory, Package::DirectorySupport),
    copy(P::PersonalJapaneseConverter, Package::JapaneseConverter),
    copy(P::PersonalWebConsole, Package::WebConsole),
    copy(P::PersonalAdminConsole, Package::AdminConsole),
    copy(P::PersonalGatewayJdbc, Package::JdbcSupport),
    copy(P::PersonalGatewayDirectory, Package::DirectorySupport),
    copy(P::PersonalGatewayAdminConsole, Package::AdminConsole),
    copy(P::WorkgroupJdbc, Package::JdbcSupport),
    copy(P::WorkgroupDirectory, Package::DirectorySupport),
    copy(P::WorkgroupJapaneseConverter, Package::JapaneseConverter),
    copy(P::WorkgroupKoreanConverter, Package::KoreanConverter),
    copy(P::WorkgroupAdminConsole, Package::AdminConsole),
    copy(P::WorkgroupWebConsole, Package::WebConsole),
    copy(P::EnterpriseJdbc, Package::JdbcSupport),
    copy(P::EnterpriseDirectory, Package::DirectorySupport),
    copy(P::EnterpriseDfsClient, Package::DfsClient),
    copy(P::EnterpriseAdminConsole, Package::AdminConsole),
    copy(P::EnterpriseWebConsole, Package::WebConsole),
    copy(P::WarehouseJdbc, Package::JdbcSupport),
    copy(P::WarehouseTransforms, Package::WarehouseTransformers),
    copy(P::WarehouseWebConsole, Package::WebConsole),
    copy(P::GatewayMultiJdbc, Package::JdbcSupport),
    copy(P::GatewayMultiDirectory, Package::DirectorySupport),
    copy(P::GatewayMultiAdminConsole, Package::AdminConsole),
    copy(P::PartitionedJdbc, Package::JdbcSupport),
    copy(P::PartitionedDirectory, Package::DirectorySupport),
    copy(P::PartitionedDfsClient, Package::DfsClient),
    copy(P::PartitionedAdminConsole, Package::AdminConsole),
    copy(P::DataLinksJdbc, Package::JdbcSupport),
    copy(P::DataLinksAdminConsole, Package::AdminConsole),
    copy(P::SpatialClientDirectory, Package::DirectorySupport),
    copy(P::SpatialClientReference, Package::SpatialReference),
    copy(P::DevelopmentKitJdbc, Package::JdbcSupport),
    copy(P::DevelopmentKitDirectory, Package::DirectorySupport),
    copy(P::DevelopmentKitPartnerKit, Package::PartnerKit),
    copy(P::DevelopmentKitAdminConsole, Package::AdminConsole),
    copy(P::WarehouseAgentControlDatabase, Package::WarehouseControlDatabase),
};

}  // namespace

std::span<const PackageCopy> packageCopies() { return kCopies; }

TypePackageCode packageOfPanel(int panel) {
  for (const PackageSpec& package : packageCatalog()) {
    if (package.panel == panel) return package.code;
  }
  for (const PackageCopy& copy : kCopies) {
    if (copy.panel == panel) return copy.package;
  }
  return 0;
}

std::span<const PackageSpec> packageCatalog() {
  static const std::vector<PackageSpec> packages = buildPackages();
  return packages;
}

const PackageSpec* findPackage(TypePackageCode code) {
  for (const PackageSpec& package : packageCatalog()) {
    if (package.code == code) return &package;
  }
  return nullptr;
}

std::span<const ProductSpec> productCatalog() { return kProducts; }

}  // namespace vyr
