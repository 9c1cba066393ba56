// The feature steps of an instance: one window per feature that the chosen packages call for,
// walked as a chain of step codes whose windows nest; the last step closes the nest at once.
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

enum : TypeMessageCode {
  ControlDbStep = 71,
  AgentStep = 72,
  FederatedStep = 73,
  OracleStep = 74,
  GovernorStep = 75,
  OlapStep = 76,
  EndStep = 77,
  CheckGovernorAccount = 13495000,
  OpenReuse = 6371,
  ReuseYes = 6372,
  ReuseNo = 6373,
  MarkInstance = 9105000,
  MarkExisting = 9105002,
};

enum : int {
  CreateRadio = 916,
  OwnerButton = 918,
  UseRadio = 919,
  ServiceWindow = 1329,
  ServiceName = 1330,
  ServicePort = 1332,
  ServiceLabel = 1339,
  GovernorServerWindow = 1340,
  GovernorDatabaseWindow = 1349,
  GovernorUser = 1350,
  NodeGroup = 1354,
  NodeNumber = 1356,
  ReuseWindow = 1371,
  ControlDbWindow = 1222,
  AgentWindow = 1239,
  OracleWindow = 1286,
  OlapWindow = 1301,
  GovernorAgentWindow = 1320,
};

enum : TypePackageCode {
  ControlDbPackage = 27,
  AgentPackage = 28,
  FederatedPackage = 32,
  AgentExtraPackage = 39,
  OlapPackage = 59
};

// A choice window: its Yes radio (No follows two panels on), the feature's type bits and where
// each answer leads. A next window of 0 posts the step instead.
struct Choice {
  int window, yes;
  int bits;
  int yesWindow;
  TypeMessageCode yesStep;
  int noWindow;
  TypeMessageCode noStep;
  const char* title;
  const char* help;
};

constexpr Choice kChoices[] = {
    {1222, 1223, 0x100, 1231, 0, 0, AgentStep, "CDB_D", "CDB_B_HELP"},
    {1239, 1240, 0x200, 1248, 0, 1256, 0, "DWA_D", "DWA_B_HELP"},
    {1256, 1257, 0x400, 1265, 0, 0, FederatedStep, "DWA_S_TDB_D", "DWA_S_TDB_B_HELP"},
    {1286, 1287, 0x1000, 1295, 0, 0, OlapStep, "FEDO_D", "FEDO_B_HELP"},
    {1301, 1302, 0x4000, 0, GovernorStep, 0, GovernorStep, "OLAP_D", "OLAP_B_HELP"},
    {1320, 1321, 0x20, ServiceWindow, 0, 0, EndStep, "QGA_D", "QGA_HELP"},
    {1340, 1341, 0xC0, 0, 0, 0, EndStep, "QGS_D", "QGS_B_HELP"},
};

// A detail window: its inputs, the default of its first input, the type bit it sets and the
// step after OK. A next window of 0 posts the step.
struct Detail {
  int window;
  std::initializer_list<int> inputs;
  const char* defaultValue;
  int bit;
  int nextWindow;
  TypeMessageCode nextStep;
  const char* title;
  const char* help;
};

const Detail kDetails[] = {
    {1231, {1232}, "dwcntrl", 0x100, 0, AgentStep, "CDB_S_D", "CDB_S_B_HELP"},
    {1248, {1249}, "819", 0x200, 1256, 0, "DWA_S_D", "DWA_S_B_HELP"},
    {1265,
     {1266, 1268, 1270, 1272},
     nullptr,
     0x400,
     0,
     FederatedStep,
     "DWA_S_TDB_S_D",
     "DWA_S_TDB_S_B_HELP"},
    {1295, {1296}, nullptr, 0x1000, 0, OlapStep, "FEDO_S_D", "FEDO_S_B_HELP"},
    {ServiceWindow, {ServiceName, ServicePort}, nullptr, 0x20 | 0xC0, 0, EndStep, nullptr, nullptr},
    {GovernorDatabaseWindow,
     {1350, 1352, 1354, 1356, 1358, 1360, 1362, 1365},
     nullptr,
     0x80,
     0,
     0,
     "QGS_D",
     "QGS_USE_B_HELP"},
};

