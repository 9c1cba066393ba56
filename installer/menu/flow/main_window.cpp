// Start-up, the scan of the media and the installed packages, and the main window.
#include <sys/stat.h>

#include "installer/engine/tables/catalog.h"
#include "installer/engine/trace.h"
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

using namespace Panel;

// The private codes are the steps of the start-up, each queued by the one before: opening, checks,
// scan and, on a first install, the repair offer, which leads on to the product window.
enum : TypeMessageCode {
  OpenMain = onPanel(MainWindow),
  Close = onPanel(MainCloseButton),
  Help = onPanel(MainHelpButton),
  Install = onPanel(InstallButton),
  StartChecks = privateCode(MainWindow, 0),
  ScanSystem = privateCode(MainWindow, 2),
  OfferRepair = privateCode(MainWindow, 3),
};

// Vertical codes of the layout.
constexpr int kSameRow = -8, kBelow = -11, kBelowGap = -12;
constexpr int kFirstRow = 4;   // below the window's text, which the chain keeps
constexpr int kSingleRow = 6;  // the one row of single-product media
constexpr int kDescriptionColumn = 20;

// scanPackages takes these files as a sign that the governor is there even when its packages are
// not recorded as installed.
constexpr char kGovernorSetup[] = "/opt/RIVave/V7.1/bin/vqgsetup";
constexpr char kGovernorCreate[] = "/opt/RIVave/V7.1/instance/vqgcrt";

bool exists(const char* path) {
  struct stat status {};
  // True for a file of any kind, directories included. A link whose target is missing counts as
  // absent, since stat follows links.
  return stat(path, &status) == 0;
}

// Edition R has no box: no media that this installer reads carries it.
constexpr int kEditionWithoutBox = 0;

}  // namespace

// The rows of the product window on product media, bottom up, by their boxes, with the help
// text of each. A row's box is followed by its label and, when it has a component window, by
// its Customize button. The client's row comes last, on top.
std::span<const ProductRow> productMediaRows() {
  static constexpr ProductRow rows[] = {
      {WarehouseAgentBox, "HELP_MI_DWA"}, {DevelopmentKitBox, "HELP_MI_K"},
      {GovernorServerBox, "HELP_QGS"},    {GovernorAgentBox, "HELP_QGA"},
      {GovernorClientBox, "HELP_QGC"},    {PartitionedBox, "HELP_MI_P"},
      {GatewayMultiBox, "HELP_MI_U"},     {WarehouseBox, "HELP_MI_DM"},
      {EnterpriseBox, "HELP_MI_E"},       {WorkgroupBox, "HELP_MI_W"}};
  return rows;
}

namespace {

const ProductSpec* productOfBox(int box) {
  // Yields null for a box that no product has. The two edition queries below test for that,
  // whereas layOutProductMedia uses the result directly, so the boxes of productMediaRows must be
  // in the catalog.
  for (const ProductSpec& spec : productCatalog()) {
    if (spec.box == box) return &spec;
  }
  return nullptr;
}

// The start-up, the scan of the system and the main window.
class MainWindowFlow : public WindowFamily {
 public:
  using WindowFamily::WindowFamily;
  static std::span<const HandlerRow> rows();

 private:
  void openMain(Event&);
  void startChecks(Event&);
  void scanSystem(Event&);
  void offerRepair(Event&);
  void afterRun(Event&);
  void leave(Event&);
  void mainHelp(Event&);
  void install(Event&);
  void create(Event&);
  void prepare(Event&);
  void prepareSystem();
  void scanPackages();
  void findSystemLinks();
  void noteFirstInstall();
  void layOutProductMedia();
  void layOutProducts();
  bool isGovernorMedia();
  void layOutSingleRow(int box, int label, int last);
};

}  // namespace

// An edition is the product of its box; one without a box is never on these media.
int WindowFamily::editionAvailable(int box) {
  const ProductSpec* spec = productOfBox(box);
  return spec && product.IsPackageAvailable(packageOfPanel(spec->carrier));
}

int WindowFamily::editionInstalled(int box) {
  const ProductSpec* spec = productOfBox(box);
  return spec && product.IsPackageInstalled(packageOfPanel(spec->carrier));
}

