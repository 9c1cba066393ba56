/*
 * Keeps two texts, the listing of the media directory and the package list of the system, and
 * answers whether a package is offered or installed by looking its name up in them. Both are
 * shared by every object and stay empty until Initialize fills them. The choices made on the
 * panels then become work in two stages: PrepareTasks completes the selection and gives each
 * package task a status, and PrepareCommands reads those statuses to decide which arguments a
 * command gets. The two must run in that order. ExecuteLoggedCommand runs one prepared command and
 * records it in the log.
 */
#include "installer/engine/product.h"

#include <algorithm>

#include "installer/engine/instance.h"
#include "installer/engine/private_file.h"
#include "installer/engine/run_files.h"
#include "installer/engine/tables/catalog.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

// A static inside a function is built on first use, so the text exists whenever it is asked for.
// Before Initialize it is empty, and every package then counts as not available.
std::string& available() {
  static std::string text;
  return text;
}

std::string& installed() {
  static std::string text;
  return text;
}

// The languages of the documentation, for its installer.
constexpr const char* kDocumentLocales[] = {
    "en_US", "fr_FR", "de_DE", "es_ES", "it_IT", "pt_BR", "ja_JP", "ko_KR", "zh_CN",
    "zh_TW", "da_DK", "fi_FI", "no_NO", "sv_SE", "cs_CZ", "hu_HU", "pl_PL", "tr_TR",
    "ru_RU", "bg_BG", "sl_SI", "nl_NL", "en_US", "fr_FR", "de_DE", "es_ES", "it_IT",
    "pt_BR", "ja_JP", "ko_KR", "zh_CN", "zh_TW", "da_DK", "fi_FI", "no_NO", "sv_SE"};
// PrepareCommands pairs entry k with the task FirstHtmlDoc + k, so the order of the table matters
// as much as its length. The repeats are intended: entry 0 and entry 22 are both en_US but belong
// to different tasks.
static_assert(std::size(kDocumentLocales) == kDocumentCount);

// The panel is held as a plain number and turned back with panelId when IsSelectedProduct looks
// the row up.
struct ProductPanel {
  TypeProductCode code;
  int panel;
};

// The control whose choice is the product's: its carrier package, or its box.
constexpr ProductPanel kProductPanels[] = {
    {Product::DevelopmentKit, toInt(TypePanelID::DevelopmentKitCarrier)},
    {Product::Personal, toInt(TypePanelID::PersonalCarrier)},
    {Product::PersonalGateway, toInt(TypePanelID::PersonalGatewayCarrier)},
    {Product::Workgroup, toInt(TypePanelID::WorkgroupCarrier)},
    {Product::Enterprise, toInt(TypePanelID::EnterpriseCarrier)},
    {Product::GatewayMulti, toInt(TypePanelID::GatewayMultiCarrier)},
    {Product::Partitioned, toInt(TypePanelID::PartitionedCarrier)},
    {Product::DataLinks, toInt(TypePanelID::DataLinksCarrier)},
    {Product::GovernorServer, toInt(TypePanelID::GovernorServerBox)},
    {Product::GovernorAgent, toInt(TypePanelID::GovernorAgentBox)},
    {Product::ServerRuntime, toInt(TypePanelID::ServerRuntime)},
    {Product::SpatialClient, toInt(TypePanelID::SpatialClientCarrier)},
    {Product::SpatialServer, toInt(TypePanelID::SpatialServerCarrier)},
    {Product::Olap, toInt(TypePanelID::OlapBox)},
    {Product::Warehouse, toInt(TypePanelID::WarehouseCarrier)},
    {Product::WarehouseAgent, toInt(TypePanelID::WarehouseAgent)},
    {Product::OracleLink, toInt(TypePanelID::OracleLinkBox)},
    {Product::SybaseLink, toInt(TypePanelID::SybaseLinkBox)},
    {Product::InformixLink, toInt(TypePanelID::InformixLinkBox)},
    {Product::TeradataLink, toInt(TypePanelID::TeradataLinkBox)},
    {Product::BaseFiles, toInt(TypePanelID::BaseFiles)},
};

