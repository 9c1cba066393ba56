// The product window, the component windows and the warehouse agent's ports.
#include <string_view>

#include "installer/engine/tables/catalog.h"
#include "installer/engine/tables/windows.h"
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

using namespace Panel;

// The OLAP feature needs a release of the oldest platform from its third on.
constexpr int kOldPlatform = 1;
constexpr int kFirstOlapRelease = 3;

// Each code is made from a panel id by onPanel, so a button needs no message number of its own.
// The handlers turn a code back into its panel with panelOf.
enum : TypeMessageCode {
  OpenProducts = onPanel(ProductWindow),
  ProductsOk = onPanel(ProductsOkButton),
  ProductsCancel = onPanel(ProductsCancelButton),
  ProductsHelp = onPanel(ProductsHelpButton),
  DocumentationOk = onPanel(DocumentationOkButton),
  OpenAgentPorts = onPanel(AgentPortsWindow),
  AgentPortsDefault = onPanel(AgentPortsDefaultButton),
  AgentPortsOk = onPanel(AgentPortsOkButton),
  AgentPortsCancel = onPanel(AgentPortsCancelButton),
  AgentPortsHelp = onPanel(AgentPortsHelpButton),
};

// The editions that a product row needs, one of them installed, and the message when none is.
struct Rule {
  int box;
  // These are product boxes too. Any one of them is enough, and their order has no effect.
  std::initializer_list<int> editions;
  const char* message;
};

// A box that has no row here passes the table check. The governor boxes are decided in
// productRuleAllows itself, before this table is read.
const Rule kRules[] = {
    {WarehouseBox, {EnterpriseBox, PartitionedBox}, "VYI1033E"},
    {LifeSciencesBox, {EnterpriseBox, PartitionedBox}, "VYI1033E"},
    {OracleLinkBox, {EnterpriseBox, PartitionedBox, GatewayMultiBox}, "VYI1033E"},
    {SybaseLinkBox, {EnterpriseBox, PartitionedBox, GatewayMultiBox}, "VYI1033E"},
    {InformixLinkBox, {EnterpriseBox, GatewayMultiBox}, "VYI1033E"},
    {TeradataLinkBox, {EnterpriseBox, PartitionedBox, GatewayMultiBox}, "VYI1033E"},
    {SpatialServerBox, {EnterpriseBox, PartitionedBox}, "VYI1033E"},
    {OlapBox, {EnterpriseBox, PartitionedBox, WorkgroupBox}, "VYI1031E"},
};

// The rows beside the products: each a Customize button of a window of its own.
constexpr std::pair<int, int> kFurtherRows[] = {{MessagesCustomize, MessagesWindow},
                                                {DocumentationCustomize, DocumentationWindow}};

// Null when the box belongs to no catalog product, so a caller has to test the result before using
// it.
const ProductSpec* productOfBox(int box) {
  for (const ProductSpec& spec : productCatalog()) {
    if (spec.box == box) return &spec;
  }
  return nullptr;
}

// A product with a component window has a Customize button after its box and label.
int customizeOf(const ProductSpec& spec) { return spec.window ? spec.box + 2 : 0; }

// The way back from a Customize button to the window it opens. With a product box of id 40,
// customizeOf gives 42, so button 42 leads to that product's window. The further rows are searched
// after the catalog, and 0 means that the button opens nothing.
int windowOfCustomize(int button) {
  for (const ProductSpec& spec : productCatalog()) {
    if (customizeOf(spec) == button) return spec.window;
  }
  for (const auto& [customize, window] : kFurtherRows) {
    if (customize == button) return window;
  }
  return 0;
}

// The help of each component window, by its product's box: the window's own text, then one per
// component row.
struct ComponentHelp {
  int box;
  // The order is the order on the screen, because componentHelp joins the texts one after another.
  std::initializer_list<const char*> codes;
};

