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
constexpr TypeMetaCode kNoMeta = -1;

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
  int id;
  const char* label;
  TypeSeverity severity;
  G group;
  Step add, remove, undo;
};

constexpr ConfigurationTask kFirstConfigurationTasks[] = {
    {1098, "L_SUMMARY_CREATE_AGTD_TCP", Severity::Moderate, G::WarehouseServices, meta(159),
     meta(160), kNothing},
    {1099, "L_SUMMARY_CREATE_LOGR_TCP", Severity::Moderate, G::WarehouseServices, meta(161),
     meta(162), kNothing},
    {1038, "MSP_I_L_GNAME", Severity::Moderate, G::AgentAccount, meta(118), kNothing, meta(147)},
    {1037, "MSP_I_L_UNAME", Severity::Moderate, G::AgentAccount, meta(119), kNothing, meta(148)},
    {1039, "MSP_I_L_HOME", Severity::Moderate, G::AgentAccount, command(C::MakeHome), kNothing,
     kTrue},
    {1040, nullptr, Severity::Moderate, G::AgentAccount, meta(120), kNothing, meta(149)},
    {1044, nullptr, Severity::Moderate, G::AgentAccount, meta(121), kNothing, meta(150)},
    {1030, "MSP_I_L_GNAME", Severity::Moderate, G::InstanceAccounts, meta(110), kNothing,
     meta(139)},
    {1029, "MSP_I_L_UNAME", Severity::Moderate, G::InstanceAccounts, meta(111), kNothing,
     meta(140)},
    {1031, "MSP_I_L_HOME", Severity::Moderate, G::InstanceAccounts, command(C::MakeHome), kNothing,
     kTrue},
    {1032, nullptr, Severity::Moderate, G::InstanceAccounts, meta(112), kNothing, meta(141)},
    {1001, "MSP_I_L_GNAME", Severity::Moderate, G::InstanceAccounts, meta(101), kNothing,
     meta(130)},
    {1000, "MSP_I_L_UNAME", Severity::Moderate, G::InstanceAccounts, meta(102), kNothing,
     meta(131)},
    {1002, "MSP_I_L_HOME", Severity::Moderate, G::InstanceAccounts, command(C::MakeHome), kNothing,
     kTrue},
    {1003, nullptr, Severity::Moderate, G::InstanceAccounts, meta(103), kNothing, meta(132)},
    {1042, nullptr, Severity::Moderate, G::Instance, meta(105), kNothing, meta(134)},
    {1047, "L_SUMMARY_INSTANCE", Severity::Moderate, G::Instance, command(C::CreateInstance),
     kNothing, command(C::DropInstance)},
    {1026, "MSP_I_L_GNAME", Severity::Moderate, G::AdminAccounts, meta(106), kNothing, meta(135)},
    {1025, "MSP_I_L_UNAME", Severity::Moderate, G::AdminAccounts, meta(107), kNothing, meta(136)},
    {1027, "MSP_I_L_HOME", Severity::Moderate, G::AdminAccounts, command(C::MakeHome), kNothing,
     kTrue},
    {1028, nullptr, Severity::Moderate, G::AdminAccounts, meta(108), kNothing, meta(137)},
    {1048, "L_SUMMARY_TOOL", Severity::Moderate, G::AdminServer, command(C::CreateAdmin), kNothing,
     command(C::DropAdmin)},
    {1034, "MSP_I_L_GNAME", Severity::Moderate, G::DataLinkAccounts, meta(114), kNothing,
     meta(143)},
    {1033, "MSP_I_L_UNAME", Severity::Moderate, G::DataLinkAccounts, meta(115), kNothing,
     meta(144)},
    {1035, "MSP_I_L_HOME", Severity::Moderate, G::DataLinkAccounts, command(C::MakeHome), kNothing,
     kTrue},
    {1036, nullptr, Severity::Moderate, G::DataLinkAccounts, meta(116), kNothing, meta(145)},
    {1050, "L_SUMMARY_DATALINK", Severity::Moderate, G::DataLink, command(C::CreateDataLink),
     kNothing, command(C::DropDataLink)},
    {1041, nullptr, Severity::Moderate, G::Instance, meta(104), kNothing, meta(133)},
    {1057, "L_SUMMARY_DBM_TCP", Severity::Moderate, G::Instance, command(C::InstanceTcp), kNothing,
     kTrue},
    {1058, "L_SUMMARY_DBM_IPX", Severity::Moderate, G::Instance, command(C::InstanceIpx), kNothing,
     kTrue},
    {1045, "MSPPI_I_L_REGISTER", Severity::Moderate, G::Instance, command(C::IpxRegister), kNothing,
     command(C::IpxDeregister)},
    {1018, "L_SUMMARY_QGA_T", Severity::Moderate, G::Instance, command(C::GovernorAgent), kNothing,
     command(C::GovernorDrop)},
    {1019, "L_SUMMARY_QGS_T", Severity::Moderate, G::Instance, command(C::GovernorServerUse),
     kNothing, command(C::GovernorDropUse)},
    {1020, "L_SUMMARY_QGS_USE_SETUP", Severity::Moderate, G::Instance, command(C::GovernorSetupUse),
     kNothing, kTrue},
    {1021, "L_SUMMARY_QGS_T", Severity::Moderate, G::Instance, command(C::GovernorServer), kNothing,
     command(C::GovernorDropServer)},
    {1022, "L_SUMMARY_QGS_USE_SETUP", Severity::Moderate, G::Instance, command(C::GovernorSetup),
     kNothing, kTrue},
    {1023, "L_SUMMARY_QGS_T", Severity::Moderate, G::Instance, command(C::GovernorServer), kNothing,
     command(C::GovernorDropServer)},
};

