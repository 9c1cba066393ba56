// Start-up, the scan of the media and the installed packages, and the main window.
#include <sys/stat.h>

#include "installer/engine/tables/catalog.h"
#include "installer/engine/trace.h"
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

enum : TypeMessageCode {
  OpenMain = 5001,
  Close = 5002,
  Help = 5003,
  Install = 5005,
  Create = 5007,
  StartChecks = 15000,
  AfterRun = 15001,
  ScanSystem = 15002,
  OfferRepair = 15003,
};

enum : int {
  ProductWindow = 15,
  SetupWindow = 910,
  ClientBox = 16,
  ClientLabel = 17,
  ClientWindow = 88,
  DataLinksBox = 52,
  AdminPackagePanel = 271,
  OthersLabel = 76,
};

// Packages that the scan and the media layouts ask about.
enum : TypePackageCode {
  BasePackage = 1,
  ClientRuntimePackage = 12,
  DataLinksPackage = 18,
  GovernorClientPackage = 19,
  GovernorServerPackage = 20,
  GovernorAgentPackage = 21,
  ConnectorPackage = 30,
  SpatialPackage = 31,
  GovernorExtraPackage = 54,
  WarehousePackage = 56,
  WarehouseExtraPackage = 57,
  OlapPackage = 59,
};

// Vertical codes of the layout.
constexpr int kSameRow = -8, kBelow = -11, kBelowGap = -12;
constexpr int kFirstRow = 4;  // below the window's text, which the chain keeps
constexpr int kProductsHeader = 86;
constexpr int kDescriptionColumn = 20;

constexpr char kGovernorSetup[] = "/opt/RIVave/V7.1/bin/vqgsetup";
constexpr char kGovernorCreate[] = "/opt/RIVave/V7.1/instance/vqgcrt";

bool exists(const char* path) {
  struct stat status {};
  return stat(path, &status) == 0;
}

// The product boxes of the product window, in the order the scan enables them.
constexpr int kProductBoxes[] = {16, 19, 22, 25, 28, 31, 46, 49, 52, 34, 36, 38,
                                 40, 42, 44, 55, 57, 59, 61, 64, 67, 70, 73};

// Rows of the product window on product media, bottom up: box, the panel after it, and whether
// the row has a Customize button.
struct ProductRow {
  int box, last;
  bool customize;
};
constexpr ProductRow kProductRows[] = {
    {73, 75, true}, {70, 72, true}, {59, 60, false}, {57, 58, false}, {55, 56, false},
    {49, 51, true}, {46, 48, true}, {31, 33, true},  {28, 30, true},  {25, 27, true},
};

}  // namespace

int VYRInstaller::editionAvailable(char edition) {
  for (const ProductSpec& spec : productCatalog()) {
    const int box = spec.box;
    const char letter = box == 25   ? 'W'
                        : box == 28 ? 'E'
                        : box == 31 ? 'D'
                        : box == 46 ? 'U'
                        : box == 49 ? 'P'
                        : box == 52 ? 'L'
                                    : 0;
    if (letter == edition) return product.IsPackageAvailable(packageOfPanel(spec.carrier));
  }
  return 0;  // an edition without a row of its own is never on these media
}

int VYRInstaller::editionInstalled(char edition) {
  for (const ProductSpec& spec : productCatalog()) {
    const int box = spec.box;
    const char letter = box == 25   ? 'W'
                        : box == 28 ? 'E'
                        : box == 31 ? 'D'
                        : box == 46 ? 'U'
                        : box == 49 ? 'P'
                        : box == 52 ? 'L'
                                    : 0;
    if (letter == edition) return product.IsPackageInstalled(packageOfPanel(spec.carrier));
  }
  return 0;
}

bool VYRInstaller::isGovernorMedia() {
  return product.IsPackageAvailable(GovernorClientPackage) &&
         product.IsPackageAvailable(GovernorServerPackage) &&
         product.IsPackageAvailable(GovernorAgentPackage) &&
         !product.IsPackageAvailable(BasePackage);
}

void VYRInstaller::openMain(Event&) {
  placeControls();
  SetMessage(Message::Boot);
  SetMessage(Message::Draw);
  SetMessage(StartChecks);
}

void VYRInstaller::startChecks(Event&) {
  if (VYRISecurity::GetEUID() != 0) {
    inform("L_ERROR", ExpandString(Message::NotSuperuser));
    SetMessage(Message::CloseWindow);
  } else if (IsSystemLocked() || !LockSystem()) {
    inform("L_ERROR", ExpandString(Message::Locked));
    SetMessage(Message::CloseWindow);
  } else {
    SetMessage(ScanSystem);
  }
}

void VYRInstaller::scanSystem(Event&) {
  VYRIShell shell;
  if (std::string_view(shell.GetCurrentPath()).empty()) {
    inform("L_NOTICE", ExpandString("L_TERMINATE"));
    SetMessage(Message::Shutdown);
    return;
  }
  wait(Message::Prepare, "L_SCAN_SYSTEM");
  if (isFirstInstall) SetMessage(OfferRepair);
}

