// The regular and the data-links instance: features, their verifiers, and the instance plan.
#include <cstdlib>

#include "common/quote.h"
#include "installer/engine/control.h"
#include "installer/engine/io.h"
#include "installer/engine/shell.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

// IsRegistryCorrupted examines this file and kDefaultEnvironment, and FixRegistry removes the same
// two, so the pair of methods must keep using the same paths.
constexpr char kProfileRegistry[] = "/var/vyr/v71/profiles.reg";
constexpr char kDefaultEnvironment[] = "/var/vyr/v71/default.env";
constexpr char kAgentEnvironment[] = "/opt/RIVave/V7.1/bin/KSW.environment";
// Covers the low 18 bits of type_. Deregister clears them in one step and then puts the data-links
// bit back where it applies.
constexpr int kAllTypes = 0x3ffff;
// The blanks at both ends belong to the option, because the finished piece goes raw into a command
// line. VerifyQGS4SNXSetup puts this text in front of an accepted size, and sizePiece takes it as
// the sign that there is one.
constexpr std::string_view kSizeOption = " -s ";

}  // namespace

// The instance and services[0] are registered under one name. A null name reaches services[0] as
// an empty string, while the base class gets the pointer as it came.
void VYRIInstanceREG::Register(const char* name) {
  VYRIInstance::Register(name);
  services[0].Register(name ? name : "");
}

void VYRIInstanceREG::Deregister() {
  // Asked before type_ is cleared below, because the data-links bit has to survive: the object
  // stays a data-links instance after it is deregistered and can be registered again as one.
  const bool dataLinks = IsDatalink();
  VYRIInstance::Deregister();
  type_ &= ~kAllTypes;
  if (dataLinks) type_ |= InstanceFeature::DataLinksInstance;
  services[0].Deregister();
}

int VYRIInstanceREG::IsExist(int kinds) { return IsListed(kinds, security.GetUserName()); }

// Looks for the most specific kind first. An instance with the governor feature that is not listed
// as a governor can still be found as a data-links or a regular one, so a miss in the first two
// tests is not yet a no.
int VYRIInstanceREG::IsExist() {
  if (IsQGS() && IsExist(InstanceKind::Governor)) return 1;
  if (IsDatalink() && IsExist(InstanceKind::DataLinks)) return 1;
  return IsExist(InstanceKind::Regular);
}

void VYRIInstanceREG::GenerateName() {
  // The governor's default names are offered only while its box is selected and no governor
  // instance exists yet; otherwise the regular names are used.
  const bool governor =
      IsSelected(TypePanelID::GovernorServerBox) && !Exist(InstanceKind::Governor);
  generateName(governor ? "vqginst" : "menuset", governor ? "vqgigrp" : "vyriadm");
}

int VYRIInstanceREG::VerifyName(std::string_view user, std::string_view uid, int uidOptional,
                                std::string_view group, std::string_view gid, int gidOptional,
                                std::string_view home, std::string_view password,
                                std::string_view passwordAgain) {
  const int result = VYRIInstance::VerifyName(user, uid, uidOptional, group, gid, gidOptional, home,
                                              password, passwordAgain);
  // These three fields describe an existing instance and are filled by VerifyNameSetup. They are
  // reset here, whatever the result, so that answers about an earlier choice do not carry over to
  // the name just verified.
  instType.clear();
  isQGCreated = 0;
  isQGSetup = 0;
  return result;
}

