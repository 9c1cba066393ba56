// The feature steps of an instance: one window per feature that the chosen packages call for,
// walked as a chain of step codes whose windows nest; the last step closes the nest at once.
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

using namespace Panel;

enum : TypeMessageCode {
  CheckGovernorAccount = privateCode(GovernorDatabaseWindow, 0),
  OpenReuse = onPanel(ReuseWindow),
  ReuseYes = onPanel(ReuseYesButton),
  ReuseNo = onPanel(ReuseNoButton),
};

// A choice window: its Yes radio (No follows two panels on), the feature it stands for and where
// each answer leads. A next window of 0 posts the step instead.
struct Choice {
  int window, yes;
  int feature;
  int yesWindow;
  TypeMessageCode yesStep;
  int noWindow;
  TypeMessageCode noStep;
  const char* help;
};

namespace F = InstanceFeature;

constexpr Choice kChoices[] = {
    {ControlDbChoice, ControlDbYes, F::ControlDatabase, ControlDbDetail, 0, 0, Message::AgentStep,
     "CDB_B_HELP"},
    {AgentChoice, AgentYes, F::WarehouseAgent, AgentDetail, 0, TargetChoice, 0, "DWA_B_HELP"},
    {TargetChoice, TargetYes, F::TargetDatabase, TargetDetail, 0, 0, Message::FederatedStep,
     "DWA_S_TDB_B_HELP"},
    {OracleChoice, OracleYes, F::OracleLink, OracleDetail, 0, 0, Message::OlapStep, "FEDO_B_HELP"},
    {OlapChoice, OlapYes, F::Olap, 0, Message::GovernorStep, 0, Message::GovernorStep,
     "OLAP_B_HELP"},
    {GovernorAgentChoice, GovernorAgentYes, F::GovernorAgent, GovernorServiceWindow, 0, 0,
     Message::EndStep, "QGA_HELP"},
    {GovernorServerChoice, GovernorServerYes, F::GovernorServer, 0, 0, 0, Message::EndStep,
     "QGS_B_HELP"},
};

// A detail window: its inputs, the default of its first input, the feature it sets and the step
// after OK. A next window of 0 posts the step.
struct Detail {
  int window;
  std::initializer_list<int> inputs;
  const char* defaultValue;
  int feature;
  int nextWindow;
  TypeMessageCode nextStep;
  const char* help;
};

const Detail kDetails[] = {
    {ControlDbDetail,
     {ControlDbName},
     "dwcntrl",
     F::ControlDatabase,
     0,
     Message::AgentStep,
     "CDB_S_B_HELP"},
    {AgentDetail, {AgentCodePage}, "819", F::WarehouseAgent, TargetChoice, 0, "DWA_S_B_HELP"},
    {TargetDetail,
     {TargetHost, TargetNode, TargetService, TargetDatabase},
     nullptr,
     F::TargetDatabase,
     0,
     Message::FederatedStep,
     "DWA_S_TDB_S_B_HELP"},
    {OracleDetail, {OracleHome}, nullptr, F::OracleLink, 0, Message::OlapStep, "FEDO_S_B_HELP"},
    {GovernorServiceWindow,
     {GovernorServiceName, GovernorServicePort},
     nullptr,
     F::GovernorAgent | F::GovernorServer,
     0,
     Message::EndStep,
     nullptr},
    {GovernorDatabaseWindow,
     {GovernorUser, GovernorDatabase, GovernorNodeGroup, GovernorNodeNumber, GovernorTableSpace,
      GovernorPath, GovernorResultSpace, GovernorContainer},
     nullptr,
     F::GovernorServerPartitioned,
     0,
     0,
     "QGS_USE_B_HELP"},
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

// The steps of an instance's features, each a choice or a window of details.
class FeatureWindows : public WindowFamily {
 public:
  using WindowFamily::WindowFamily;
  static std::span<const HandlerRow> rows();

 private:
  void step(Event&);
  void openChoice(Event&);
  void choiceOk(Event&);
  void choiceCancel(Event&);
  void openDetail(Event&);
  void detailDefault(Event&);
  void detailOk(Event&);
  bool verifyFeature(int window, VYRIScreen& screen);
  void governorServiceOk(Event&);
  void governorDatabaseOk(Event&);
  void detailCancel(Event&);
  void featureHelp(Event&);
  void checkGovernorAccount(Event&);
  void openReuse(Event&);
  void answerReuse(Event&);
  void endOfChain(Event&);
  bool instanceChosen();
  bool instanceNewOrServer();
};

}  // namespace

bool FeatureWindows::instanceChosen() {
  return IsSelected(id(CreateRadio)) || IsSelected(id(UseRadio));
}

bool FeatureWindows::instanceNewOrServer() {
  return Instance.IsCreationNew() || Instance.IsInstTypeServer();
}