void VYRInstaller::offerRepair(Event&) {
  if (!product.IsPackageAvailable(GovernorServerPackage) &&
      !product.IsPackageInstalled(BasePackage) && VYRIInstanceREG::IsRegistryCorrupted() &&
      confirm("L_WARNING", "VYI1767W")) {
    VYRIInstanceREG::FixRegistry();
  }
  SetMessage(Install);
}

void VYRInstaller::afterRun(Event&) {
  SetMessage(Message::Cleanup);
  const VYRInstaller dialog(panelId(WaitWindow), "L_WAIT", "L_CLEANUP_SYSTEM");
  SetMessage(ScanSystem);
}

void VYRInstaller::leave(Event&) {
  if (!isGovernorMedia()) {
    const bool serverMedia = !(editionAvailable('L') && !editionAvailable('E'));
    if (serverMedia && product.IsSelectedProduct(-1) &&
        !VYRIInstance::Exist(InstanceKind::Regular) && !confirm("L_WARNING", "VYI1756W")) {
      return;
    }
    if (serverMedia && IsSelected(panelId(AdminPackagePanel)) &&
        !VYRIInstance::Exist(InstanceKind::Admin) && !confirm("L_WARNING", "VYI1755W")) {
      return;
    }
    if (product.IsSelectedProduct(256) &&
        (editionAvailable('L') || !product.IsPackageAvailable(BasePackage)) &&
        !VYRIInstance::Exist(InstanceKind::DataLinks) && !confirm("L_WARNING", "VYI1754W")) {
      return;
    }
  }
  if (confirm("L_NOTICE", "M_B_CLOSE")) SetMessage(Message::Shutdown);
}

void VYRInstaller::mainHelp(Event&) {
  if (IsEnabled(panelId(DataLinksBox)) || IsSelected(panelId(DataLinksBox))) {
    showHelp("M_W", {"HELP_M", "HELP_M_I", "HELP_M_T", "HELP_M_D", "NOHELP"});
  } else {
    showHelp("M_W", {"HELP_M", "HELP_M_I", "HELP_M_T", "NOHELP"});
  }
}

// The client's window loses its last optional row when the media lack the client run time.
// The window is shrunk only the first time: the relabelled state is kept from then on.
void VYRInstaller::install(Event& event) {
  static bool relabelled = false;
  if (!product.IsPackageAvailable(ClientRuntimePackage) && IsCDROMRunning() && !relabelled) {
    relabelled = true;
    SetLabel(panelId(ClientLabel), "MI_L_KLN_RUNTIME");
    SetLabel(panelId(ClientWindow), "MI_L_KLN_RUNTIME");
    SetCirculateDown(panelId(95), panelId(99));
    SetNext(panelId(96), panelId(99));
    SetOHeight(panelId(ClientWindow), GetOHeight(panelId(ClientWindow)) - 1);
  }
  event.screen.Flush();
  open(ProductWindow);
}

void VYRInstaller::create(Event& event) {
  event.screen.Flush();
  open(SetupWindow);
}

void VYRInstaller::prepareSystem() {
  const TraceCall trace("VYRInstaller::prepareSystem()");
  InitializeSystem();
  VYRIShell::IncreasePriority();
  VYRIShell shell;
  const std::string current = shell.GetCurrentPath();
  SetDefaultValue(TypePanelID::MediaDirectory, shell.GetParentPath(current));
  product.Initialize();
  isFirstInstall = 1;
  scanPackages();
  findSystemLinks();
  for (const int box : kProductBoxes) {
    const TypePanelID carrier = GetDependency(Dependency::StoreLinked, panelId(box));
    if (carrier != TypePanelID::None && IsEnabled(carrier)) {
      Enable(panelId(box));
    } else {
      Disable(panelId(box));
    }
  }
  noteFirstInstall();
  layOutProducts();
  VYRIShell::DecreasePriority();
}

// An installed package is chosen for good: its control is selected and disabled.
void VYRInstaller::scanPackages() {
  for (TypePackageCode code = GetPackageNext(0); code != 0; code = GetPackageNext(code)) {
    const TypePanelID ref = GetReference(GetPackageTask(code));
    if (ref == TypePanelID::None) continue;
    if (product.IsPackageInstalled(code) ||
        (code == GovernorAgentPackage && exists(kGovernorSetup)) ||
        (code == GovernorServerPackage && exists(kGovernorCreate))) {
      SelectDefaultValue(ref);
      SelectCommitValue(ref);
      Disable(ref);
      isFirstInstall = 0;
    } else if (code == GovernorAgentPackage && !product.IsPackageInstalled(GovernorServerPackage) &&
               exists(kGovernorCreate)) {
      Disable(ref);
    } else {
      DeselectDefaultValue(ref);
      DeselectCommitValue(ref);
      Enable(ref);
    }
    if (IsCDROMRunning() && !product.IsPackageAvailable(code)) Disable(ref);
  }
}