// Selects an existing instance by name and collects what the later plan needs to know about it:
// its type, whether a governor was created and whether that was set up. It returns 0 only when the
// name turns out to be a new instance. A type that is not a server leaves a warning in
// verifyMessage but still returns 1.
int VYRIInstanceREG::VerifyNameSetup(std::string_view name) {
  int result = 1;
  verifyMessage.clear();
  instType.clear();
  isQGCreated = 0;
  isQGSetup = 0;
  // Must come before the checks below, since the home directory and user name they use belong to
  // the registered instance. The copy gives Register a terminated string, which a string_view does
  // not promise.
  Register(std::string(name).c_str());
  if (IsCreationNew()) {
    verifyMessage = "VYI1639E";
    return 0;
  }
  VYRIIO file;
  const std::string typeFile = std::string(security.GetHomeDirectory()) + "/sqllib/ctrl/.insttype";
  if (file.Open(typeFile.c_str(), "r")) {
    const std::string line = file.Read();
    // Keeps the first line without its newline; a file with no newline is taken whole. If the file
    // cannot be opened, instType stays empty.
    instType = line.substr(0, line.find('\n'));
    file.Close();
  }
  if (!IsInstTypeServer()) verifyMessage = "VYI1640W";
  if (IsExist(InstanceKind::Governor)) {
    isQGCreated = 1;
    VYRIShell shell;
    shell.Prepare(
        buildCommand("/opt/RIVave/V7.1/bin/vyrfupdt -f %s/sqllib/ctrl/.instuse -p vqgsetup",
                     {security.GetHomeDirectory()}));
    // Waits for the command to end, because its output and exit result are read right after.
    shell.Execute(Execution::Wait);
    const std::string output = shell.GetExecuteOutput();
    // Both conditions are needed: the command succeeded and its first output line is exactly "71".
    // An output of "71\n" is cut at position 2 and matches, while "71 x\n" does not.
    if (shell.IsSuccessful() && output.substr(0, output.find('\n')) == "71") isQGSetup = 1;
  }
  return result;
}

int VYRIInstanceREG::IsRegistryCorrupted() {
  VYRIIO io;
  // Size gives -1 for a file that cannot be opened and 0 for an empty one, so neither counts; nor
  // does a single byte. From 2 bytes on, the registry is reported as corrupted without a look at
  // the environment file.
  if (io.Size(kProfileRegistry) > 1) return 1;
  if (!io.Open(kDefaultEnvironment, "r")) return 0;
  return io.Grep("VYRADMINSERVER=");
}

// Once both files are gone, IsRegistryCorrupted finds a size of -1 and an environment file that
// does not open, and answers 0. The result of the removal is not reported.
void VYRIInstanceREG::FixRegistry() {
  VYRIIO io;
  io.Remove(kDefaultEnvironment);
  io.Remove(kProfileRegistry);
}

bool VYRIInstanceREG::required(std::string_view value, const char* labelKey) {
  if (!value.empty()) return true;
  // A message that is already there is kept, so the user sees the first empty field. Callers
  // therefore clear verifyMessage before their first check.
  if (verifyMessage.empty()) verifyMessage = EmptyFieldMessage(labelKey);
  return false;
}

int VYRIInstanceREG::VerifyDatalinkSetup(std::string_view backupDirectory) {
  verifyMessage.clear();
  // The directory is optional: when it is empty, prepareDataLinkCommands leaves the -b option out.
  backupDirectory_ = backupDirectory;
  return 1;
}

// Shared by the DFS server and client checks. Without running TCP the service is deselected and
// the result is 1 with a warning, and prepareDataLinkTasks then plans no DFS task for it. With TCP
// running, a name or port that VerifyTCP rejects gives 0 and the service's own message.
int VYRIInstanceREG::verifyDfs(VYRIProtocol& service, std::string_view name,
                               std::string_view port) {
  if (!VYRIProtocol::IsTCPRunning()) {
    service.DeselectTCP();
    verifyMessage = "VYI1704W";
    return 1;
  }
  service.SelectTCP();
  if (service.VerifyTCP(name, port)) return 1;
  verifyMessage = service.GetVerifyMessage();
  return 0;
}

int VYRIInstanceREG::VerifyDatalinkDFSSSetup(std::string_view service, std::string_view port) {
  verifyMessage.clear();
  // The input is stored before it is checked, as in the other Verify methods here, so the fields
  // hold the last entry even after a failure. Only the return value says whether it was accepted.
  dfssService_ = service;
  dfssPort_ = port;
  return verifyDfs(services[3], service, port);
}

int VYRIInstanceREG::VerifyDatalinkDFSCSetup(std::string_view service, std::string_view port,
                                             std::string_view alias, std::string_view server) {
  verifyMessage.clear();
  dfscService_ = service;
  dfscPort_ = port;
  dfscAlias_ = alias;
  dfscServer_ = server;
  // The service is checked first, so its error takes precedence over an empty alias or server
  // name.
  if (!verifyDfs(services[4], service, port)) return 0;
  return required(alias, "DLNK_S_DFSC_L_NODEALIAS") && required(server, "DLNK_S_DFSC_L_SERVER");
}

int VYRIInstanceREG::VerifyCDBSetup(std::string_view name) {
  verifyMessage.clear();
  controlDatabase_ = name;
  return required(name, "CDB_S_L_CDBNAME");
}