void FeatureWindows::step(Event& event) {
  // Each step runs in the loop of whichever window is open, so its window opens inside that one.
  auto selected = [&](TypePackageCode code) { return product.IsSelectedPackage(code); };
  switch (event.code) {
    case Message::ControlDbStep:
      if (selected(Package::WarehouseControlDatabase) && instanceNewOrServer()) {
        return open(ControlDbChoice);
      }
      return SetMessage(Message::AgentStep);
    case Message::AgentStep:
      if (selected(Package::WarehouseAgent) || selected(Package::WarehouseTransformers)) {
        return open(AgentChoice);
      }
      return SetMessage(Message::FederatedStep);
    case Message::FederatedStep: return SetMessage(Message::OracleStep);
    case Message::OracleStep:
      if (selected(Package::OracleLink) && instanceNewOrServer()) return open(OracleChoice);
      return SetMessage(Message::OlapStep);
    case Message::OlapStep:
      if (selected(Package::Olap) && instanceNewOrServer()) return open(OlapChoice);
      return SetMessage(Message::GovernorStep);
    default: break;
  }
  const bool server = product.IsSelectedProduct(Product::GovernorServer);
  if (!(server || product.IsSelectedProduct(Product::GovernorAgent)) || !instanceNewOrServer()) {
    return SetMessage(Message::EndStep);
  }
  if (server) {
    if (!VYRIInstance::Exist(InstanceKind::Governor) ||
        (Instance.IsQGCreated() && !Instance.IsQGSetup())) {
      SetLabel(id(GovernorServiceWindow), "QGS_TCP_D");
      SetLabel(id(GovernorServiceText), "QGS_TCP_L_LABEL");
      return open(GovernorServerChoice);
    }
    return SetMessage(Message::EndStep);
  }
  if (product.IsSelectedProduct(Product::Partitioned)) {
    SetLabel(id(GovernorServiceWindow), "QGA_D");
    SetLabel(id(GovernorServiceText), "QGA_L_LABEL");
    return open(GovernorAgentChoice);
  }
  SetMessage(Message::EndStep);
}

void FeatureWindows::openChoice(Event& event) {
  const Choice* choice = choiceOf(toInt(event.window));
  if (!choice) return;
  const TypePanelID yes = id(choice->yes), no = id(choice->yes + 2);
  if (!instanceChosen()) {
    ClearValue(yes);
    ClearValue(no);
  }
  if (!IsSelected(yes) && !IsSelected(no)) {
    if (choice->window == GovernorAgentChoice) {
      SelectDefaultValue(yes);
    } else {
      SelectApplyValue(yes);
    }
  }
  SetMessage(Message::Draw);
}

