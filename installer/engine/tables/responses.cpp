// The response keywords of batchsetup and the panels that take their values, and the values of
// the keyword COMP with the packages that they choose.
#include <string>
#include <vector>

#include "installer/engine/tables.h"
#include "installer/engine/tables/catalog.h"
#include "installer/engine/tables/parameters.h"

namespace vyr {
namespace {

struct FixedResponse {
  TypeResponseCode code;
  const char* keyword;
  int panel;
};

constexpr FixedResponse kAccountResponses[] = {
    {1, "INSTALL_SOURCE_PATH", 0},
    {100, "PROD", 0},
    {101, "COMP", 0},
    {102, "AGENT_DAEMON_PORT_NUMBER", Panel::AgentDaemonPort},
    {103, "AGENT_LOGGER_PORT_NUMBER", Panel::LoggerPort},
    {1000, "VYR.USER_NAME", Panel::OwnerName},
    {1001, "VYR.UID", Panel::OwnerUid},
    {1002, "VYR.GROUP_NAME", Panel::OwnerGroup},
    {1003, "VYR.GID", Panel::OwnerGid},
    {1004, "VYR.HOME_DIRECTORY", Panel::OwnerHome},
    {1005, "VYR.PASSWORD", Panel::OwnerPassword},
    {1006, "VYR.AUTHENTICATION", 0},
    {1007, "VYR.SAMPLE", Panel::SampleBox},
    {1008, "VYR.AUTOSTART", Panel::AutoStartBox},
    {1009, "VYR.SVCENAME", Panel::InstanceService},
    {1010, "VYR.PORT_NUMBER", Panel::InstancePort},
    {1011, "VYR.FCM_PORT_NUMBER", Panel::FcmPort},
    {1012, "VYR.FILESERVER", Panel::InstanceFileServer},
    {1013, "VYR.IPX_SOCKET", Panel::InstanceSocket},
    {1014, "VYR.OBJECTNAME", Panel::InstanceObjectName},
    {1015, "VYR.NETWARE_ID", Panel::InstanceIpxUser},
    {1016, "VYR.NETWARE_PWD", Panel::InstanceIpxPassword},
    {1017, "VYR.CDB_DATABASE", Panel::ControlDbName},
    {1018, "VYR.KSW_ENV_VYRCODEPAGE", Panel::AgentCodePage},
    {1019, "VYR.TDB_HOST_NAME", Panel::TargetHost},
    {1020, "VYR.TDB_NODE_NAME", Panel::TargetNode},
    {1021, "VYR.TDB_SVCENAME", Panel::TargetService},
    {1022, "VYR.TDB_DATABASE", Panel::TargetDatabase},
    {1023, "VYR.FED_SETUP", Panel::FederatedSetup},
    {1024, "VYR.FEDO_SETUP", Panel::OracleYes},
    {1025, "VYR.FEDO_ORACLE_HOME", Panel::OracleHome},
    {1026, "VYR.OLAP_SETUP", Panel::OlapYes},
    {1050, "UDF.USER_NAME", Panel::FencedName},
    {1051, "UDF.UID", Panel::FencedUid},
    {1052, "UDF.GROUP_NAME", Panel::FencedGroup},
    {1053, "UDF.GID", Panel::FencedGid},
    {1054, "UDF.HOME_DIRECTORY", Panel::FencedHome},
    {1055, "UDF.PASSWORD", Panel::FencedPassword},
};

constexpr FixedResponse kAdminResponses[] = {
    {2000, "ADMIN.USER_NAME", Panel::AdminName},
    {2001, "ADMIN.UID", Panel::AdminUid},
    {2002, "ADMIN.GROUP_NAME", Panel::AdminGroup},
    {2003, "ADMIN.GID", Panel::AdminGid},
    {2004, "ADMIN.HOME_DIRECTORY", Panel::AdminHome},
    {2005, "ADMIN.PASSWORD", Panel::AdminPassword},
    {2006, "ADMIN.FILESERVER", Panel::AdminFileServer},
    {2007, "ADMIN.IPX_SOCKET", Panel::AdminSocket},
    {2008, "ADMIN.OBJECTNAME", Panel::AdminObjectName},
    {2009, "ADMIN.NETWARE_ID", Panel::AdminIpxUser},
    {2010, "ADMIN.NETWARE_PWD", Panel::AdminIpxPassword},
};

constexpr FixedResponse kDataLinkResponses[] = {
    {3000, "TXMG.USER_NAME", Panel::DataLinkName},
    {3001, "TXMG.UID", Panel::DataLinkUid},
    {3002, "TXMG.GROUP_NAME", Panel::DataLinkGroup},
    {3003, "TXMG.GID", Panel::DataLinkGid},
    {3004, "TXMG.HOME_DIRECTORY", Panel::DataLinkHome},
    {3005, "TXMG.PASSWORD", Panel::DataLinkPassword},
    {3006, "TXMG.SVCENAME", Panel::DataLinkService},
    {3007, "TXMG.TXMG_PORT", Panel::DataLinkTxmgPort},
    {3008, "TXMG.DFS_SERVER_SVCENAME", Panel::DfsServerService},
    {3009, "TXMG.DFS_SERVER_PORT_NUMBER", Panel::DfsServerPort},
    {3010, "TXMG.DFS_CLIENT_SVCENAME", Panel::DfsClientService},
    {3011, "TXMG.DFS_CLIENT_PORT_NUMBER", Panel::DfsClientPort},
    {3012, "TXMG.DFS_CLIENT_NODE_ALIAS", Panel::DfsClientAlias},
    {3013, "TXMG.DFS_CLIENT_REMOTE_SERVER", Panel::DfsClientServer},
};

constexpr FixedResponse kGovernorResponses[] = {
    {4001, "VYR.VQG_DATABASE", Panel::GovernorDatabase},
    {4002, "VYR.VQG_NODE_GROUP", Panel::GovernorNodeGroup},
    {4003, "VYR.VQG_NODE_NUMBER", Panel::GovernorNodeNumber},
    {4004, "VYR.VQG_TABLESPACE", Panel::GovernorTableSpace},
    {4005, "VYR.VQG_TABLESPACE_PATH", Panel::GovernorPath},
    {4006, "VYR.VQG_RESULT_TABLESPACE", Panel::GovernorResultSpace},
    {4007, "VYR.VQG_DMS_SIZE", Panel::GovernorContainer},
    {4008, "VYR.VQG_SVCENAME", Panel::GovernorServiceName},
    {4009, "VYR.VQG_PORT_NUMBER", Panel::GovernorServicePort},
};

struct ResponseBuilder {
  std::vector<ResponseRow> rows;
  std::vector<std::string> keywords;  // owns the composed keywords