int VYRIInstanceREG::VerifyDWASetup(std::string_view codePage) {
  verifyMessage.clear();
  codePage_ = codePage;
  VYRIShell process;
  // LANG and LC_ALL are not asked from the user but copied from the installer's environment at
  // this moment. prepareFeatureCommands later writes them to the agent's environment file next to
  // the code page.
  lang_ = process.GetEnvVariable("LANG");
  lcAll_ = process.GetEnvVariable("LC_ALL");
  if (!required(codePage, "DWA_S_L_CODEPAGE")) return 0;
  // Success also leaves a message, here a warning, so callers must go by the return value and not
  // by an empty verifyMessage.
  verifyMessage = "VYI1330W";
  return 1;
}

int VYRIInstanceREG::VerifyTDBSetup(std::string_view host, std::string_view node,
                                    std::string_view service, std::string_view database) {
  verifyMessage.clear();
  targetHost_ = host;
  targetNode_ = node;
  targetService_ = service;
  targetDatabase_ = database;
  // The && chain stops at the first empty field, so its order decides which field the message
  // names: with node and database both empty, the node is reported.
  return required(host, "DWA_S_TDB_S_L_HOSTNAME") && required(node, "DWA_S_TDB_S_L_NODENAME") &&
         required(service, "DWA_S_TDB_S_L_SERVICENAME") &&
         required(database, "DWA_S_TDB_S_L_TDBNAME");
}

int VYRIInstanceREG::VerifyFEDOSetup(std::string_view oracleHome) {
  verifyMessage.clear();
  oracleHome_ = oracleHome;
  // An empty path is accepted and only recorded as not set.
  oracleHomeSet = !oracleHome_.empty();
  return 1;
}

int VYRIInstanceREG::VerifyQGS4SNXSetup(std::string_view database, std::string_view tableSpace,
                                        std::string_view resultTableSpace, std::string_view path,
                                        std::string_view size) {
  verifyMessage.clear();
  governorDatabase_ = database;
  tableSpace_ = tableSpace;
  resultTableSpace_ = resultTableSpace;
  tableSpacePath_ = path;
  // Holds the bare size for now. Without the option prefix sizePiece treats it as absent, so a
  // failed check adds no size to the command.
  sizeOption_ = size;
  schemaClean_.clear();
  const bool complete =
      required(database, "QGS_USE_L_DATABASE") && required(tableSpace, "QGS_USE_L_TABLESPACE") &&
      required(resultTableSpace, "QGS_USE_L_RESULT") && required(path, "QGS_USE_L_PATHNAME");
  // With all four required fields filled, a size of "500" is stored as " -s 500". An empty size is
  // allowed and leaves sizeOption_ empty.
  if (complete && !size.empty()) sizeOption_ = std::string(kSizeOption) + std::string(size);
  return complete;
}

// Checks the node group and node number, then hands the remaining fields to VerifyQGS4SNXSetup.
// That method clears verifyMessage again, so it may be called only after the checks here have
// passed.
int VYRIInstanceREG::VerifyQGS4MNXSetup(std::string_view nodeGroup, std::string_view nodeNumber,
                                        std::string_view database, std::string_view tableSpace,
                                        std::string_view resultTableSpace, std::string_view path,
                                        std::string_view size) {
  verifyMessage.clear();
  nodeGroup_ = nodeGroup;
  nodeNumber_ = nodeNumber;
  if (nodeGroup.empty()) {
    verifyMessage = EmptyFieldMessage("QGS_USE_L_NODEGROUP");
    return 0;
  }
  // Relies on the empty test above, since front() needs at least one character. A name such as
  // "1group" is refused, while "group1" passes.
  if (nodeGroup.front() >= '0' && nodeGroup.front() <= '9') {
    verifyMessage = ExpandString("L_RULE_NODE_GROUP");
    return 0;
  }
  if (!required(nodeNumber, "QGS_USE_L_NODENUMBER")) return 0;
  return VerifyQGS4SNXSetup(database, tableSpace, resultTableSpace, path, size);
}