constexpr ConfigurationTask kInstanceFeatureTasks[] = {
    {1005, "L_SUMMARY_SAMPLE", Severity::Ignore, G::Instance, command(C::SampleDatabase), kNothing,
     kTrue},
    {1004, "L_SUMMARY_AUTO", Severity::Ignore, G::Instance, command(C::AutoStart), kNothing, kTrue},
    {1006, "L_SUMMARY_CDB_CREATE_T", Severity::Ignore, G::Instance, command(C::ControlDatabase),
     kNothing, kTrue},
    {1007, "L_SUMMARY_DWA_FUPDT_VYRCODEPAGE_T", Severity::Ignore, G::Instance,
     command(C::ProfileUpdate), kNothing, kTrue},
    {1008, "L_SUMMARY_DWA_FUPDT_LANG_T", Severity::Ignore, G::Instance, command(C::ProfileUpdate),
     kNothing, kTrue},
    {1009, "L_SUMMARY_DWA_FUPDT_LC_ALL_T", Severity::Ignore, G::Instance, command(C::ProfileUpdate),
     kNothing, kTrue},
    {1010, "L_SUMMARY_DWA_FUPDT_VYRINSTANCE_T", Severity::Ignore, G::Instance,
     command(C::ProfileUpdate), kNothing, kTrue},
    {1011, "L_SUMMARY_DWA_CAT_NODE_T", Severity::Ignore, G::Instance, command(C::CatalogNode),
     kNothing, command(C::UncatalogNode)},
    {1012, "L_SUMMARY_DWA_CAT_TDB_T", Severity::Ignore, G::Instance, command(C::CatalogDatabase),
     kNothing, command(C::UncatalogDatabase)},
    {1013, "L_SUMMARY_FED_SETUP", Severity::Ignore, G::Instance, command(C::InstanceConfig),
     kNothing, kTrue},
    {1014, "L_SUMMARY_FEDO_SETUP", Severity::Ignore, G::Instance, command(C::InstanceConfig),
     kNothing, kTrue},
    {1015, "L_SUMMARY_FEDO_FUPDT_ORACLEHOME_T", Severity::Ignore, G::Instance,
     command(C::ProfileUpdate), kNothing, kTrue},
    {1016, "L_SUMMARY_FEDO_FEDLINK", Severity::Ignore, G::Instance, command(C::OracleLink),
     kNothing, kTrue},
    {1017, "OLAP_D", Severity::Ignore, G::Instance, command(C::OlapSetup), kNothing, kTrue},
    {1024, "L_SUMMARY_INSTANCE_START", Severity::Ignore, G::Instance, command(C::RestartInstance),
     kNothing, command(C::StopInstance)},
    {1059, "L_SUMMARY_DBM_IPX", Severity::Moderate, G::AdminServer, command(C::AdminIpx), kNothing,
     kTrue},
    {1046, "MSPPI_I_L_REGISTER", Severity::Moderate, G::AdminServer, command(C::IpxRegister),
     kNothing, command(C::IpxDeregister)},
};

