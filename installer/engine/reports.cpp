// The summary of what a run will do, and the status of what it did.
#include "installer/engine/control.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

using T = TypeTaskID;

// Both reports ask this before they write the heading over the instance sections. QGW counts too,
// though its own section is written ahead of that heading.
bool anyRegistered() {
  return VYRIControl::Instance.IsRegistered() || VYRIControl::DataLink.IsRegistered() ||
         VYRIControl::InstanceUDF.IsRegistered() || VYRIControl::AdminServer.IsRegistered() ||
         VYRIControl::QGW.IsRegistered();
}

}  // namespace

// An existing user gets one line with the name, and the early return leaves the group out as well.
// With `brief` set, the UID and home directory are dropped, while the group and its GID still
// appear for a new group.
void VYRIControl::accountBlock(VYRIInstance& account, bool brief) {
  VYRISecurity& user = account.security;
  if (!user.IsNewUser()) return report.Add("L_SUMMARY_EXISTING_USER", user.GetUserName());
  if (user.IsNewGroup()) {
    report.Add("L_SUMMARY_CREATE_GROUP");
    report.Indent();
    report.Add("MSP_I_L_GNAME", user.GetGroupName());
    // The number is shown only when IsUseGID() is false. CreateGroup in security.cpp takes the
    // same answer to decide between groupadd with and without -g, so the summary names a GID just
    // where one is passed on.
    if (!user.IsUseGID()) report.Add("MSP_I_L_GID", user.GetGID());
    report.Unindent();
  }
  report.Add("L_SUMMARY_CREATE_USER");
  report.Indent();
  report.Add("MSP_I_L_UNAME", user.GetUserName());
  if (!brief && !user.IsUseUID()) report.Add("MSP_I_L_UID", user.GetUID());
  if (!brief) report.Add("MSP_I_L_HOME", user.GetHomeDirectory());
  report.Unindent();
}

// The caller passes the heading, because the same two lines serve several services. Nothing at all
// is written for a service entry that exists already, so callers that need a line in that case add
// it themselves.
void VYRIControl::serviceBlock(VYRIProtocol& service, const char* key) {
  if (!service.IsSelectedTCP() || !service.IsNewTCP()) return;
  report.Add(key);
  report.Indent();
  report.Add("MSPPT_I_L_SERVICE", service.GetServiceName());
  report.Add("MSPPT_I_L_PORTNUM", service.GetPortNumber());
  report.Unindent();
}

// The user name follows only for a registered object, one level deeper, and the password is left
// out of the summary. The closing line comes after Unindent, so it stands beside the heading and
// not under it.
void VYRIControl::ipxBlock(VYRIProtocol& service) {
  if (!service.IsSelectedIPX()) return;
  report.Add("L_SUMMARY_CREATE_IPX");
  report.Indent();
  report.Add("MSPPI_I_L_SOCKET", service.GetSocketName());
  report.Add("MSPPI_I_L_SERVER", service.GetFileServer());
  report.Add("MSPPI_I_L_OBJECT", service.GetObjectName());
  if (service.IsRegisteredIPX()) {
    report.Add("L_SUMMARY_CREATE_IPX_REGISTER");
    report.Indent();
    report.Add("MSPPI_I_L_UNAME", service.GetUserName());
    report.Unindent();
  }
  report.Unindent();
  report.Add("L_SUMMARY_DBM_IPX");
}

// Lists the parameters from `first` to `last`, both included, that are to be added. The owner only
// decides the layout: its values sit inside a section that the caller has left open, or stand
// alone when it is not registered.
void VYRIControl::valueBlock(TypeTaskID first, TypeTaskID last, VYRIInstance& owner) {
  if (!IsTaskActive(first, last, Status::ToAdd)) return;
  // Without a registered owner no section heading came before, so an empty entry on each side sets
  // the block apart.
  if (!owner.IsRegistered()) report.Add("");
  report.AddExpanded("L_SUMMARY_UPDATE_DBM");
  if (!owner.IsRegistered()) report.Add("");
  report.Indent();
  for (TypeTaskID task = first; task != TypeTaskID::None; task = GetTaskNext(task)) {
    if (GetTaskStatus(task) == Status::ToAdd)
      report.Add(GetTaskLabel(task), GetValue(GetReference(task)));
    // The test follows the body so that `last` itself is still reported. With first == last the
    // body runs exactly once; a chain that ends before `last` stops at None.
    if (task == last) break;
  }
  report.Unindent();
}

