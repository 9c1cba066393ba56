// The product window, the component windows and the warehouse agent's ports.
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

enum : TypeMessageCode {
  OpenProducts = 5015,
  ProductsOk = 5083,
  ProductsCancel = 5084,
  ProductsHelp = 5085,
  DocumentationOk = 5886,
  AfterProducts = 61,
  ToSetup = 62,
  OpenAgentPorts = 5895,
  AgentPortsDefault = 5905,
  AgentPortsOk = 5906,
  AgentPortsCancel = 5907,
  AgentPortsHelp = 5908,
  OpenSetup = 5007,
};

enum : int {
  AgentPortsWindow = 895,
  AgentDaemonName = 896,
  AgentDaemonPort = 898,
  LoggerName = 900,
  LoggerPort = 902,
  ControlServerPanel = 281,
  FirstEnglishDoc = 811,
};

enum : TypePackageCode {
  BasePackage = 1,
  ControlServerPackage = 13,
  DataLinksPackage = 18,
  GovernorServerPackage = 20,
  AgentPackage = 28,
  ConnectorPackage = 30,
  AgentExtraPackage = 39,
  ClientRuntimePackage = 12,
};

// Which editions a product row needs installed, and the message when none is.
struct Rule {
  const char* editions;  // letters; null: always allowed
  const char* message;
};

struct ProductRowSpec {
  int box;
  int customize;  // 0: none
  int window;     // 0: none
  Rule rule;
};

constexpr ProductRowSpec kRows[] = {
    {16, 18, 88, {nullptr, nullptr}},   {19, 21, 121, {nullptr, nullptr}},
    {22, 24, 173, {nullptr, nullptr}},  {25, 27, 215, {nullptr, nullptr}},
    {28, 30, 276, {nullptr, nullptr}},  {31, 33, 343, {"EP", "VYI1033E"}},
    {34, 0, 0, {nullptr, nullptr}},     {36, 0, 0, {"EP", "VYI1033E"}},
    {38, 0, 0, {"EPU", "VYI1033E"}},    {40, 0, 0, {"EPU", "VYI1033E"}},
    {42, 0, 0, {"EU", "VYI1033E"}},     {44, 0, 0, {"EPU", "VYI1033E"}},
    {46, 48, 385, {nullptr, nullptr}},  {49, 51, 440, {nullptr, nullptr}},
    {52, 54, 507, {nullptr, nullptr}},  {55, 0, 0, {nullptr, "VYI1043E"}},
    {57, 0, 0, {nullptr, "VYI1033E"}},  {59, 0, 0, {nullptr, "VYI1033E"}},
    {61, 63, 616, {nullptr, nullptr}},  {64, 66, 641, {"EP", "VYI1033E"}},
    {67, 69, 664, {"EPW", "VYI1031E"}}, {70, 72, 677, {nullptr, nullptr}},
    {73, 75, 712, {nullptr, nullptr}},  {0, 79, 732, {nullptr, nullptr}},
    {0, 82, 810, {nullptr, nullptr}},
};

const ProductRowSpec* rowOfBox(int box) {
  for (const ProductRowSpec& row : kRows) {
    if (row.box == box && box != 0) return &row;
  }
  return nullptr;
}

const ProductRowSpec* rowOfCustomize(int button) {
  for (const ProductRowSpec& row : kRows) {
    if (row.customize == button) return &row;
  }
  return nullptr;
}

// The component windows: their product box, the Select button (Deselect and Default follow it)
// and the help codes after the window's own.
struct ComponentWindow {
  int window, box, select, help;
  const char* title;
  std::initializer_list<const char*> codes;
};