bool MainWindowFlow::isGovernorMedia() {
  // All three governor packages must be present and the client absent. Media that carry the client
  // as well are laid out as product media.
  return product.IsPackageAvailable(Package::GovernorClient) &&
         product.IsPackageAvailable(Package::GovernorServer) &&
         product.IsPackageAvailable(Package::GovernorAgent) &&
         !product.IsPackageAvailable(Package::Client);
}

void MainWindowFlow::openMain(Event&) {
  // The order matters: Boot reads the texts and places the controls by their widths, Draw shows
  // them, and the checks come last because they may open message windows on top.
  SetMessage(Message::Boot);
  SetMessage(Message::Draw);
  SetMessage(StartChecks);
}

void MainWindowFlow::startChecks(Event&) {
  // The user is checked first, so a run without superuser rights does not try to take the lock. An
  // existing lock and a failed attempt to take one give the same message, and in both cases the
  // main window closes.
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

void MainWindowFlow::scanSystem(Event&) {
  VYRIShell shell;
  // prepareSystem derives the media directory from the current path, so without one the run is
  // shut down before the scan.
  if (std::string_view(shell.GetCurrentPath()).empty()) {
    inform("L_NOTICE", ExpandString("L_TERMINATE"));
    SetMessage(Message::Shutdown);
    return;
  }
  // prepareSystem runs inside the wait window and has finished when this call returns. The flag
  // tested next is therefore the result of this scan and not of an earlier one.
  wait(Message::Prepare, "L_SCAN_SYSTEM");
  if (state.isFirstInstall) SetMessage(OfferRepair);
}

void MainWindowFlow::offerRepair(Event&) {
  // The question stands last in the condition and is asked only when the other three tests hold:
  // no governor server on the media, no client installed, and a corrupted registry.
  if (!product.IsPackageAvailable(Package::GovernorServer) &&
      !product.IsPackageInstalled(Package::Client) && VYRIInstanceREG::IsRegistryCorrupted() &&
      confirm("L_WARNING", "VYI1767W")) {
    VYRIInstanceREG::FixRegistry();
  }
  // Reached whatever the answer was, so a first install goes on to the product window even if the
  // repair is declined.
  SetMessage(Install);
}

void MainWindowFlow::prepare(Event&) { prepareSystem(); }

void MainWindowFlow::afterRun(Event&) {
  // Queued before the wait window is constructed, which takes it out again and runs it once its
  // text is drawn.
  SetMessage(Message::Cleanup);
  const VYRInstaller dialog(state, panelId(WaitWindow), "L_WAIT", "L_CLEANUP_SYSTEM");
  // The run may have changed what is installed, so the system is scanned anew. If that still
  // counts as a first install, the product window opens again.
  SetMessage(ScanSystem);
}

void MainWindowFlow::leave(Event&) {
  // A series of warnings about products chosen without an instance. Each question stands last in
  // its condition, so it appears only when the warning applies, and No returns to the main window.
  // Governor media go straight to the final question.
  if (!isGovernorMedia()) {
    // False just for media that have the data-links edition but not the enterprise one: !(1 && 1).
    // With both editions it is !(1 && 0), which is true.
    const bool serverMedia = !(editionAvailable(DataLinksBox) && !editionAvailable(EnterpriseBox));
    if (serverMedia && product.IsSelectedProduct(Product::BaseFiles) &&
        !VYRIInstance::Exist(InstanceKind::Regular) && !confirm("L_WARNING", "VYI1756W")) {
      return;
    }
    if (serverMedia && IsSelected(panelId(AdminServerPackage)) &&
        !VYRIInstance::Exist(InstanceKind::Admin) && !confirm("L_WARNING", "VYI1755W")) {
      return;
    }
    if (product.IsSelectedProduct(Product::DataLinks) &&
        (editionAvailable(DataLinksBox) || !product.IsPackageAvailable(Package::Client)) &&
        !VYRIInstance::Exist(InstanceKind::DataLinks) && !confirm("L_WARNING", "VYI1754W")) {
      return;
    }
  }
  // The one place in this handler that ends the run. Without a Yes here the main window stays as
  // it is.
  if (confirm("L_NOTICE", "M_B_CLOSE")) SetMessage(Message::Shutdown);
}

void MainWindowFlow::mainHelp(Event&) {
  // The data-links part is added when its box can be chosen or is already selected. An installed
  // product may be selected and disabled, so testing IsEnabled alone would miss it.
  if (IsEnabled(panelId(DataLinksBox)) || IsSelected(panelId(DataLinksBox))) {
    showHelp("M_W", {"HELP_M", "HELP_M_I", "HELP_M_T", "HELP_M_D", "NOHELP"});
  } else {
    showHelp("M_W", {"HELP_M", "HELP_M_I", "HELP_M_T", "NOHELP"});
  }
}

// The client's window loses its last optional row when the media lack the client run time.
// The window is shrunk only the first time: the relabelled state is kept from then on.
void MainWindowFlow::install(Event& event) {
  if (!product.IsPackageAvailable(Package::AdminConsole) && IsCDROMRunning() &&
      !state.clientRelabelled) {
    // Without this flag the window would lose one more row at each visit: after three visits its
    // height would be down by 3 instead of 1.
    state.clientRelabelled = true;
    SetLabel(panelId(ClientLabel), "MI_L_KLN_RUNTIME");
    SetLabel(panelId(ClientWindow), "MI_L_KLN_RUNTIME");
    // Both links from the directory row now lead straight to the buttons, passing over the dropped
    // row. They have to change together with the height below.
    SetCirculateDown(panelId(ClientDirectoryBox), panelId(ClientSelect));
    SetNext(panelId(ClientDirectoryLabel), panelId(ClientSelect));
    SetOHeight(panelId(ClientWindow), GetOHeight(panelId(ClientWindow)) - 1);
  }
  event.screen.Flush();
  open(TypePanelID::ProductWindow);
}

void MainWindowFlow::create(Event& event) {
  event.screen.Flush();
  open(TypePanelID::SetupWindow);
}

void MainWindowFlow::prepareSystem() {
  const TraceCall trace("VYRInstaller::prepareSystem()");
  InitializeSystem();
  // Paired with DecreasePriority at the end. An early return in between would leave the priority
  // raised.
  VYRIShell::IncreasePriority();
  VYRIShell shell;
  const std::string current = shell.GetCurrentPath();
  SetDefaultValue(TypePanelID::MediaDirectory, shell.GetParentPath(current));
  // Must precede the scan, which asks the product object what is installed and what the media
  // hold.
  product.Initialize();
  // Assumed to be a first install until scanPackages finds an installed package with a control and
  // sets 0. noteFirstInstall and layOutProducts may then set it back to 1, so these calls must
  // keep their order.
  state.isFirstInstall = 1;
  scanPackages();
  findSystemLinks();
  for (const ProductSpec& spec : productCatalog()) {
    const TypePanelID box = panelId(spec.box);
    // A product can be chosen only while the package that carries it can. This loop has to follow
    // scanPackages, which enables and disables the carriers. An installed carrier is disabled, and
    // its product's box with it.
    const TypePanelID carrier = GetDependency(Dependency::StoreLinked, box);
    if (carrier != TypePanelID::None && IsEnabled(carrier)) {
      Enable(box);
    } else {
      Disable(box);
    }
  }
  noteFirstInstall();
  // Comes last, since it reads which boxes are enabled or selected to decide which rows to chain.
  layOutProducts();
  VYRIShell::DecreasePriority();
}

// An installed package is chosen for good: its control is selected and disabled.
void MainWindowFlow::scanPackages() {
  // Code 0 both starts the walk and marks its end.
  for (TypePackageCode code = GetPackageNext(0); code != 0; code = GetPackageNext(code)) {
    const TypePanelID ref = GetReference(GetPackageTask(code));
    // A package without a control is passed over, so it has no effect on isFirstInstall either.
    if (ref == TypePanelID::None) continue;
    if (product.IsPackageInstalled(code) ||
        (code == Package::GovernorAgent && exists(kGovernorSetup)) ||
        (code == Package::GovernorServer && exists(kGovernorCreate))) {
      SelectDefaultValue(ref);
      SelectCommitValue(ref);
      Disable(ref);
      state.isFirstInstall = 0;
    } else if (code == Package::GovernorAgent &&
               !product.IsPackageInstalled(Package::GovernorServer) && exists(kGovernorCreate)) {
      // The server's file is there but its package is not installed: the agent cannot be chosen,
      // yet it is neither selected nor counted as installed.
      Disable(ref);
    } else {
      // Clears what an earlier scan may have set, so that a package no longer installed can be
      // chosen again.
      DeselectDefaultValue(ref);
      DeselectCommitValue(ref);
      Enable(ref);
    }
    // Comes after the branches because it overrides their Enable: when running from CD-ROM, a
    // package that the media lack cannot be chosen. The selection of an installed package is left
    // alone.
    if (IsCDROMRunning() && !product.IsPackageAvailable(code)) Disable(ref);
  }
}

void MainWindowFlow::findSystemLinks() {
  const TypeTaskID links = TypeTaskID::SystemLinks;
  // The status is set before the command is prepared, so that the task is run as a query. Success
  // of that command is taken to mean that the links exist.
  SetTaskStatus(links, Status::Query);
  SetCommand(links);
  state.command.Prepare(*GetCommandLine(links));
  state.command.Execute(GetExecuteType(links));
  const bool found = state.command.IsSuccessful();
  VYRITrace::Log(found ? "/usr/lib links found." : "/usr/lib links not found.");
  const TypePanelID ref = GetReference(links);
  if (ref == TypePanelID::None) return;
  // Treated like an installed package, except that isFirstInstall stays as it is.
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
void MainWindowFlow::noteFirstInstall() {
  auto onMediaOnly = [&](TypePackageCode code) {
    return product.IsPackageAvailable(code) && !product.IsPackageInstalled(code);
  };
  const bool dataLinksMedia = onMediaOnly(Package::DataLinks) && editionAvailable(DataLinksBox) &&
                              !editionAvailable(EnterpriseBox);
  const bool otherEdition =
      editionAvailable(kEditionWithoutBox) && !editionInstalled(kEditionWithoutBox);
  // This method can raise the flag but does not clear it. If the client is installed, scanPackages
  // has set 0; when the media also hold Olap and it is not installed, the flag returns to 1 and
  // the product window is offered again.
  if (dataLinksMedia || otherEdition || onMediaOnly(Package::Olap)) {
    state.isFirstInstall = 1;
  } else if ((product.IsPackageAvailable(Package::SpatialExtender) &&
              !product.IsPackageInstalled(Package::SpatialClient) &&
              !product.IsPackageInstalled(Package::SpatialTools)) ||
             (editionAvailable(WarehouseBox) &&
              !product.IsPackageAvailable(Package::GovernorClient) &&
              !editionInstalled(WarehouseBox)) ||
             onMediaOnly(Package::LifeSciences)) {
    state.isFirstInstall = 1;
  }
}

// Media of one product show its row alone, above the buttons.
void MainWindowFlow::layOutSingleRow(int box, int label, int last) {
  // The chain runs from the window to the first box and from the label to the OK button, leaving
  // out the rows of other products. Moving down from the last box reaches OK, and from Help
  // returns to the first box. The window's text is cut off from the chain at the end.
  SetNext(panelId(ProductWindow), panelId(box));
  SetYOffset(panelId(box), kSingleRow);
  SetCirculateDown(panelId(last), panelId(ProductsOkButton));
  SetNext(panelId(label), panelId(ProductsOkButton));
  SetCirculateDown(panelId(ProductsHelpButton), panelId(box));
  SetNext(panelId(ProductsText), TypePanelID::None);
}

void MainWindowFlow::layOutProducts() {
  if (isGovernorMedia()) {
    // The server also counts as present when its file exists, as in scanPackages.
    if (!product.IsPackageInstalled(Package::GovernorClient) &&
        !product.IsPackageInstalled(Package::GovernorServer) && !exists(kGovernorCreate)) {
      state.isFirstInstall = 1;
    }
    layOutSingleRow(GovernorClientBox, GovernorServerLabel, GovernorServerBox);
    // The agent's row goes with a single-partition server alone.
    if (product.IsSelectedProduct(Product::Enterprise) &&
        !product.IsSelectedProduct(Product::Partitioned)) {
      // Links the client's row directly to the server's, so the agent's row between them drops out
      // of both chains.
      SetCirculateDown(panelId(GovernorClientBox), panelId(GovernorServerBox));
      SetNext(panelId(GovernorClientLabel), panelId(GovernorServerBox));
    }
    return;
  }
  // The connector's single row is used only when the media have the connector without the client.
  // Anything else gets the full list of products.
  if (!product.IsPackageAvailable(Package::Connector) ||
      product.IsPackageAvailable(Package::Client)) {
    layOutProductMedia();
    return;
  }
  if (!product.IsPackageInstalled(Package::Connector)) state.isFirstInstall = 1;
  layOutSingleRow(ConnectorBox, ConnectorLabel, ConnectorBox);
}

// The rows are chained from the bottom up, so that each row names the one below it.
void MainWindowFlow::layOutProductMedia() {
  auto next = [&](int a, int b) { SetNext(panelId(a), panelId(b)); };
  auto down = [&](int a, int b) { SetCirculateDown(panelId(a), panelId(b)); };
  auto y = [&](int a, int value) { SetYOffset(panelId(a), value); };
  auto shown = [&](int box) { return IsEnabled(panelId(box)) || IsSelected(panelId(box)); };
  // last is the panel that the next row up links to, and focus is the control reached by moving
  // down from it. They start at the rows below the products, and from the first row on both are
  // that row's box.
  int last = OthersText, focus = MessagesCustomize;
  for (const auto& [box, help] : productMediaRows()) {
    // A skipped row leaves last and focus unchanged, so the row above links past it.
    if (!shown(box)) continue;
    if (box == GovernorAgentBox && product.IsSelectedProduct(Product::Enterprise) &&
        !product.IsSelectedProduct(Product::Partitioned)) {
      continue;
    }
    const bool customize = productOfBox(box)->window != 0;
    // Relies on the panel ids of a row being consecutive: box, label, Customize button.
    // Renumbering one of them breaks the chain.
    const int tail = customize ? box + 2 : box + 1;  // the Customize button, or the label
    // With the workgroup row alone, its tail links to OthersText and moving down leads to
    // MessagesCustomize. The client's row, if shown, then links to WorkgroupBox.
    next(tail, last);
    if (customize) {
      down(tail, focus);
      y(tail, kSameRow);
    } else {
      down(box, focus);
    }
    y(box, kBelow);
    last = focus = box;
  }
  // The client's row is also used when no other row was chained, so the window has at least one
  // product.
  if (shown(ClientBox) || last == OthersText) {
    next(ClientCustomize, last);
    down(ClientCustomize, focus);
    y(ClientCustomize, kSameRow);
    last = focus = ClientBox;
  }
  // Replaces the offset that the loop gave to the topmost row, so it has to come after the loop.
  // That row is placed from the window's text and not from a row above it.
  y(last, kFirstRow);
  next(ProductWindow, ProductsText);
  next(ProductsText, last);
  // Closes the circle: moving down from Help leads back to the topmost row.
  down(ProductsHelpButton, focus);
  // The messages and documentation rows: a name, what it holds beside it, and its button.
  y(OthersText, kBelowGap);
  for (const int text : {MessagesText, DocumentationText}) {
    y(text, kSameRow);
    SetXOffset(panelId(text), kDescriptionColumn);
    y(text + 1, kSameRow);  // its Customize button
  }
}

std::span<const HandlerRow> MainWindowFlow::rows() {
  // A new step of this flow needs its row here. A code that no family lists closes the window that
  // reads it and queues an error.
  static const HandlerRow rows[] = {
      {OpenMain, handledBy<&MainWindowFlow::openMain>},
      {StartChecks, handledBy<&MainWindowFlow::startChecks>},
      {ScanSystem, handledBy<&MainWindowFlow::scanSystem>},
      {OfferRepair, handledBy<&MainWindowFlow::offerRepair>},
      {FlowCode::AfterRun, handledBy<&MainWindowFlow::afterRun>},
      {Close, handledBy<&MainWindowFlow::leave>},
      {Help, handledBy<&MainWindowFlow::mainHelp>},
      {Install, handledBy<&MainWindowFlow::install>},
      {FlowCode::Create, handledBy<&MainWindowFlow::create>},
      {Message::Prepare, handledBy<&MainWindowFlow::prepare>},
  };
  return rows;
}

std::span<const HandlerRow> mainHandlers() { return MainWindowFlow::rows(); }

}  // namespace vyr