// Returns with one level of indentation still open, so that PrepareSummary can put the parameter
// values inside the section. The matching Unindent is in PrepareSummary, under the same
// IsRegistered test; a change to one needs the other.
void VYRIControl::summaryInstance() {
  VYRIInstanceREG& instance = Instance;
  const std::string user = instance.security.GetUserName();
  report.Add("L_SUMMARY_CREATE_I");
  report.Indent();
  // Account, services, IPX and the authentication lines belong to a new instance. An existing one
  // gets a single line, and the features follow in both cases.
  if (instance.IsCreationNew()) {
    accountBlock(instance, false);
    // serviceBlock stays silent for an existing service entry, but the line after it is written
    // for new and existing entries alike. That is why the selection is tested here once more.
    if (instance.protocol.IsSelectedTCP()) {
      serviceBlock(instance.protocol, "L_SUMMARY_CREATE_TCP");
      report.Add("L_SUMMARY_DBM_TCP");
    }
    // The position in `services` carries the meaning throughout this code: 0 is FCM, 1 the agent
    // daemon and 2 the agent logger of the instance, while 3 and 4 are the DFS server and client
    // of DataLink.
    serviceBlock(instance.services[0], "L_SUMMARY_CREATE_TCP_FCM");
    ipxBlock(instance.protocol);
    if (GetTaskStatus(T::AutoStart) == Status::ToAdd) report.Add("L_SUMMARY_AUTO_TO_BE_CONFIGURED");
    if (GetTaskStatus(T::SampleDatabase) == Status::ToAdd)
      report.Add("L_SUMMARY_SAMPLE_TO_BE_CREATED");
    report.AddExpanded("L_SUMMARY_INSTANCE_D", {user});
    // One line appears for each authentication whose radio button is selected, so the table and
    // the buttons must name the same choices.
    for (const auto& [radio, name] : kAuthentications) {
      if (IsSelected(radio)) report.AddExpanded("L_SUMMARY_INSTANCE_D_A", {name});
    }
  } else {
    report.AddExpanded("L_SUMMARY_USE_EXISTING_INSTANCE");
  }
  summaryFeatures();
}

// The three tests are independent, so more than one block can appear in a run. Only the last one
// depends on whether the instance is new.
void VYRIControl::summaryGovernor() {
  VYRIInstanceREG& instance = Instance;
  const std::string user = instance.security.GetUserName();
  if (instance.IsQGA()) {
    report.Add("L_SUMMARY_CREATE_QGA");
    report.Indent();
    report.AddExpanded("L_SUMMARY_QGA", {user});
    report.Unindent();
  }
  if (instance.IsQGS4SNX()) {
    report.Add("L_SUMMARY_CREATE_QGS_NEW");
    report.Indent();
    report.AddExpanded("L_SUMMARY_QGS_NEW", {user});
    report.Add("L_SUMMARY_QGS_USE_SETUP");
    report.Unindent();
  }
  if (instance.IsQGS4MNX()) {
    const bool created = instance.IsCreationNew();
    report.Add(created ? "L_SUMMARY_CREATE_QGS_NEW" : "L_SUMMARY_CREATE_QGS_USE");
    report.Indent();
    if (created) {
      report.AddExpanded("L_SUMMARY_QGS_NEW", {user});
    } else {
      // For an existing instance the setup line is written in any case, and the line before it
      // only while IsQGCreated() is false. A new instance gets the L_SUMMARY_QGS_NEW line alone.
      if (!instance.IsQGCreated()) report.AddExpanded("L_SUMMARY_QGS_USE", {user});
      report.Add("L_SUMMARY_QGS_USE_SETUP");
    }
    report.Unindent();
  }
}

