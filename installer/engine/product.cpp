#include "installer/engine/product.h"

#include "installer/engine/instance.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

constexpr char kYes[] = "YES";
constexpr int kFirstWarehouseLanguage = 855;
constexpr int kDocumentLanguages = 36;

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
static_assert(std::size(kDocumentLocales) == kDocumentLanguages);

struct ProductPanel {
  TypeProductCode code;
  int panel;
};

constexpr ProductPanel kProductPanels[] = {
    {2, 709},       {4, 170},       {8, 212},       {16, 273},      {32, 340},      {64, 437},
    {128, 504},     {256, 559},     {512, 59},      {1024, 57},     {2048, 256},    {0x8000, 638},
    {0x10000, 659}, {0x20000, 67},  {0x40000, 382}, {0x80000, 730}, {0x100000, 38}, {0x200000, 40},
    {0x400000, 42}, {0x800000, 44}, {-1, 106},
};

constexpr std::pair<int, int> kCatalogueForWarehouse[] = {
    {737, 857}, {741, 859}, {745, 861}, {749, 863}, {751, 865}, {755, 867}, {757, 869}, {759, 871}};
constexpr std::pair<int, int> kLaterCatalogueForWarehouse[] = {
    {767, 875}, {771, 877}, {775, 879}, {779, 881}};
constexpr int kJavaComponents[] = {97, 688, 582, 597, 614, 134};

}  // namespace

const std::string& VYRIProduct::AvailablePackages() { return available(); }
const std::string& VYRIProduct::InstalledPackages() { return installed(); }

void VYRIProduct::Initialize() {
  const TraceCall trace("VYRIProduct::Initialize()");
  VYRIShell listing;
  listing.Prepare(buildCommand("ls %s/", {GetValue(TypePanelID::MediaDirectory)}));
  listing.Execute(Execution::Wait);
  available() = listing.GetExecuteOutput();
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
  return !name.empty() && available().find(name) != std::string::npos;
}

int VYRIProduct::IsPackageInstalled(TypePackageCode code) {
  const std::string name = GetPackageName(code);
  return !name.empty() && installed().find(name) != std::string::npos;
}

bool VYRIProduct::anyDependantSelected(TypePanelID panel, bool warehouse, bool fromWarehouse) {
  for (const TypePanelID d : Dependants(Dependency::Optional, panel)) {
    const bool isWarehouse = toInt(d) >= kFirstWarehouseLanguage;
    if (warehouse && !fromWarehouse && isWarehouse) return false;
    if (fromWarehouse && !isWarehouse) continue;
    if (IsSelected(d)) return true;
  }
  return false;
}

int VYRIProduct::IsSelectedProduct(TypeProductCode code) {
  if (code == 1) return !IsSelected(TypePanelID::ServerRuntime);
  if (code == 4096) return anyDependantSelected(TypePanelID::DocumentationBox, true, false);
  if (code == 0x4000) return anyDependantSelected(TypePanelID::DocumentationBox, false, true);
  if (code == 8192) return anyDependantSelected(TypePanelID::MessagesBox, false, false);
  for (const ProductPanel& row : kProductPanels) {
    if (row.code == code) return IsSelected(panelId(row.panel));
  }
  return 0;
}

int VYRIProduct::IsSelectedPackage(TypePackageCode code) {
  return IsSelected(GetReference(GetPackageTask(code)));
}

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

void VYRIProduct::PrepareTasks() {
  const TraceCall trace("VYRIProduct::PrepareTasks()");
  auto select = [&](int panel) { SelectApplyValue(panelId(panel)); };
  auto selected = [&](int panel) { return IsSelected(panelId(panel)); };
  if (!selected(toInt(TypePanelID::EnglishHtml)) && IsSelectedProduct(4096)) {
    select(toInt(TypePanelID::EnglishHtml));
  }
  if (IsSelectedProduct(8192)) select(toInt(TypePanelID::BaseFiles));
  if (IsSelectedProduct(4096)) select(toInt(TypePanelID::BaseFiles));
  if (IsSelectedProduct(0x4000)) {
    select(toInt(TypePanelID::BaseFiles));
    select(toInt(TypePanelID::ClientJavaSamples));
  }
  for (const auto& [catalogue, warehouse] : kCatalogueForWarehouse) {
    if (!selected(catalogue) && selected(warehouse)) select(catalogue);
  }
  if (selected(873)) {
    if (!selected(761)) select(761);
    if (!selected(763)) select(763);
  }
  for (const auto& [catalogue, warehouse] : kLaterCatalogueForWarehouse) {
    if (!selected(catalogue) && selected(warehouse)) select(catalogue);
  }
  if (selected(597) && !selected(614)) select(614);
  for (const int panel : {570, 573, 576}) {
    if (selected(panel) && !selected(567)) select(567);
  }
  const auto javaNeeded = [&] {
    for (const int panel : kJavaComponents) {
      if (selected(panel)) return true;
    }
    return false;
  };
  for (const int panel :
       {toInt(TypePanelID::ClientRuntimeJava), toInt(TypePanelID::ClientJdbcSupport)}) {
    if (!selected(panel) && javaNeeded()) select(panel);
  }
  if (!selected(730) && selected(354)) select(730);

  for (TypeTaskID task = TypeTaskID::FirstPackage;
       task != TypeTaskID::PrintNotice && task != TypeTaskID::None; task = GetTaskNext(task)) {
    const TypePanelID reference = GetReference(task);
    if (reference != TypePanelID::None) SetTaskStatus(task, GetTaskStatus(reference));
  }
  if (!javaNeeded()) SetTaskStatus(TypeTaskID::JavaRuntimePackage, Status::Initial);
  for (int i = 0; i < 14; ++i) {
    const TypeTaskID html = taskId(toInt(TypeTaskID::FirstHtmlDoc) + i);
    const TypeTaskID warehouse = taskId(toInt(TypeTaskID::FirstWarehouseDoc) + i);
    if (GetTaskStatus(html) == Status::ToAdd && GetTaskStatus(warehouse) == Status::ToAdd) {
      SetTaskStatus(warehouse, Status::Initial);
    }
  }
  // A package that this platform does not have is never planned.
  for (TypePackageCode code = GetPackageNext(0); code != 0; code = GetPackageNext(code)) {
    if (GetPackageName(code).empty()) SetTaskStatus(GetPackageTask(code), Status::Initial);
  }
}

void VYRIProduct::PrepareCommands() {
  const std::string media = GetValue(TypePanelID::MediaDirectory);
  for (TypePackageCode code = GetPackageNext(0); code != 0; code = GetPackageNext(code)) {
    const TypeTaskID task = GetPackageTask(code);
    const std::string name = GetPackageName(code);
    switch (GetTaskStatus(task)) {
      case Status::ToAdd: SetCommand(task, {kAdminFile, media, name}); break;
      case Status::ToRemove:
      case Status::ToCleanUp: SetCommand(task, {kAdminFile, name}); break;
      default: break;
    }
  }
  for (int k = 0; k < kDocumentLanguages; ++k) {
    SetCommand(taskId(toInt(TypeTaskID::FirstHtmlDoc) + k),
               {kProductDirectory, kDocumentLocales[k]});
  }
  SetCommand(TypeTaskID::SystemLinks, {kProductDirectory});
}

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
  log.LogCommandEnd(output, status, shell.GetShellStatus(), elapsed);
  VYRITrace::Integer("mc", status);
  return status;
}

}  // namespace vyr
