// The install plan: every task in run order, with the command or internal operation that each
// status selects.
#include <cstring>
#include <string>

#include "installer/engine/tables.h"
#include "installer/engine/tables/catalog.h"
#include "installer/engine/tables/parameters.h"

namespace vyr {
namespace {

using C = TypeCommandCode;
using G = TypeTaskGroup;
using T = TypeTaskID;
using P = TypePanelID;
constexpr TypeMetaCode kNoMeta = MetaCode::Nothing;

// How a configuration task is carried out: by command or internal operation, per status.
struct Step {
  C command = C::None;
  TypeMetaCode meta = kNoMeta;
  bool exists() const { return command != C::None || meta != kNoMeta; }
};
constexpr Step command(C code) { return {code, kNoMeta}; }
constexpr Step meta(TypeMetaCode code) { return {C::True, code}; }
constexpr Step kNothing{};
constexpr Step kTrue{C::True, kNoMeta};

struct ConfigurationTask {
  TypeTaskID id;
  const char* label;
  TypeSeverity severity;
  G group;
  Step add, remove, undo;
};

constexpr ConfigurationTask kFirstConfigurationTasks[] = {
    {T::AgentDaemonService, "L_SUMMARY_CREATE_AGTD_TCP", Severity::Moderate, G::WarehouseServices,
     meta(MetaCode::CreateAgentDaemonService), meta(MetaCode::RemoveAgentDaemonService), kNothing},
    {T::AgentLoggerService, "L_SUMMARY_CREATE_LOGR_TCP", Severity::Moderate, G::WarehouseServices,
     meta(MetaCode::CreateAgentLoggerService), meta(MetaCode::RemoveAgentLoggerService), kNothing},
    {T::AgentGroup, "MSP_I_L_GNAME", Severity::Moderate, G::AgentAccount,
     meta(MetaCode::CreateAgentGroup), kNothing, meta(MetaCode::RemoveAgentGroup)},
    {T::AgentUser, "MSP_I_L_UNAME", Severity::Moderate, G::AgentAccount,
     meta(MetaCode::CreateAgentUser), kNothing, meta(MetaCode::RemoveAgentUser)},
    {T::AgentHome, "MSP_I_L_HOME", Severity::Moderate, G::AgentAccount, command(C::MakeHome),
     kNothing, kTrue},
    {T::AgentPassword, nullptr, Severity::Moderate, G::AgentAccount,
     meta(MetaCode::SetAgentPassword), kNothing, meta(MetaCode::RemoveAgentPassword)},
    {T::AgentService, nullptr, Severity::Moderate, G::AgentAccount,
     meta(MetaCode::CreateAgentService), kNothing, meta(MetaCode::RemoveAgentService)},
    {T::FencedGroup, "MSP_I_L_GNAME", Severity::Moderate, G::InstanceAccounts,
     meta(MetaCode::CreateFencedGroup), kNothing, meta(MetaCode::RemoveFencedGroup)},
    {T::FencedUser, "MSP_I_L_UNAME", Severity::Moderate, G::InstanceAccounts,
     meta(MetaCode::CreateFencedUser), kNothing, meta(MetaCode::RemoveFencedUser)},
    {T::FencedHome, "MSP_I_L_HOME", Severity::Moderate, G::InstanceAccounts, command(C::MakeHome),
     kNothing, kTrue},
    {T::FencedPassword, nullptr, Severity::Moderate, G::InstanceAccounts,
     meta(MetaCode::SetFencedPassword), kNothing, meta(MetaCode::RemoveFencedPassword)},
    {T::OwnerGroup, "MSP_I_L_GNAME", Severity::Moderate, G::InstanceAccounts,
     meta(MetaCode::CreateInstanceGroup), kNothing, meta(MetaCode::RemoveInstanceGroup)},
    {T::OwnerUser, "MSP_I_L_UNAME", Severity::Moderate, G::InstanceAccounts,
     meta(MetaCode::CreateInstanceUser), kNothing, meta(MetaCode::RemoveInstanceUser)},
    {T::OwnerHome, "MSP_I_L_HOME", Severity::Moderate, G::InstanceAccounts, command(C::MakeHome),
     kNothing, kTrue},
    {T::OwnerPassword, nullptr, Severity::Moderate, G::InstanceAccounts,
     meta(MetaCode::SetInstancePassword), kNothing, meta(MetaCode::RemoveInstancePassword)},
    {T::FcmService, nullptr, Severity::Moderate, G::Instance, meta(MetaCode::CreateFcmService),
     kNothing, meta(MetaCode::RemoveFcmService)},
    {T::CreateInstance, "L_SUMMARY_INSTANCE", Severity::Moderate, G::Instance,
     command(C::CreateInstance), kNothing, command(C::DropInstance)},
    {T::AdminGroup, "MSP_I_L_GNAME", Severity::Moderate, G::AdminAccounts,
     meta(MetaCode::CreateAdminGroup), kNothing, meta(MetaCode::RemoveAdminGroup)},
    {T::AdminUser, "MSP_I_L_UNAME", Severity::Moderate, G::AdminAccounts,
     meta(MetaCode::CreateAdminUser), kNothing, meta(MetaCode::RemoveAdminUser)},
    {T::AdminHome, "MSP_I_L_HOME", Severity::Moderate, G::AdminAccounts, command(C::MakeHome),
     kNothing, kTrue},
    {T::AdminPassword, nullptr, Severity::Moderate, G::AdminAccounts,
     meta(MetaCode::SetAdminPassword), kNothing, meta(MetaCode::RemoveAdminPassword)},
    {T::CreateAdminServer, "L_SUMMARY_TOOL", Severity::Moderate, G::AdminServer,
     command(C::CreateAdmin), kNothing, command(C::DropAdmin)},
    {T::DataLinkGroup, "MSP_I_L_GNAME", Severity::Moderate, G::DataLinkAccounts,
     meta(MetaCode::CreateDataLinkGroup), kNothing, meta(MetaCode::RemoveDataLinkGroup)},
    {T::DataLinkUser, "MSP_I_L_UNAME", Severity::Moderate, G::DataLinkAccounts,
     meta(MetaCode::CreateDataLinkUser), kNothing, meta(MetaCode::RemoveDataLinkUser)},
    {T::DataLinkHome, "MSP_I_L_HOME", Severity::Moderate, G::DataLinkAccounts, command(C::MakeHome),
     kNothing, kTrue},
    {T::DataLinkPassword, nullptr, Severity::Moderate, G::DataLinkAccounts,
     meta(MetaCode::SetDataLinkPassword), kNothing, meta(MetaCode::RemoveDataLinkPassword)},
    {T::CreateDataLink, "L_SUMMARY_DATALINK", Severity::Moderate, G::DataLink,
     command(C::CreateDataLink), kNothing, command(C::DropDataLink)},
    {T::InstanceService, nullptr, Severity::Moderate, G::Instance,
     meta(MetaCode::CreateInstanceService), kNothing, meta(MetaCode::RemoveInstanceService)},
    {T::InstanceTcpConfig, "L_SUMMARY_DBM_TCP", Severity::Moderate, G::Instance,
     command(C::InstanceTcp), kNothing, kTrue},
    {T::InstanceIpxConfig, "L_SUMMARY_DBM_IPX", Severity::Moderate, G::Instance,
     command(C::InstanceIpx), kNothing, kTrue},
    {T::InstanceIpxRegister, "MSPPI_I_L_REGISTER", Severity::Moderate, G::Instance,
     command(C::IpxRegister), kNothing, command(C::IpxDeregister)},
    {T::GovernorAgent, "L_SUMMARY_QGA_T", Severity::Moderate, G::Instance,
     command(C::GovernorAgent), kNothing, command(C::GovernorDrop)},
    {T::GovernorServerUse, "L_SUMMARY_QGS_T", Severity::Moderate, G::Instance,
     command(C::GovernorServerUse), kNothing, command(C::GovernorDropUse)},
    {T::GovernorSetupUse, "L_SUMMARY_QGS_USE_SETUP", Severity::Moderate, G::Instance,
     command(C::GovernorSetupUse), kNothing, kTrue},
    {T::GovernorServerSingle, "L_SUMMARY_QGS_T", Severity::Moderate, G::Instance,
     command(C::GovernorServer), kNothing, command(C::GovernorDropServer)},
    {T::GovernorSetupSingle, "L_SUMMARY_QGS_USE_SETUP", Severity::Moderate, G::Instance,
     command(C::GovernorSetup), kNothing, kTrue},
    {T::GovernorServerNew, "L_SUMMARY_QGS_T", Severity::Moderate, G::Instance,
     command(C::GovernorServer), kNothing, command(C::GovernorDropServer)},
};

constexpr ConfigurationTask kInstanceFeatureTasks[] = {
    {T::SampleDatabase, "L_SUMMARY_SAMPLE", Severity::Ignore, G::Instance,
     command(C::SampleDatabase), kNothing, kTrue},
    {T::AutoStart, "L_SUMMARY_AUTO", Severity::Ignore, G::Instance, command(C::AutoStart), kNothing,
     kTrue},
    {T::ControlDatabase, "L_SUMMARY_CDB_CREATE_T", Severity::Ignore, G::Instance,
     command(C::ControlDatabase), kNothing, kTrue},
    {T::AgentCodePage, "L_SUMMARY_DWA_FUPDT_VYRCODEPAGE_T", Severity::Ignore, G::Instance,
     command(C::ProfileUpdate), kNothing, kTrue},
    {T::AgentLang, "L_SUMMARY_DWA_FUPDT_LANG_T", Severity::Ignore, G::Instance,
     command(C::ProfileUpdate), kNothing, kTrue},
    {T::AgentLcAll, "L_SUMMARY_DWA_FUPDT_LC_ALL_T", Severity::Ignore, G::Instance,
     command(C::ProfileUpdate), kNothing, kTrue},
    {T::AgentInstance, "L_SUMMARY_DWA_FUPDT_VYRINSTANCE_T", Severity::Ignore, G::Instance,
     command(C::ProfileUpdate), kNothing, kTrue},
    {T::CatalogTargetNode, "L_SUMMARY_DWA_CAT_NODE_T", Severity::Ignore, G::Instance,
     command(C::CatalogNode), kNothing, command(C::UncatalogNode)},
    {T::CatalogTargetDatabase, "L_SUMMARY_DWA_CAT_TDB_T", Severity::Ignore, G::Instance,
     command(C::CatalogDatabase), kNothing, command(C::UncatalogDatabase)},
    {T::FederatedSetup, "L_SUMMARY_FED_SETUP", Severity::Ignore, G::Instance,
     command(C::InstanceConfig), kNothing, kTrue},
    {T::OracleSetup, "L_SUMMARY_FEDO_SETUP", Severity::Ignore, G::Instance,
     command(C::InstanceConfig), kNothing, kTrue},
    {T::OracleHome, "L_SUMMARY_FEDO_FUPDT_ORACLEHOME_T", Severity::Ignore, G::Instance,
     command(C::ProfileUpdate), kNothing, kTrue},
    {T::OracleLink, "L_SUMMARY_FEDO_FEDLINK", Severity::Ignore, G::Instance, command(C::OracleLink),
     kNothing, kTrue},
    {T::OlapSetup, "OLAP_D", Severity::Ignore, G::Instance, command(C::OlapSetup), kNothing, kTrue},
    {T::InstanceRestart, "L_SUMMARY_INSTANCE_START", Severity::Ignore, G::Instance,
     command(C::RestartInstance), kNothing, command(C::StopInstance)},
    {T::AdminIpxConfig, "L_SUMMARY_DBM_IPX", Severity::Moderate, G::AdminServer,
     command(C::AdminIpx), kNothing, kTrue},
    {T::AdminIpxRegister, "MSPPI_I_L_REGISTER", Severity::Moderate, G::AdminServer,
     command(C::IpxRegister), kNothing, command(C::IpxDeregister)},
};

constexpr ConfigurationTask kAdminStartTask[] = {
    {T::StartAdminServer, "L_SUMMARY_TOOL_START", Severity::Ignore, G::AdminServer,
     command(C::StartAdmin), kNothing, command(C::StopAdmin)},
    {T::DataLinkService, nullptr, Severity::Moderate, G::DataLink,
     meta(MetaCode::CreateDataLinkService), kNothing, meta(MetaCode::RemoveDataLinkService)},
};

constexpr ConfigurationTask kDataLinkTasks[] = {
    {T::DfsServerService, nullptr, Severity::Moderate, G::DataLink,
     meta(MetaCode::CreateDfsServerService), kNothing, meta(MetaCode::RemoveDfsServerService)},
    {T::DfsServerConfig, "L_SUMMARY_DATALINK_DFSS_CONF", Severity::Moderate, G::DataLink,
     command(C::DfsServer), kNothing, kTrue},
    {T::DfsClientService, nullptr, Severity::Moderate, G::DataLink,
     meta(MetaCode::CreateDfsClientService), kNothing, meta(MetaCode::RemoveDfsClientService)},
    {T::DfsClientConfig, "L_SUMMARY_DATALINK_DFSC_CONF", Severity::Moderate, G::DataLink,
     command(C::DfsClient), kNothing, kTrue},
    {T::DataLinkSetup, "L_SUMMARY_DATALINK_SETUP", Severity::Moderate, G::DataLink,
     command(C::DataLinkSetup), kNothing, kTrue},
    {T::DataLinkStart, "L_SUMMARY_DATALINK_START", Severity::Ignore, G::DataLink,
     command(C::DataLinkStart), kNothing, command(C::DataLinkStop)},
};

constexpr const char* kDocumentLabels[] = {
    "L_SUMMARY_DOCHTEN", "L_SUMMARY_DOCHTFR", "L_SUMMARY_DOCHTDE", "L_SUMMARY_DOCHTES",
    "L_SUMMARY_DOCHTIT", "L_SUMMARY_DOCHTBR", "L_SUMMARY_DOCHTJA", "L_SUMMARY_DOCHTKO",
    "L_SUMMARY_DOCHTCN", "L_SUMMARY_DOCHTTW", "L_SUMMARY_DOCHTDA", "L_SUMMARY_DOCHTFI",
    "L_SUMMARY_DOCHTNO", "L_SUMMARY_DOCHTSV", "L_SUMMARY_DOCHTCS", "L_SUMMARY_DOCHTHU",
    "L_SUMMARY_DOCHTPL", "L_SUMMARY_DOCHTTR", "L_SUMMARY_DOCHTRU", "L_SUMMARY_DOCHTBG",
    "L_SUMMARY_DOCHTSL", "L_SUMMARY_DOCHTNL", "L_SUMMARY_DOCWHEN", "L_SUMMARY_DOCWHFR",
    "L_SUMMARY_DOCWHDE", "L_SUMMARY_DOCWHES", "L_SUMMARY_DOCWHIT", "L_SUMMARY_DOCWHBR",
    "L_SUMMARY_DOCWHJA", "L_SUMMARY_DOCWHKO", "L_SUMMARY_DOCWHCN", "L_SUMMARY_DOCWHTW",
    "L_SUMMARY_DOCWHDA", "L_SUMMARY_DOCWHFI", "L_SUMMARY_DOCWHNO", "L_SUMMARY_DOCWHSV"};

// The controls whose values ask for the configuration tasks.
struct Reference {
  TypeTaskID task;
  TypePanelID panel;
};

constexpr Reference kReferences[] = {
    {T::OwnerGroup, P::OwnerGroup},
    {T::OwnerUser, P::OwnerName},
    {T::OwnerHome, P::OwnerHome},
    {T::OwnerPassword, P::OwnerPassword},
    {T::FencedGroup, P::FencedGroup},
    {T::FencedUser, P::FencedName},
    {T::FencedHome, P::FencedHome},
    {T::FencedPassword, P::FencedPassword},
    {T::AdminGroup, P::AdminGroup},
    {T::AdminUser, P::AdminName},
    {T::AdminHome, P::AdminHome},
    {T::AdminPassword, P::AdminPassword},
    {T::DataLinkGroup, P::DataLinkGroup},
    {T::DataLinkUser, P::DataLinkName},
    {T::DataLinkHome, P::DataLinkHome},
    {T::DataLinkPassword, P::DataLinkPassword},
    {T::InstanceService, P::InstanceService},
    {T::FcmService, P::FcmPort},
    {T::DataLinkService, P::DataLinkService},
    {T::AgentService, P::GovernorServiceName},
    {T::InstanceIpxRegister, P::InstanceRegisterBox},
    {T::AdminIpxRegister, P::AdminRegisterBox},
    {T::CreateInstance, P::CreateRadio},
    {T::CreateAdminServer, P::AdminRadio},
    {T::StartAdminServer, P::AdminRadio},
    {T::CreateDataLink, P::DataLinkRadio},
    {T::InstanceTcpConfig, P::InstanceTcpBox},
    {T::InstanceIpxConfig, P::InstanceIpxBox},
    {T::AdminIpxConfig, P::AdminIpxBox},
    {T::SampleDatabase, P::SampleBox},
    {T::AutoStart, P::AutoStartBox},
    {T::InstanceRestart, P::AutoStartBox},
    {T::ControlDatabase, P::ControlDbName},
    {T::AgentCodePage, P::AgentCodePage},
    {T::CatalogTargetNode, P::TargetNode},
    {T::CatalogTargetDatabase, P::TargetDatabase},
    {T::FederatedSetup, P::FederatedSetup},
    {T::OracleSetup, P::OracleYes},
    {T::OracleHome, P::OracleHome},
    {T::OlapSetup, P::OlapYes},
    {T::GovernorAgent, P::GovernorAgentYes},
    {T::GovernorServerUse, P::GovernorServerYes},
    {T::GovernorServerSingle, P::GovernorServerYes},
    {T::GovernorServerNew, P::GovernorServerYes},
    {T::AgentDaemonService, P::AgentDaemonPort},
    {T::AgentLoggerService, P::LoggerPort},
    {T::DfsServerService, P::DfsServerService},
    {T::DfsClientService, P::DfsClientService},
};

int referenceOf(TypeTaskID task) {
  for (const Reference& reference : kReferences) {
    if (reference.task == task) return toInt(reference.panel);
  }
  return 0;
}

// The package tasks in run order: the groups of the table of packages as they are installed.
constexpr TypeTaskID kPackageTaskRanges[][2] = {
    {T::ClientPackage, T::WarehousePackage},
    {T::GatewayMultiPackage, T::GatewayMultiPackage},
    {T::SpatialServerPackage, T::SpatialServerPackage},
    {T::AdminServerPackage, T::DataLinksPackage},
    {T::GovernorClientPackage, T::GovernorAgentPackage},
    {T::CopyServicesPackage, T::DfsClientPackage},
    {T::PartitionedPackage, T::PartitionedPackage},
    {T::WarehouseControlDatabasePackage, T::LifeSciencesPackage},
    {T::OracleLinkPackage, T::DirectorySupportPackage},
    {T::DevelopmentKitPackage, T::LastPackage}};

struct PlanBuilder {
  std::vector<TaskRow> tasks;
  std::vector<TaskMappingRow> mappings;