// Turns the selections into task statuses, which PrepareCommands reads afterwards. The two agent
// services are planned before the IsRegistered test, so they are added even when no instance is
// registered. A service entry is planned only if TCP is selected and the entry is new.
void VYRIInstanceREG::PrepareTasks() {
  if (services[1].IsSelectedTCP() && services[1].IsNewTCP()) {
    SetTaskStatus(TypeTaskID::AgentDaemonService, Status::ToAdd);
  }
  if (services[2].IsSelectedTCP() && services[2].IsNewTCP()) {
    SetTaskStatus(TypeTaskID::AgentLoggerService, Status::ToAdd);
  }
  if (!IsRegistered()) return;
  if (IsDatalink()) return prepareDataLinkTasks();
  prepareInstanceTasks();
}

void VYRIInstanceREG::prepareDataLinkTasks() {
  planAccount(TypeTaskID::DataLinkGroup, TypeTaskID::DataLinkUser, TypeTaskID::DataLinkHome,
              TypeTaskID::DataLinkPassword);
  if (protocol.IsSelectedTCP() && protocol.IsNewTCP()) {
    SetTaskStatus(TypeTaskID::DataLinkService, Status::ToAdd);
  }
  if (IsDatalinkJFS()) {
    SetTaskStatus(TypeTaskID::DataLinkSetup, Status::ToAdd);
    SetTaskStatus(TypeTaskID::DataLinkStart, Status::ToAdd);
  }
  SetTaskStatus(TypeTaskID::CreateDataLink, Status::ToAdd);
  // The configuration is planned whenever TCP is selected, but the service entry only if it is
  // new; an existing entry is reused. If verifyDfs deselected TCP, both are skipped.
  if (IsDatalinkDFSS() && services[3].IsSelectedTCP()) {
    if (services[3].IsNewTCP()) SetTaskStatus(TypeTaskID::DfsServerService, Status::ToAdd);
    SetTaskStatus(TypeTaskID::DfsServerConfig, Status::ToAdd);
  }
  if (IsDatalinkDFSC() && services[4].IsSelectedTCP()) {
    if (services[4].IsNewTCP()) SetTaskStatus(TypeTaskID::DfsClientService, Status::ToAdd);
    SetTaskStatus(TypeTaskID::DfsClientConfig, Status::ToAdd);
  }
}

void VYRIInstanceREG::prepareInstanceTasks() {
  // An existing instance skips the account, protocol and creation tasks, but it can still receive
  // features.
  if (IsCreationNew()) planNewInstance();
  planFeatures();
}

// The owner's account, the services and protocols, and the instance with its start-up choices.
void VYRIInstanceREG::planNewInstance() {
  planAccount(TypeTaskID::OwnerGroup, TypeTaskID::OwnerUser, TypeTaskID::OwnerHome,
              TypeTaskID::OwnerPassword);
  if (protocol.IsSelectedTCP()) {
    if (protocol.IsNewTCP()) SetTaskStatus(TypeTaskID::InstanceService, Status::ToAdd);
    SetTaskStatus(TypeTaskID::InstanceTcpConfig, Status::ToAdd);
  }
  if (protocol.IsSelectedIPX()) {
    // Registration is a separate choice within IPX, whereas the configuration below is needed for
    // every IPX selection.
    if (protocol.IsRegisteredIPX()) SetTaskStatus(TypeTaskID::InstanceIpxRegister, Status::ToAdd);
    SetTaskStatus(TypeTaskID::InstanceIpxConfig, Status::ToAdd);
  }
  if (services[0].IsSelectedTCP() && services[0].IsNewTCP()) {
    SetTaskStatus(TypeTaskID::FcmService, Status::ToAdd);
  }
  SetTaskStatus(TypeTaskID::SampleDatabase, GetTaskStatus(TypePanelID::SampleBox));
  SetTaskStatus(TypeTaskID::AutoStart, GetTaskStatus(TypePanelID::AutoStartBox));
  // Restart has no box of its own and takes the status of the auto-start box.
  SetTaskStatus(TypeTaskID::InstanceRestart, GetTaskStatus(TypePanelID::AutoStartBox));
  SetTaskStatus(TypeTaskID::CreateInstance, Status::ToAdd);
}

