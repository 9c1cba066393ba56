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
// panel table. A label that the tables place right after its control takes the control's id + 1
// and needs no name of its own, unless the flows reach it.
#define VYR_PRODUCT_PANELS(X)                                                                     \
  /* The main window. */                                                                          \
  X(MainWindow, 1)                                                                                \
  X(MainCloseButton, 2)                                                                           \
  X(MainHelpButton, 3)                                                                            \
  X(InstallText, 4)                                                                               \
  X(InstallButton, 5)                                                                             \
  X(CreateText, 6)                                                                                \
  X(CreateButton, 7)                                                                              \
  X(MainText, 8)                                                                                  \
  /* The media directory. */                                                                      \
  X(MediaWindow, 9)                                                                               \
  X(MediaDirectory, 10)                                                                           \
  X(MediaOkButton, 12)                                                                            \
  X(MediaCancelButton, 13)                                                                        \
  X(MediaText, 14)                                                                                \
  /* The product window: a box for each product, most with a Customize button after its label. */ \
  X(ProductWindow, 15)                                                                            \
  X(ClientBox, 16)                                                                                \
  X(ClientLabel, 17)                                                                              \
  X(ClientCustomize, 18)                                                                          \
  X(PersonalBox, 19)                                                                              \
  X(PersonalCustomize, 21)                                                                        \
  X(PersonalGatewayBox, 22)                                                                       \
  X(PersonalGatewayCustomize, 24)                                                                 \
  X(WorkgroupBox, 25)                                                                             \
  X(WorkgroupCustomize, 27)                                                                       \
  X(EnterpriseBox, 28)                                                                            \
  X(EnterpriseCustomize, 30)                                                                      \
  X(WarehouseBox, 31)                                                                             \
  X(WarehouseCustomize, 33)                                                                       \
  X(ConnectorBox, 34)                                                                             \
  X(ConnectorLabel, 35)                                                                           \
  X(LifeSciencesBox, 36)                                                                          \
  X(OracleLinkBox, 38)                                                                            \
  X(SybaseLinkBox, 40)                                                                            \
  X(InformixLinkBox, 42)                                                                          \
  X(TeradataLinkBox, 44)                                                                          \
  X(GatewayMultiBox, 46)                                                                          \
  X(GatewayMultiCustomize, 48)                                                                    \
  X(PartitionedBox, 49)                                                                           \
  X(PartitionedCustomize, 51)                                                                     \
  X(DataLinksBox, 52)                                                                             \
  X(DataLinksCustomize, 54)                                                                       \
  X(GovernorClientBox, 55)                                                                        \
  X(GovernorClientLabel, 56)                                                                      \
  X(GovernorAgentBox, 57)                                                                         \
  X(GovernorServerBox, 59)                                                                        \
  X(GovernorServerLabel, 60)                                                                      \
  X(SpatialClientBox, 61)                                                                         \
  X(SpatialClientCustomize, 63)                                                                   \
  X(SpatialServerBox, 64)                                                                         \
  X(SpatialServerCustomize, 66)                                                                   \
  X(OlapBox, 67)                                                                                  \
  X(OlapCustomize, 69)                                                                            \
  X(DevelopmentKitBox, 70)                                                                        \
  X(DevelopmentKitCustomize, 72)                                                                  \
  X(WarehouseAgentBox, 73)                                                                        \
  X(WarehouseAgentCustomize, 75)                                                                  \
  X(OthersText, 76)                                                                               \
  X(MessagesBox, 77)                                                                              \
  X(MessagesText, 78)                                                                             \
  X(MessagesCustomize, 79)                                                                        \
  X(DocumentationBox, 80)                                                                         \
  X(DocumentationText, 81)                                                                        \
  X(DocumentationCustomize, 82)                                                                   \
  X(ProductsOkButton, 83)                                                                         \
  X(ProductsCancelButton, 84)                                                                     \
  X(ProductsHelpButton, 85)                                                                       \
  X(ProductsText, 86)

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