// A warehouse document brings the message catalogues of its language.
constexpr std::pair<MessageLanguage, DocumentLanguage> kWarehouseCatalogues[] = {
    {MessageLanguage::Fri, DocumentLanguage::Fr}, {MessageLanguage::Dei, DocumentLanguage::De},
    {MessageLanguage::Esi, DocumentLanguage::Es}, {MessageLanguage::Iti, DocumentLanguage::It},
    {MessageLanguage::Ptb, DocumentLanguage::Br}, {MessageLanguage::Jae, DocumentLanguage::Ja},
    {MessageLanguage::Ko, DocumentLanguage::Ko},  {MessageLanguage::Zhs, DocumentLanguage::Cn},
    {MessageLanguage::Zht, DocumentLanguage::Tw}, {MessageLanguage::Zte, DocumentLanguage::Tw},
    {MessageLanguage::Dai, DocumentLanguage::Da}, {MessageLanguage::Fii, DocumentLanguage::Fi},
    {MessageLanguage::Noi, DocumentLanguage::No}, {MessageLanguage::Svi, DocumentLanguage::Sv},
};

// The governor's packages that need its client.
constexpr TypePanelID kGovernorParts[] = {TypePanelID::GovernorAgentPackage,
                                          TypePanelID::GovernorServerPackage,
                                          TypePanelID::GovernorPartnerKit};

// The components that run on Java.
constexpr TypePanelID kJavaComponents[] = {
    TypePanelID::ClientAdminConsole, TypePanelID::SampleCode,   TypePanelID::RoutineBuilder,
    TypePanelID::WebConsole,         TypePanelID::AdminConsole, TypePanelID::PersonalWebConsole};

}  // namespace

void VYRIProduct::Initialize() {
  const TraceCall trace("VYRIProduct::Initialize()");
  VYRIShell listing;
  listing.Prepare(buildCommand("ls %s/", {GetValue(TypePanelID::MediaDirectory)}));
  listing.Execute(Execution::Wait);
  available() = listing.GetExecuteOutput();
  // The pipe needs a shell to interpret it, hence Execution::Shell here. The status is not looked
  // at: grep also reports failure when no line matches, and the empty output already says that
  // nothing is installed.
  VYRIShell query;
  query.Prepare("pkginfo | grep -i vyr");
  query.Execute(Execution::Shell);
  installed() = query.GetExecuteOutput();
  VYRITrace::String("availablePackageList", available());
  VYRITrace::String("installedPackageList", installed());
}

void VYRIProduct::Shutdown() { const TraceCall trace("VYRIProduct::Shutdown()"); }
void VYRIProduct::CleanupInstall() { const TraceCall trace("VYRIProduct::CleanupInstall()"); }

int VYRIProduct::IsPackageAvailable(TypePackageCode code) {
  const std::string name = GetPackageName(code);
  // The test for an empty name is needed because find("") answers 0, not npos: a package without a
  // name on this platform would otherwise count as available. IsPackageInstalled has the same
  // guard.
  return !name.empty() && available().find(name) != std::string::npos;
}

int VYRIProduct::IsPackageInstalled(TypePackageCode code) {
  const std::string name = GetPackageName(code);
  return !name.empty() && installed().find(name) != std::string::npos;
}

// Walks the optional dependants of the panel and reports the first selected one. The flags choose
// which count: (true, false) the ones before the first warehouse panel, (false, true) the
// warehouse panels alone, (false, false) all of them.
bool VYRIProduct::anyDependantSelected(TypePanelID panel, bool warehouse, bool fromWarehouse) {
  for (const TypePanelID d : Dependants(Dependency::Optional, panel)) {
    const bool isWarehouse = toInt(d) >= kFirstWarehousePanel;
    // This ends the walk instead of skipping the panel, so it relies on Dependants listing the
    // other documents ahead of the warehouse ones.
    if (warehouse && !fromWarehouse && isWarehouse) return false;
    if (fromWarehouse && !isWarehouse) continue;
    if (IsSelected(d)) return true;
  }
  return false;
}

