// The checks of the response values against the system and the chosen products, and the plan
// that follows when all of them pass.
#include "installer/batch/flow/installer.h"
#include "installer/engine/ids.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

using enum TypePanelID;

constexpr int kSeparatorWidth = 79;

}  // namespace

void VYRInstaller::verifySystem() {
  const TraceCall trace("VYRInstaller::verifySystem()");
  verifyWarehousePorts();
  if (!GetValue(OwnerName).empty()) verifyInstance();
  if (!GetValue(AdminName).empty()) verifyAdminServer();
  if (!GetValue(DataLinkName).empty()) verifyDataLink();
  if (GetErrorCount() != 0) {
    SetMessage(Message::Shutdown);
    return;
  }
  buildPlan();
}

void VYRInstaller::missingPackage(TypePackageCode package) {
  const std::string label = ExpandString(GetPackageLabel(package));
  const std::string text = ExpandString("VYI1760E", {label});
  fail("", text);
}

void VYRInstaller::verifyWarehousePorts() {
  if (GetValue(AgentDaemonPort).empty() && GetValue(LoggerPort).empty()) return;
  if (!product.IsSelectedPackage(Package::WarehouseAgent) &&
      !product.IsSelectedPackage(Package::WarehouseTransformers)) {
    missingPackage(Package::WarehouseAgent);
    return;
  }
  VYRIProtocol& daemon = Instance.services[1];
  VYRIProtocol& logger = Instance.services[2];
  daemon.SelectTCP();
  if (!daemon.VerifyTCP(GetValue(AgentDaemonName), GetValue(AgentDaemonPort))) {
    fail("", daemon.GetVerifyMessage());
    return;
  }
  logger.SelectTCP();
  if (!logger.VerifyTCP(GetValue(LoggerName), GetValue(LoggerPort)))
    fail("", logger.GetVerifyMessage());
}

void VYRInstaller::verifyInstance() {
  const std::string user = GetValue(OwnerName);
  Instance.security.Register(user);
  if (Instance.IsExist()) {
    SetApplyValue(ExistingName, user);
    SetApplyValue(OwnerName, "");
    if (!Instance.VerifyNameSetup(user)) fail("L_ERROR", Instance.GetVerifyMessage());
  } else {
    verifyNewInstance();
  }
  verifyFeatures();
  verifyGovernor();
}

void VYRInstaller::verifyNewInstance() {
  const std::string password = GetValue(OwnerPassword);
  if (!Instance.VerifyName(GetValue(OwnerName), GetValue(OwnerUid), IsSelected(OwnerUidBySystem),
                           GetValue(OwnerGroup), GetValue(OwnerGid), IsSelected(OwnerGidBySystem),
                           GetValue(OwnerHome), password, password)) {
    fail("L_ERROR", Instance.GetVerifyMessage());
    return;
  }
  if (Instance.IsVerifyMessage()) displayMessage("L_NOTICE", Instance.GetVerifyMessage());
  if (!product.IsSelectedProduct(Product::ServerRuntime)) return;
  if (!Instance.protocol.VerifyTCP(GetValue(InstanceService), GetValue(InstancePort))) {
    fail("L_ERROR", Instance.protocol.GetVerifyMessage());
    return;
  }
  if (!Instance.protocol.VerifyIPX(GetValue(InstanceSocket), GetValue(InstanceFileServer),
                                   GetValue(InstanceObjectName), IsSelected(InstanceRegisterBox),
                                   GetValue(InstanceIpxUser), GetValue(InstanceIpxPassword))) {
    fail("L_ERROR", Instance.protocol.GetVerifyMessage());
    return;
  }
  if (product.IsSelectedProduct(Product::Partitioned)) {
    VYRIProtocol& fcm = Instance.services[0];
    fcm.SelectTCP();
    const std::string service = "VYR_" + std::string(Instance.security.GetUserName());
    std::string port = GetValue(FcmPort);
    if (port.empty())
      port = std::to_string(std::atoi(Instance.protocol.GetPortNumber()) + kFcmPortOffset);
    if (!fcm.VerifyTCP(service, port)) fail("L_ERROR", fcm.GetVerifyMessage());
  }
  verifyFencedUser();
}

void VYRInstaller::verifyFencedUser() {
  const std::string password = GetValue(FencedPassword);
  const bool passed = GetErrorCount() == 0 &&
                      InstanceUDF.VerifyName(GetValue(FencedName), GetValue(FencedUid),
                                             IsSelected(FencedUidBySystem), GetValue(FencedGroup),
                                             GetValue(FencedGid), IsSelected(FencedGidBySystem),
                                             GetValue(FencedHome), password, password);
  if (!passed) {
    fail("L_ERROR", InstanceUDF.GetVerifyMessage());
    return;
  }
  if (std::string_view(InstanceUDF.security.GetUserName()) == Instance.security.GetUserName()) {
    displayMessage("L_WARNING", "VYI1750W");
    InstanceUDF.security.ExistOverride();
  } else if (InstanceUDF.IsVerifyMessage()) {
    displayMessage("L_NOTICE", InstanceUDF.GetVerifyMessage());
  }
}