void FeatureWindows::choiceOk(Event& event) {
  const Choice* choice = choiceOf(toInt(event.window));
  if (!choice) return;
  VYRIScreen& screen = event.screen;
  const bool yes = screen.IsSelected(id(choice->yes));
  if (choice->window == GovernorServerChoice) {
    if (!yes) {
      Instance.ClearType(F::GovernorServer);
      screen.Flush();
      SetMessage(Message::EndStep);
      return;
    }
    screen.Flush();
    if (product.IsSelectedProduct(Product::Partitioned)) {
      open(Instance.IsCreationNew() ? GovernorServiceWindow : GovernorDatabaseWindow);
    } else if (product.IsSelectedProduct(Product::Enterprise)) {
      open(GovernorDatabaseWindow);
    } else {
      inform("L_ERROR", "Neither MNX or SNX installed");
    }
    return;
  }
  if (yes) {
    if (choice->window == OlapChoice) Instance.SetType(choice->feature);
  } else {
    Instance.ClearType(choice->feature);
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

void FeatureWindows::choiceCancel(Event& event) {
  const Choice* choice = choiceOf(toInt(event.window));
  if (choice && !instanceChosen()) {
    ClearValue(id(choice->yes));
    ClearValue(id(choice->yes + 2));
  }
  event.close = true;
}

void FeatureWindows::openDetail(Event& event) {
  const int window = toInt(event.window);
  const Detail* detail = detailOf(window);
  if (!detail) return;
  if (window == GovernorServiceWindow) {
    if (!QGW.IsRegistered()) {
      ClearValue(id(GovernorServiceName));
      ClearValue(id(GovernorServicePort));
    }
    SetMessage(Message::Draw);
    if (!QGW.IsRegistered()) SetMessage(buttonCode(GovernorServiceWindow, "L_DEFAULT"));
    return;
  }
  if (window == GovernorDatabaseWindow) {
    if (!(Instance.GetType() & F::GovernorServer)) {
      for (const int input : detail->inputs) ClearValue(id(input));
    }
    SetApplyValue(id(GovernorUser), Instance.security.GetUserName());
    Disable(id(GovernorUser));
    const bool single = product.IsSelectedProduct(Product::Enterprise) &&
                        !product.IsSelectedProduct(Product::Partitioned);
    for (const int panel : {GovernorNodeGroup, GovernorNodeNumber}) {
      if (single) {
        Disable(id(panel));
      } else {
        Enable(id(panel));
      }
    }
    SetMessage(Message::Draw);
    return;
  }
  const bool set = Instance.GetType() & detail->feature;
  if (!set) {
    for (const int input : detail->inputs) ClearValue(id(input));
  }
  SetMessage(Message::Draw);
  if (!set && detail->defaultValue) {
    SetMessage(buttonCode(window, "L_DEFAULT"));
  }
}

void FeatureWindows::detailDefault(Event& event) {
  VYRIScreen& screen = event.screen;
  const int window = toInt(event.window);
  if (window == GovernorServiceWindow) {
    if (VYRIProtocol::IsTCPRunning()) {
      QGW.protocol.SelectTCP();
      QGW.protocol.AssignServiceName("vqg1");
      QGW.protocol.AssignPortNumber("55000");
      screen.SetIBValue(id(GovernorServiceName), "vqg1");
      screen.SetIBValue(id(GovernorServicePort), "55000");
      screen.Redraw(id(GovernorServiceName));
      screen.Redraw(id(GovernorServicePort));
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
bool FeatureWindows::verifyFeature(int window, VYRIScreen& screen) {
  auto value = [&](int panel) { return screen.GetIBValue(id(panel)); };
  switch (window) {
    case ControlDbDetail: return Instance.VerifyCDBSetup(value(ControlDbName));
    case AgentDetail: return Instance.VerifyDWASetup(value(AgentCodePage));
    case TargetDetail:
      return Instance.VerifyTDBSetup(value(TargetHost), value(TargetNode), value(TargetService),
                                     value(TargetDatabase));
    default: return Instance.VerifyFEDOSetup(value(OracleHome));
  }
}

void FeatureWindows::detailOk(Event& event) {
  const int window = toInt(event.window);
  if (window == GovernorServiceWindow) return governorServiceOk(event);
  if (window == GovernorDatabaseWindow) return governorDatabaseOk(event);
  const Detail* detail = detailOf(window);
  if (!detail) return;
  if (!verifyFeature(window, event.screen)) return inform("L_ERROR", Instance.GetVerifyMessage());
  if (window == AgentDetail && Instance.IsVerifyMessage() &&
      !confirm("L_WARNING", Instance.GetVerifyMessage())) {
    return;
  }
  Instance.SetType(detail->feature);
  event.screen.Flush();
  if (detail->nextWindow) return open(detail->nextWindow);
  SetMessage(detail->nextStep);
}

void FeatureWindows::governorServiceOk(Event& event) {
  VYRIScreen& screen = event.screen;
  if (!QGW.VerifyName("qgw", "qgwgrp")) return inform("L_ERROR", QGW.GetVerifyMessage());
  QGW.protocol.SelectTCP();
  if (!QGW.protocol.VerifyTCP(screen.GetIBValue(id(GovernorServiceName)),
                              screen.GetIBValue(id(GovernorServicePort)))) {
    return inform("L_ERROR", QGW.protocol.GetVerifyMessage());
  }
  if (!product.IsSelectedProduct(Product::GovernorServer)) {
    Instance.SetType(F::GovernorAgent);
  } else if (product.IsSelectedProduct(Product::Partitioned)) {
    Instance.SetType(F::GovernorServerPartitioned);
  } else if (product.IsSelectedProduct(Product::Enterprise)) {
    Instance.SetType(F::GovernorServerSingle);
  }
  screen.Flush();
  SetMessage(Message::EndStep);
}

void FeatureWindows::governorDatabaseOk(Event& event) {
  VYRIScreen& screen = event.screen;
  auto value = [&](int panel) { return screen.GetIBValue(id(panel)); };
  const bool valid =
      product.IsSelectedProduct(Product::Partitioned)
          ? Instance.VerifyQGS4MNXSetup(value(GovernorNodeGroup), value(GovernorNodeNumber),
                                        value(GovernorDatabase), value(GovernorTableSpace),
                                        value(GovernorResultSpace), value(GovernorPath),
                                        value(GovernorContainer))
          : Instance.VerifyQGS4SNXSetup(value(GovernorDatabase), value(GovernorTableSpace),
                                        value(GovernorResultSpace), value(GovernorPath),
                                        value(GovernorContainer));
  if (!valid) return inform("L_ERROR", Instance.GetVerifyMessage());
  if (Instance.IsVerifyMessage()) inform("L_NOTICE", Instance.GetVerifyMessage());
  wait(CheckGovernorAccount, "L_SCAN_SYSTEM");
  if (state.isQGWInstalled) {
    screen.Flush();
    open(ReuseWindow);
  }
  screen.Flush();
  open(GovernorServiceWindow);
}

void FeatureWindows::detailCancel(Event& event) {
  const int window = toInt(event.window);
  const Detail* detail = detailOf(window);
  event.close = true;
  if (!detail) return;
  if (window == GovernorServiceWindow) {
    if (!instanceChosen() || (!Instance.IsQGA() && !Instance.IsQGS())) {
      Instance.ClearType(F::GovernorAgent | F::GovernorServer);
      ClearValue(id(GovernorServiceName));
      ClearValue(id(GovernorServicePort));
      QGW.Deregister();
    }
    return;
  }
  if (!instanceChosen() || !(Instance.GetType() & detail->feature)) {
    Instance.ClearType(detail->feature);
    for (const int input : detail->inputs) ClearValue(id(input));
  }
}

void FeatureWindows::featureHelp(Event& event) {
  const int window = toInt(event.window);
  if (window == GovernorServiceWindow) {
    if (product.IsSelectedProduct(Product::GovernorServer)) {
      showHelp("QGS_TCP_D", {"QGS_TCP_B_HELP", "NOHELP"});
    } else {
      showHelp("QGA_D", {"QGA_B_HELP", "NOHELP"});
    }
    return;
  }
  if (window == ReuseWindow) return showHelp("QGS_USE_CHK_D", {"QGS_USE_CHK_B_HELP", "NOHELP"});
  if (const Choice* choice = choiceOf(window))
    return showHelp(declarationOf(window).label, {choice->help, "NOHELP"});
  if (const Detail* detail = detailOf(window))
    return showHelp(declarationOf(window).label, {detail->help, "NOHELP"});
}

void FeatureWindows::checkGovernorAccount(Event&) { state.isQGWInstalled = QGW.IsExist(); }
void FeatureWindows::openReuse(Event&) { SetMessage(Message::Draw); }

void FeatureWindows::answerReuse(Event& event) {
  Instance.SetSchemaClean(event.code == ReuseYes);
  event.close = true;
}

void FeatureWindows::endOfChain(Event&) {
  if (Instance.IsCreationUse() && Instance.GetType() == 0) {
    inform("L_ERROR", ExpandString("L_SUMMARY_EMPTY"));
    return;
  }
  // The windows of the nest are closed down to the set-up window by the depth at which it was
  // opened: the windows before it (the product window, the warehouse agent's ports) vary.
  for (int n = state.openedWinCount - state.setupDepth; n > 0; --n) SetMessage(Message::FlushClose);
  SetMessage(IsEnabled(id(OwnerCustomize)) || Instance.IsCreationNew() ? FlowCode::MarkInstance
                                                                       : FlowCode::MarkExisting);
}

std::span<const HandlerRow> FeatureWindows::rows() {
  static const std::vector<HandlerRow> rows = [] {
    std::vector<HandlerRow> table = {
        {CheckGovernorAccount, handledBy<&FeatureWindows::checkGovernorAccount>},
        {OpenReuse, handledBy<&FeatureWindows::openReuse>},
        {ReuseYes, handledBy<&FeatureWindows::answerReuse>},
        {ReuseNo, handledBy<&FeatureWindows::answerReuse>},
        {declarationOf(ReuseWindow).help, handledBy<&FeatureWindows::featureHelp>},
        {Message::EndStep, handledBy<&FeatureWindows::endOfChain>},
    };
    for (const TypeMessageCode code :
         {Message::ControlDbStep, Message::AgentStep, Message::FederatedStep, Message::OracleStep,
          Message::GovernorStep, Message::OlapStep}) {
      table.push_back({code, handledBy<&FeatureWindows::step>});
    }
    // A feature window's open, OK, Cancel, Help and Default codes are those of its declaration.
    auto add = [&](int id, bool choice) {
      const WindowSpec& window = declarationOf(id);
      table.push_back({window.open, choice ? handledBy<&FeatureWindows::openChoice>
                                           : handledBy<&FeatureWindows::openDetail>});
      table.push_back({window.next, choice ? handledBy<&FeatureWindows::choiceOk>
                                           : handledBy<&FeatureWindows::detailOk>});
      table.push_back({window.exit, choice ? handledBy<&FeatureWindows::choiceCancel>
                                           : handledBy<&FeatureWindows::detailCancel>});
      table.push_back({window.help, handledBy<&FeatureWindows::featureHelp>});
      if (const TypeMessageCode defaults = buttonCode(id, "L_DEFAULT")) {
        table.push_back({defaults, handledBy<&FeatureWindows::detailDefault>});
      }
    };
    for (const Choice& choice : kChoices) add(choice.window, true);
    for (const Detail& detail : kDetails) add(detail.window, false);
    return table;
  }();
  return rows;
}

std::span<const HandlerRow> featureHandlers() { return FeatureWindows::rows(); }

}  // namespace vyr