// Runs for new and existing instances alike, one independent block for each feature, and hands
// over to the governor block at the end. statusFeatures tests the same conditions, so a feature
// added here needs its tasks there.
void VYRIControl::summaryFeatures() {
  VYRIInstanceREG& instance = Instance;
  const std::string user = instance.security.GetUserName();
  if (instance.IsCDB()) report.AddExpanded("L_SUMMARY_CDB_CREATE", {instance.CDBName()});
  if (instance.IsDWA()) {
    report.AddExpanded("L_SUMMARY_DWA_SETUP");
    report.Indent();
    report.AddExpanded("L_SUMMARY_DWA_FUPDT_VYRCODEPAGE", {instance.DWAVYRCODEPAGE()});
    report.AddExpanded("L_SUMMARY_DWA_FUPDT_LANG", {instance.DWALANG()});
    report.AddExpanded("L_SUMMARY_DWA_FUPDT_LC_ALL", {instance.DWALC_ALL()});
    report.AddExpanded("L_SUMMARY_DWA_FUPDT_VYRINSTANCE", {user});
    report.Unindent();
  }
  if (instance.IsTDB()) {
    report.AddExpanded("L_SUMMARY_DWA_TDB_CAT");
    report.Indent();
    // The node line comes before the database line, which refers to the node by the same name.
    report.AddExpanded("L_SUMMARY_DWA_CAT_NODE",
                       {instance.TDBNodename(), instance.TDBHostname(), instance.TDBServiceName()});
    report.AddExpanded("L_SUMMARY_DWA_CAT_TDB", {instance.TDBName(), instance.TDBNodename()});
    report.Unindent();
  }
  if (instance.IsFED()) {
    report.AddExpanded("L_SUMMARY_FED");
    report.Indent();
    report.AddExpanded("L_SUMMARY_FED_SETUP");
    report.Unindent();
  }
  if (instance.IsFEDO()) {
    report.AddExpanded("L_SUMMARY_FEDO");
    report.Indent();
    report.AddExpanded("L_SUMMARY_FEDO_SETUP");
    // The home and link lines depend on a home being set; the setup line above them does not.
    if (instance.FEDOSetOracleHome()) {
      report.AddExpanded("L_SUMMARY_FEDO_FUPDT_ORACLEHOME", {instance.FEDOOracleHome()});
      report.AddExpanded("L_SUMMARY_FEDO_FEDLINK");
    }
    report.Unindent();
  }
  if (instance.IsOLAP()) report.AddExpanded("L_SUMMARY_OLAP");
  summaryGovernor();
}

// Goes over the package tasks twice, first for what is added and then for what is removed, with
// one common heading.
void VYRIControl::summaryPackages() {
  for (const TypeStatus status : {Status::ToAdd, Status::ToRemove}) {
    if (!IsTaskActive(T::FirstPackage, T::SystemLinks, status)) continue;
    // Keeps the common heading to one appearance. With additions and removals, the first pass
    // writes it and the second finds ToAdd active and skips it; with removals alone, the first
    // pass is skipped and the second writes it.
    if (status == Status::ToAdd || !IsTaskActive(T::FirstPackage, T::SystemLinks, Status::ToAdd)) {
      report.Add("L_SUMMARY_INSTALL");
    }
    const bool adding = status == Status::ToAdd;
    report.Add(adding ? "L_SUMMARY_TO_BE_INSTALLED" : "L_SUMMARY_TO_BE_REMOVED");
    report.Indent();
    // Stops before SystemLinks, because the links get a sentence of their own below. The range
    // test above does include them, so a run that changes nothing but the links still gets its
    // section.
    for (TypeTaskID task = T::FirstPackage; task != T::SystemLinks && task != T::None;
         task = GetTaskNext(task)) {
      if (GetTaskStatus(task) == status) report.Add(task);
    }
    if (GetTaskStatus(T::SystemLinks) == status) {
      report.Add(adding ? "L_SUMMARY_LN_TO_BE_CREATED" : "L_SUMMARY_LN_TO_BE_DROPPED");
    }
    report.Unindent();
  }
}