// The codes of a feature window: open, OK, Cancel, Help and Default, at these offsets from the
// window's panel number in the code table.
struct Codes {
  int window;
  TypeMessageCode open, ok, cancel, help, defaults;
};

constexpr Codes kCodes[] = {
    {1222, 6222, 6227, 6228, 6229, 0},    {1231, 6231, 6236, 6237, 6238, 6235},
    {1239, 6239, 6244, 6245, 6246, 0},    {1248, 6248, 6253, 6254, 6255, 6252},
    {1256, 6256, 6261, 6262, 6263, 0},    {1265, 6265, 6274, 6275, 6276, 0},
    {1286, 6286, 6291, 6292, 6293, 0},    {1295, 6295, 6298, 6299, 6300, 0},
    {1301, 6301, 6306, 6307, 6308, 0},    {1320, 6320, 6325, 6326, 6327, 0},
    {1329, 6329, 6336, 6337, 6338, 6335}, {1340, 6340, 6345, 6346, 6347, 0},
    {1349, 6349, 6367, 6368, 6369, 0},
};

const Choice* choiceOf(int window) {
  for (const Choice& choice : kChoices) {
    if (choice.window == window) return &choice;
  }
  return nullptr;
}

const Detail* detailOf(int window) {
  for (const Detail& detail : kDetails) {
    if (detail.window == window) return &detail;
  }
  return nullptr;
}

TypePanelID id(int panel) { return panelId(panel); }

}  // namespace

bool VYRInstaller::instanceChosen() {
  return IsSelected(id(CreateRadio)) || IsSelected(id(UseRadio));
}

bool VYRInstaller::instanceNewOrServer() {
  return Instance.IsCreationNew() || Instance.IsInstTypeServer();
}

void VYRInstaller::step(Event& event) {
  // Each step runs in the loop of whichever window is open, so its window opens inside that one.
  auto selected = [&](TypePackageCode code) { return product.IsSelectedPackage(code); };
  switch (event.code) {
    case ControlDbStep:
      if (selected(ControlDbPackage) && instanceNewOrServer()) return open(ControlDbWindow);
      return SetMessage(AgentStep);
    case AgentStep:
      if (selected(AgentPackage) || selected(AgentExtraPackage)) return open(AgentWindow);
      return SetMessage(FederatedStep);
    case FederatedStep: return SetMessage(OracleStep);
    case OracleStep:
      if (selected(FederatedPackage) && instanceNewOrServer()) return open(OracleWindow);
      return SetMessage(OlapStep);
    case OlapStep:
      if (selected(OlapPackage) && instanceNewOrServer()) return open(OlapWindow);
      return SetMessage(GovernorStep);
    default: break;
  }
  const bool server = product.IsSelectedProduct(512);
  if (!(server || product.IsSelectedProduct(1024)) || !instanceNewOrServer()) {
    return SetMessage(EndStep);
  }
  if (server) {
    if (!VYRIInstance::Exist(InstanceKind::Governor) ||
        (Instance.IsQGCreated() && !Instance.IsQGSetup())) {
      SetLabel(id(ServiceWindow), "QGS_TCP_D");
      SetLabel(id(ServiceLabel), "QGS_TCP_L_LABEL");
      return open(GovernorServerWindow);
    }
    return SetMessage(EndStep);
  }
  if (product.IsSelectedProduct(128)) {
    SetLabel(id(ServiceWindow), "QGA_D");
    SetLabel(id(ServiceLabel), "QGA_L_LABEL");
    return open(GovernorAgentWindow);
  }
  SetMessage(EndStep);
}