#define VYR_SETUP_PANELS(X)                                                                   \
  /* The warehouse agent's ports. */                                                          \
  X(AgentPortsWindow, 895)                                                                    \
  X(AgentDaemonName, 896)                                                                     \
  X(AgentDaemonPort, 898)                                                                     \
  X(LoggerName, 900)                                                                          \
  X(LoggerPort, 902)                                                                          \
  X(AgentPortsText, 904)                                                                      \
  X(AgentPortsDefaultButton, 905)                                                             \
  X(AgentPortsOkButton, 906)                                                                  \
  X(AgentPortsCancelButton, 907)                                                              \
  X(AgentPortsHelpButton, 908)                                                                \
  /* The set-up window: a heading, then three rings of radio buttons, each with its title. */ \
  X(SetupWindow, 910)                                                                         \
  X(SetupOkButton, 911)                                                                       \
  X(SetupCancelButton, 912)                                                                   \
  X(SetupHelpButton, 913)                                                                     \
  X(SetupHeading, 914)                                                                        \
  X(InstanceTitle, 915)                                                                       \
  X(CreateRadio, 916)                                                                         \
  X(CreateLabel, 917)                                                                         \
  X(OwnerCustomize, 918)                                                                      \
  X(UseRadio, 919)                                                                            \
  X(UseLabel, 920)                                                                            \
  X(ExistingCustomize, 921)                                                                   \
  X(NoInstanceRadio, 922)                                                                     \
  X(NoInstanceLabel, 923)                                                                     \
  X(AdminTitle, 924)                                                                          \
  X(AdminRadio, 925)                                                                          \
  X(AdminLabel, 926)                                                                          \
  X(AdminCustomize, 927)                                                                      \
  X(NoAdminRadio, 928)                                                                        \
  X(NoAdminLabel, 929)                                                                        \
  X(DataLinkTitle, 930)                                                                       \
  X(DataLinkRadio, 931)                                                                       \
  X(DataLinkLabel, 932)                                                                       \
  X(DataLinkCustomize, 933)                                                                   \
  X(NoDataLinkRadio, 934)                                                                     \
  X(NoDataLinkLabel, 935)

#define VYR_ACCOUNT_PANELS(X)                                                   \
  /* The instance owner's window: its nine account fields, then its buttons. */ \
  X(OwnerWindow, 936)                                                           \
  X(OwnerName, 937)                                                             \
  X(OwnerUid, 939)                                                              \
  X(OwnerUidBySystem, 941)                                                      \
  X(OwnerGroup, 943)                                                            \
  X(OwnerGid, 945)                                                              \
  X(OwnerGidBySystem, 947)                                                      \
  X(OwnerHome, 949)                                                             \
  X(OwnerPassword, 951)                                                         \
  X(OwnerPasswordAgain, 953)                                                    \
  X(OwnerProtocolsText, 955)                                                    \
  X(OwnerProperties, 956)                                                       \
  X(OwnerDefaultButton, 958)                                                    \
  X(OwnerOkButton, 959)                                                         \
  X(OwnerCancelButton, 960)                                                     \
  X(OwnerHelpButton, 961)                                                       \
  /* The window of an existing instance. */                                     \
  X(ExistingWindow, 964)                                                        \
  X(ExistingName, 965)                                                          \
  X(ExistingOkButton, 967)                                                      \
  X(ExistingCancelButton, 968)                                                  \
  X(ExistingHelpButton, 969)                                                    \
  /* The administration server's window. */                                     \
  X(AdminWindow, 970)                                                           \
  X(AdminName, 971)                                                             \
  X(AdminUid, 973)                                                              \
  X(AdminUidBySystem, 975)                                                      \
  X(AdminGroup, 977)                                                            \
  X(AdminGid, 979)                                                              \
  X(AdminGidBySystem, 981)                                                      \
  X(AdminHome, 983)                                                             \
  X(AdminPassword, 985)                                                         \
  X(AdminPasswordAgain, 987)                                                    \
  X(AdminProtocolsText, 989)                                                    \
  X(AdminProperties, 990)                                                       \
  X(AdminDefaultButton, 992)                                                    \
  X(AdminOkButton, 994)                                                         \
  X(AdminCancelButton, 995)                                                     \
  X(AdminHelpButton, 996)                                                       \
  /* The fenced user's window. */                                               \
  X(FencedWindow, 999)                                                          \
  X(FencedName, 1000)                                                           \
  X(FencedUid, 1002)                                                            \
  X(FencedUidBySystem, 1004)                                                    \
  X(FencedGroup, 1006)                                                          \
  X(FencedGid, 1008)                                                            \
  X(FencedGidBySystem, 1010)                                                    \
  X(FencedHome, 1012)                                                           \
  X(FencedPassword, 1014)                                                       \
  X(FencedPasswordAgain, 1016)                                                  \
  X(FencedDefaultButton, 1019)                                                  \
  X(FencedOkButton, 1020)                                                       \
  X(FencedCancelButton, 1021)                                                   \
  X(FencedHelpButton, 1022)                                                     \
  /* The data-links instance's window. */                                       \
  X(DataLinkWindow, 1026)                                                       \
  X(DataLinkName, 1027)                                                         \
  X(DataLinkUid, 1029)                                                          \
  X(DataLinkUidBySystem, 1031)                                                  \
  X(DataLinkGroup, 1033)                                                        \
  X(DataLinkGid, 1035)                                                          \
  X(DataLinkGidBySystem, 1037)                                                  \
  X(DataLinkHome, 1039)                                                         \
  X(DataLinkPassword, 1041)                                                     \
  X(DataLinkPasswordAgain, 1043)                                                \
  X(DataLinkProtocolsText, 1045)                                                \
  X(DataLinkProperties, 1046)                                                   \
  X(DataLinkDefaultButton, 1048)                                                \
  X(DataLinkOkButton, 1049)                                                     \
  X(DataLinkCancelButton, 1050)                                                 \
  X(DataLinkHelpButton, 1051)