// Either agent service to be added opens the section; each service then gets its lines only if its
// TCP entry is selected and new.
void VYRIControl::summarySystem() {
  if (GetTaskStatus(T::AgentDaemonService) == Status::ToAdd ||
      GetTaskStatus(T::AgentLoggerService) == Status::ToAdd) {
    report.Add("L_SUMMARY_CONFIGURE_SYSTEM");
    report.Indent();
    // `services` and `labels` run in parallel: index i picks the service with its heading here and
    // its two field labels there, so both must keep the same order. serviceBlock cannot do this,
    // since its field labels are fixed.
    const std::pair<VYRIProtocol*, const char*> services[] = {
        {&Instance.services[1], "L_SUMMARY_CREATE_AGTD_TCP"},
        {&Instance.services[2], "L_SUMMARY_CREATE_LOGR_TCP"}};
    const char* labels[][2] = {{"MC_DWA_S_I_L_AGTDPORTNAME", "MC_DWA_S_I_L_AGTDPORTNUM"},
                               {"MC_DWA_S_I_L_LOGRPORTNAME", "MC_DWA_S_I_L_LOGRPORTNUM"}};
    for (int i = 0; i < 2; ++i) {
      VYRIProtocol& service = *services[i].first;
      if (!service.IsSelectedTCP() || !service.IsNewTCP()) continue;
      report.Add(services[i].second);
      report.Indent();
      report.Add(labels[i][0], service.GetServiceName());
      report.Add(labels[i][1], service.GetPortNumber());
      report.Unindent();
    }
    report.Unindent();
  }
}

// Like summaryInstance, this leaves one level open for the parameter values that PrepareSummary
// adds next. The second level, for the details, is closed here.
void VYRIControl::summaryDataLink() {
  if (DataLink.IsRegistered()) {
    report.Add("L_SUMMARY_CREATE_D");
    report.Indent();
    accountBlock(DataLink, false);
    serviceBlock(DataLink.protocol, "L_SUMMARY_CREATE_TCP");
    report.AddExpanded("L_SUMMARY_DATALINK_D", {DataLink.security.GetUserName()});
    report.Indent();
    // An unset backup directory is an empty string, which gives no line. The pointer is read
    // directly, so TXMGBackupDir() must not return null.
    if (*DataLink.TXMGBackupDir()) {
      report.AddExpanded("L_SUMMARY_DATALINK_BACKUP_DIR_D", {DataLink.TXMGBackupDir()});
    }
    if (DataLink.IsDatalinkJFS()) report.Add("L_SUMMARY_DATALINK_JFS");
    // The numbers are the positions in DataLink.services: 3 for the DFS server, 4 for the client.
    // One loop serves both because only the keys and the client's two extra lines differ.
    for (const int server : {3, 4}) {
      const bool isServer = server == 3;
      if (!(isServer ? DataLink.IsDatalinkDFSS() : DataLink.IsDatalinkDFSC())) continue;
      report.Add(isServer ? "L_SUMMARY_DATALINK_DFSS" : "L_SUMMARY_DATALINK_DFSC");
      VYRIProtocol& service = DataLink.services[server];
      // Without a TCP service the part is named but has no configuration lines.
      if (!service.IsSelectedTCP()) continue;
      report.Indent();
      serviceBlock(service, "L_SUMMARY_CREATE_TCP");
      report.Add(isServer ? "L_SUMMARY_DATALINK_DFSS_CONF" : "L_SUMMARY_DATALINK_DFSC_CONF");
      report.Indent();
      // The service name is repeated here because serviceBlock writes it only for a new entry,
      // while the configuration uses an existing one as well.
      report.Add("MSPPT_I_L_SERVICE", service.GetServiceName());
      if (!isServer) {
        report.Add("DLNK_S_DFSC_L_NODEALIAS", DataLink.DatalinkDFSCNodeAlias());
        report.Add("DLNK_S_DFSC_L_SERVER", DataLink.DatalinkDFSCRemoteServer());
      }
      report.Unindent();
      report.Unindent();
    }
    report.Unindent();
  }
}