void VYRInstaller::openChoice(Event& event) {
  const Choice* choice = choiceOf(toInt(event.window));
  if (!choice) return;
  const TypePanelID yes = id(choice->yes), no = id(choice->yes + 2);
  if (!instanceChosen()) {
    ClearValue(yes);
    ClearValue(no);
  }
  if (!IsSelected(yes) && !IsSelected(no)) {
    if (choice->window == 1320) {
      SelectDefaultValue(yes);
    } else {
      SelectApplyValue(yes);
    }
  }
  SetMessage(Message::Draw);
}

void VYRInstaller::choiceOk(Event& event) {
  const Choice* choice = choiceOf(toInt(event.window));
  if (!choice) return;
  VYRIScreen& screen = event.screen;
  const bool yes = screen.IsSelected(id(choice->yes));
  if (choice->window == GovernorServerWindow) {
    if (!yes) {
      Instance.ClearType(0x40 | 0x80);
      screen.Flush();
      SetMessage(EndStep);
      return;
    }
    screen.Flush();
    if (product.IsSelectedProduct(128)) {
      open(Instance.IsCreationNew() ? ServiceWindow : GovernorDatabaseWindow);
    } else if (product.IsSelectedProduct(32)) {
      open(GovernorDatabaseWindow);
    } else {
      inform("L_ERROR", "Neither MNX or SNX installed");
    }
    return;
  }
  if (yes) {
    if (choice->window == 1301) Instance.SetType(choice->bits);
  } else {
    Instance.ClearType(choice->bits);
  }
  screen.Flush();
  const int window = yes ? choice->yesWindow : choice->noWindow;
  const TypeMessageCode next = yes ? choice->yesStep : choice->noStep;
  if (window) {
    open(window);
  } else {
    SetMessage(next);
  }
}

void VYRInstaller::choiceCancel(Event& event) {
  const Choice* choice = choiceOf(toInt(event.window));
  if (choice && !instanceChosen()) {
    ClearValue(id(choice->yes));
    ClearValue(id(choice->yes + 2));
  }
  event.close = true;
}

void VYRInstaller::openDetail(Event& event) {
  const int window = toInt(event.window);
  const Detail* detail = detailOf(window);
  if (!detail) return;
  if (window == ServiceWindow) {
    if (!QGW.IsRegistered()) {
      ClearValue(id(ServiceName));
      ClearValue(id(ServicePort));
    }
    SetMessage(Message::Draw);
    if (!QGW.IsRegistered()) SetMessage(6335);
    return;
  }
  if (window == GovernorDatabaseWindow) {
    if (!(Instance.GetType() & (0x40 | 0x80))) {
      for (const int input : detail->inputs) ClearValue(id(input));
    }
    SetApplyValue(id(GovernorUser), Instance.security.GetUserName());
    Disable(id(GovernorUser));
    const bool single = product.IsSelectedProduct(32) && !product.IsSelectedProduct(128);
    for (const int panel : {NodeGroup, NodeNumber}) {
      if (single) {
        Disable(id(panel));
      } else {
        Enable(id(panel));
      }
    }
    SetMessage(Message::Draw);
    return;
  }
  const bool set = Instance.GetType() & detail->bit;
  if (!set) {
    for (const int input : detail->inputs) ClearValue(id(input));
  }
  SetMessage(Message::Draw);
  if (!set && detail->defaultValue) {
    for (const Codes& codes : kCodes) {
      if (codes.window == window && codes.defaults) SetMessage(codes.defaults);
    }
  }
}