// A feature whose values passed becomes one of the instance's types.
void VYRInstaller::takeFeature(int verified, int feature) {
  if (verified) {
    Instance.SetType(feature);
  } else {
    fail("", Instance.GetVerifyMessage());
  }
}

void VYRInstaller::verifyFeatures() {
  if (const std::string name = GetValue(ControlDbName); !name.empty()) {
    if (product.IsSelectedPackage(Package::WarehouseControlDatabase)) {
      takeFeature(Instance.VerifyCDBSetup(name), InstanceFeature::ControlDatabase);
    } else {
      missingPackage(Package::WarehouseControlDatabase);
    }
  }
  if (const std::string codePage = GetValue(AgentCodePage); !codePage.empty()) {
    if (product.IsSelectedPackage(Package::WarehouseAgent) ||
        product.IsSelectedPackage(Package::WarehouseTransformers)) {
      takeFeature(Instance.VerifyDWASetup(codePage), InstanceFeature::WarehouseAgent);
    } else {
      missingPackage(Package::WarehouseAgent);
    }
  }
  const std::string host = GetValue(TargetHost), node = GetValue(TargetNode),
                    service = GetValue(TargetService), database = GetValue(TargetDatabase);
  if (!host.empty() || !node.empty() || !service.empty() || !database.empty())
    takeFeature(Instance.VerifyTDBSetup(host, node, service, database),
                InstanceFeature::TargetDatabase);
  if (IsSelected(OracleYes)) {
    if (product.IsSelectedProduct(Product::OracleLink)) {
      takeFeature(Instance.VerifyFEDOSetup(GetValue(OracleHome)), InstanceFeature::OracleLink);
    } else {
      missingPackage(Package::OracleLink);
    }
  }
  if (IsSelected(OlapYes)) {
    if (product.IsSelectedProduct(Product::Olap)) {
      Instance.SetType(InstanceFeature::Olap);
    } else {
      missingPackage(Package::Olap);
    }
  }
}

// The governor's database values, which only a partitioned server edition may give in full.
struct GovernorValues {
  std::string database, group, number, space, path, result, size;
  bool any() const {
    return !database.empty() || !group.empty() || !number.empty() || !space.empty() ||
           !path.empty() || !result.empty() || !size.empty();
  }
};

void VYRInstaller::verifyGovernor() {
  const GovernorValues values{GetValue(GovernorDatabase),   GetValue(GovernorNodeGroup),
                              GetValue(GovernorNodeNumber), GetValue(GovernorTableSpace),
                              GetValue(GovernorPath),       GetValue(GovernorResultSpace),
                              GetValue(GovernorContainer)};
  const std::string service = GetValue(GovernorServiceName), port = GetValue(GovernorServicePort);
  const bool governor = product.IsSelectedProduct(Product::GovernorAgent) ||
                        product.IsSelectedProduct(Product::GovernorServer);
  if ((service.empty() && port.empty()) || !governor) {
    if (values.any()) fail("L_ERROR", "VYI1376E");
    return;
  }
  if (!QGW.VerifyName("qgw", "qgwgrp")) {
    fail("L_ERROR", QGW.GetVerifyMessage());
    return;
  }
  if (!QGW.protocol.VerifyTCP(service, port)) {
    fail("L_ERROR", QGW.protocol.GetVerifyMessage());
    return;
  }
  if (product.IsSelectedProduct(Product::Partitioned)) {
    verifyPartitionedGovernor(values);
  } else {
    verifySingleGovernor(values);
  }
}

// On one partition the governor needs the enterprise edition, and no node values.
void VYRInstaller::verifySingleGovernor(const GovernorValues& values) {
  if (!product.IsSelectedProduct(Product::Enterprise)) {
    fail("L_ERROR", "VYI1375E");
  } else if (!values.group.empty() || !values.number.empty()) {
    fail("L_ERROR", "VYI1374E");
  } else {
    Instance.SetType(InstanceFeature::GovernorServerSingle);
    if (!Instance.VerifyQGS4SNXSetup(values.database, values.space, values.result, values.path,
                                     values.size))
      fail("L_ERROR", Instance.GetVerifyMessage());
  }
}