// Builds the text that is shown before the run. The sections come in a fixed order and share one
// indentation count, so each Indent needs its Unindent, some of which stand here for levels opened
// in the section methods. PrepareStatus fills the same report, so each of the two replaces what
// the other built.
const char* VYRIControl::PrepareSummary() {
  report.Clear();
  summaryPackages();
  summarySystem();
  if (QGW.IsRegistered()) {
    report.Add("L_SUMMARY_CREATE_QGW");
    report.Indent();
    accountBlock(QGW, true);
    serviceBlock(QGW.protocol, "L_SUMMARY_CREATE_TCP");
    report.Unindent();
  }
  if (anyRegistered()) report.Add("L_SUMMARY_CREATE");
  if (InstanceUDF.IsRegistered()) {
    report.Add("L_SUMMARY_CREATE_U");
    report.Indent();
    accountBlock(InstanceUDF, false);
    report.Unindent();
  }
  if (Instance.IsRegistered()) summaryInstance();
  // Called even without a registered instance, since parameters can be changed on their own;
  // valueBlock then lays them out without a section around them.
  valueBlock(T::FirstInstanceParameter, T::LastInstanceParameter, Instance);
  // Closes the level that summaryInstance left open, after the values and not before them.
  if (Instance.IsRegistered()) report.Unindent();
  if (AdminServer.IsRegistered()) {
    report.Add("L_SUMMARY_CREATE_T");
    report.Indent();
    accountBlock(AdminServer, false);
    ipxBlock(AdminServer.protocol);
    report.AddExpanded("L_SUMMARY_TOOL_D", {AdminServer.security.GetUserName()});
  }
  // The section of the administration server is still open here, so its parameters fall under its
  // heading; the next line closes it.
  valueBlock(T::FirstAdminParameter, T::LastAdminParameter, AdminServer);
  if (AdminServer.IsRegistered()) report.Unindent();
  summaryDataLink();
  valueBlock(T::FirstDataLinkParameter, T::LastDataLinkParameter, DataLink);
  // Closes the outer level of summaryDataLink, under the same test that opened it.
  if (DataLink.IsRegistered()) report.Unindent();
  if (IsTaskActive(T::FirstGlobalParameter, T::LastGlobalParameter, Status::ToAdd)) {
    report.Add("");
    report.AddExpanded("L_SUMMARY_UPDATE_DBM");
    report.Indent();
    // Runs to the end of the task chain and does not look for LastGlobalParameter. The global
    // parameters therefore have to be the last tasks in the chain, or later ones would be listed
    // here too.
    for (TypeTaskID task = T::FirstGlobalParameter; task != T::None; task = GetTaskNext(task)) {
      if (GetTaskStatus(task) == Status::ToAdd) {
        report.Add(GetTaskLabel(task), GetValue(GetReference(task)));
      }
    }
    report.Unindent();
  }
  VYRITrace::String("report", report.Traced());
  return report.Show();
}

// The counterpart of valueBlock for the status: it takes each active task, whatever its status,
// and hands the task over with the text, so that the line belongs to that task. The range again
// includes `last`.
void VYRIControl::statusValues(TypeTaskID first, TypeTaskID last) {
  if (!IsTaskActive(first, last)) return;
  for (TypeTaskID task = first; task != TypeTaskID::None; task = GetTaskNext(task)) {
    if (IsTaskActive(task)) {
      report.Add(task, std::string(ExpandString("L_STATUS_UPDATE_DBM", {GetTaskLabel(task)})));
    }
    if (task == last) break;
  }
}

// Names the tasks of the instance section under the conditions that summaryInstance uses for its
// lines. Nothing is indented, so no level is left open for the caller.
void VYRIControl::statusInstance() {
  VYRIInstanceREG& instance = Instance;
  // The fenced user appears only if it is new. The summary does name an existing one, but no
  // account step belongs to it here.
  if (InstanceUDF.IsRegistered() && InstanceUDF.security.IsNewUser()) {
    report.Add("L_SUMMARY_CREATE_U");
    if (InstanceUDF.security.IsNewGroup()) report.Add(T::FencedGroup, "L_STATUS_CREATE_GROUP");
    report.Add(T::FencedUser, "L_STATUS_CREATE_USER");
    report.Add(T::FencedPassword, "L_STATUS_CREATE_PASSWORD");
  }
  report.Add("L_SUMMARY_CREATE_I");
  if (instance.security.IsNewUser()) {
    if (instance.security.IsNewGroup()) report.Add(T::OwnerGroup, "L_STATUS_CREATE_GROUP");
    report.Add(T::OwnerUser, "L_STATUS_CREATE_USER");
    report.Add(T::OwnerPassword, "L_STATUS_CREATE_PASSWORD");
  }
  report.Add(T::CreateInstance);
  if (instance.protocol.IsSelectedTCP()) {
    // A service entry is reported only when it was to be made, the configuration of the instance
    // for an existing entry too.
    if (instance.protocol.IsNewTCP()) report.Add(T::InstanceService, "L_STATUS_CREATE_TCP");
    report.Add(T::InstanceTcpConfig);
  }
  if (instance.services[0].IsSelectedTCP() && instance.services[0].IsNewTCP()) {
    report.Add(T::FcmService, "L_STATUS_CREATE_TCP_FCM");
  }
  if (instance.protocol.IsSelectedIPX()) {
    report.Add(T::InstanceIpxConfig);
    if (instance.protocol.IsRegisteredIPX()) report.Add(T::InstanceIpxRegister);
  }
  statusFeatures();
}

