// The protocol windows: which protocols an instance, the administration server or the
// data-links instance serves, and their service names, ports and IPX/SPX addresses.
#include <array>
#include <string>

#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

enum : int {
  InstanceTcpBox = 1071,
  InstanceTcpButton = 1073,
  InstanceTcpFound = 1074,
  InstanceIpxBox = 1075,
  InstanceIpxButton = 1077,
  InstanceIpxFound = 1078,
  AdminTcpBox = 1089,
  AdminTcpButton = 1091,
  AdminTcpFound = 1092,
  AdminIpxBox = 1093,
  AdminIpxButton = 1095,
  AdminIpxFound = 1096,
  DataLinkTcpBox = 1103,
  DataLinkTcpButton = 1105,
  DataLinkTcpFound = 1106,
  InstanceTcpWindow = 1114,
  ServiceName = 1115,
  PortNumber = 1117,
  FcmPort = 1119,
  AdminTcpWindow = 1127,
  AdminService = 1131,
  AdminPort = 1133,
  DataLinkTcpWindow = 1138,
  DataLinkService = 1139,
  DataLinkPort = 1141,
  InstanceIpxWindow = 1149,
  AdminIpxWindow = 1168,
};

constexpr int kFcmPortOffset = 10000;

enum : TypeMessageCode {
  OpenInstance = 6054,
  OpenAdmin = 6088,
  OpenDataLink = 6102,
  OpenInstanceTcp = 6114,
  InstanceTcpDefault = 6122,
  InstanceTcpOk = 6123,
  InstanceTcpHelp = 6125,
  AdminTcpDefault = 6136,
  AdminTcpOk = 6128,
  AdminTcpHelp = 6130,
  DataLinkTcpDefault = 6144,
  DataLinkTcpOk = 6145,
  DataLinkTcpHelp = 6147,
  OpenInstanceIpx = 6149,
  InstanceRegister = 6152,
  InstanceIpxDefault = 6163,
  InstanceIpxOk = 6164,
  InstanceIpxHelp = 6166,
  OpenAdminIpx = 6168,
  AdminRegister = 6171,
  AdminIpxDefault = 6182,
  AdminIpxOk = 6183,
  AdminIpxHelp = 6185,
  InstanceHelp = 6085,
  AdminHelp = 6099,
  DataLinkHelp = 6111,
};

// The IPX/SPX detail windows: the socket, then register box, file server, object, user and
// password at the following even offsets.
struct IpxWindow {
  int window, socket;
  TypeMessageCode registerCode;
  bool generated;  // the instance generates its addresses; the administration server has fixed ones
};
constexpr IpxWindow kIpxWindows[] = {{InstanceIpxWindow, 1150, InstanceRegister, true},
                                     {AdminIpxWindow, 1169, AdminRegister, false}};

const IpxWindow& ipxWindow(int window) {
  return window == AdminIpxWindow ? kIpxWindows[1] : kIpxWindows[0];
}

TypePanelID id(int panel) { return panelId(panel); }

std::string plus(const char* port, int offset) { return std::to_string(std::atoi(port) + offset); }

}  // namespace

// A protocol's row is usable while its stack runs; its Properties button also needs the box.
void VYRInstaller::showProtocolRows(std::initializer_list<std::array<int, 3>> rows) {
  const bool tcp = VYRIProtocol::IsTCPRunning(), ipx = VYRIProtocol::IsIPXRunning();
  bool runs = tcp;
  for (const auto& [found, box, button] : rows) {
    if (runs) {
      Enable(id(found));
      Enable(id(box));
    } else {
      Disable(id(found));
      Disable(id(box));
    }
    if (IsSelected(id(box)) && runs) {
      Enable(id(button));
    } else {
      Disable(id(button));
    }
    runs = ipx;
  }
  SetMessage(Message::Draw);
}

void VYRInstaller::openInstanceProtocols(Event&) {
  showProtocolRows({{InstanceTcpFound, InstanceTcpBox, InstanceTcpButton},
                    {InstanceIpxFound, InstanceIpxBox, InstanceIpxButton}});
}

void VYRInstaller::openAdminProtocols(Event&) {
  showProtocolRows(
      {{AdminTcpFound, AdminTcpBox, AdminTcpButton}, {AdminIpxFound, AdminIpxBox, AdminIpxButton}});
}

void VYRInstaller::openDataLinkProtocols(Event&) {
  const bool tcp = VYRIProtocol::IsTCPRunning();
  if (tcp) {
    Enable(id(DataLinkTcpFound));
    Enable(id(DataLinkTcpBox));
  } else {
    Disable(id(DataLinkTcpFound));
    Disable(id(DataLinkTcpBox));
  }
  if (tcp && IsSelected(id(DataLinkTcpBox))) {
    Enable(id(DataLinkTcpButton));
  } else {
    Disable(id(DataLinkTcpButton));
  }
  SetMessage(Message::Draw);
}