void VYRInstaller::detailDefault(Event& event) {
  VYRIScreen& screen = event.screen;
  const int window = toInt(event.window);
  if (window == ServiceWindow) {
    if (VYRIProtocol::IsTCPRunning()) {
      QGW.protocol.SelectTCP();
      QGW.protocol.AssignServiceName("vqg1");
      QGW.protocol.AssignPortNumber("55000");
      screen.SetIBValue(id(ServiceName), "vqg1");
      screen.SetIBValue(id(ServicePort), "55000");
      screen.Redraw(id(ServiceName));
      screen.Redraw(id(ServicePort));
    } else {
      QGW.protocol.DeselectTCP();
    }
    QGW.protocol.DeselectIPX();
    return;
  }
  const Detail* detail = detailOf(window);
  if (!detail || !detail->defaultValue) return;
  const TypePanelID input = id(*detail->inputs.begin());
  screen.SetIBValue(input, detail->defaultValue);
  screen.Redraw(input);
}

// Verifies the values of a feature's detail window as they stand on the screen.
bool VYRInstaller::verifyFeature(int window, VYRIScreen& screen) {
  auto value = [&](int panel) { return screen.GetIBValue(id(panel)); };
  switch (window) {
    case 1231: return Instance.VerifyCDBSetup(value(1232));
    case 1248: return Instance.VerifyDWASetup(value(1249));
    case 1265: return Instance.VerifyTDBSetup(value(1266), value(1268), value(1270), value(1272));
    default: return Instance.VerifyFEDOSetup(value(1296));
  }
}

void VYRInstaller::detailOk(Event& event) {
  const int window = toInt(event.window);
  if (window == ServiceWindow) return governorServiceOk(event);
  if (window == GovernorDatabaseWindow) return governorDatabaseOk(event);
  const Detail* detail = detailOf(window);
  if (!detail) return;
  if (!verifyFeature(window, event.screen)) return inform("L_ERROR", Instance.GetVerifyMessage());
  if (window == 1248 && Instance.IsVerifyMessage() &&
      !confirm("L_WARNING", Instance.GetVerifyMessage())) {
    return;
  }
  Instance.SetType(detail->bit);
  event.screen.Flush();
  if (detail->nextWindow) return open(detail->nextWindow);
  SetMessage(detail->nextStep);
}

void VYRInstaller::governorServiceOk(Event& event) {
  VYRIScreen& screen = event.screen;
  if (!QGW.VerifyName("qgw", "qgwgrp")) return inform("L_ERROR", QGW.GetVerifyMessage());
  QGW.protocol.SelectTCP();
  if (!QGW.protocol.VerifyTCP(screen.GetIBValue(id(ServiceName)),
                              screen.GetIBValue(id(ServicePort)))) {
    return inform("L_ERROR", QGW.protocol.GetVerifyMessage());
  }
  if (!product.IsSelectedProduct(512)) {
    Instance.SetType(0x20);
  } else if (product.IsSelectedProduct(128)) {
    Instance.SetType(0x80);
  } else if (product.IsSelectedProduct(32)) {
    Instance.SetType(0x40);
  }
  screen.Flush();
  SetMessage(EndStep);
}

void VYRInstaller::governorDatabaseOk(Event& event) {
  VYRIScreen& screen = event.screen;
  auto value = [&](int panel) { return screen.GetIBValue(id(panel)); };
  const bool valid =
      product.IsSelectedProduct(128)
          ? Instance.VerifyQGS4MNXSetup(value(1354), value(1356), value(1352), value(1358),
                                        value(1362), value(1360), value(1365))
          : Instance.VerifyQGS4SNXSetup(value(1352), value(1358), value(1362), value(1360),
                                        value(1365));
  if (!valid) return inform("L_ERROR", Instance.GetVerifyMessage());
  if (Instance.IsVerifyMessage()) inform("L_NOTICE", Instance.GetVerifyMessage());
  wait(CheckGovernorAccount, "L_SCAN_SYSTEM");
  if (isQGWInstalled) {
    screen.Flush();
    open(ReuseWindow);
  }
  screen.Flush();
  open(ServiceWindow);
}