// Follows the tests of summaryFeatures and summaryGovernor, one task for each step, so the three
// have to change together.
void VYRIControl::statusFeatures() {
  VYRIInstanceREG& instance = Instance;
  if (instance.IsCDB()) report.Add(T::ControlDatabase);
  if (instance.IsDWA()) {
    // The same four settings, in the same order, as the four update lines of the summary.
    for (const T task : {T::AgentCodePage, T::AgentLang, T::AgentLcAll, T::AgentInstance}) {
      report.Add(task);
    }
  }
  if (instance.IsTDB()) {
    report.Add(T::CatalogTargetNode);
    report.Add(T::CatalogTargetDatabase);
  }
  if (instance.IsFED()) report.Add(T::FederatedSetup);
  if (instance.IsFEDO()) {
    report.Add(T::OracleSetup);
    if (instance.FEDOSetOracleHome()) {
      report.Add(T::OracleHome);
      report.Add(T::OracleLink);
    }
  }
  if (instance.IsOLAP()) report.Add(T::OlapSetup);
  if (instance.IsQGA()) {
    report.Add("L_SUMMARY_CREATE_QGA");
    report.Add(T::GovernorAgent);
  }
  if (instance.IsQGS4SNX()) {
    report.Add(T::GovernorServerSingle);
    report.Add(T::GovernorSetupSingle);
  }
  // Only an existing instance gets a heading here, and its setup task is listed even when
  // IsQGCreated() leaves out the server task.
  if (instance.IsQGS4MNX()) {
    if (instance.IsCreationNew()) {
      report.Add(T::GovernorServerNew);
    } else {
      report.Add("L_SUMMARY_CREATE_QGS_USE");
      if (!instance.IsQGCreated()) report.Add(T::GovernorServerUse);
      report.Add(T::GovernorSetupUse);
    }
  }
}

// Covers the services and the QGW account, which are reported ahead of the instance heading.
void VYRIControl::statusServices() {
  if (IsTaskActive(T::AgentDaemonService) || IsTaskActive(T::AgentLoggerService)) {
    report.Add("L_STATUS_SYSTEM_CONFIGURATION");
    if (Instance.services[1].IsSelectedTCP() && Instance.services[1].IsNewTCP()) {
      report.Add(T::AgentDaemonService, "L_STATUS_CREATE_AGTD_TCP");
    }
    if (Instance.services[2].IsSelectedTCP() && Instance.services[2].IsNewTCP()) {
      report.Add(T::AgentLoggerService, "L_STATUS_CREATE_LOGR_TCP");
    }
  }
  if (QGW.IsRegistered()) {
    const bool newUser = QGW.security.IsNewUser();
    const bool newService = QGW.protocol.IsSelectedTCP() && QGW.protocol.IsNewTCP();
    // The heading is held back until it is known that a line will follow; with an existing user
    // and an existing service, QGW does not appear at all.
    if (newUser || newService) report.Add("L_SUMMARY_CREATE_QGW");
    if (newUser) {
      if (QGW.security.IsNewGroup()) report.Add(T::AgentGroup, "L_STATUS_CREATE_GROUP");
      report.Add(T::AgentUser, "L_STATUS_CREATE_USER");
    }
    if (newService) report.Add(T::AgentService, "L_STATUS_CREATE_TCP");
  }
}