void VYRInstaller::toggleProtocol(Event& event) {
  VYRIScreen& screen = event.screen;
  const int box = event.code - Message::PanelBase;
  const int button = box + 2;
  VYRIProtocol& main = box == AdminTcpBox || box == AdminIpxBox ? AdminServer.protocol
                       : box == DataLinkTcpBox                  ? DataLink.protocol
                                                                : Instance.protocol;
  VYRIInstance& owner = box == AdminTcpBox || box == AdminIpxBox
                            ? static_cast<VYRIInstance&>(AdminServer)
                        : box == DataLinkTcpBox ? static_cast<VYRIInstance&>(DataLink)
                                                : static_cast<VYRIInstance&>(Instance);
  const bool tcp = box == InstanceTcpBox || box == AdminTcpBox || box == DataLinkTcpBox;
  const int detail = box == InstanceTcpBox   ? InstanceTcpWindow
                     : box == InstanceIpxBox ? InstanceIpxWindow
                     : box == AdminTcpBox    ? AdminTcpWindow
                     : box == AdminIpxBox    ? AdminIpxWindow
                                             : DataLinkTcpWindow;
  if (screen.IsSelected(id(box))) {
    screen.Deselect(id(box));
    screen.Disable(id(button));
    owner.PrepareSelection(id(detail), Selection::None);
    if (tcp) {
      main.DeselectTCP();
      if (box == InstanceTcpBox) Instance.services[0].DeselectTCP();
    } else {
      main.DeselectIPX();
    }
    return;
  }
  screen.Select(id(box));
  screen.Enable(id(button));
  chooseProtocol(box);
}

// A protocol chosen in a choice window gets its generated or fixed values at once.
void VYRInstaller::chooseProtocol(int box) {
  VYRIProtocol& main = box == AdminTcpBox || box == AdminIpxBox ? AdminServer.protocol
                       : box == DataLinkTcpBox                  ? DataLink.protocol
                                                                : Instance.protocol;
  switch (box) {
    case InstanceTcpBox: {
      SetApplyValue(id(ServiceName), main.GenerateServiceName());
      SetApplyValue(id(PortNumber), main.GeneratePortNumber());
      main.SelectTCP();
      VYRIProtocol& fcm = Instance.services[0];
      if (product.IsSelectedProduct(128)) {
        const std::string port = plus(GetApplyValue(id(PortNumber)).c_str(), kFcmPortOffset);
        fcm.SelectTCP();
        fcm.AssignServiceName(std::string("VYR_") + Instance.security.GetUserName());
        fcm.AssignPortNumber(port);
        SetApplyValue(id(FcmPort), port);
      } else {
        fcm.DeselectTCP();
      }
      break;
    }
    case InstanceIpxBox:
      SetApplyValue(id(1150), main.GenerateSocketName());
      SetApplyValue(id(1154), main.GenerateFileServer());
      SetApplyValue(id(1156), main.GenerateObjectName());
      ClearApplyValue(id(1158));
      ClearApplyValue(id(1160));
      DeselectApplyValue(id(1152));
      main.SelectIPX();
      break;
    case AdminTcpBox:
      SetApplyValue(id(AdminService), "");
      SetApplyValue(id(AdminPort), "523");
      main.SelectTCP();
      break;
    case AdminIpxBox:
      SetApplyValue(id(1169), "87A2");
      SetApplyValue(id(1173), "*");
      SetApplyValue(id(1175), "*");
      ClearApplyValue(id(1177));
      ClearApplyValue(id(1179));
      DeselectApplyValue(id(1171));
      main.SelectIPX();
      break;
    default:
      SetApplyValue(id(DataLinkService), "txmgd");
      SetApplyValue(id(DataLinkPort), "50100");
      main.SelectTCP();
      break;
  }
}

void VYRInstaller::openInstanceTcp(Event&) {
  if (product.IsSelectedProduct(128)) {
    Enable(id(FcmPort));
  } else {
    Disable(id(FcmPort));
    ClearValue(id(FcmPort));
  }
  SetMessage(Message::Draw);
}

void VYRInstaller::instanceTcpDefault(Event& event) {
  VYRIScreen& screen = event.screen;
  VYRIProtocol& main = Instance.protocol;
  screen.SetIBValue(id(ServiceName), main.GenerateServiceName());
  const std::string port = main.GeneratePortNumber();
  screen.SetIBValue(id(PortNumber), port);
  if (product.IsSelectedProduct(128)) {
    screen.SetIBValue(id(FcmPort), plus(port.c_str(), kFcmPortOffset));
  }
  for (const int panel : {ServiceName, PortNumber, FcmPort}) screen.Redraw(id(panel));
}