  void task(TypeTaskID id, TypeSeverity severity, const char* label, int reference, G group,
            int hidden = 0) {
    tasks.push_back(
        {toInt(id), severity, label, reference, nullptr, Status::Initial, hidden, group});
  }
  void map(TypeTaskID id, TypeStatus status, TypeExecution execution, Step step) {
    if (step.exists()) mappings.push_back({toInt(id), status, execution, step.command, step.meta});
  }
  void configuration(const ConfigurationTask& row) {
    task(row.id, row.severity, row.label, referenceOf(row.id), row.group);
    map(row.id, Status::ToAdd, Execution::NoWait, row.add);
    map(row.id, Status::ToRemove, Execution::NoWait, row.remove);
    const bool realUndo = row.undo.command != C::True || row.undo.meta != kNoMeta;
    map(row.id, Status::ToCleanUp,
        realUndo || row.id != T::OlapSetup ? Execution::Wait : Execution::NoWait, row.undo);
  }
  void configurations(std::span<const ConfigurationTask> rows) {
    for (const ConfigurationTask& row : rows) configuration(row);
  }
  void parameters(std::span<const ParameterSpec> parameters, TypeTaskID firstTask, G group) {
    for (size_t i = 0; i < parameters.size(); ++i) {
      const TypeTaskID id = taskId(toInt(firstTask) + static_cast<int>(i));
      task(id, Severity::Ignore, parameters[i].name, parameters[i].panel, group);
      map(id, Status::ToAdd, Execution::NoWait, command(parameters[i].command));
      // The parameter that the undo sets again to its value before the run.
      const bool restores = id == T::InstanceForceTruncation;
      map(id, Status::ToCleanUp, restores ? Execution::Wait : Execution::NoWait,
          restores ? command(parameters[i].command) : kTrue);
    }
  }
};

int packageTaskReference(TypeTaskID task) {
  for (const PackageSpec& package : packageCatalog()) {
    if (package.task == task) return package.panel;
  }
  return 0;
}

const char* packageTaskLabel(TypeTaskID task) {
  for (const PackageSpec& package : packageCatalog()) {
    if (package.task == task) return package.taskLabel ? package.taskLabel : package.label;
  }
  return nullptr;
}

void addPackageTasks(PlanBuilder& plan) {
  for (const auto& [first, last] : kPackageTaskRanges) {
    for (TypeTaskID id = first; toInt(id) <= toInt(last); id = taskId(toInt(id) + 1)) {
      plan.task(id, Severity::Critical, packageTaskLabel(id), packageTaskReference(id),
                G::Packages);
      plan.map(id, Status::ToAdd, Execution::NoWait, command(C::PackageAdd));
      plan.map(id, Status::ToRemove, Execution::NoWait, command(C::PackageRemove));
      plan.map(id, Status::Query, Execution::Wait, command(C::PackageQuery));
      plan.map(id, Status::CheckMedia, Execution::Wait, command(C::MediaCheck));
      plan.map(id, Status::ToCleanUp, Execution::Wait, command(C::PackageRemove));
    }
  }
}

void addDocumentTasks(PlanBuilder& plan) {
  for (int k = 0; k < kDocumentCount; ++k) {
    const TypeTaskID id = taskId(toInt(T::FirstHtmlDoc) + k);
    plan.task(id, Severity::Ignore, kDocumentLabels[k], documentPanel(k), G::Documentation);
    plan.map(id, Status::ToAdd, Execution::NoWait, command(C::HtmlInstall));
    plan.map(id, Status::ToRemove, Execution::NoWait, command(C::HtmlRemove));
    plan.map(id, Status::ToCleanUp, Execution::Wait, command(C::HtmlRemove));
  }
}

// The system links, which follow the client package, and the notice to print.
void addLinkTasks(PlanBuilder& plan) {
  const TypeTaskID links = T::SystemLinks;
  plan.task(links, Severity::Critical, "L_SUMMARY_LN", kSystemLinksPanel, G::Packages);
  plan.map(links, Status::ToAdd, Execution::NoWait, command(C::Links));
  plan.map(links, Status::ToRemove, Execution::NoWait, command(C::LinksRemove));
  plan.map(links, Status::ToCleanUp, Execution::Wait, command(C::LinksRemove));
  plan.map(links, Status::Query, Execution::Wait, command(C::LibraryLink));
  const TypeTaskID notice = T::PrintNotice;
  plan.task(notice, Severity::Ignore, nullptr, 0, G::Packages, 1);
  plan.map(notice, Status::ToAdd, Execution::Wait, command(C::PrintNotice));
}

PlanBuilder buildPlan() {
  PlanBuilder plan;
  plan.task(T::None, Severity::Ignore, nullptr, 0, G::None);
  addPackageTasks(plan);
  addDocumentTasks(plan);
  addLinkTasks(plan);
  plan.configurations(kFirstConfigurationTasks);
  plan.parameters(instanceParameters(), T::FirstInstanceParameter, G::Instance);
  plan.configurations(kInstanceFeatureTasks);
  plan.parameters(adminParameters(), T::FirstAdminParameter, G::AdminServer);
  plan.configurations(kAdminStartTask);
  plan.parameters(dataLinkParameters(), T::FirstDataLinkParameter, G::DataLink);
  plan.configurations(kDataLinkTasks);
  plan.parameters(globalParameters(), T::FirstGlobalParameter, G::GlobalRegistry);
  plan.mappings.push_back({0, Status::Initial, 0, C::True, kNoMeta});
  plan.tasks.push_back({0, 0, nullptr, 0, nullptr, 0, 0, G::None});
  return plan;
}

PlanBuilder& plan() {
  static PlanBuilder built = buildPlan();
  return built;
}

}  // namespace

std::vector<TaskRow>& taskProperty() { return plan().tasks; }
std::vector<TaskMappingRow>& taskMapping() { return plan().mappings; }

}  // namespace vyr