// On many partitions an agent takes no values; a server takes them for an existing instance.
void VYRInstaller::verifyPartitionedGovernor(const GovernorValues& values) {
  const bool server = product.IsSelectedProduct(Product::GovernorServer);
  if (!values.any()) {
    if (!server) {
      Instance.SetType(InstanceFeature::GovernorAgent);
    } else if (Instance.IsCreationUse()) {
      fail("L_ERROR", "VYI1371E");
    } else {
      Instance.SetType(InstanceFeature::GovernorServerPartitioned);
    }
    return;
  }
  if (!server) {
    fail("L_ERROR", "VYI1372E");
  } else if (Instance.IsCreationNew()) {
    fail("L_ERROR", "VYI1373E");
  } else {
    Instance.SetType(InstanceFeature::GovernorServerPartitioned);
    if (!Instance.VerifyQGS4MNXSetup(values.group, values.number, values.database, values.space,
                                     values.result, values.path, values.size))
      fail("L_ERROR", Instance.GetVerifyMessage());
  }
}

void VYRInstaller::verifyAdminServer() {
  const std::string user = GetValue(AdminName);
  if (user == Instance.security.GetUserName()) {
    fail("L_ERROR", ExpandString("VYI1657E", {user}));
    return;
  }
  const std::string password = GetValue(AdminPassword);
  if (!AdminServer.VerifyName(user, GetValue(AdminUid), IsSelected(AdminUidBySystem),
                              GetValue(AdminGroup), GetValue(AdminGid),
                              IsSelected(AdminGidBySystem), GetValue(AdminHome), password,
                              password)) {
    fail("L_ERROR", AdminServer.GetVerifyMessage());
    return;
  }
  if (AdminServer.IsVerifyMessage()) displayMessage("L_NOTICE", AdminServer.GetVerifyMessage());
  VYRIProtocol& ipx = AdminServer.protocol;
  if (ipx.VerifyIPX(GetValue(AdminSocket), GetValue(AdminFileServer), GetValue(AdminObjectName),
                    IsSelected(AdminRegisterBox), GetValue(AdminIpxUser),
                    GetValue(AdminIpxPassword))) {
    const std::string notice = ExpandString("L_DEFAULT_SYSTEM", {VYRISystem::GetHostName()});
    displayMessage("L_NOTICE", notice);
  } else {
    fail("L_ERROR", ipx.GetVerifyMessage());
  }
}

void VYRInstaller::verifyDataLink() {
  const std::string user = GetValue(DataLinkName);
  DataLink.SetType(InstanceFeature::DataLinksInstance);
  if (user == Instance.security.GetUserName() || user == AdminServer.security.GetUserName()) {
    fail("L_ERROR", ExpandString("VYI1657E", {user}));
    return;
  }
  const std::string password = GetValue(DataLinkPassword);
  if (!DataLink.VerifyName(user, GetValue(DataLinkUid), IsSelected(DataLinkUidBySystem),
                           GetValue(DataLinkGroup), GetValue(DataLinkGid),
                           IsSelected(DataLinkGidBySystem), GetValue(DataLinkHome), password,
                           password)) {
    fail("L_ERROR", DataLink.GetVerifyMessage());
    return;
  }
  if (DataLink.IsVerifyMessage()) displayMessage("L_NOTICE", DataLink.GetVerifyMessage());
  if (!DataLink.protocol.VerifyTCP(GetValue(DataLinkService), GetValue(DataLinkTxmgPort)))
    fail("L_ERROR", DataLink.protocol.GetVerifyMessage());
  if (!DataLink.VerifyDatalinkSetup(GetValue(BackupDirectory)))
    fail("L_ERROR", DataLink.GetVerifyMessage());
  DataLink.SetType(InstanceFeature::DataLinksLocal);
  const std::string serverService = GetValue(DfsServerService),
                    serverPort = GetValue(DfsServerPort);
  if (!serverService.empty() || !serverPort.empty()) {
    if (DataLink.VerifyDatalinkDFSSSetup(serverService, serverPort)) {
      DataLink.SetType(InstanceFeature::DfsServer);
    } else {
      fail("", DataLink.GetVerifyMessage());
    }
  }
  const std::string clientService = GetValue(DfsClientService),
                    clientPort = GetValue(DfsClientPort), alias = GetValue(DfsClientAlias),
                    server = GetValue(DfsClientServer);
  if (!clientService.empty() || !clientPort.empty() || !alias.empty() || !server.empty()) {
    if (DataLink.VerifyDatalinkDFSCSetup(clientService, clientPort, alias, server)) {
      DataLink.SetType(InstanceFeature::DfsClient);
    } else {
      fail("", DataLink.GetVerifyMessage());
    }
  }
}

void VYRInstaller::buildPlan() {
  CommitValue();
  ResetTaskProperty();
  PrepareAccountTasks();
  prepareTasks();
  PrepareAccountCommands();
  GetTaskNext(1);
  SetMessage(Message::RunNextTask);
  Log.Log(PrepareSummary());
  Log.Log();
  Log.Log(std::string(kSeparatorWidth, '='));
  Log.Log();
}

}  // namespace vyr