#define VYR_PROTOCOL_PANELS(X)                                                               \
  /* The instance's protocol window: the authentication ring, the protocols, two options. */ \
  X(InstanceProtocolWindow, 1054)                                                            \
  X(ServerAuthentication, 1055)                                                              \
  X(ClientAuthentication, 1057)                                                              \
  X(DcsAuthentication, 1059)                                                                 \
  X(DceAuthentication, 1061)                                                                 \
  X(ServerEncryptAuthentication, 1063)                                                       \
  X(DcsEncryptAuthentication, 1065)                                                          \
  X(DceServerEncryptAuthentication, 1067)                                                    \
  X(AuthenticationText, 1069)                                                                \
  X(ProtocolText, 1070)                                                                      \
  X(InstanceTcpBox, 1071)                                                                    \
  X(InstanceTcpProperties, 1073)                                                             \
  X(InstanceTcpFound, 1074)                                                                  \
  X(InstanceIpxBox, 1075)                                                                    \
  X(InstanceIpxProperties, 1077)                                                             \
  X(InstanceIpxFound, 1078)                                                                  \
  X(AutoStartBox, 1079)                                                                      \
  X(SampleBox, 1081)                                                                         \
  X(InstanceProtocolOkButton, 1083)                                                          \
  X(InstanceProtocolCancelButton, 1084)                                                      \
  X(InstanceProtocolHelpButton, 1085)                                                        \
  /* The administration server's protocol window. */                                         \
  X(AdminProtocolWindow, 1088)                                                               \
  X(AdminTcpBox, 1089)                                                                       \
  X(AdminTcpProperties, 1091)                                                                \
  X(AdminTcpFound, 1092)                                                                     \
  X(AdminIpxBox, 1093)                                                                       \
  X(AdminIpxProperties, 1095)                                                                \
  X(AdminIpxFound, 1096)                                                                     \
  X(AdminProtocolOkButton, 1097)                                                             \
  X(AdminProtocolCancelButton, 1098)                                                         \
  X(AdminProtocolHelpButton, 1099)                                                           \
  /* The data-links instance's protocol window. */                                           \
  X(DataLinkProtocolWindow, 1102)                                                            \
  X(DataLinkTcpBox, 1103)                                                                    \
  X(DataLinkTcpProperties, 1105)                                                             \
  X(DataLinkTcpFound, 1106)                                                                  \
  X(BackupDirectory, 1107)                                                                   \
  X(DataLinkProtocolOkButton, 1109)                                                          \
  X(DataLinkProtocolCancelButton, 1110)                                                      \
  X(DataLinkProtocolHelpButton, 1111)                                                        \
  /* The instance's TCP/IP details. */                                                       \
  X(InstanceTcpWindow, 1114)                                                                 \
  X(InstanceService, 1115)                                                                   \
  X(InstancePort, 1117)                                                                      \
  X(FcmPort, 1119)                                                                           \
  X(InstanceTcpDefaultButton, 1122)                                                          \
  X(InstanceTcpOkButton, 1123)                                                               \
  X(InstanceTcpCancelButton, 1124)                                                           \
  X(InstanceTcpHelpButton, 1125)                                                             \
  /* The administration server's TCP/IP details, which are fixed. */                         \
  X(AdminTcpWindow, 1127)                                                                    \
  X(AdminTcpOkButton, 1128)                                                                  \
  X(AdminTcpCancelButton, 1129)                                                              \
  X(AdminTcpHelpButton, 1130)                                                                \
  X(AdminService, 1131)                                                                      \
  X(AdminPort, 1133)                                                                         \
  X(AdminTcpDefaultButton, 1136)                                                             \
  /* The data-links instance's TCP/IP details. */                                            \
  X(DataLinkTcpWindow, 1138)                                                                 \
  X(DataLinkService, 1139)                                                                   \
  X(DataLinkPort, 1141)                                                                      \
  X(DataLinkTcpDefaultButton, 1144)                                                          \
  X(DataLinkTcpOkButton, 1145)                                                               \
  X(DataLinkTcpCancelButton, 1146)                                                           \
  X(DataLinkTcpHelpButton, 1147)                                                             \
  /* The instance's IPX/SPX details. */                                                      \
  X(InstanceIpxWindow, 1149)                                                                 \
  X(InstanceSocket, 1150)                                                                    \
  X(InstanceRegisterBox, 1152)                                                               \
  X(InstanceFileServer, 1154)                                                                \
  X(InstanceObjectName, 1156)                                                                \
  X(InstanceIpxUser, 1158)                                                                   \
  X(InstanceIpxPassword, 1160)                                                               \
  X(InstanceIpxDefaultButton, 1163)                                                          \
  X(InstanceIpxOkButton, 1164)                                                               \
  X(InstanceIpxCancelButton, 1165)                                                           \
  X(InstanceIpxHelpButton, 1166)                                                             \
  /* The administration server's IPX/SPX details. */                                         \
  X(AdminIpxWindow, 1168)                                                                    \
  X(AdminSocket, 1169)                                                                       \
  X(AdminRegisterBox, 1171)                                                                  \
  X(AdminFileServer, 1173)                                                                   \
  X(AdminObjectName, 1175)                                                                   \
  X(AdminIpxUser, 1177)                                                                      \
  X(AdminIpxPassword, 1179)                                                                  \
  X(AdminIpxDefaultButton, 1182)                                                             \
  X(AdminIpxOkButton, 1183)                                                                  \
  X(AdminIpxCancelButton, 1184)                                                              \
  X(AdminIpxHelpButton, 1185)                                                                \
  /* The data-links instance's file system links, which only the response file sets. */      \
  X(DfsServerChosen, 1190)                                                                   \
  X(DfsClientChosen, 1192)                                                                   \
  X(DfsServerService, 1199)                                                                  \
  X(DfsServerPort, 1201)                                                                     \
  X(DfsClientService, 1209)                                                                  \
  X(DfsClientPort, 1211)                                                                     \
  X(DfsClientAlias, 1213)                                                                    \
  X(DfsClientServer, 1215)