// Marks the tasks of the selected features as ToAdd and leaves the others as they are. The feature
// tests are independent, so one run can plan several of them.
void VYRIInstanceREG::planFeatures() {
  auto plan = [&](bool when, std::initializer_list<TypeTaskID> tasks) {
    if (!when) return;
    for (const TypeTaskID task : tasks) SetTaskStatus(task, Status::ToAdd);
  };
  plan(IsCDB(), {TypeTaskID::ControlDatabase});
  plan(IsDWA(), {TypeTaskID::AgentCodePage, TypeTaskID::AgentLang, TypeTaskID::AgentLcAll,
                 TypeTaskID::AgentInstance});
  plan(IsTDB(), {TypeTaskID::CatalogTargetNode, TypeTaskID::CatalogTargetDatabase});
  plan(IsFED(), {TypeTaskID::FederatedSetup});
  plan(IsFEDO(), {TypeTaskID::OracleSetup});
  // These two tasks are always planned together; prepareFeatureCommands relies on that when it
  // tests OracleLink alone and sets both commands.
  plan(IsFEDO() && FEDOSetOracleHome(), {TypeTaskID::OracleHome, TypeTaskID::OracleLink});
  plan(IsOLAP(), {TypeTaskID::OlapSetup});
  plan(IsQGA(), {TypeTaskID::GovernorAgent});
  plan(IsQGS4SNX(), {TypeTaskID::GovernorServerSingle, TypeTaskID::GovernorSetupSingle});
  // Three cases: a new instance gets a new governor server; an existing one without a governor
  // gets the server and its set-up; an existing one whose governor is already created gets the
  // set-up alone. The last distinction depends on VerifyNameSetup having run.
  if (IsQGS4MNX()) {
    if (IsCreationNew()) {
      SetTaskStatus(TypeTaskID::GovernorServerNew, Status::ToAdd);
    } else {
      if (!IsQGCreated()) SetTaskStatus(TypeTaskID::GovernorServerUse, Status::ToAdd);
      SetTaskStatus(TypeTaskID::GovernorSetupUse, Status::ToAdd);
    }
  }
}

// Needs the statuses from PrepareTasks. A status of ToAdd selects the arguments for carrying a
// task out and ToCleanUp those for undoing it, which are often fewer, so commands must be prepared
// again after a status changes.
void VYRIInstanceREG::PrepareCommands() {
  if (IsDatalink()) return prepareDataLinkCommands();
  prepareInstanceCommands();
}

void VYRIInstanceREG::prepareInstanceCommands() {
  const std::string owner = security.GetUserName();
  auto status = [&](TypeTaskID task) { return GetTaskStatus(task); };
  buildHome(TypeTaskID::OwnerHome);
  if (status(TypeTaskID::CreateInstance) == Status::ToCleanUp) {
    SetCommand(TypeTaskID::CreateInstance, {kProductDirectory, owner});
    SetCommand(TypeTaskID::InstanceRestart, {owner});
    SetSecretCommand(TypeTaskID::InstanceIpxRegister, 2,
                     {owner, protocol.GetUserName(), protocol.GetPassword()});
  }
  if (status(TypeTaskID::CreateInstance) == Status::ToAdd) {
    // SERVER applies when no authentication radio button is selected.
    std::string authentication = "SERVER";
    for (const auto& [radio, name] : kAuthentications) {
      if (IsSelected(radio)) authentication = name;
    }
    // The fenced user is the owner unless InstanceUDF is registered with a user of its own. The
    // restart task is shown only in that second case, and it must be unhidden explicitly because
    // an earlier pass may have hidden it.
    std::string fenced = owner;
    if (VYRIControl::InstanceUDF.IsRegistered()) {
      fenced = VYRIControl::InstanceUDF.security.GetUserName();
      UnhideTask(TypeTaskID::InstanceRestart);
    } else {
      HideTask(TypeTaskID::InstanceRestart);
    }
    SetCommand(TypeTaskID::CreateInstance, {kProductDirectory, authentication, fenced, owner});
    SetCommand(TypeTaskID::AutoStart, {kProductDirectory, owner});
    SetCommand(TypeTaskID::SampleDatabase, {owner});
    SetCommand(TypeTaskID::InstanceRestart, {owner});
    SetCommand(TypeTaskID::InstanceTcpConfig, {owner, protocol.GetServiceName(), owner, "tcpip"});
    // The last value lists the protocols to enable. When TCP is selected too it reads
    // "tcpip,ipxspx", because "ipxspx" alone would leave TCP out.
    SetCommand(TypeTaskID::InstanceIpxConfig,
               {owner, protocol.GetFileServer(), protocol.GetObjectName(), protocol.GetSocketName(),
                owner, protocol.IsSelectedTCP() ? "tcpip,ipxspx" : "ipxspx"});
    SetSecretCommand(TypeTaskID::InstanceIpxRegister, 2,
                     {owner, protocol.GetUserName(), protocol.GetPassword()});
  }
  prepareFeatureCommands();
  prepareGovernorCommands();
}