// ClientOnly is the absence of the server runtime and has no panel of its own. Three products
// count as selected when one of their dependants is, the rest follow their row in kProductPanels,
// and a code without a row answers 0.
int VYRIProduct::IsSelectedProduct(TypeProductCode code) {
  switch (code) {
    case Product::ClientOnly: return !IsSelected(TypePanelID::ServerRuntime);
    case Product::HtmlDocumentation:
      return anyDependantSelected(TypePanelID::DocumentationBox, true, false);
    case Product::WarehouseDocumentation:
      return anyDependantSelected(TypePanelID::DocumentationBox, false, true);
    case Product::Messages: return anyDependantSelected(TypePanelID::MessagesBox, false, false);
    default: break;
  }
  for (const ProductPanel& row : kProductPanels) {
    if (row.code == code) return IsSelected(panelId(row.panel));
  }
  return 0;
}

int VYRIProduct::IsSelectedPackage(TypePackageCode code) {
  return IsSelected(GetReference(GetPackageTask(code)));
}

// Applies a selection level to the enabled dependants of a panel; disabled ones keep their state.
// Read-linked ones are selected at every level but None, default ones at Default and All, optional
// ones at All. Selection::Default therefore selects the first two kinds and deselects the optional
// ones. A panel listed under two kinds is set twice, the later kind last.
void VYRIProduct::PrepareSelection(TypePanelID panel, TypeSelection selection) {
  for (const int kind : {Dependency::ReadLinked, Dependency::Default, Dependency::Optional}) {
    for (const TypePanelID d : Dependants(kind, panel)) {
      if (!IsEnabled(d)) continue;
      bool select = selection != Selection::None;
      if (kind == Dependency::Default)
        select = selection == Selection::Default || selection == Selection::All;
      if (kind == Dependency::Optional) select = selection == Selection::All;
      if (select) {
        SelectApplyValue(d);
      } else {
        DeselectApplyValue(d);
      }
    }
  }
}

// The order carries meaning. Documentation may select ClientAdminConsole, which is one of the Java
// components, so the component step has to come after it to bring Java in. Planning comes last
// because it copies the statuses that the first two steps may have changed.
void VYRIProduct::PrepareTasks() {
  const TraceCall trace("VYRIProduct::PrepareTasks()");
  selectDocumentationNeeds();
  selectComponentNeeds();
  planPackageTasks();
}

// The documentation and the message catalogues come with their base files and languages.
void VYRIProduct::selectDocumentationNeeds() {
  if (!IsSelected(TypePanelID::EnglishHtml) && IsSelectedProduct(Product::HtmlDocumentation)) {
    SelectApplyValue(TypePanelID::EnglishHtml);
  }
  if (IsSelectedProduct(Product::Messages)) SelectApplyValue(TypePanelID::BaseFiles);
  if (IsSelectedProduct(Product::HtmlDocumentation)) SelectApplyValue(TypePanelID::BaseFiles);
  if (IsSelectedProduct(Product::WarehouseDocumentation)) {
    SelectApplyValue(TypePanelID::BaseFiles);
    SelectApplyValue(TypePanelID::ClientAdminConsole);
  }
  // The rule works one way: the document selects the catalogue, not the reverse. The Tw document
  // stands in two rows and so brings both Zht and Zte.
  for (const auto& [messages, document] : kWarehouseCatalogues) {
    const TypePanelID catalogue = panelId(messagePanel(messages));
    if (!IsSelected(catalogue) && IsSelected(panelId(warehouseDocumentPanel(document)))) {
      SelectApplyValue(catalogue);
    }
  }
}

// Components that need another: a console, the governor's client, Java, the warehouse agent.
void VYRIProduct::selectComponentNeeds() {
  selectFor(TypePanelID::WebConsole, TypePanelID::AdminConsole);
  for (const TypePanelID part : kGovernorParts) selectFor(part, TypePanelID::GovernorClient);
  for (const TypePanelID java : {TypePanelID::ClientRuntimeJava, TypePanelID::ClientJdbcSupport}) {
    if (!IsSelected(java) && javaNeeded()) SelectApplyValue(java);
  }
  selectFor(TypePanelID::WarehouseTransforms, TypePanelID::WarehouseAgent);
}

void VYRIProduct::selectFor(TypePanelID chosen, TypePanelID needed) {
  if (IsSelected(chosen) && !IsSelected(needed)) SelectApplyValue(needed);
}

bool VYRIProduct::javaNeeded() {
  return std::ranges::any_of(kJavaComponents, [&](TypePanelID panel) { return IsSelected(panel); });
}

