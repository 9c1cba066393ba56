// The panels whose values the unattended installer reads, derives or sets, besides the reference
// panels of the response table.
#pragma once

#include "installer/engine/ids.h"

namespace vyr::BatchPanel {

inline constexpr TypePanelID AgentDaemonService = panelId(896), AgentDaemonPort = panelId(898),
                             AgentLoggerService = panelId(900), AgentLoggerPort = panelId(902),
                             AdminServerChosen = panelId(925), DataLinkChosen = panelId(931),
                             // The instance owner's account.
    OwnerUser = TypePanelID::OwnerName, OwnerUid = panelId(939), OwnerUidBySystem = panelId(941),
                             OwnerGroup = panelId(943), OwnerGid = panelId(945),
                             OwnerGidBySystem = panelId(947), OwnerHome = panelId(949),
                             OwnerPassword = panelId(951), ExistingInstance = panelId(965),
                             // The administration server's account.
    AdminUser = panelId(971), AdminUid = panelId(973), AdminUidBySystem = panelId(975),
                             AdminGroup = panelId(977), AdminGid = panelId(979),
                             AdminGidBySystem = panelId(981), AdminHome = panelId(983),
                             AdminPassword = panelId(985),
                             // The fenced user.
    FencedUser = panelId(1000), FencedUid = panelId(1002), FencedUidBySystem = panelId(1004),
                             FencedGroup = panelId(1006), FencedGid = panelId(1008),
                             FencedGidBySystem = panelId(1010), FencedHome = panelId(1012),
                             FencedPassword = panelId(1014),
                             // The data-links instance.
    DataLinkUser = panelId(1027), DataLinkUid = panelId(1029), DataLinkUidBySystem = panelId(1031),
                             DataLinkGroup = panelId(1033), DataLinkGid = panelId(1035),
                             DataLinkGidBySystem = panelId(1037), DataLinkHome = panelId(1039),
                             DataLinkPassword = panelId(1041), InstanceUsesTcp = panelId(1071),
                             InstanceUsesIpx = panelId(1075), AdminUsesIpx = panelId(1093),
                             DataLinkUsesTcp = panelId(1103),
                             DataLinkBackupDirectory = panelId(1107),
                             InstanceService = panelId(1115), InstancePort = panelId(1117),
                             FcmPort = panelId(1119), DataLinkService = panelId(1139),
                             InstanceSocket = panelId(1150), InstanceRegisterIpx = panelId(1152),
                             InstanceFileServer = panelId(1154), InstanceObjectName = panelId(1156),
                             InstanceIpxUser = panelId(1158), InstanceIpxPassword = panelId(1160),
                             AdminSocket = panelId(1169), AdminRegisterIpx = panelId(1171),
                             AdminFileServer = panelId(1173), AdminObjectName = panelId(1175),
                             AdminIpxUser = panelId(1177), AdminIpxPassword = panelId(1179),
                             DfsServerChosen = panelId(1190), DfsClientChosen = panelId(1192),
                             DfsServerService = panelId(1199), DfsServerPort = panelId(1201),
                             DfsClientService = panelId(1209), DfsClientPort = panelId(1211),
                             DfsClientAlias = panelId(1213), DfsClientServer = panelId(1215),
                             ControlDatabaseYes = panelId(1223), ControlDatabaseNo = panelId(1225),
                             ControlDatabase = panelId(1232), AgentYes = panelId(1240),
                             AgentNo = panelId(1242), AgentCodePage = panelId(1249),
                             TargetYes = panelId(1257), TargetNo = panelId(1259),
                             TargetHost = panelId(1266), TargetNode = panelId(1268),
                             TargetService = panelId(1270), TargetDatabase = panelId(1272),
                             OracleSetup = panelId(1287), OracleHome = panelId(1296),
                             OlapSetup = panelId(1302), GovernorAgent = panelId(1321),
                             GovernorService = panelId(1330), GovernorPort = panelId(1332),
                             GovernorServer = panelId(1341), GovernorDatabase = panelId(1352),
                             GovernorNodeGroup = panelId(1354), GovernorNodeNumber = panelId(1356),
                             GovernorTableSpace = panelId(1358),
                             GovernorTableSpacePath = panelId(1360),
                             GovernorResultTableSpace = panelId(1362), GovernorSize = panelId(1365),
                             ResponseBackupDirectory = panelId(1601), DataLinkPort = panelId(1608);

}  // namespace vyr::BatchPanel