// Tests the registration twice, because the parameter values stand between the creation and the
// DFS steps and are reported even when DataLink is not registered.
void VYRIControl::statusDataLink() {
  if (DataLink.IsRegistered()) {
    report.Add("L_SUMMARY_CREATE_D");
    if (DataLink.security.IsNewUser()) {
      if (DataLink.security.IsNewGroup()) report.Add(T::DataLinkGroup, "L_STATUS_CREATE_GROUP");
      report.Add(T::DataLinkUser, "L_STATUS_CREATE_USER");
      report.Add(T::DataLinkPassword, "L_STATUS_CREATE_PASSWORD");
    }
    report.Add(T::CreateDataLink);
    if (DataLink.protocol.IsSelectedTCP() && DataLink.protocol.IsNewTCP()) {
      report.Add(T::DataLinkService, "L_STATUS_CREATE_TCP");
    }
  }
  statusValues(T::FirstDataLinkParameter, T::LastDataLinkParameter);
  if (DataLink.IsRegistered()) {
    // A DFS part without a selected TCP service has no line here. With one, the configuration is
    // listed in any case and the service only if it is new.
    if (DataLink.IsDatalinkDFSS() && DataLink.services[3].IsSelectedTCP()) {
      if (DataLink.services[3].IsNewTCP()) report.Add(T::DfsServerService, "L_STATUS_CREATE_TCP");
      report.Add(T::DfsServerConfig);
    }
    if (DataLink.IsDatalinkDFSC() && DataLink.services[4].IsSelectedTCP()) {
      if (DataLink.services[4].IsNewTCP()) report.Add(T::DfsClientService, "L_STATUS_CREATE_TCP");
      report.Add(T::DfsClientConfig);
    }
    if (DataLink.IsDatalinkJFS()) {
      report.Add(T::DataLinkSetup);
      report.Add(T::DataLinkStart);
    }
  }
}

// Builds the text that is shown after the run, beginning with the path of the log. The order
// follows the summary, except that packages form a single list, without a division into added and
// removed ones.
const char* VYRIControl::PrepareStatus() {
  report.Clear();
  report.AddExpanded("L_SUMMARY_LOG", {runFiles().log});
  if (IsTaskActive(T::FirstPackage, T::SystemLinks)) {
    report.Add("L_STATUS_INSTALL");
    for (TypeTaskID task = T::FirstPackage; task != T::None; task = GetTaskNext(task)) {
      // Hidden tasks are left out of the list although they are active. SystemLinks is listed with
      // the packages here, as the loop stops only after it.
      if (IsTaskActive(task) && !IsHidden(task)) report.Add(task);
      if (task == T::SystemLinks) break;
    }
  }
  statusServices();
  if (anyRegistered()) report.Add("L_STATUS_CREATE");
  if (Instance.IsRegistered()) statusInstance();
  // Stands between the two tests of the registration so that the parameters come after the
  // creation and before the restart, which is the last line of the instance.
  statusValues(T::FirstInstanceParameter, T::LastInstanceParameter);
  if (Instance.IsRegistered()) {
    if (IsTaskActive(T::AutoStart)) report.Add(T::AutoStart);
    if (IsTaskActive(T::SampleDatabase)) report.Add(T::SampleDatabase);
    report.Add(T::InstanceRestart);
  }
  if (AdminServer.IsRegistered()) {
    report.Add("L_SUMMARY_CREATE_T");
    if (AdminServer.security.IsNewUser()) {
      if (AdminServer.security.IsNewGroup()) report.Add(T::AdminGroup, "L_STATUS_CREATE_GROUP");
      report.Add(T::AdminUser, "L_STATUS_CREATE_USER");
      report.Add(T::AdminPassword, "L_STATUS_CREATE_PASSWORD");
    }
    report.Add(T::CreateAdminServer);
    if (AdminServer.protocol.IsSelectedIPX()) {
      report.Add(T::AdminIpxConfig);
      if (AdminServer.protocol.IsRegisteredIPX()) report.Add(T::AdminIpxRegister);
    }
  }
  statusValues(T::FirstAdminParameter, T::LastAdminParameter);
  // The start follows the parameters of the administration server, so it cannot move up into the
  // block above.
  if (AdminServer.IsRegistered()) report.Add(T::StartAdminServer);
  statusDataLink();
  if (IsTaskActive(T::FirstGlobalParameter, T::LastGlobalParameter)) {
    report.Add("");
    // Runs to the end of the task chain, as in PrepareSummary.
    for (TypeTaskID task = T::FirstGlobalParameter; task != T::None; task = GetTaskNext(task)) {
      if (IsTaskActive(task)) {
        report.Add(task, std::string(ExpandString("L_STATUS_UPDATE_DBM", {GetTaskLabel(task)})));
      }
    }
  }
  VYRITrace::String("report", report.Traced());
  return report.Show();
}

}  // namespace vyr