void VYRInstaller::instanceTcpOk(Event& event) {
  VYRIScreen& screen = event.screen;
  VYRIProtocol& main = Instance.protocol;
  if (!main.VerifyTCP(screen.GetIBValue(id(ServiceName)), screen.GetIBValue(id(PortNumber)))) {
    inform("L_ERROR", main.GetVerifyMessage());
    return;
  }
  if (product.IsSelectedProduct(128)) {
    VYRIProtocol& fcm = Instance.services[0];
    const std::string name = std::string("VYR_") + Instance.security.GetUserName();
    fcm.AssignServiceName(name);
    if (!fcm.VerifyTCP(name, screen.GetIBValue(id(FcmPort)))) {
      inform("L_ERROR", fcm.GetVerifyMessage());
      return;
    }
  }
  SetMessage(Message::FlushClose);
}

void VYRInstaller::adminTcpDefault(Event& event) {
  event.screen.SetIBValue(id(AdminService), "");
  event.screen.SetIBValue(id(AdminPort), "523");
  event.screen.Redraw(id(AdminService));
  event.screen.Redraw(id(AdminPort));
}

void VYRInstaller::adminTcpOk(Event&) { SetMessage(Message::FlushClose); }

void VYRInstaller::dataLinkTcpDefault(Event& event) {
  event.screen.SetIBValue(id(DataLinkService), "txmgd");
  event.screen.SetIBValue(id(DataLinkPort), "50100");
  event.screen.Redraw(id(DataLinkService));
  event.screen.Redraw(id(DataLinkPort));
}

void VYRInstaller::dataLinkTcpOk(Event& event) {
  VYRIProtocol& protocol = DataLink.protocol;
  if (!protocol.VerifyTCP(event.screen.GetIBValue(id(DataLinkService)),
                          event.screen.GetIBValue(id(DataLinkPort)))) {
    inform("L_ERROR", protocol.GetVerifyMessage());
    return;
  }
  SetMessage(Message::FlushClose);
}

void VYRInstaller::openIpx(Event& event) {
  const IpxWindow& window = ipxWindow(toInt(event.window));
  const bool registered = IsSelected(id(window.socket + 2));
  for (int k = 2; k <= 5; ++k) {
    if (registered) {
      Enable(id(window.socket + 2 * k));
    } else {
      Disable(id(window.socket + 2 * k));
    }
  }
  SetMessage(Message::Draw);
}

void VYRInstaller::toggleRegister(Event& event) {
  VYRIScreen& screen = event.screen;
  const IpxWindow& window = ipxWindow(toInt(event.window));
  const TypePanelID box = id(window.socket + 2);
  if (screen.IsSelected(box)) {
    screen.Deselect(box);
    screen.SetIBValue(id(window.socket + 4), "*");
    screen.SetIBValue(id(window.socket + 6), "*");
    screen.SetIBValue(id(window.socket + 8), "");
    screen.SetIBValue(id(window.socket + 10), "");
    for (int k = 2; k <= 5; ++k) screen.Disable(id(window.socket + 2 * k));
  } else {
    screen.Select(box);
    for (int k = 2; k <= 5; ++k) screen.Enable(id(window.socket + 2 * k));
  }
}

void VYRInstaller::ipxDefault(Event& event) {
  VYRIScreen& screen = event.screen;
  const IpxWindow& window = ipxWindow(toInt(event.window));
  VYRIProtocol& protocol = window.generated ? Instance.protocol : AdminServer.protocol;
  screen.SetIBValue(id(window.socket), window.generated ? protocol.GenerateSocketName() : "87A2");
  screen.SetIBValue(id(window.socket + 4), window.generated ? protocol.GenerateFileServer() : "*");
  screen.SetIBValue(id(window.socket + 6), window.generated ? protocol.GenerateObjectName() : "*");
  screen.SetIBValue(id(window.socket + 8), "");
  screen.SetIBValue(id(window.socket + 10), "");
  for (int k = 0; k <= 5; ++k) {
    if (k != 1) screen.Redraw(id(window.socket + 2 * k));
  }
  if (screen.IsSelected(id(window.socket + 2))) SetMessage(window.registerCode);
}

void VYRInstaller::ipxOk(Event& event) {
  VYRIScreen& screen = event.screen;
  const IpxWindow& window = ipxWindow(toInt(event.window));
  VYRIProtocol& protocol = window.generated ? Instance.protocol : AdminServer.protocol;
  auto value = [&](int k) { return screen.GetIBValue(id(window.socket + 2 * k)); };
  if (!protocol.VerifyIPX(value(0), value(2), value(3), screen.IsSelected(id(window.socket + 2)),
                          value(4), value(5))) {
    inform("L_ERROR", protocol.GetVerifyMessage());
    return;
  }
  SetMessage(Message::FlushClose);
}