void VYRIInstanceREG::prepareFeatureCommands() {
  const std::string owner = security.GetUserName();
  const std::string home = security.GetHomeDirectory();
  auto status = [&](TypeTaskID task) { return GetTaskStatus(task); };
  if (status(TypeTaskID::ControlDatabase) == Status::ToAdd) {
    SetCommand(TypeTaskID::ControlDatabase, {owner, controlDatabase_});
  }
  // Each row pairs a task with one name and value for the agent's environment file. The loop
  // handles the rows separately, so a task that is not planned leaves its variable out.
  const std::pair<TypeTaskID, std::pair<const char*, std::string>> environment[] = {
      {TypeTaskID::AgentCodePage, {"VYRCODEPAGE", codePage_}},
      {TypeTaskID::AgentLang, {"LANG", lang_}},
      {TypeTaskID::AgentLcAll, {"LC_ALL", lcAll_}},
      {TypeTaskID::AgentInstance, {"VYRINSTANCE", owner}}};
  for (const auto& [task, setting] : environment) {
    if (status(task) == Status::ToAdd) {
      SetCommand(task, {kProductDirectory, kAgentEnvironment, setting.first, setting.second});
    }
  }
  if (status(TypeTaskID::CatalogTargetNode) == Status::ToCleanUp) {
    SetCommand(TypeTaskID::CatalogTargetNode, {owner, targetNode_});
  } else if (status(TypeTaskID::CatalogTargetNode) == Status::ToAdd) {
    // Adding needs the host and service as well, while the clean-up above finds the entry by node
    // name alone.
    SetCommand(TypeTaskID::CatalogTargetNode, {owner, targetNode_, targetHost_, targetService_});
  }
  if (status(TypeTaskID::CatalogTargetDatabase) == Status::ToCleanUp) {
    SetCommand(TypeTaskID::CatalogTargetDatabase, {owner, targetDatabase_});
  } else if (status(TypeTaskID::CatalogTargetDatabase) == Status::ToAdd) {
    // The database entry refers to the node name that CatalogTargetNode uses, so both commands
    // must take it from targetNode_.
    SetCommand(TypeTaskID::CatalogTargetDatabase, {owner, targetDatabase_, targetNode_});
  }
  if (status(TypeTaskID::FederatedSetup) == Status::ToAdd) {
    SetCommand(TypeTaskID::FederatedSetup, {owner, "FEDERATED", "YES"});
  }
  if (status(TypeTaskID::OracleSetup) == Status::ToAdd) {
    // The same setting as for FederatedSetup, so selecting either feature is enough to turn it on.
    SetCommand(TypeTaskID::OracleSetup, {owner, "FEDERATED", "YES"});
  }
  if (status(TypeTaskID::OracleLink) == Status::ToAdd) {
    SetCommand(TypeTaskID::OracleHome,
               {kProductDirectory, home + "/sqllib/cfg/vyrfed.ini", "ORACLE_HOME", oracleHome_});
    SetCommand(TypeTaskID::OracleLink, {kProductDirectory});
  }
}

// The size option of the governor's set-up line, its value quoted for the shell that runs it.
std::string VYRIInstanceREG::sizePiece() const {
  // A size without the prefix was not accepted by VerifyQGS4SNXSetup, or is empty, and yields no
  // option at all. Otherwise the prefix is cut off, the bare value quoted and the prefix put back;
  // quoting the whole text would join option and value into one word.
  if (!sizeOption_.starts_with(kSizeOption)) return "";
  return std::string(kSizeOption) + wordForLine(shellWord(sizeOption_.substr(kSizeOption.size())));
}