void VYRInstaller::findSystemLinks() {
  const TypeTaskID links = TypeTaskID::SystemLinks;
  SetTaskStatus(links, Status::Query);
  SetCommand(links);
  command.Prepare(*GetCommandLine(links));
  command.Execute(GetExecuteType(links));
  const bool found = command.IsSuccessful();
  VYRITrace::Log(found ? "/usr/lib links found." : "/usr/lib links not found.");
  const TypePanelID ref = GetReference(links);
  if (ref == TypePanelID::None) return;
  if (found) {
    SelectDefaultValue(ref);
    SelectCommitValue(ref);
    Disable(ref);
  } else {
    DeselectDefaultValue(ref);
    DeselectCommitValue(ref);
    Enable(ref);
  }
}

// Products on the media that nothing on the system uses yet make the run a first install.
void VYRInstaller::noteFirstInstall() {
  auto onMediaOnly = [&](TypePackageCode code) {
    return product.IsPackageAvailable(code) && !product.IsPackageInstalled(code);
  };
  const bool dataLinksMedia = product.IsPackageAvailable(DataLinksPackage) &&
                              editionAvailable('L') && !editionAvailable('E') &&
                              !product.IsPackageInstalled(DataLinksPackage);
  if (dataLinksMedia || (editionAvailable('R') && !editionInstalled('R')) ||
      onMediaOnly(OlapPackage)) {
    isFirstInstall = 1;
  } else if ((product.IsPackageAvailable(WarehousePackage) &&
              !product.IsPackageInstalled(GovernorExtraPackage) &&
              !product.IsPackageInstalled(WarehouseExtraPackage)) ||
             (editionAvailable('D') && !product.IsPackageAvailable(GovernorClientPackage) &&
              !editionInstalled('D')) ||
             onMediaOnly(SpatialPackage)) {
    isFirstInstall = 1;
  }
}

void VYRInstaller::layOutProducts() {
  auto next = [&](int a, int b) { SetNext(panelId(a), panelId(b)); };
  auto down = [&](int a, int b) { SetCirculateDown(panelId(a), panelId(b)); };
  auto y = [&](int a, int value) { SetYOffset(panelId(a), value); };
  if (isGovernorMedia()) {
    if (!product.IsPackageInstalled(GovernorClientPackage) &&
        !product.IsPackageInstalled(GovernorServerPackage) && !exists(kGovernorCreate)) {
      isFirstInstall = 1;
    }
    next(ProductWindow, 55);
    y(55, 6);
    down(59, 83);
    next(60, 83);
    down(85, 55);
    next(86, 0);
    if (product.IsSelectedProduct(32) && !product.IsSelectedProduct(128)) {
      down(55, 59);
      next(56, 59);
    }
    return;
  }
  if (!product.IsPackageAvailable(ConnectorPackage) || product.IsPackageAvailable(BasePackage)) {
    layOutProductMedia();
    return;
  }
  if (!product.IsPackageInstalled(ConnectorPackage)) isFirstInstall = 1;
  next(ProductWindow, 34);
  y(34, 6);
  down(34, 83);
  next(35, 83);
  down(85, 34);
  next(86, 0);
}

// The rows are chained from the bottom up, so that each row names the one below it.
void VYRInstaller::layOutProductMedia() {
  auto next = [&](int a, int b) { SetNext(panelId(a), panelId(b)); };
  auto down = [&](int a, int b) { SetCirculateDown(panelId(a), panelId(b)); };
  auto y = [&](int a, int value) { SetYOffset(panelId(a), value); };
  auto shown = [&](int box) { return IsEnabled(panelId(box)) || IsSelected(panelId(box)); };
  int last = OthersLabel, focus = 79;
  for (const ProductRow& row : kProductRows) {
    if (!shown(row.box)) continue;
    if (row.box == 57 && product.IsSelectedProduct(32) && !product.IsSelectedProduct(128)) {
      continue;
    }
    next(row.last, last);
    if (row.customize) {
      down(row.last, focus);
      y(row.last, kSameRow);
    } else {
      down(row.box, focus);
    }
    y(row.box, kBelow);
    last = focus = row.box;
  }
  if (shown(ClientBox) || last == OthersLabel) {
    next(18, last);
    down(18, focus);
    y(18, kSameRow);
    last = focus = ClientBox;
  }
  y(last, kFirstRow);
  next(ProductWindow, kProductsHeader);
  next(kProductsHeader, last);
  down(85, focus);
  // The messages and documentation rows: a name, what it holds beside it, and its button.
  y(76, kBelowGap);
  y(78, kSameRow);
  SetXOffset(panelId(78), kDescriptionColumn);
  y(79, kSameRow);
  y(81, kSameRow);
  SetXOffset(panelId(81), kDescriptionColumn);
  y(82, kSameRow);
}

std::span<const HandlerRow> VYRInstaller::mainHandlers() {
  static const HandlerRow rows[] = {
      {OpenMain, &VYRInstaller::openMain},     {StartChecks, &VYRInstaller::startChecks},
      {ScanSystem, &VYRInstaller::scanSystem}, {OfferRepair, &VYRInstaller::offerRepair},
      {AfterRun, &VYRInstaller::afterRun},     {Close, &VYRInstaller::leave},
      {Help, &VYRInstaller::mainHelp},         {Install, &VYRInstaller::install},
      {Create, &VYRInstaller::create},
  };
  return rows;
}

}  // namespace vyr