const ComponentHelp kComponentHelp[] = {
    {ClientBox,
     {"HELP_MIC", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_CONVJA", "HELP_CONVKO", "HELP_LDAP",
      "HELP_ADMCON"}},
    {PersonalBox,
     {"HELP_MIDKX", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_CONVJA", "HELP_CONVZS",
      "HELP_CONVZT", "HELP_MDWEB", "HELP_ADMCON"}},
    {PersonalGatewayBox,
     {"HELP_MIHDKX", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_ADMCON"}},
    {WorkgroupBox,
     {"HELP_MIW", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_CONVJA", "HELP_CONVKO",
      "HELP_ADMCON", "HELP_MDWEB"}},
    {EnterpriseBox,
     {"HELP_MIE", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_CTLSRV", "HELP_DFSCL",
      "HELP_ADMCON", "HELP_MDWEB"}},
    {WarehouseBox,
     {"HELP_MIDM", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_WHTRN", "HELP_WHCDB", "HELP_JOIN",
      "HELP_MDWEB"}},
    {GatewayMultiBox, {"HELP_MIU", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_ADMCON"}},
    {PartitionedBox,
     {"HELP_MIP", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_DFSCL", "HELP_ADMCON"}},
    {DataLinksBox, {"HELP_MIL", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_DFSCL", "HELP_ADMCON"}},
    {SpatialClientBox, {"HELP_MITOPOC", "HELP_MI_EXPLAIN", "HELP_LDAP", "HELP_GEOREF"}},
    {SpatialServerBox, {"HELP_MITOPOS", "HELP_MI_EXPLAIN", "HELP_MAPVIEW", "HELP_GEOEXT"}},
    {OlapBox, {"HELP_MIOLAP", "HELP_MI_EXPLAIN", "HELP_OLAPWB"}},
    {DevelopmentKitBox,
     {"HELP_MIK", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_PARTNER", "HELP_SAMPLE_JAVA",
      "HELP_ADMCON"}},
    {WarehouseAgentBox, {"HELP_MIDWA", "HELP_WHTRN", "HELP_WHCDB"}},
    {MessagesBox, {"HELP_MI_EXPLAIN", "HELP_MSG"}},
    {DocumentationBox, {"HELP_MI_EXPLAIN", "HELP_DOC"}},
};

// The product box of a component window.
int boxOfWindow(int window) {
  // The message and documentation windows are not found through the catalog, so they are matched
  // by name after the loop. A result of 0 marks a window that is no component window, and rows()
  // relies on that to pass over it.
  for (const ProductSpec& spec : productCatalog()) {
    if (spec.window == window) return spec.box;
  }
  return window == MessagesWindow        ? MessagesBox
         : window == DocumentationWindow ? DocumentationBox
                                         : 0;
}

// The Select button of a component window; Deselect and Default follow it. 0 for none.
int selectOf(const WindowSpec& window) {
  for (const ControlSpec& control : window.controls) {
    // A control may have no label, and a string_view must not be built from a null pointer, so the
    // pointer is tested first.
    if (control.label && std::string_view(control.label) == "L_SELECT") return control.id;
  }
  return 0;
}

// The product window, the component windows and the warehouse agent's ports.
class ProductWindows : public WindowFamily {
 public:
  using WindowFamily::WindowFamily;
  static std::span<const HandlerRow> rows();

 private:
  void openProducts(Event&);
  void toggleProduct(Event&);
  void customize(Event&);
  void productsOk(Event&);
  void productsCancel(Event&);
  void productsHelp(Event&);
  void selectComponents(Event&);
  void documentationOk(Event&);
  void componentHelp(Event&);
  void afterProducts(Event&);
  void toSetup(Event&);
  void openAgentPorts(Event&);
  void agentPortsDefault(Event&);
  void agentPortsOk(Event&);
  void agentPortsHelp(Event&);
  // The message is meaningful only when the result is false: a rule may fill it in and still allow
  // the product.
  bool productRuleAllows(int box, const char** message);
};

}  // namespace

bool ProductWindows::productRuleAllows(int box, const char** message) {
  // The governor rows ask what is selected in this run, while the table rows below ask
  // editionInstalled. That is why they are not rows of kRules.
  switch (box) {
    case GovernorClientBox:
      *message = "VYI1043E";
      return product.IsSelectedProduct(Product::BaseFiles);
    case GovernorAgentBox:
    case GovernorServerBox:
      *message = "VYI1033E";
      return product.IsSelectedProduct(Product::Partitioned) ||
             product.IsSelectedProduct(Product::Enterprise);
    default: break;
  }
  for (const Rule& rule : kRules) {
    if (rule.box != box) continue;
    *message = rule.message;
    bool installed = false;
    // With just the workgroup edition installed, the OLAP row passes here, but a warehouse row,
    // which does not list that edition, is refused.
    for (const int edition : rule.editions) installed = installed || editionInstalled(edition);
    if (!installed) return false;
    // OLAP has a second condition after its edition. On platform 1, release 2 is refused with this
    // other message and release 3 passes; on other platforms the release is not looked at.
    if (box == OlapBox && GetPlatform() == kOldPlatform && GetRelease() < kFirstOlapRelease) {
      *message = "VYI1032E";
      return false;
    }
  }
  return true;
}

// Brings the Customize buttons into line with the boxes before the first drawing, so that a
// product's components can be opened only while the product is selected. toggleProduct keeps the
// same rule afterwards.
void ProductWindows::openProducts(Event&) {
  for (const ProductSpec& spec : productCatalog()) {
    if (!customizeOf(spec)) continue;
    if (IsSelected(panelId(spec.box))) {
      Enable(panelId(customizeOf(spec)));
    } else {
      Disable(panelId(customizeOf(spec)));
    }
  }
  SetMessage(Message::Draw);
}

// Switching a product off is not checked against any rule. Switching it on is checked before
// anything changes, so a refusal leaves the box, its Customize button and the product's selection
// as they were.
void ProductWindows::toggleProduct(Event& event) {
  const int box = panelOf(event.code);
  const ProductSpec* spec = productOfBox(box);
  // 0 stands for a product without a component window; the tests below keep it from being used as
  // a panel id.
  const int customize = spec ? customizeOf(*spec) : 0;
  VYRIScreen& screen = event.screen;
  if (screen.IsSelected(panelId(box))) {
    screen.Deselect(panelId(box));
    if (customize) screen.Disable(panelId(customize));
    // The box on the screen and the selection held by product are separate, so both change
    // together here and again at the end.
    product.PrepareSelection(panelId(box), Selection::None);
    return;
  }
  const char* message = nullptr;
  // Each path that returns false sets the message first, so ExpandString does not receive the null
  // it starts with.
  if (!productRuleAllows(box, &message)) {
    inform("L_ERROR", ExpandString(message));
    return;
  }
  screen.Select(panelId(box));
  if (customize) screen.Enable(panelId(customize));
  product.PrepareSelection(panelId(box), Selection::Default);
}

void ProductWindows::customize(Event& event) {
  const int window = windowOfCustomize(panelOf(event.code));
  event.screen.Flush();
  if (window) open(window);
}

void ProductWindows::productsOk(Event& event) {
  // The warning concerns a control server that is about to be added; one that is already installed
  // raises no question. If the user declines, no message is posted and the flow does not go on to
  // AfterProducts.
  if (IsSelected(panelId(ControlServerComponent)) &&
      !product.IsPackageInstalled(Package::ControlServer)) {
    event.screen.Flush();
    if (!confirm("L_WARNING", "WARNING_VYRCTLSRV")) return;
  }
  SetMessage(Message::AfterProducts);
}

void ProductWindows::productsCancel(Event& event) {
  // A first install is confirmed right here and ends in Shutdown. Otherwise the question is left
  // to the handler of AskReject. Declining the confirmation posts nothing.
  if (!state.isFirstInstall) {
    SetMessage(Message::AskReject);
    return;
  }
  if (confirm("L_NOTICE", "M_B_CLOSE")) {
    SetMessage(Message::Shutdown);
    event.close = false;
  }
}

// The help follows what the media holds. Two special sets, governor without the partitioned
// edition and connector without the client, have fixed lists; for the rest the list is built from
// the rows on the media.
void ProductWindows::productsHelp(Event&) {
  if (product.IsPackageAvailable(Package::GovernorServer) && !editionAvailable(PartitionedBox)) {
    showHelp("MI_W", {"HELP_MI", "HELP_QGC", "HELP_QGA", "HELP_QGS", "NOHELP"});
  } else if (product.IsPackageAvailable(Package::Connector) &&
             !product.IsPackageAvailable(Package::Client)) {
    showHelp("MI_W", {"HELP_MI", "HELP_DM_CONN", "NOHELP"});
  } else {
    // The rows that the window can show, from the top down; the layout chains them bottom up.
    std::vector<const char*> codes = {"HELP_MI", "HELP_MI_C"};
    const auto rows = productMediaRows();
    // Walked backwards: rows stored as A, B, C give their help as C, B, A, between the two opening
    // codes and the two closing ones.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) codes.push_back(row->help);
    codes.insert(codes.end(), {"HELP_MI_M", "HELP_MI_D"});
    showHelp("MI_W", codes);
  }
}

void ProductWindows::selectComponents(Event& event) {
  const WindowSpec& window = declarationOf(toInt(event.window));
  // The three buttons have consecutive ids. If Select is 200, then 200 gives All, 201 None and 202
  // Default. The last case needs no test because rows() registers just these three ids for this
  // handler.
  const int k = panelOf(event.code) - selectOf(window);
  const TypeSelection selection = k == 0   ? Selection::All
                                  : k == 1 ? Selection::None
                                           : Selection::Default;
  prepareSelection(selection, panelId(boxOfWindow(window.id)), event.screen);
}

void ProductWindows::documentationOk(Event& event) {
  event.screen.Flush();
  // With the HTML documentation selected, English may not be left out: the user is told, the box
  // is selected again, and the window closes all the same.
  if (!IsSelected(TypePanelID::EnglishHtml) &&
      product.IsSelectedProduct(Product::HtmlDocumentation)) {
    inform("L_NOTICE", ExpandString("VYI1763I"));
    event.screen.Select(TypePanelID::EnglishHtml);
  }
  SetMessage(Message::FlushClose);
}

void ProductWindows::componentHelp(Event& event) {
  const WindowSpec& window = declarationOf(toInt(event.window));
  const int box = boxOfWindow(window.id);
  // Without the administration console on the media, the client has a shorter help under a title
  // of its own, in place of its entry in the table.
  if (box == ClientBox && !product.IsPackageAvailable(Package::AdminConsole)) {
    showHelp("MI_L_KLN_RUNTIME", {"HELP_MIC_RUNTIME", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_CONVJA",
                                  "HELP_CONVKO", "HELP_LDAP", "NOHELP"});
    return;
  }
  for (const ComponentHelp& entry : kComponentHelp) {
    if (entry.box != box) continue;
    TypeVString help;
    for (const char* code : entry.codes) help += ExpandString(code);
    // The joined text is stored under a string code because the dialog is given a code, not the
    // text. It therefore has to be set before the dialog is constructed.
    SetStringCode("HELP_CONTEXT", help.view());
    // Kept in a named string so that the pointer from c_str() stays valid for as long as the
    // dialog exists.
    const std::string title = ExpandString(window.label);
    const VYRInstaller dialog(state, panelId(HelpWindow), title.c_str(), "HELP_CONTEXT");
  }
}

void ProductWindows::afterProducts(Event& event) {
  // Ports are asked for when the agent or the transformers are selected and the agent is not yet
  // installed. In all other cases the flow goes straight on to ToSetup.
  if ((!product.IsSelectedPackage(Package::WarehouseAgent) &&
       !product.IsSelectedPackage(Package::WarehouseTransformers)) ||
      product.IsPackageInstalled(Package::WarehouseAgent)) {
    SetMessage(Message::ToSetup);
    return;
  }
  event.screen.Flush();
  if (VYRIProtocol::IsTCPRunning()) {
    // ToSetup is not posted on this branch. agentPortsOk posts it once both services have been
    // verified.
    open(AgentPortsWindow);
  } else {
    inform("L_WARNING", ExpandString("VYI1725W"));
    SetMessage(Message::ToSetup);
  }
}

// Chooses between creating and the summary. A first install goes to Create, and so does Data Links
// when neither its package nor an instance of its kind exists.
void ProductWindows::toSetup(Event&) {
  if (state.isFirstInstall) {
    SetMessage(FlowCode::Create);
  } else if (product.IsSelectedProduct(Product::DataLinks)) {
    if (product.IsPackageInstalled(Package::DataLinks) ||
        VYRIInstance::Exist(InstanceKind::DataLinks)) {
      SetMessage(Message::FlushAndSummary);
    } else {
      // Set before Create is posted, and it stays set: from here on productsCancel and this method
      // take their first-install branch as well.
      state.isFirstInstall = 1;
      SetMessage(FlowCode::Create);
    }
  } else {
    SetMessage(Message::FlushAndSummary);
  }
}

void ProductWindows::openAgentPorts(Event&) {
  // The service names are shown but cannot be edited; the two ports remain open to the user.
  Disable(panelId(AgentDaemonName));
  Disable(panelId(LoggerName));
  SetMessage(Message::Draw);
  // Posts the code of the Default button, so opening the window and pressing Default fill the
  // fields through the same handler.
  SetMessage(AgentPortsDefault);
}

void ProductWindows::agentPortsDefault(Event& event) {
  VYRIScreen& screen = event.screen;
  screen.SetIBValue(panelId(AgentDaemonName), "vwd");
  screen.SetIBValue(panelId(AgentDaemonPort), "11001");
  screen.SetIBValue(panelId(LoggerName), "vwlogger");
  screen.SetIBValue(panelId(LoggerPort), "11002");
  // The values can change while the window is already on the screen, so each box is redrawn after
  // it is set.
  for (const int box : {AgentDaemonName, AgentDaemonPort, LoggerName, LoggerPort}) {
    screen.Redraw(panelId(box));
  }
}

void ProductWindows::agentPortsOk(Event& event) {
  VYRIScreen& screen = event.screen;
  screen.Flush();
  struct Service {
    // A reference, so that selecting and deselecting act on the instance's own services and not on
    // copies.
    VYRIProtocol& protocol;
    int name, port;
  };
  for (const Service& service : {Service{Instance.services[1], AgentDaemonName, AgentDaemonPort},
                                 Service{Instance.services[2], LoggerName, LoggerPort}}) {
    // TCP is selected before the values are verified and deselected again if they fail. The first
    // failure ends the loop without posting ToSetup, so the user can correct the entry; the next
    // OK starts again with the agent's daemon.
    service.protocol.SelectTCP();
    if (!service.protocol.VerifyTCP(screen.GetIBValue(panelId(service.name)),
                                    screen.GetIBValue(panelId(service.port)))) {
      inform("L_ERROR", service.protocol.GetVerifyMessage());
      service.protocol.DeselectTCP();
      return;
    }
  }
  SetMessage(Message::ToSetup);
}

void ProductWindows::agentPortsHelp(Event&) {
  showHelp("MC_DWA_S_D", {"MC_DWA_S_B_HELP", "NOHELP"});
}

std::span<const HandlerRow> ProductWindows::rows() {
  // Built on the first call and not changed afterwards, so the returned span stays valid until the
  // program ends.
  static const std::vector<HandlerRow> rows = [] {
    std::vector<HandlerRow> table = {
        {OpenProducts, handledBy<&ProductWindows::openProducts>},
        {ProductsOk, handledBy<&ProductWindows::productsOk>},
        {ProductsCancel, handledBy<&ProductWindows::productsCancel>},
        {ProductsHelp, handledBy<&ProductWindows::productsHelp>},
        {DocumentationOk, handledBy<&ProductWindows::documentationOk>},
        {Message::AfterProducts, handledBy<&ProductWindows::afterProducts>},
        {Message::ToSetup, handledBy<&ProductWindows::toSetup>},
        {OpenAgentPorts, handledBy<&ProductWindows::openAgentPorts>},
        {AgentPortsDefault, handledBy<&ProductWindows::agentPortsDefault>},
        {AgentPortsOk, handledBy<&ProductWindows::agentPortsOk>},
        {AgentPortsCancel, handledBy<&ProductWindows::closeWindow>},
        {AgentPortsHelp, handledBy<&ProductWindows::agentPortsHelp>},
    };
    // These rows come from the catalogs, so a new product or component window gets its handlers
    // without a change here. A product without a component window gets the toggle row alone.
    for (const ProductSpec& spec : productCatalog()) {
      table.push_back({onPanel(spec.box), handledBy<&ProductWindows::toggleProduct>});
      if (customizeOf(spec))
        table.push_back({onPanel(customizeOf(spec)), handledBy<&ProductWindows::customize>});
    }
    for (const auto& [button, window] : kFurtherRows) {
      table.push_back({onPanel(button), handledBy<&ProductWindows::customize>});
    }
    for (const WindowSpec& window : windowCatalog()) {
      if (!boxOfWindow(window.id)) continue;
      // A component window without a Select button still gets its help row below.
      if (const int select = selectOf(window)) {
        for (int k = 0; k < 3; ++k) {
          table.push_back({onPanel(select + k), handledBy<&ProductWindows::selectComponents>});
        }
      }
      table.push_back({window.help, handledBy<&ProductWindows::componentHelp>});
    }
    return table;
  }();
  return rows;
}

// The class is local to this file, so this function is how the rest of the program reaches its
// handlers.
std::span<const HandlerRow> productHandlers() { return ProductWindows::rows(); }

}  // namespace vyr