void VYRIInstanceREG::prepareGovernorCommands() {
  const std::string owner = security.GetUserName();
  const std::string agentService = VYRIControl::QGW.protocol.GetServiceName();
  auto status = [&](TypeTaskID task) { return GetTaskStatus(task); };
  if (status(TypeTaskID::GovernorAgent) == Status::ToCleanUp) {
    SetCommand(TypeTaskID::GovernorAgent, {kProductDirectory, owner});
  } else if (status(TypeTaskID::GovernorAgent) == Status::ToAdd) {
    SetCommand(TypeTaskID::GovernorAgent, {kProductDirectory, agentService, owner});
  }
  if (status(TypeTaskID::GovernorServerSingle) == Status::ToCleanUp) {
    SetCommand(TypeTaskID::GovernorServerSingle, {kProductDirectory, owner});
  } else {
    SetCommand(TypeTaskID::GovernorServerSingle, {kProductDirectory, agentService, owner});
    SetCommand(TypeTaskID::GovernorSetupSingle,
               {owner, governorDatabase_, tableSpace_, resultTableSpace_, tableSpacePath_,
                FormatArg::Raw(sizePiece()), FormatArg::Raw(schemaClean_)});
  }
  if (status(TypeTaskID::GovernorServerNew) == Status::ToCleanUp) {
    SetCommand(TypeTaskID::GovernorServerNew, {kProductDirectory, owner});
  } else if (status(TypeTaskID::GovernorServerNew) == Status::ToAdd) {
    SetCommand(TypeTaskID::GovernorServerNew, {kProductDirectory, agentService, owner});
  }
  if (status(TypeTaskID::GovernorServerUse) == Status::ToCleanUp) {
    SetCommand(TypeTaskID::GovernorServerUse, {kProductDirectory, owner});
  } else if (status(TypeTaskID::GovernorServerUse) == Status::ToAdd) {
    SetCommand(TypeTaskID::GovernorServerUse, {kProductDirectory, agentService, owner});
  }
  if (status(TypeTaskID::GovernorSetupUse) == Status::ToCleanUp) {
    SetCommand(TypeTaskID::GovernorSetupUse, {kProductDirectory, owner});
  } else if (status(TypeTaskID::GovernorSetupUse) == Status::ToAdd) {
    // The last two values are raw because they are ready pieces of the command line and may be
    // empty. Anything the user typed must be quoted before it is passed this way, as sizePiece
    // does for the size.
    SetCommand(TypeTaskID::GovernorSetupUse,
               {owner, governorDatabase_, nodeGroup_, nodeNumber_, tableSpace_, resultTableSpace_,
                tableSpacePath_, FormatArg::Raw(sizePiece()), FormatArg::Raw(schemaClean_)});
  }
  if (status(TypeTaskID::OlapSetup) == Status::ToAdd) {
    SetCommand(TypeTaskID::OlapSetup, {kProductDirectory, owner});
  }
}

void VYRIInstanceREG::prepareDataLinkCommands() {
  const std::string owner = security.GetUserName();
  const std::string home = security.GetHomeDirectory();
  auto status = [&](TypeTaskID task) { return GetTaskStatus(task); };
  buildHome(TypeTaskID::DataLinkHome);
  if (status(TypeTaskID::CreateDataLink) == Status::ToCleanUp) {
    SetCommand(TypeTaskID::CreateDataLink, {kProductDirectory, owner});
  }
  if (status(TypeTaskID::CreateDataLink) == Status::ToAdd) {
    // An empty directory contributes nothing, not even the option name. The value is quoted here
    // because the piece is passed raw below.
    const std::string backup =
        backupDirectory_.empty() ? "" : " -b " + wordForLine(backupDirectory_);
    SetCommand(TypeTaskID::CreateDataLink,
               {kProductDirectory, protocol.GetPortNumber(), FormatArg::Raw(backup), owner});
    // The set-up command is prepared only along with the creation of the data-links instance.
    if (status(TypeTaskID::DataLinkSetup) == Status::ToAdd) {
      SetCommand(TypeTaskID::DataLinkSetup, {owner});
    }
  }
  if (status(TypeTaskID::DataLinkStart) == Status::ToCleanUp ||
      status(TypeTaskID::DataLinkStart) == Status::ToAdd) {
    // Adding and cleaning up take the same single argument.
    SetCommand(TypeTaskID::DataLinkStart, {owner});
  }
  if (status(TypeTaskID::DfsServerConfig) == Status::ToAdd) {
    SetCommand(TypeTaskID::DfsServerConfig, {home, services[3].GetServiceName()});
  }
  if (status(TypeTaskID::DfsClientConfig) == Status::ToAdd) {
    SetCommand(TypeTaskID::DfsClientConfig,
               {home, services[4].GetServiceName(), dfscAlias_, dfscServer_});
  }
}

}  // namespace vyr
