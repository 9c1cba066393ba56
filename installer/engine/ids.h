// The named numbers of the installer's tables. Panels and tasks are distinct types: a panel id
// and a task id of the same value mean different things, and functions are overloaded on them.
#pragma once

#include <cstdint>

namespace vyr {

// Every list of named numbers is written once, as X(name, number) rows. The enums are made from
// the lists, and so are the name tables that a test searches for a number named twice.
#define VYR_ENUM_ROW(name, number) name = (number),
#define VYR_NAME_ROW(name, number) {#name, (number)},

struct NamedNumber {
  const char* name;
  int32_t number;
};

// The panels: every window and every control, window by window. A panel's id is its row of the
// panel table.
// The main window, the media directory and the product window.
#define VYR_PRODUCT_PANELS(X) \
  X(MainWindow, 1)            \
  X(MediaDirectory, 10)       \
  X(ProductWindow, 15)        \
  X(ClientBox, 16)            \
  X(GovernorServerBox, 59)    \
  X(MessagesBox, 77)          \
  X(DocumentationBox, 80)

// The component windows, the message and documentation windows, and the package controls that
// no window shows.
#define VYR_COMPONENT_PANELS(X) \
  X(ClientJdbcSupport, 89)      \
  X(ClientJavaSamples, 97)      \
  X(BaseFiles, 106)             \
  X(ClientRuntimeJava, 118)     \
  X(PersonalWebConsole, 134)    \
  X(ServerRuntime, 256)         \
  X(WarehouseTransforms, 354)   \
  X(GovernorClient, 567)        \
  X(GovernorAgentPackage, 570)  \
  X(GovernorServerPackage, 573) \
  X(GovernorPartnerKit, 576)    \
  X(RoutineBuilder, 582)        \
  X(WebConsole, 597)            \
  X(AdminConsole, 614)          \
  X(SampleCode, 688)            \
  X(WarehouseAgent, 730)        \
  X(EnglishHtml, 811)           \
  X(FirstWarehouseDoc, 855)

// The set-up window and the windows it leads to, the message windows and the reports.
#define VYR_SETUP_PANELS(X)               \
  X(SetupWindow, 910)                     \
  X(CreateInstanceRadio, 916)             \
  X(UseInstanceRadio, 919)                \
  X(OwnerName, 937)                       \
  X(ServerAuthentication, 1055)           \
  X(ClientAuthentication, 1057)           \
  X(DcsAuthentication, 1059)              \
  X(DceAuthentication, 1061)              \
  X(ServerEncryptAuthentication, 1063)    \
  X(DcsEncryptAuthentication, 1065)       \
  X(DceServerEncryptAuthentication, 1067) \
  X(AutoStart, 1079)                      \
  X(SampleDatabase, 1081)                 \
  X(HelpWindow, 1666)                     \
  X(SummaryWindow, 1689)                  \
  X(LogWindow, 1696)

#define VYR_PANELS(X) VYR_PRODUCT_PANELS(X) VYR_COMPONENT_PANELS(X) VYR_SETUP_PANELS(X)

enum class TypePanelID : int32_t {
  None = 0,
  VYR_PANELS(VYR_ENUM_ROW)  //
  Last = LogWindow + 2,
};

inline constexpr NamedNumber kPanelNames[] = {VYR_PANELS(VYR_NAME_ROW)};

constexpr TypePanelID panelId(int id) { return static_cast<TypePanelID>(id); }
constexpr int toInt(TypePanelID id) { return static_cast<int>(id); }

enum class TypeTaskID : int32_t {
  None = 0,
  FirstPackage = 100,
  JavaRuntimePackage = 107,
  LastPackage = 227,
  OwnerUser = 1000,
  OwnerGroup = 1001,
  OwnerHome = 1002,
  OwnerPassword = 1003,
  AutoStart = 1004,
  SampleDatabase = 1005,
  ControlDatabase = 1006,
  AgentCodePage = 1007,
  AgentLang = 1008,
  AgentLcAll = 1009,
  AgentInstance = 1010,
  CatalogTargetNode = 1011,
  CatalogTargetDatabase = 1012,
  FederatedSetup = 1013,
  OracleSetup = 1014,
  OracleHome = 1015,
  OracleLink = 1016,
  OlapSetup = 1017,
  GovernorAgent = 1018,
  GovernorServerUse = 1019,
  GovernorSetupUse = 1020,
  GovernorServerSingle = 1021,
  GovernorSetupSingle = 1022,
  GovernorServerNew = 1023,
  InstanceRestart = 1024,
  AdminUser = 1025,
  AdminGroup = 1026,
  AdminHome = 1027,
  AdminPassword = 1028,
  FencedUser = 1029,
  FencedGroup = 1030,
  FencedHome = 1031,
  FencedPassword = 1032,
  DataLinkUser = 1033,
  DataLinkGroup = 1034,
  DataLinkHome = 1035,
  DataLinkPassword = 1036,
  AgentUser = 1037,
  AgentGroup = 1038,
  AgentHome = 1039,
  AgentPassword = 1040,
  InstanceService = 1041,
  FcmService = 1042,
  DataLinkService = 1043,
  AgentService = 1044,
  InstanceIpxRegister = 1045,
  AdminIpxRegister = 1046,
  CreateInstance = 1047,
  CreateAdminServer = 1048,
  StartAdminServer = 1049,
  CreateDataLink = 1050,
  DfsServerService = 1051,
  DfsServerConfig = 1052,
  DfsClientService = 1053,
  DfsClientConfig = 1054,
  DataLinkSetup = 1055,
  DataLinkStart = 1056,
  InstanceTcpConfig = 1057,
  InstanceIpxConfig = 1058,
  AdminIpxConfig = 1059,
  SystemLinks = 1060,
  PrintNotice = 1061,
  FirstHtmlDoc = 1062,
  DutchHtmlDoc = 1083,
  FirstWarehouseDoc = 1084,
  LastWarehouseDoc = 1097,
  AgentDaemonService = 1098,
  AgentLoggerService = 1099,
  FirstInstanceParameter = 2000,
  LastInstanceConfig = 2070,
  LastInstanceParameter = 2117,
  FirstAdminParameter = 2118,
  LastAdminConfig = 2129,
  LastAdminParameter = 2134,
  FirstDataLinkParameter = 2135,
  LastDataLinkConfig = 2192,
  LastDataLinkParameter = 2232,
  FirstGlobalParameter = 2233,
  LastGlobalParameter = 2289,
};

constexpr TypeTaskID taskId(int id) { return static_cast<TypeTaskID>(id); }
constexpr int toInt(TypeTaskID id) { return static_cast<int>(id); }

enum class TypeTaskGroup : int32_t {
  None = 0,
  Packages = 100,
  Documentation = 101,
  Instance = 1000,
  InstanceAccounts = 1001,
  AdminServer = 1002,
  AdminAccounts = 1003,
  DataLink = 1004,
  DataLinkAccounts = 1005,
  AgentAccount = 1006,
  WarehouseServices = 1007,
  GlobalRegistry = 2000,
};

using TypeStatus = int32_t;
namespace Status {
enum : TypeStatus {
  Cancelled = -2,
  Failed = -1,
  Unchanged = 0,
  Done = 1,
  ToAdd = 2,
  ToRemoveOther = 3,
  ToRemove = 4,
  Query = 8,
  CheckMedia = 9,
  ToCleanUp = 10,
  Initial = 11,
  CleanedUp = 12,
};
}  // namespace Status

using TypeSeverity = int32_t;
namespace Severity {
enum : TypeSeverity { Critical = -1, Moderate = -2, Ignore = 0 };
}  // namespace Severity

using TypeStyle = int32_t;
namespace Style {
enum : TypeStyle {
  None = 0,
  MainWindow = 10,
  Dialog = 20,
  Button = 30,
  CheckBox = 40,
  Input = 50,
  HiddenInput = 55,
  Radio = 60,
  Text = 70,
  Scroll = 80,
  Group = 90,
};
}  // namespace Style

enum class TypeCommandCode : int32_t {
  None = 0,
  True = 1,
  PackageAdd = 101,
  PackageQuery = 102,
  MediaCheck = 103,
  HtmlInstall = 104,
  Links = 106,
  PrintNotice = 107,
  LibraryLink = 108,
  PackageRemove = -101,
  HtmlRemove = -104,
  LinksRemove = -106,
  CreateInstance = 1001,
  MakeHome = 1002,
  RestartInstance = 1003,
  StopInstance = 1004,
  DropInstance = 1005,
  InstanceTcp = 1006,
  InstanceIpx = 1007,
  CreateAdmin = 1008,
  StartAdmin = 1009,
  StopAdmin = 1010,
  DropAdmin = 1011,
  AdminIpx = 1012,
  CreateDataLink = 1013,
  DataLinkSetup = 1014,
  DataLinkStart = 1015,
  DataLinkStop = 1016,
  DropDataLink = 1017,
  DfsServer = 1018,
  DfsClient = 1019,
  ControlDatabase = 1020,
  DropDatabase = 1021,
  ProfileUpdateSet = 1022,
  ProfileUpdate = 1023,
  CatalogNode = 1024,
  UncatalogNode = 1025,
  CatalogDatabase = 1026,
  UncatalogDatabase = 1027,
  OracleLink = 1028,
  OlapSetup = 1029,
  GovernorAgent = 1030,
  GovernorDrop = 1031,
  GovernorServerUse = 1032,
  GovernorSetupUse = 1033,
  GovernorDropUse = 1034,
  GovernorSetup = 1035,
  GovernorServer = 1036,
  GovernorDropServer = 1037,
  SampleDatabase = 1038,
  AutoStart = 1039,
  IpxRegister = 1040,
  IpxDeregister = 1041,
  InstanceRegistry = 2001,
  GlobalRegistry = 2002,
  InstanceConfig = 2003,
  AdminConfig = 2004,
};

using TypeMetaCode = int32_t;
using TypePackageCode = int32_t;
using TypeResponseCode = int32_t;
using TypeProductCode = int32_t;
using TypeSelection = int32_t;
using TypeExecution = int32_t;

// The response codes of the account owners, and the first of each generated range of values.
namespace ResponseCode {
enum : TypeResponseCode {
  OwnerUser = 1000,
  InstanceConfig = 1100,
  InstanceRegistry = 1200,
  AdminUser = 2000,
  AdminConfig = 2100,
  AdminRegistry = 2200,
  DataLinkUser = 3000,
  DataLinkConfig = 3100,
  DataLinkRegistry = 3200,
  GovernorBase = 4000,  // the governor's values follow it
  GlobalRegistry = 5000,
};
}  // namespace ResponseCode

// A product, or a group of packages, whose choice the dialogs ask after.
namespace Product {
enum : TypeProductCode {
  BaseFiles = -1,
  ClientOnly = 1,
  DevelopmentKit = 2,
  Personal = 4,
  PersonalGateway = 8,
  Workgroup = 16,
  Enterprise = 32,
  GatewayMulti = 64,
  Partitioned = 128,
  DataLinks = 256,
  GovernorServer = 512,
  GovernorAgent = 1024,
  ServerRuntime = 2048,
  HtmlDocumentation = 4096,
  Messages = 8192,
  WarehouseDocumentation = 0x4000,
  SpatialClient = 0x8000,
  SpatialServer = 0x10000,
  Olap = 0x20000,
  Warehouse = 0x40000,
  WarehouseAgent = 0x80000,
  OracleLink = 0x100000,
  SybaseLink = 0x200000,
  InformixLink = 0x400000,
  TeradataLink = 0x800000,
};
}  // namespace Product

namespace Execution {
enum : TypeExecution { NoWait = 1, Wait = 2, Shell = 3, ShellToo = 4 };
}  // namespace Execution

namespace Selection {
enum : TypeSelection { None = -1, Default = 1, Response = 2, All = 3 };
}  // namespace Selection

// The platform bits of the tables' masks.
namespace Platform {
enum : int32_t { All = 65535, AllButOld = 65407, This = 256, Unset = 65535 };
}  // namespace Platform

}  // namespace vyr