const ComponentWindow kComponentWindows[] = {
    {88,
     16,
     99,
     104,
     "MIC_D",
     {"HELP_MIC", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_CONVJA", "HELP_CONVKO", "HELP_LDAP",
      "HELP_ADMCON"}},
    {121,
     19,
     149,
     154,
     "MIDKX_D",
     {"HELP_MIDKX", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_CONVJA", "HELP_CONVZS",
      "HELP_CONVZT", "HELP_MDWEB", "HELP_ADMCON"}},
    {173,
     22,
     195,
     200,
     "MIHDKX_D",
     {"HELP_MIHDKX", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_ADMCON"}},
    {215,
     25,
     243,
     248,
     "MIW_D",
     {"HELP_MIW", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_CONVJA", "HELP_CONVKO",
      "HELP_ADMCON", "HELP_MDWEB"}},
    {276,
     28,
     306,
     311,
     "MIE_D",
     {"HELP_MIE", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_CTLSRV", "HELP_DFSCL",
      "HELP_ADMCON", "HELP_MDWEB"}},
    {343,
     31,
     375,
     380,
     "MIDM_D",
     {"HELP_MIDM", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_WHTRN", "HELP_WHCDB", "HELP_JOIN",
      "HELP_MDWEB"}},
    {385,
     46,
     409,
     414,
     "MIU_D",
     {"HELP_MIU", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_ADMCON"}},
    {440,
     49,
     468,
     473,
     "MIP_D",
     {"HELP_MIP", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_DFSCL", "HELP_ADMCON"}},
    {507,
     52,
     527,
     532,
     "MIL_D",
     {"HELP_MIL", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_DFSCL", "HELP_ADMCON"}},
    {616,
     61,
     625,
     630,
     "MITOPOC_D",
     {"HELP_MITOPOC", "HELP_MI_EXPLAIN", "HELP_LDAP", "HELP_GEOREF"}},
    {641,
     64,
     652,
     657,
     "MITOPOS_D",
     {"HELP_MITOPOS", "HELP_MI_EXPLAIN", "HELP_MAPVIEW", "HELP_GEOEXT"}},
    {664, 67, 667, 672, "MIOLAP_D", {"HELP_MIOLAP", "HELP_MI_EXPLAIN", "HELP_OLAPWB"}},
    {677,
     70,
     696,
     701,
     "MIK_D",
     {"HELP_MIK", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_LDAP", "HELP_PARTNER", "HELP_SAMPLE_JAVA",
      "HELP_ADMCON"}},
    {712, 73, 0, 714, "MIDWA_D", {"HELP_MIDWA", "HELP_WHTRN", "HELP_WHCDB"}},
    {732, 77, 799, 804, "MIM_D", {"HELP_MI_EXPLAIN", "HELP_MSG"}},
    {810, 80, 883, 888, "MID_D", {"HELP_MI_EXPLAIN", "HELP_DOC"}},
};

const ComponentWindow* componentWindow(int window) {
  for (const ComponentWindow& entry : kComponentWindows) {
    if (entry.window == window) return &entry;
  }
  return nullptr;
}

}  // namespace

bool VYRInstaller::productRuleAllows(int box, const char** message) {
  const ProductRowSpec* row = rowOfBox(box);
  if (!row || !row->rule.message) return true;
  *message = row->rule.message;
  if (box == 55) return product.IsSelectedProduct(-1);
  if (box == 57 || box == 59) {
    return product.IsSelectedProduct(128) || product.IsSelectedProduct(32);
  }
  bool installed = false;
  for (const char* edition = row->rule.editions; *edition; ++edition) {
    installed = installed || editionInstalled(*edition);
  }
  if (!installed) return false;
  if (box == 67 && GetPlatform() == 1 && GetRelease() < 3) {
    *message = "VYI1032E";
    return false;
  }
  return true;
}

void VYRInstaller::openProducts(Event&) {
  for (const ProductRowSpec& row : kRows) {
    if (row.box == 0 || row.customize == 0) continue;
    if (IsSelected(panelId(row.box))) {
      Enable(panelId(row.customize));
    } else {
      Disable(panelId(row.customize));
    }
  }
  SetMessage(Message::Draw);
}

void VYRInstaller::toggleProduct(Event& event) {
  const int box = event.code - Message::PanelBase;
  const ProductRowSpec* row = rowOfBox(box);
  VYRIScreen& screen = event.screen;
  if (screen.IsSelected(panelId(box))) {
    screen.Deselect(panelId(box));
    if (row && row->customize) screen.Disable(panelId(row->customize));
    product.PrepareSelection(panelId(box), Selection::None);
    return;
  }
  const char* message = nullptr;
  if (!productRuleAllows(box, &message)) {
    inform("L_ERROR", ExpandString(message));
    return;
  }
  screen.Select(panelId(box));
  if (row && row->customize) screen.Enable(panelId(row->customize));
  product.PrepareSelection(panelId(box), Selection::Default);
}

void VYRInstaller::customize(Event& event) {
  const ProductRowSpec* row = rowOfCustomize(event.code - Message::PanelBase);
  event.screen.Flush();
  if (row) open(row->window);
}

void VYRInstaller::productsOk(Event& event) {
  if (IsSelected(panelId(ControlServerPanel)) &&
      !product.IsPackageInstalled(ControlServerPackage)) {
    event.screen.Flush();
    if (!confirm("L_WARNING", "WARNING_VYRCTLSRV")) return;
  }
  SetMessage(AfterProducts);
}

void VYRInstaller::productsCancel(Event& event) {
  if (!isFirstInstall) {
    SetMessage(Message::AskReject);
    return;
  }
  if (confirm("L_NOTICE", "M_B_CLOSE")) {
    SetMessage(Message::Shutdown);
    event.close = false;
  }
}

void VYRInstaller::productsHelp(Event&) {
  if (product.IsPackageAvailable(GovernorServerPackage) && !editionAvailable('P')) {
    showHelp("MI_W", {"HELP_MI", "HELP_QGC", "HELP_QGA", "HELP_QGS", "NOHELP"});
  } else if (product.IsPackageAvailable(ConnectorPackage) &&
             !product.IsPackageAvailable(BasePackage)) {
    showHelp("MI_W", {"HELP_MI", "HELP_DM_CONN", "NOHELP"});
  } else {
    showHelp("MI_W",
             {"HELP_MI", "HELP_MI_C", "HELP_MI_DKX", "HELP_MI_HDKX", "HELP_MI_W", "HELP_MI_E",
              "HELP_MI_DM", "HELP_MI_RC", "HELP_DM_CONN", "HELP_LSDC", "HELP_MI_U", "HELP_MI_P",
              "HELP_MI_L", "HELP_MI_K", "HELP_MI_DWA", "HELP_MI_M", "HELP_MI_D", "NOHELP"});
  }
}

void VYRInstaller::selectComponents(Event& event) {
  const ComponentWindow* entry = componentWindow(toInt(event.window));
  if (!entry) return;
  const int k = event.code - Message::PanelBase - entry->select;
  const TypeSelection selection = k == 0   ? Selection::All
                                  : k == 1 ? Selection::None
                                           : Selection::Default;
  prepareSelection(selection, panelId(entry->box), event.screen);
}

void VYRInstaller::documentationOk(Event& event) {
  event.screen.Flush();
  if (!IsSelected(panelId(FirstEnglishDoc)) && product.IsSelectedProduct(4096)) {
    inform("L_NOTICE", ExpandString("VYI1763I"));
    event.screen.Select(panelId(FirstEnglishDoc));
  }
  SetMessage(Message::FlushClose);
}

void VYRInstaller::componentHelp(Event& event) {
  const ComponentWindow* entry = componentWindow(toInt(event.window));
  if (!entry) return;
  if (entry->window == 88 && !product.IsPackageAvailable(ClientRuntimePackage)) {
    showHelp("MI_L_KLN_RUNTIME", {"HELP_MIC_RUNTIME", "HELP_MI_EXPLAIN", "HELP_JDBC", "HELP_CONVJA",
                                  "HELP_CONVKO", "HELP_LDAP", "NOHELP"});
    return;
  }
  TypeVString help;
  for (const char* code : entry->codes) help += ExpandString(code);
  SetStringCode("HELP_CONTEXT", help.view());
  const std::string title = ExpandString(entry->title);
  const VYRInstaller dialog(panelId(HelpWindow), title.c_str(), "HELP_CONTEXT");
}

void VYRInstaller::afterProducts(Event& event) {
  if ((!product.IsSelectedPackage(AgentPackage) && !product.IsSelectedPackage(AgentExtraPackage)) ||
      product.IsPackageInstalled(AgentPackage)) {
    SetMessage(ToSetup);
    return;
  }
  event.screen.Flush();
  if (VYRIProtocol::IsTCPRunning()) {
    open(AgentPortsWindow);
  } else {
    inform("L_WARNING", ExpandString("VYI1725W"));
    SetMessage(ToSetup);
  }
}

void VYRInstaller::toSetup(Event&) {
  if (isFirstInstall) {
    SetMessage(OpenSetup);
  } else if (product.IsSelectedProduct(256)) {
    if (product.IsPackageInstalled(DataLinksPackage) ||
        VYRIInstance::Exist(InstanceKind::DataLinks)) {
      SetMessage(Message::FlushAndSummary);
    } else {
      isFirstInstall = 1;
      SetMessage(OpenSetup);
    }
  } else {
    SetMessage(Message::FlushAndSummary);
  }
}

void VYRInstaller::openAgentPorts(Event&) {
  Disable(panelId(AgentDaemonName));
  Disable(panelId(LoggerName));
  SetMessage(Message::Draw);
  SetMessage(AgentPortsDefault);
}

void VYRInstaller::agentPortsDefault(Event& event) {
  VYRIScreen& screen = event.screen;
  screen.SetIBValue(panelId(AgentDaemonName), "vwd");
  screen.SetIBValue(panelId(AgentDaemonPort), "11001");
  screen.SetIBValue(panelId(LoggerName), "vwlogger");
  screen.SetIBValue(panelId(LoggerPort), "11002");
  for (const int box : {AgentDaemonName, AgentDaemonPort, LoggerName, LoggerPort}) {
    screen.Redraw(panelId(box));
  }
}

void VYRInstaller::agentPortsOk(Event& event) {
  VYRIScreen& screen = event.screen;
  screen.Flush();
  struct Service {
    VYRIProtocol& protocol;
    int name, port;
  };
  for (const Service& service : {Service{Instance.services[1], AgentDaemonName, AgentDaemonPort},
                                 Service{Instance.services[2], LoggerName, LoggerPort}}) {
    service.protocol.SelectTCP();
    if (!service.protocol.VerifyTCP(screen.GetIBValue(panelId(service.name)),
                                    screen.GetIBValue(panelId(service.port)))) {
      inform("L_ERROR", service.protocol.GetVerifyMessage());
      service.protocol.DeselectTCP();
      return;
    }
  }
  SetMessage(ToSetup);
}

void VYRInstaller::agentPortsHelp(Event&) { showHelp("MC_DWA_S_D", {"MC_DWA_S_B_HELP", "NOHELP"}); }

std::span<const HandlerRow> VYRInstaller::productHandlers() {
  static const std::vector<HandlerRow> rows = [] {
    std::vector<HandlerRow> table = {
        {OpenProducts, &VYRInstaller::openProducts},
        {ProductsOk, &VYRInstaller::productsOk},
        {ProductsCancel, &VYRInstaller::productsCancel},
        {ProductsHelp, &VYRInstaller::productsHelp},
        {DocumentationOk, &VYRInstaller::documentationOk},
        {AfterProducts, &VYRInstaller::afterProducts},
        {ToSetup, &VYRInstaller::toSetup},
        {OpenAgentPorts, &VYRInstaller::openAgentPorts},
        {AgentPortsDefault, &VYRInstaller::agentPortsDefault},
        {AgentPortsOk, &VYRInstaller::agentPortsOk},
        {AgentPortsCancel, &VYRInstaller::closeWindow},
        {AgentPortsHelp, &VYRInstaller::agentPortsHelp},
    };
    for (const ProductRowSpec& row : kRows) {
      if (row.box) table.push_back({onPanel(row.box), &VYRInstaller::toggleProduct});
      if (row.customize) {
        table.push_back({onPanel(row.customize), &VYRInstaller::customize});
      }
    }
    for (const ComponentWindow& window : kComponentWindows) {
      if (window.select) {
        for (int k = 0; k < 3; ++k) {
          table.push_back({onPanel(window.select + k), &VYRInstaller::selectComponents});
        }
      }
      table.push_back({onPanel(window.help), &VYRInstaller::componentHelp});
    }
    return table;
  }();
  return rows;
}

}  // namespace vyr