void VYRInstaller::protocolHelp(Event& event) {
  switch (event.code) {
    case InstanceTcpHelp:
      if (product.IsSelectedProduct(128)) {
        showHelp("MSPPT_I_D", {"MSPPT_I_B_HELP", "FCM_HELP", "NOHELP"});
      } else {
        showHelp("MSPPT_I_D", {"MSPPT_I_B_HELP", "NOHELP"});
      }
      break;
    case AdminTcpHelp: showHelp("MSPPT_I_D", {"MSPPT_T_B_HELP", "NOHELP"}); break;
    case DataLinkTcpHelp: showHelp("MSPPT_I_D", {"MSPPT_D_B_HELP", "NOHELP"}); break;
    case InstanceIpxHelp: showHelp("MSPPI_I_D", {"MSPPI_I_B_HELP", "NOHELP"}); break;
    case AdminIpxHelp: showHelp("MSPPI_I_D", {"MSPPI_T_B_HELP", "NOHELP"}); break;
    case InstanceHelp:
      showHelp("MSPP_I_D",
               {"HELP_AUTH_TYPE", "MSPP_I_B_HELP", "HELP_AUTO", "HELP_SAMPLE", "NOHELP"});
      break;
    case AdminHelp: showHelp("MSPP_T_D", {"MSPP_T_B_HELP", "NOHELP"}); break;
    default: showHelp("MSPP_D_D", {"MSPP_D_B_HELP", "HELP_TXMG_BACKUPDIR", "NOHELP"}); break;
  }
}

std::span<const HandlerRow> VYRInstaller::protocolHandlers() {
  static const HandlerRow rows[] = {
      {OpenInstance, &VYRInstaller::openInstanceProtocols},
      {OpenAdmin, &VYRInstaller::openAdminProtocols},
      {OpenDataLink, &VYRInstaller::openDataLinkProtocols},
      {onPanel(InstanceTcpBox), &VYRInstaller::toggleProtocol},
      {onPanel(InstanceIpxBox), &VYRInstaller::toggleProtocol},
      {onPanel(AdminTcpBox), &VYRInstaller::toggleProtocol},
      {onPanel(AdminIpxBox), &VYRInstaller::toggleProtocol},
      {onPanel(DataLinkTcpBox), &VYRInstaller::toggleProtocol},
      {onPanel(InstanceTcpButton), &VYRInstaller::properties},
      {onPanel(InstanceIpxButton), &VYRInstaller::properties},
      {onPanel(AdminTcpButton), &VYRInstaller::properties},
      {onPanel(AdminIpxButton), &VYRInstaller::properties},
      {onPanel(DataLinkTcpButton), &VYRInstaller::properties},
      {OpenInstanceTcp, &VYRInstaller::openInstanceTcp},
      {InstanceTcpDefault, &VYRInstaller::instanceTcpDefault},
      {InstanceTcpOk, &VYRInstaller::instanceTcpOk},
      {AdminTcpDefault, &VYRInstaller::adminTcpDefault},
      {AdminTcpOk, &VYRInstaller::adminTcpOk},
      {DataLinkTcpDefault, &VYRInstaller::dataLinkTcpDefault},
      {DataLinkTcpOk, &VYRInstaller::dataLinkTcpOk},
      {OpenInstanceIpx, &VYRInstaller::openIpx},
      {OpenAdminIpx, &VYRInstaller::openIpx},
      {InstanceRegister, &VYRInstaller::toggleRegister},
      {AdminRegister, &VYRInstaller::toggleRegister},
      {InstanceIpxDefault, &VYRInstaller::ipxDefault},
      {AdminIpxDefault, &VYRInstaller::ipxDefault},
      {InstanceIpxOk, &VYRInstaller::ipxOk},
      {AdminIpxOk, &VYRInstaller::ipxOk},
      {InstanceTcpHelp, &VYRInstaller::protocolHelp},
      {AdminTcpHelp, &VYRInstaller::protocolHelp},
      {DataLinkTcpHelp, &VYRInstaller::protocolHelp},
      {InstanceIpxHelp, &VYRInstaller::protocolHelp},
      {AdminIpxHelp, &VYRInstaller::protocolHelp},
      {InstanceHelp, &VYRInstaller::protocolHelp},
      {AdminHelp, &VYRInstaller::protocolHelp},
      {DataLinkHelp, &VYRInstaller::protocolHelp},
  };
  return rows;
}

}  // namespace vyr