// The package tasks follow their reference panels; what is not needed or not here is not planned.
void VYRIProduct::planPackageTasks() {
  // Walks the task chain until PrintNotice or its end. A task without a reference panel keeps the
  // status it had.
  for (TypeTaskID task = TypeTaskID::FirstPackage;
       task != TypeTaskID::PrintNotice && task != TypeTaskID::None; task = GetTaskNext(task)) {
    const TypePanelID reference = GetReference(task);
    if (reference != TypePanelID::None) SetTaskStatus(task, GetTaskStatus(reference));
  }
  // This must follow the loop above, which would otherwise put back the status of the reference
  // panel.
  if (!javaNeeded()) SetTaskStatus(TypeTaskID::JavaRuntimePackage, Status::Initial);
  for (int i = 0; i < kWarehouseLanguageCount; ++i) {
    const TypeTaskID html = taskId(toInt(TypeTaskID::FirstHtmlDoc) + i);
    const TypeTaskID warehouse = taskId(toInt(TypeTaskID::FirstWarehouseDoc) + i);
    // When the HTML and the warehouse document with the same index are both to be added, the
    // warehouse one is dropped. A warehouse document whose HTML counterpart is not being added
    // stays planned.
    if (GetTaskStatus(html) == Status::ToAdd && GetTaskStatus(warehouse) == Status::ToAdd) {
      SetTaskStatus(warehouse, Status::Initial);
    }
  }
  // A package that this platform does not have is never planned.
  for (TypePackageCode code = GetPackageNext(0); code != 0; code = GetPackageNext(code)) {
    if (GetPackageName(code).empty()) SetTaskStatus(GetPackageTask(code), Status::Initial);
  }
}

void VYRIProduct::CheckAdminFile() {
  // An admin file that does not exist passes. For one that fails a check, the refusal holds the
  // path and the reason, such as "has other links", and becomes the parameter of the message.
  std::string refusal;
  if (!isUsableOrAbsent(runFiles().admin, &refusal)) SetMessage(ErrorCode::CannotOpen, {refusal});
}

// Adding needs the media directory as the source, while removing and cleaning up work on what is
// installed and get the admin file and the name alone. The arguments are positional, so their
// order has to match what SetCommand expects for the task. Any other status leaves the task's
// command as it was.
void VYRIProduct::PrepareCommands() {
  CheckAdminFile();
  const std::string media = GetValue(TypePanelID::MediaDirectory);
  for (TypePackageCode code = GetPackageNext(0); code != 0; code = GetPackageNext(code)) {
    const TypeTaskID task = GetPackageTask(code);
    const std::string name = GetPackageName(code);
    switch (GetTaskStatus(task)) {
      case Status::ToAdd: SetCommand(task, {runFiles().admin, media, name}); break;
      case Status::ToRemove:
      case Status::ToCleanUp: SetCommand(task, {runFiles().admin, name}); break;
      default: break;
    }
  }
  // Documentation commands are filled in whatever the status of their task, unlike the package
  // commands above.
  for (int k = 0; k < kDocumentCount; ++k) {
    SetCommand(taskId(toInt(TypeTaskID::FirstHtmlDoc) + k),
               {kProductDirectory, kDocumentLocales[k]});
  }
  SetCommand(TypeTaskID::SystemLinks, {kProductDirectory});
}

// The shell must have been prepared by the caller. Command mode is on just while the command runs,
// so a new early return between the two switches would leave it on.
TypeMessageCode VYRIProduct::ExecuteLoggedCommand(VYRIShell& shell, TypeExecution mode,
                                                  VYRILog& log) {
  log.LogCommandStart(shell.GetShownCommand());
  VYRITimer timer;
  timer.TimerOn();
  SetCommandModeOn();
  shell.Execute(mode);
  SetCommandModeOff();
  const std::string elapsed = timer.TimerOff();
  const std::string output = shell.GetExecuteOutput();
  const TypeMessageCode status = shell.GetExecuteStatus();
  // The log receives both the execution status and the shell's own status; the caller gets the
  // first.
  log.LogCommandEnd(output, status, shell.GetShellStatus(), elapsed);
  VYRITrace::Integer("mc", status);
  return status;
}

}  // namespace vyr