void VYRInstaller::detailCancel(Event& event) {
  const int window = toInt(event.window);
  const Detail* detail = detailOf(window);
  event.close = true;
  if (!detail) return;
  if (window == ServiceWindow) {
    if (!instanceChosen() || (!Instance.IsQGA() && !Instance.IsQGS())) {
      Instance.ClearType(0x20 | 0x40 | 0x80);
      ClearValue(id(ServiceName));
      ClearValue(id(ServicePort));
      QGW.Deregister();
    }
    return;
  }
  if (!instanceChosen() || !(Instance.GetType() & detail->bit)) {
    Instance.ClearType(detail->bit);
    for (const int input : detail->inputs) ClearValue(id(input));
  }
}

void VYRInstaller::featureHelp(Event& event) {
  const int window = toInt(event.window);
  if (window == ServiceWindow) {
    if (product.IsSelectedProduct(512)) {
      showHelp("QGS_TCP_D", {"QGS_TCP_B_HELP", "NOHELP"});
    } else {
      showHelp("QGA_D", {"QGA_B_HELP", "NOHELP"});
    }
    return;
  }
  if (window == ReuseWindow) return showHelp("QGS_USE_CHK_D", {"QGS_USE_CHK_B_HELP", "NOHELP"});
  if (const Choice* choice = choiceOf(window))
    return showHelp(choice->title, {choice->help, "NOHELP"});
  if (const Detail* detail = detailOf(window))
    return showHelp(detail->title, {detail->help, "NOHELP"});
}

void VYRInstaller::checkGovernorAccount(Event&) { isQGWInstalled = QGW.IsExist(); }
void VYRInstaller::openReuse(Event&) { SetMessage(Message::Draw); }

void VYRInstaller::answerReuse(Event& event) {
  Instance.SetSchemaClean(event.code == ReuseYes);
  event.close = true;
}

void VYRInstaller::endOfChain(Event&) {
  if (Instance.IsCreationUse() && Instance.GetType() == 0) {
    inform("L_ERROR", ExpandString("L_SUMMARY_EMPTY"));
    return;
  }
  // The windows of the nest are closed down to the set-up window by the depth at which it was
  // opened: the windows before it (the product window, the warehouse agent's ports) vary.
  for (int n = openedWinCount - setupDepth; n > 0; --n) SetMessage(Message::FlushClose);
  SetMessage(IsEnabled(id(OwnerButton)) || Instance.IsCreationNew() ? MarkInstance : MarkExisting);
}

std::span<const HandlerRow> VYRInstaller::featureHandlers() {
  static const std::vector<HandlerRow> rows = [] {
    std::vector<HandlerRow> table = {
        {CheckGovernorAccount, &VYRInstaller::checkGovernorAccount},
        {OpenReuse, &VYRInstaller::openReuse},
        {ReuseYes, &VYRInstaller::answerReuse},
        {ReuseNo, &VYRInstaller::answerReuse},
        {6374, &VYRInstaller::featureHelp},
        {EndStep, &VYRInstaller::endOfChain},
    };
    for (const TypeMessageCode code :
         {ControlDbStep, AgentStep, FederatedStep, OracleStep, GovernorStep, OlapStep}) {
      table.push_back({code, &VYRInstaller::step});
    }
    for (const Codes& codes : kCodes) {
      const bool choice = choiceOf(codes.window) != nullptr;
      table.push_back({codes.open, choice ? &VYRInstaller::openChoice : &VYRInstaller::openDetail});
      table.push_back({codes.ok, choice ? &VYRInstaller::choiceOk : &VYRInstaller::detailOk});
      table.push_back(
          {codes.cancel, choice ? &VYRInstaller::choiceCancel : &VYRInstaller::detailCancel});
      table.push_back({codes.help, &VYRInstaller::featureHelp});
      if (codes.defaults) table.push_back({codes.defaults, &VYRInstaller::detailDefault});
    }
    return table;
  }();
  return rows;
}

}  // namespace vyr