#define VYR_FEATURE_PANELS(X)                                                          \
  /* The control database: a choice window with Yes and No, then its detail window. */ \
  X(ControlDbChoice, 1222)                                                             \
  X(ControlDbYes, 1223)                                                                \
  X(ControlDbNo, 1225)                                                                 \
  X(ControlDbOkButton, 1227)                                                           \
  X(ControlDbCancelButton, 1228)                                                       \
  X(ControlDbHelpButton, 1229)                                                         \
  X(ControlDbDetail, 1231)                                                             \
  X(ControlDbName, 1232)                                                               \
  X(ControlDbDefaultButton, 1235)                                                      \
  X(ControlDbDetailOkButton, 1236)                                                     \
  X(ControlDbDetailCancelButton, 1237)                                                 \
  X(ControlDbDetailHelpButton, 1238)                                                   \
  /* The warehouse agent. */                                                           \
  X(AgentChoice, 1239)                                                                 \
  X(AgentYes, 1240)                                                                    \
  X(AgentNo, 1242)                                                                     \
  X(AgentOkButton, 1244)                                                               \
  X(AgentCancelButton, 1245)                                                           \
  X(AgentHelpButton, 1246)                                                             \
  X(AgentDetail, 1248)                                                                 \
  X(AgentCodePage, 1249)                                                               \
  X(AgentDefaultButton, 1252)                                                          \
  X(AgentDetailOkButton, 1253)                                                         \
  X(AgentDetailCancelButton, 1254)                                                     \
  X(AgentDetailHelpButton, 1255)                                                       \
  /* The warehouse's target database. */                                               \
  X(TargetChoice, 1256)                                                                \
  X(TargetYes, 1257)                                                                   \
  X(TargetNo, 1259)                                                                    \
  X(TargetOkButton, 1261)                                                              \
  X(TargetCancelButton, 1262)                                                          \
  X(TargetHelpButton, 1263)                                                            \
  X(TargetDetail, 1265)                                                                \
  X(TargetHost, 1266)                                                                  \
  X(TargetNode, 1268)                                                                  \
  X(TargetService, 1270)                                                               \
  X(TargetDatabase, 1272)                                                              \
  X(TargetDetailOkButton, 1274)                                                        \
  X(TargetDetailCancelButton, 1275)                                                    \
  X(TargetDetailHelpButton, 1276)                                                      \
  X(FederatedSetup, 1278)                                                              \
  /* The Oracle link. */                                                               \
  X(OracleChoice, 1286)                                                                \
  X(OracleYes, 1287)                                                                   \
  X(OracleNo, 1289)                                                                    \
  X(OracleOkButton, 1291)                                                              \
  X(OracleCancelButton, 1292)                                                          \
  X(OracleHelpButton, 1293)                                                            \
  X(OracleDetail, 1295)                                                                \
  X(OracleHome, 1296)                                                                  \
  X(OracleDetailOkButton, 1298)                                                        \
  X(OracleDetailCancelButton, 1299)                                                    \
  X(OracleDetailHelpButton, 1300)                                                      \
  /* The OLAP set-up. */                                                               \
  X(OlapChoice, 1301)                                                                  \
  X(OlapYes, 1302)                                                                     \
  X(OlapNo, 1304)                                                                      \
  X(OlapOkButton, 1306)                                                                \
  X(OlapCancelButton, 1307)                                                            \
  X(OlapHelpButton, 1308)                                                              \
  /* The governor agent and its service. */                                            \
  X(GovernorAgentChoice, 1320)                                                         \
  X(GovernorAgentYes, 1321)                                                            \
  X(GovernorAgentNo, 1323)                                                             \
  X(GovernorAgentOkButton, 1325)                                                       \
  X(GovernorAgentCancelButton, 1326)                                                   \
  X(GovernorAgentHelpButton, 1327)                                                     \
  X(GovernorServiceWindow, 1329)                                                       \
  X(GovernorServiceName, 1330)                                                         \
  X(GovernorServicePort, 1332)                                                         \
  X(GovernorServiceDefaultButton, 1335)                                                \
  X(GovernorServiceOkButton, 1336)                                                     \
  X(GovernorServiceCancelButton, 1337)                                                 \
  X(GovernorServiceHelpButton, 1338)                                                   \
  X(GovernorServiceText, 1339)                                                         \
  /* The governor server and its database. */                                          \
  X(GovernorServerChoice, 1340)                                                        \
  X(GovernorServerYes, 1341)                                                           \
  X(GovernorServerNo, 1343)                                                            \
  X(GovernorServerOkButton, 1345)                                                      \
  X(GovernorServerCancelButton, 1346)                                                  \
  X(GovernorServerHelpButton, 1347)                                                    \
  X(GovernorDatabaseWindow, 1349)                                                      \
  X(GovernorUser, 1350)                                                                \
  X(GovernorDatabase, 1352)                                                            \
  X(GovernorNodeGroup, 1354)                                                           \
  X(GovernorNodeNumber, 1356)                                                          \
  X(GovernorTableSpace, 1358)                                                          \
  X(GovernorPath, 1360)                                                                \
  X(GovernorResultSpace, 1362)                                                         \
  X(GovernorContainer, 1365)                                                           \
  X(GovernorDatabaseOkButton, 1367)                                                    \
  X(GovernorDatabaseCancelButton, 1368)                                                \
  X(GovernorDatabaseHelpButton, 1369)                                                  \
  /* The question whether to reuse the governor's database. */                         \
  X(ReuseWindow, 1371)                                                                 \
  X(ReuseYesButton, 1372)                                                              \
  X(ReuseNoButton, 1373)                                                               \
  X(ReuseHelpButton, 1374)                                                             \
  X(ReuseText, 1375)