  void fixed(std::span<const FixedResponse> responses) {
    for (const FixedResponse& response : responses) {
      rows.push_back({response.code, Platform::All, 0, 0, response.keyword, response.panel});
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
  builder.fixed(kAccountResponses);
  const size_t firstGenerated = builder.rows.size();
  builder.generated(instanceConfigNames(), "VYR.", ResponseCode::InstanceConfig,
                    Panel::FirstInstanceConfigValue);
  builder.generated(instanceRegistryNames(), "VYR.", ResponseCode::InstanceRegistry,
                    Panel::FirstInstanceRegistryValue);
  const size_t adminAt = builder.rows.size();
  builder.fixed(kAdminResponses);
  builder.generated(adminConfigNames(), "ADMIN.", ResponseCode::AdminConfig,
                    Panel::FirstAdminConfigValue);
  builder.generated(adminRegistryNames(), "ADMIN.", ResponseCode::AdminRegistry,
                    Panel::FirstAdminRegistryValue);
  const size_t dataLinkAt = builder.rows.size();
  builder.fixed(kDataLinkResponses);
  builder.generated(dataLinkConfigNames(), "TXMG.", ResponseCode::DataLinkConfig,
                    Panel::FirstDataLinkConfigValue);
  builder.generated(dataLinkRegistryNames(), "TXMG.", ResponseCode::DataLinkRegistry,
                    Panel::FirstDataLinkRegistryValue);
  const size_t governorAt = builder.rows.size();
  builder.fixed(kGovernorResponses);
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

constexpr ResponsePackageRow kComponentValues[] = {
    {2, "CLASS_DRIVER_SUPPORT"},  {11, "COPY_SERVICES"},        {12, "ADMIN_CONSOLE"},
    {13, "ADMIN_CONSOLE_SERVER"}, {23, "CONVERT_JA"},           {24, "CONVERT_KO"},
    {25, "CONVERT_ZH_S"},         {26, "CONVERT_ZH_T"},         {14, "DFS_CLIENT_LINK"},
    {27, "STORE_CONTROL_DB"},     {28, "STORE_AGENT_PKG"},      {39, "STORE_TRANSFORMS"},
    {29, "JOIN_OWN_SOURCE"},      {36, "METADATA_CATALOG_WEB"}, {37, "FIRST_STEPS_GUIDE"},
    {52, "PARTNER_KIT"},          {38, "DIRECTORY_PROTOCOL"},   {53, "ROUTINE_BUILDER"},
    {51, "SAMPLE_PROGRAMS"},      {55, "MAP_VIEWER"},           {58, "GEO_REFERENCE_DATA"}};

std::vector<ResponsePackageRow> buildComponentValues() {
  static std::vector<std::string> owned;
  owned.reserve(33 + 22 + 14);
  std::vector<ResponsePackageRow> rows(std::begin(kComponentValues), std::end(kComponentValues));
  auto add = [&](TypePackageCode code, const char* prefix, const char* language) {
    owned.push_back(std::string(prefix) + language);
    rows.push_back({code, owned.back().c_str()});
  };
  for (int k = 0; k < 33; ++k) add(60 + k, "MSGTEXT_", kMessageValues[k]);
  for (int k = 0; k < 22; ++k) add(93 + k, "MANUALS_", kManualValues[k]);
  for (int k = 0; k < 14; ++k) add(115 + k, "CONSOLE_HELP_", kManualValues[k]);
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
