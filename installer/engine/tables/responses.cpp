// The response keywords of batchsetup and the panels that take their values, and the values of
// the keyword COMP with the packages that they choose.
#include <string>
#include <string_view>
#include <vector>

#include "installer/engine/tables.h"
#include "installer/engine/tables/catalog.h"
#include "installer/engine/tables/parameters.h"

namespace vyr {
namespace {

// A fixed keyword and the panel that takes its value. The codes of a run of keywords count up
// from the run's first.
struct FixedResponse {
  const char* keyword;
  int panel;
};

// Where the installation media are.
constexpr FixedResponse kSourceResponses[] = {
    {"INSTALL_SOURCE_PATH", 0},
};

// The products, their components and the warehouse agent's ports.
constexpr FixedResponse kProductResponses[] = {
    {"PROD", 0},
    {"COMP", 0},
    {"AGENT_DAEMON_PORT_NUMBER", Panel::AgentDaemonPort},
    {"AGENT_LOGGER_PORT_NUMBER", Panel::LoggerPort},
};

// The instance owner, and the instance.
constexpr FixedResponse kOwnerResponses[] = {
    {"VYR.USER_NAME", Panel::OwnerName},
    {"VYR.UID", Panel::OwnerUid},
    {"VYR.GROUP_NAME", Panel::OwnerGroup},
    {"VYR.GID", Panel::OwnerGid},
    {"VYR.HOME_DIRECTORY", Panel::OwnerHome},
    {"VYR.PASSWORD", Panel::OwnerPassword},
    {"VYR.AUTHENTICATION", 0},
    {"VYR.SAMPLE", Panel::SampleBox},
    {"VYR.AUTOSTART", Panel::AutoStartBox},
    {"VYR.SVCENAME", Panel::InstanceService},
    {"VYR.PORT_NUMBER", Panel::InstancePort},
    {"VYR.FCM_PORT_NUMBER", Panel::FcmPort},
    {"VYR.FILESERVER", Panel::InstanceFileServer},
    {"VYR.IPX_SOCKET", Panel::InstanceSocket},
    {"VYR.OBJECTNAME", Panel::InstanceObjectName},
    {"VYR.NETWARE_ID", Panel::InstanceIpxUser},
    {"VYR.NETWARE_PWD", Panel::InstanceIpxPassword},
    {"VYR.CDB_DATABASE", Panel::ControlDbName},
    {"VYR.KSW_ENV_VYRCODEPAGE", Panel::AgentCodePage},
    {"VYR.TDB_HOST_NAME", Panel::TargetHost},
    {"VYR.TDB_NODE_NAME", Panel::TargetNode},
    {"VYR.TDB_SVCENAME", Panel::TargetService},
    {"VYR.TDB_DATABASE", Panel::TargetDatabase},
    {"VYR.FED_SETUP", Panel::FederatedSetup},
    {"VYR.FEDO_SETUP", Panel::OracleYes},
    {"VYR.FEDO_ORACLE_HOME", Panel::OracleHome},
    {"VYR.OLAP_SETUP", Panel::OlapYes},
};

// The fenced user.
constexpr FixedResponse kFencedResponses[] = {
    {"UDF.USER_NAME", Panel::FencedName},      {"UDF.UID", Panel::FencedUid},
    {"UDF.GROUP_NAME", Panel::FencedGroup},    {"UDF.GID", Panel::FencedGid},
    {"UDF.HOME_DIRECTORY", Panel::FencedHome}, {"UDF.PASSWORD", Panel::FencedPassword},
};

// The administration server.
constexpr FixedResponse kAdminResponses[] = {
    {"ADMIN.USER_NAME", Panel::AdminName},          {"ADMIN.UID", Panel::AdminUid},
    {"ADMIN.GROUP_NAME", Panel::AdminGroup},        {"ADMIN.GID", Panel::AdminGid},
    {"ADMIN.HOME_DIRECTORY", Panel::AdminHome},     {"ADMIN.PASSWORD", Panel::AdminPassword},
    {"ADMIN.FILESERVER", Panel::AdminFileServer},   {"ADMIN.IPX_SOCKET", Panel::AdminSocket},
    {"ADMIN.OBJECTNAME", Panel::AdminObjectName},   {"ADMIN.NETWARE_ID", Panel::AdminIpxUser},
    {"ADMIN.NETWARE_PWD", Panel::AdminIpxPassword},
};

// The data-links instance.
constexpr FixedResponse kDataLinkResponses[] = {
    {"TXMG.USER_NAME", Panel::DataLinkName},
    {"TXMG.UID", Panel::DataLinkUid},
    {"TXMG.GROUP_NAME", Panel::DataLinkGroup},
    {"TXMG.GID", Panel::DataLinkGid},
    {"TXMG.HOME_DIRECTORY", Panel::DataLinkHome},
    {"TXMG.PASSWORD", Panel::DataLinkPassword},
    {"TXMG.SVCENAME", Panel::DataLinkService},
    {"TXMG.TXMG_PORT", Panel::DataLinkTxmgPort},
    {"TXMG.DFS_SERVER_SVCENAME", Panel::DfsServerService},
    {"TXMG.DFS_SERVER_PORT_NUMBER", Panel::DfsServerPort},
    {"TXMG.DFS_CLIENT_SVCENAME", Panel::DfsClientService},
    {"TXMG.DFS_CLIENT_PORT_NUMBER", Panel::DfsClientPort},
    {"TXMG.DFS_CLIENT_NODE_ALIAS", Panel::DfsClientAlias},
    {"TXMG.DFS_CLIENT_REMOTE_SERVER", Panel::DfsClientServer},
};

// The governor's database and service.
constexpr FixedResponse kGovernorResponses[] = {
    {"VYR.VQG_DATABASE", Panel::GovernorDatabase},
    {"VYR.VQG_NODE_GROUP", Panel::GovernorNodeGroup},
    {"VYR.VQG_NODE_NUMBER", Panel::GovernorNodeNumber},
    {"VYR.VQG_TABLESPACE", Panel::GovernorTableSpace},
    {"VYR.VQG_TABLESPACE_PATH", Panel::GovernorPath},
    {"VYR.VQG_RESULT_TABLESPACE", Panel::GovernorResultSpace},
    {"VYR.VQG_DMS_SIZE", Panel::GovernorContainer},
    {"VYR.VQG_SVCENAME", Panel::GovernorServiceName},
    {"VYR.VQG_PORT_NUMBER", Panel::GovernorServicePort},
};

// The codes that the installers handle by name fall where the runs put them.
static_assert(
    std::string_view(kProductResponses[ResponseCode::Component - ResponseCode::Product].keyword) ==
    "COMP");
static_assert(
    std::string_view(kOwnerResponses[ResponseCode::Authentication - ResponseCode::OwnerUser]
                         .keyword) == "VYR.AUTHENTICATION");

struct ResponseBuilder {
  std::vector<ResponseRow> rows;
  std::vector<std::string> keywords;  // owns the composed keywords