#define VYR_VALUE_PANELS(X)                                                      \
  /* The first input field of each list of parameters and registry variables. */ \
  X(FirstInstanceConfigValue, 1376)                                              \
  X(FirstInstanceRegistryValue, 1447)                                            \
  X(FirstAdminConfigValue, 1494)                                                 \
  X(FirstAdminRegistryValue, 1506)                                               \
  X(FirstDataLinkConfigValue, 1511)                                              \
  X(FirstDataLinkRegistryValue, 1569)                                            \
  X(ResponseBackupDirectory, 1601)                                               \
  X(DataLinkTxmgPort, 1608)                                                      \
  X(FirstGlobalRegistryValue, 1609)

#define VYR_MESSAGE_PANELS(X)                       \
  /* The message windows. */                        \
  X(HelpWindow, 1666)                               \
  X(HelpText, 1667)                                 \
  X(HelpOk, 1668)                                   \
  X(HelpOnHelpButton, 1669)                         \
  X(HelpOnHelp, 1670)                               \
  X(HelpOnHelpText, 1671)                           \
  X(HelpOnHelpOk, 1672)                             \
  X(InfoWindow, 1673)                               \
  X(InfoOk, 1674)                                   \
  X(InfoText, 1675)                                 \
  X(ConfirmWindow, 1676)                            \
  X(ConfirmOk, 1677)                                \
  X(ConfirmCancel, 1678)                            \
  X(ConfirmText, 1679)                              \
  X(YesNoWindow, 1680)                              \
  X(YesNoYes, 1681)                                 \
  X(YesNoNo, 1682)                                  \
  X(YesNoText, 1683)                                \
  X(ExecuteWindow, 1684)                            \
  X(ExecuteCancel, 1685)                            \
  X(ExecuteText, 1686)                              \
  X(WaitWindow, 1687)                               \
  X(WaitText, 1688)                                 \
  /* The summary, the status report and the log. */ \
  X(SummaryWindow, 1689)                            \
  X(SummaryContinueButton, 1690)                    \
  X(SummaryText, 1691)                              \
  X(StatusWindow, 1692)                             \
  X(StatusOkButton, 1693)                           \
  X(StatusText, 1694)                               \
  X(ViewLogButton, 1695)                            \
  X(LogWindow, 1696)                                \
  X(LogOkButton, 1697)                              \
  X(LogText, 1698)