constexpr ConfigurationTask kAdminStartTask[] = {
    {1049, "L_SUMMARY_TOOL_START", Severity::Ignore, G::AdminServer, command(C::StartAdmin),
     kNothing, command(C::StopAdmin)},
    {1043, nullptr, Severity::Moderate, G::DataLink, meta(117), kNothing, meta(146)},
};

constexpr ConfigurationTask kDataLinkTasks[] = {
    {1051, nullptr, Severity::Moderate, G::DataLink, meta(163), kNothing, meta(164)},
    {1052, "L_SUMMARY_DATALINK_DFSS_CONF", Severity::Moderate, G::DataLink, command(C::DfsServer),
     kNothing, kTrue},
    {1053, nullptr, Severity::Moderate, G::DataLink, meta(165), kNothing, meta(166)},
    {1054, "L_SUMMARY_DATALINK_DFSC_CONF", Severity::Moderate, G::DataLink, command(C::DfsClient),
     kNothing, kTrue},
    {1055, "L_SUMMARY_DATALINK_SETUP", Severity::Moderate, G::DataLink, command(C::DataLinkSetup),
     kNothing, kTrue},
    {1056, "L_SUMMARY_DATALINK_START", Severity::Ignore, G::DataLink, command(C::DataLinkStart),
     kNothing, command(C::DataLinkStop)},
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
constexpr std::pair<int, int> kReferences[] = {
    {1001, 943},  {1000, 937},  {1002, 949},  {1003, 951},  {1030, 1006}, {1029, 1000},
    {1031, 1012}, {1032, 1014}, {1026, 977},  {1025, 971},  {1027, 983},  {1028, 985},
    {1034, 1033}, {1033, 1027}, {1035, 1039}, {1036, 1041}, {1041, 1115}, {1042, 1119},
    {1043, 1139}, {1044, 1330}, {1045, 1152}, {1046, 1171}, {1047, 916},  {1048, 925},
    {1049, 925},  {1050, 931},  {1057, 1071}, {1058, 1075}, {1059, 1093}, {1005, 1081},
    {1004, 1079}, {1024, 1079}, {1006, 1232}, {1007, 1249}, {1011, 1268}, {1012, 1272},
    {1013, 1278}, {1014, 1287}, {1015, 1296}, {1017, 1302}, {1018, 1321}, {1019, 1341},
    {1021, 1341}, {1023, 1341}, {1098, 898},  {1099, 902},  {1051, 1199}, {1053, 1209},
};

int referenceOf(int task) {
  for (const auto& [id, panel] : kReferences) {
    if (id == task) return panel;
  }
  return 0;
}

// The package tasks in run order: the groups of the table of packages as they are installed.
constexpr int kPackageTaskRanges[][2] = {{100, 114}, {119, 119}, {142, 142}, {121, 122},
                                         {124, 126}, {115, 118}, {120, 120}, {127, 130},
                                         {132, 138}, {147, 227}};

struct PlanBuilder {
  std::vector<TaskRow> tasks;
  std::vector<TaskMappingRow> mappings;

  void task(int id, TypeSeverity severity, const char* label, int reference, G group,
            int hidden = 0) {
    tasks.push_back({id, severity, label, reference, nullptr, Status::Initial, hidden, group});
  }
  void map(int id, TypeStatus status, TypeExecution execution, Step step) {
    if (step.exists()) mappings.push_back({id, status, execution, step.command, step.meta});
  }
  void configuration(const ConfigurationTask& row) {
    task(row.id, row.severity, row.label, referenceOf(row.id), row.group);
    map(row.id, Status::ToAdd, Execution::NoWait, row.add);
    map(row.id, Status::ToRemove, Execution::NoWait, row.remove);
    const bool realUndo = row.undo.command != C::True || row.undo.meta != kNoMeta;
    map(row.id, Status::ToCleanUp, realUndo || row.id != 1017 ? Execution::Wait : Execution::NoWait,
        row.undo);
  }
  void configurations(std::span<const ConfigurationTask> rows) {
    for (const ConfigurationTask& row : rows) configuration(row);
  }
  void parameters(std::span<const ParameterSpec> parameters, int firstTask, G group) {
    for (size_t i = 0; i < parameters.size(); ++i) {
      const int id = firstTask + static_cast<int>(i);
      task(id, Severity::Ignore, parameters[i].name, parameters[i].panel, group);
      map(id, Status::ToAdd, Execution::NoWait, command(parameters[i].command));
      // The parameter that the undo sets again to its value before the run.
      const bool restores = id == 2104;
      map(id, Status::ToCleanUp, restores ? Execution::Wait : Execution::NoWait,
          restores ? command(parameters[i].command) : kTrue);
    }
  }
};

int packageTaskReference(int task) {
  for (const PackageSpec& package : packageCatalog()) {
    if (package.task == task) return package.panel;
  }
  return 0;
}

const char* packageTaskLabel(int task) {
  for (const PackageSpec& package : packageCatalog()) {
    if (package.task == task) return package.taskLabel ? package.taskLabel : package.label;
  }
  return nullptr;
}

void addPackageTasks(PlanBuilder& plan) {
  for (const auto& [first, last] : kPackageTaskRanges) {
    for (int id = first; id <= last; ++id) {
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
    const int id = toInt(TypeTaskID::FirstHtmlDoc) + k;
    plan.task(id, Severity::Ignore, kDocumentLabels[k], documentPanel(k), G::Documentation);
    plan.map(id, Status::ToAdd, Execution::NoWait, command(C::HtmlInstall));
    plan.map(id, Status::ToRemove, Execution::NoWait, command(C::HtmlRemove));
    plan.map(id, Status::ToCleanUp, Execution::Wait, command(C::HtmlRemove));
  }
}

// The system links, which follow the client package, and the notice to print.
void addLinkTasks(PlanBuilder& plan) {
  const int links = toInt(TypeTaskID::SystemLinks);
  plan.task(links, Severity::Critical, "L_SUMMARY_LN", kSystemLinksPanel, G::Packages);
  plan.map(links, Status::ToAdd, Execution::NoWait, command(C::Links));
  plan.map(links, Status::ToRemove, Execution::NoWait, command(C::LinksRemove));
  plan.map(links, Status::ToCleanUp, Execution::Wait, command(C::LinksRemove));
  plan.map(links, Status::Query, Execution::Wait, command(C::LibraryLink));
  const int notice = toInt(TypeTaskID::PrintNotice);
  plan.task(notice, Severity::Ignore, nullptr, 0, G::Packages, 1);
  plan.map(notice, Status::ToAdd, Execution::Wait, command(C::PrintNotice));
}

PlanBuilder buildPlan() {
  PlanBuilder plan;
  plan.task(0, Severity::Ignore, nullptr, 0, G::None);
  addPackageTasks(plan);
  addDocumentTasks(plan);
  addLinkTasks(plan);
  plan.configurations(kFirstConfigurationTasks);
  plan.parameters(instanceParameters(), toInt(TypeTaskID::FirstInstanceParameter), G::Instance);
  plan.configurations(kInstanceFeatureTasks);
  plan.parameters(adminParameters(), toInt(TypeTaskID::FirstAdminParameter), G::AdminServer);
  plan.configurations(kAdminStartTask);
  plan.parameters(dataLinkParameters(), toInt(TypeTaskID::FirstDataLinkParameter), G::DataLink);
  plan.configurations(kDataLinkTasks);
  plan.parameters(globalParameters(), toInt(TypeTaskID::FirstGlobalParameter), G::GlobalRegistry);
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