  void fixed(TypeResponseCode code, std::span<const FixedResponse> responses) {
    for (const FixedResponse& response : responses) {
      rows.push_back({code++, Platform::All, 0, 0, response.keyword, response.panel});
    }
  }
  void generated(std::span<const char* const> names, const char* prefix, TypeResponseCode code,
                 int panel) {
    for (const char* name : names) {
      keywords.push_back(std::string(prefix) + name);
      rows.push_back({code++, Platform::All, 0, 0, nullptr, panel++});
    }
  }
};

std::vector<ResponseRow> buildResponses() {
  ResponseBuilder builder;
  builder.keywords.reserve(400);
  builder.fixed(ResponseCode::InstallSource, kSourceResponses);
  builder.fixed(ResponseCode::Product, kProductResponses);
  builder.fixed(ResponseCode::OwnerUser, kOwnerResponses);
  builder.fixed(ResponseCode::FencedUser, kFencedResponses);
  const size_t firstGenerated = builder.rows.size();
  builder.generated(instanceConfigNames(), "VYR.", ResponseCode::InstanceConfig,
                    Panel::FirstInstanceConfigValue);
  builder.generated(instanceRegistryNames(), "VYR.", ResponseCode::InstanceRegistry,
                    Panel::FirstInstanceRegistryValue);
  const size_t adminAt = builder.rows.size();
  builder.fixed(ResponseCode::AdminUser, kAdminResponses);
  builder.generated(adminConfigNames(), "ADMIN.", ResponseCode::AdminConfig,
                    Panel::FirstAdminConfigValue);
  builder.generated(adminRegistryNames(), "ADMIN.", ResponseCode::AdminRegistry,
                    Panel::FirstAdminRegistryValue);
  const size_t dataLinkAt = builder.rows.size();
  builder.fixed(ResponseCode::DataLinkUser, kDataLinkResponses);
  builder.generated(dataLinkConfigNames(), "TXMG.", ResponseCode::DataLinkConfig,
                    Panel::FirstDataLinkConfigValue);
  builder.generated(dataLinkRegistryNames(), "TXMG.", ResponseCode::DataLinkRegistry,
                    Panel::FirstDataLinkRegistryValue);
  const size_t governorAt = builder.rows.size();
  builder.fixed(ResponseCode::GovernorBase + 1, kGovernorResponses);
  const size_t globalAt = builder.rows.size();
  builder.generated(globalRegistryNames(), "", ResponseCode::GlobalRegistry,
                    Panel::FirstGlobalRegistryValue);
  // VYRCHECKCLIENTINTERVAL and VYRCHGPWD_MNX have each other's codes.
  constexpr size_t kCheckClientInterval = 6;
  std::swap(builder.rows[globalAt + kCheckClientInterval].code,
            builder.rows[globalAt + kCheckClientInterval + 1].code);

  // The composed keywords are owned by the builder's strings, which live as long as the table.
  static std::vector<std::string> owned;
  owned = std::move(builder.keywords);
  size_t next = 0;
  for (size_t i = firstGenerated; i < builder.rows.size(); ++i) {
    const bool isFixed = (i >= adminAt && i < adminAt + std::size(kAdminResponses)) ||
                         (i >= dataLinkAt && i < dataLinkAt + std::size(kDataLinkResponses)) ||
                         (i >= governorAt && i < governorAt + std::size(kGovernorResponses));
    if (!isFixed) builder.rows[i].keyword = owned[next++].c_str();
  }
  builder.rows.push_back({0, 0, 0, 0, nullptr, 0});
  return builder.rows;
}

constexpr const char* kMessageValues[] = {"ENGLISH",
                                          "FRENCH",
                                          "FRENCH_ISO",
                                          "GERMAN",
                                          "GERMAN_ISO",
                                          "SPANISH",
                                          "SPANISH_ISO",
                                          "ITALIAN",
                                          "ITALIAN_ISO",
                                          "BRAZILIAN_PORTUGUESE",
                                          "JAPANESE",
                                          "JAPANESE_EUC",
                                          "KOREAN",
                                          "SIMPLIFIED_CHINESE",
                                          "TRADITIONAL_CHINESE",
                                          "TRADITIONAL_CHINESE_EUC",
                                          "DANISH",
                                          "DANISH_ISO",
                                          "FINNISH",
                                          "FINNISH_ISO",
                                          "NORWEGIAN",
                                          "NORWEGIAN_ISO",
                                          "SWEDISH",
                                          "SWEDISH_ISO",
                                          "CZECH",
                                          "HUNGARIAN",
                                          "POLISH",
                                          "TURKISH",
                                          "RUSSIAN",
                                          "BULGARIAN",
                                          "SLOVENIAN",
                                          "DUTCH",
                                          "DUTCH_ISO"};

constexpr const char* kManualValues[] = {"ENGLISH",
                                         "FRENCH",
                                         "GERMAN",
                                         "SPANISH",
                                         "ITALIAN",
                                         "BRAZILIAN_PORTUGUESE",
                                         "JAPANESE",
                                         "KOREAN",
                                         "SIMPLIFIED_CHINESE",
                                         "TRADITIONAL_CHINESE",
                                         "DANISH",
                                         "FINNISH",
                                         "NORWEGIAN",
                                         "SWEDISH",
                                         "CZECH",
                                         "HUNGARIAN",
                                         "POLISH",
                                         "TURKISH",
                                         "RUSSIAN",
                                         "BULGARIAN",
                                         "SLOVENIAN",
                                         "DUTCH"};

static_assert(std::size(kMessageValues) == kMessageLanguageCount);
static_assert(std::size(kManualValues) == kHtmlLanguageCount);

constexpr ResponsePackageRow kComponentValues[] = {
    {Package::JdbcSupport, "CLASS_DRIVER_SUPPORT"},
    {Package::CopyServices, "COPY_SERVICES"},
    {Package::AdminConsole, "ADMIN_CONSOLE"},
    {Package::ControlServer, "ADMIN_CONSOLE_SERVER"},
    {Package::JapaneseConverter, "CONVERT_JA"},
    {Package::KoreanConverter, "CONVERT_KO"},
    {Package::SimplifiedChineseConverter, "CONVERT_ZH_S"},
    {Package::TraditionalChineseConverter, "CONVERT_ZH_T"},
    {Package::DfsClient, "DFS_CLIENT_LINK"},
    {Package::WarehouseControlDatabase, "STORE_CONTROL_DB"},
    {Package::WarehouseAgent, "STORE_AGENT_PKG"},
    {Package::WarehouseTransformers, "STORE_TRANSFORMS"},
    {Package::Join, "JOIN_OWN_SOURCE"},
    {Package::WebConsole, "METADATA_CATALOG_WEB"},
    {Package::FirstSteps, "FIRST_STEPS_GUIDE"},
    {Package::PartnerKit, "PARTNER_KIT"},
    {Package::DirectorySupport, "DIRECTORY_PROTOCOL"},
    {Package::RoutineBuilder, "ROUTINE_BUILDER"},
    {Package::SampleCode, "SAMPLE_PROGRAMS"},
    {Package::MapViewer, "MAP_VIEWER"},
    {Package::SpatialReference, "GEO_REFERENCE_DATA"}};

std::vector<ResponsePackageRow> buildComponentValues() {
  static std::vector<std::string> owned;
  owned.reserve(std::size(kMessageValues) + std::size(kManualValues) + kWarehouseLanguageCount);
  std::vector<ResponsePackageRow> rows(std::begin(kComponentValues), std::end(kComponentValues));
  auto add = [&](TypePackageCode code, const char* prefix, const char* language) {
    owned.push_back(std::string(prefix) + language);
    rows.push_back({code, owned.back().c_str()});
  };
  // The message catalogues, then the manuals, then the console's help in the languages of the
  // first manuals.
  TypePackageCode code = Package::FirstMessageCatalogue;
  for (const char* language : kMessageValues) add(code++, "MSGTEXT_", language);
  code = Package::FirstDocument;
  for (const char* language : kManualValues) add(code++, "MANUALS_", language);
  for (int k = 0; k < kWarehouseLanguageCount; ++k) add(code++, "CONSOLE_HELP_", kManualValues[k]);
  rows.push_back({0, nullptr});
  return rows;
}

}  // namespace

std::vector<ResponseRow>& responseProperty() {
  static std::vector<ResponseRow> rows = buildResponses();
  return rows;
}

std::vector<ResponsePackageRow>& responsePackageMapping() {
  static std::vector<ResponsePackageRow> rows = buildComponentValues();
  return rows;
}

}  // namespace vyr