// The set-up window and the windows it leads to, then every panel.
#define VYR_INSTANCE_PANELS(X) \
  VYR_SETUP_PANELS(X) VYR_ACCOUNT_PANELS(X) VYR_PROTOCOL_PANELS(X) VYR_FEATURE_PANELS(X)
#define VYR_PANELS(X)   \
  VYR_PRODUCT_PANELS(X) \
  VYR_COMPONENT_PANELS(X) VYR_INSTANCE_PANELS(X) VYR_VALUE_PANELS(X) VYR_MESSAGE_PANELS(X)

enum class TypePanelID : int32_t {
  None = 0,
  VYR_PANELS(VYR_ENUM_ROW)  //
  Last = LogText,
};

inline constexpr NamedNumber kPanelNames[] = {VYR_PANELS(VYR_NAME_ROW)};

// The same panels as plain numbers, for the declarations of the windows and the menu flow, which
// count from them.
namespace Panel {
enum : int32_t { VYR_PANELS(VYR_ENUM_ROW) };
}  // namespace Panel

// TODO(component panels): names that menuset's flow gives to panels of the component list; they
// join that list.
namespace Panel {
enum : int32_t {
  ClientWindow = 88,
  ClientDirectoryBox = 95,
  ClientDirectoryLabel = 96,
  ClientSelect = 99,
  GatewayComponent = 210,
  CopyServices = 261,
  SampleFiles = 269,
  AdminServerPackage = 271,
  ControlServerComponent = 281,
  MessagesWindow = 732,
  DocumentationWindow = 810,
};
}  // namespace Panel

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
