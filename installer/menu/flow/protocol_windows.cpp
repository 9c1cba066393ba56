// The protocol windows: which protocols an instance, the administration server or the
// data-links instance serves, and their service names, ports and IPX/SPX addresses.
#include <array>
#include <string>

#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

using namespace Panel;

// Handles the protocol choices and their detail windows for the instance, the administration
// server and the data-links instance. Events reach a method through the table in rows(), keyed by
// panel codes such as those named here. Ticking a protocol box fills in generated or fixed values
// at once through chooseProtocol; the detail windows then let the user change them, and where an
// OK handler verifies the entries, a failed check leaves its window open. State lives in the panel
// values and in the protocol objects of Instance, AdminServer and DataLink. The partitioned
// product adds Instance.services[0], whose default port is derived from the instance's.
enum : TypeMessageCode {
  OpenInstance = onPanel(InstanceProtocolWindow),
  OpenAdmin = onPanel(AdminProtocolWindow),
  OpenDataLink = onPanel(DataLinkProtocolWindow),
  OpenInstanceTcp = onPanel(InstanceTcpWindow),
  InstanceTcpDefault = onPanel(InstanceTcpDefaultButton),
  InstanceTcpOk = onPanel(InstanceTcpOkButton),
  InstanceTcpHelp = onPanel(InstanceTcpHelpButton),
  AdminTcpDefault = onPanel(AdminTcpDefaultButton),
  AdminTcpOk = onPanel(AdminTcpOkButton),
  AdminTcpHelp = onPanel(AdminTcpHelpButton),
  DataLinkTcpDefault = onPanel(DataLinkTcpDefaultButton),
  DataLinkTcpOk = onPanel(DataLinkTcpOkButton),
  DataLinkTcpHelp = onPanel(DataLinkTcpHelpButton),
  OpenInstanceIpx = onPanel(InstanceIpxWindow),
  InstanceRegister = onPanel(InstanceRegisterBox),
  InstanceIpxDefault = onPanel(InstanceIpxDefaultButton),
  InstanceIpxOk = onPanel(InstanceIpxOkButton),
  InstanceIpxHelp = onPanel(InstanceIpxHelpButton),
  OpenAdminIpx = onPanel(AdminIpxWindow),
  AdminRegister = onPanel(AdminRegisterBox),
  AdminIpxDefault = onPanel(AdminIpxDefaultButton),
  AdminIpxOk = onPanel(AdminIpxOkButton),
  AdminIpxHelp = onPanel(AdminIpxHelpButton),
  InstanceHelp = onPanel(InstanceProtocolHelpButton),
  AdminHelp = onPanel(AdminProtocolHelpButton),
  DataLinkHelp = onPanel(DataLinkProtocolHelpButton),
};

// The IPX/SPX detail windows: the socket, then register box, file server, object, user and
// password at the following even offsets.
struct IpxWindow {
  // Panel numbers, filled by position from kIpxWindows. All seven are plain ints, so a swapped
  // pair would compile unnoticed; a new field needs the same place in both rows.
  int window, socket, registerBox, fileServer, objectName, user, password;
  // The code toggleRegister is routed by. ipxDefault posts it to untick a ticked box, so the
  // clearing and disabling is written once.
  TypeMessageCode registerCode;
  bool generated;  // the instance generates its addresses; the administration server has fixed ones
  // What registering at a file server asks for.
  std::array<int, 4> login() const { return {fileServer, objectName, user, password}; }
};
// Row 0 is the instance and row 1 the administration server; ipxWindow() picks by these positions,
// so the order must stay.
constexpr IpxWindow kIpxWindows[] = {
    {InstanceIpxWindow, InstanceSocket, InstanceRegisterBox, InstanceFileServer, InstanceObjectName,
     InstanceIpxUser, InstanceIpxPassword, InstanceRegister, true},
    {AdminIpxWindow, AdminSocket, AdminRegisterBox, AdminFileServer, AdminObjectName, AdminIpxUser,
     AdminIpxPassword, AdminRegister, false}};

// Any window other than AdminIpxWindow yields the instance's row, so there is no "not found"
// result. A third IPX/SPX window would need a test here as well as a row in the table.
const IpxWindow& ipxWindow(int window) {
  return window == AdminIpxWindow ? kIpxWindows[1] : kIpxWindows[0];
}

TypePanelID id(int panel) { return panelId(panel); }

// atoi gives 0 for text that does not start with a number, so an empty port yields the offset
// alone. With port "50000" and an offset of 1 the result is "50001". The pointer must not be null.
std::string plus(const char* port, int offset) { return std::to_string(std::atoi(port) + offset); }

// The protocol windows of the instance, the administration server and the data-links instance.
class ProtocolWindows : public WindowFamily {
 public:
  using WindowFamily::WindowFamily;
  static std::span<const HandlerRow> rows();

 private:
  // The rows are TCP/IP, then IPX/SPX: (found text, box, Properties).
  void showProtocolRows(std::initializer_list<std::array<int, 3>> rows);
  void openInstanceProtocols(Event&);
  void openAdminProtocols(Event&);
  void openDataLinkProtocols(Event&);
  void toggleProtocol(Event&);
  void openInstanceTcp(Event&);
  void instanceTcpDefault(Event&);
  void instanceTcpOk(Event&);
  void adminTcpDefault(Event&);
  void adminTcpOk(Event&);
  void dataLinkTcpDefault(Event&);
  void dataLinkTcpOk(Event&);
  void openIpx(Event&);
  void toggleRegister(Event&);
  void ipxDefault(Event&);
  void ipxOk(Event&);
  void protocolHelp(Event&);
  // Not a handler itself: toggleProtocol calls it once the box is selected and its Properties
  // button enabled.
  void chooseProtocol(int box);
};

}  // namespace

// A protocol's row is usable while its stack runs; its Properties button also needs the box.
void ProtocolWindows::showProtocolRows(std::initializer_list<std::array<int, 3>> rows) {
  const bool tcp = VYRIProtocol::IsTCPRunning(), ipx = VYRIProtocol::IsIPXRunning();
  // Holds the answer for the row at hand: TCP/IP for the first, then IPX/SPX from the assignment
  // at the end of the loop body. A caller must therefore pass the TCP/IP row first. With TCP/IP
  // running and IPX/SPX not, row one is enabled and row two disabled.
  bool runs = tcp;
  for (const auto& [found, box, button] : rows) {
    if (runs) {
      Enable(id(found));
      Enable(id(box));
    } else {
      Disable(id(found));
      Disable(id(box));
    }
    // A box can still be selected from an earlier choice although its stack is not running, so
    // both conditions are tested before Properties is offered.
    if (IsSelected(id(box)) && runs) {
      Enable(id(button));
    } else {
      Disable(id(button));
    }
    runs = ipx;
  }
  // Requested after the enabled states are set, so the drawing shows them.
  SetMessage(Message::Draw);
}

void ProtocolWindows::openInstanceProtocols(Event&) {
  showProtocolRows({{InstanceTcpFound, InstanceTcpBox, InstanceTcpProperties},
                    {InstanceIpxFound, InstanceIpxBox, InstanceIpxProperties}});
}

void ProtocolWindows::openAdminProtocols(Event&) {
  showProtocolRows({{AdminTcpFound, AdminTcpBox, AdminTcpProperties},
                    {AdminIpxFound, AdminIpxBox, AdminIpxProperties}});
}

// The data-links instance offers TCP/IP alone, so the rule of showProtocolRows is written out here
// for its single row.
void ProtocolWindows::openDataLinkProtocols(Event&) {
  const bool tcp = VYRIProtocol::IsTCPRunning();
  if (tcp) {
    Enable(id(DataLinkTcpFound));
    Enable(id(DataLinkTcpBox));
  } else {
    Disable(id(DataLinkTcpFound));
    Disable(id(DataLinkTcpBox));
  }
  if (tcp && IsSelected(id(DataLinkTcpBox))) {
    Enable(id(DataLinkTcpProperties));
  } else {
    Disable(id(DataLinkTcpProperties));
  }
  SetMessage(Message::Draw);
}

// One handler for all five protocol boxes, told apart by the panel number in the event code.
// Unticking deselects the protocol and resets the detail window's selection; ticking leaves the
// values to chooseProtocol.
void ProtocolWindows::toggleProtocol(Event& event) {
  VYRIScreen& screen = event.screen;
  const int box = panelOf(event.code);
  // Relies on the panel numbering: Properties comes two after its box, so a box numbered 40 would
  // have button 42. Renumbering these panels must keep that gap.
  const int button = box + 2;
  VYRIProtocol& main = box == AdminTcpBox || box == AdminIpxBox ? AdminServer.protocol
                       : box == DataLinkTcpBox                  ? DataLink.protocol
                                                                : Instance.protocol;
  // The casts give the three branches one lvalue type, so the conditional yields a reference to
  // the object itself and not a temporary copy.
  VYRIInstance& owner = box == AdminTcpBox || box == AdminIpxBox
                            ? static_cast<VYRIInstance&>(AdminServer)
                        : box == DataLinkTcpBox ? static_cast<VYRIInstance&>(DataLink)
                                                : static_cast<VYRIInstance&>(Instance);
  const bool tcp = box == InstanceTcpBox || box == AdminTcpBox || box == DataLinkTcpBox;
  // The last branch stands for DataLinkTcpBox, the one box left over. A further box would need its
  // own test here, and in the choices of main, owner and tcp above.
  const int detail = box == InstanceTcpBox   ? InstanceTcpWindow
                     : box == InstanceIpxBox ? InstanceIpxWindow
                     : box == AdminTcpBox    ? AdminTcpWindow
                     : box == AdminIpxBox    ? AdminIpxWindow
                                             : DataLinkTcpWindow;
  // The state before the click decides: a box still selected is being turned off, a clear one
  // turned on.
  if (screen.IsSelected(id(box))) {
    screen.Deselect(id(box));
    screen.Disable(id(button));
    owner.PrepareSelection(id(detail), Selection::None);
    if (tcp) {
      main.DeselectTCP();
      // The extra service goes off together with the instance's TCP/IP, whichever product is
      // selected, because chooseProtocol turns it on only as part of that choice.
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
void ProtocolWindows::chooseProtocol(int box) {
  VYRIProtocol& main = box == AdminTcpBox || box == AdminIpxBox ? AdminServer.protocol
                       : box == DataLinkTcpBox                  ? DataLink.protocol
                                                                : Instance.protocol;
  switch (box) {
    case InstanceTcpBox: {
      SetApplyValue(id(InstanceService), main.GenerateServiceName());
      SetApplyValue(id(InstancePort), main.GeneratePortNumber());
      main.SelectTCP();
      VYRIProtocol& fcm = Instance.services[0];
      if (product.IsSelectedProduct(Product::Partitioned)) {
        // The port is read back from the value stored a few lines above, so that store must come
        // first. A generated port of 50000 with an offset of 1 would give FcmPort "50001". The
        // temporary string lives to the end of this statement, long enough for plus() to read it.
        const std::string port = plus(GetApplyValue(id(InstancePort)).c_str(), kFcmPortOffset);
        fcm.SelectTCP();
        // A user name of "inst1" gives the service name "VYR_inst1". instanceTcpOk builds the same
        // name, so the two places must change together.
        fcm.AssignServiceName(std::string("VYR_") + Instance.security.GetUserName());
        fcm.AssignPortNumber(port);
        SetApplyValue(id(FcmPort), port);
      } else {
        // Switched off explicitly, so that a selection made while the partitioned product was
        // chosen does not survive a change of product.
        fcm.DeselectTCP();
      }
      break;
    }
    case InstanceIpxBox:
      SetApplyValue(id(InstanceSocket), main.GenerateSocketName());
      SetApplyValue(id(InstanceFileServer), main.GenerateFileServer());
      SetApplyValue(id(InstanceObjectName), main.GenerateObjectName());
      // A newly chosen IPX/SPX starts without a login and unregistered, the state in which openIpx
      // disables the login fields.
      ClearApplyValue(id(InstanceIpxUser));
      ClearApplyValue(id(InstanceIpxPassword));
      DeselectApplyValue(id(InstanceRegisterBox));
      main.SelectIPX();
      break;
    case AdminTcpBox:
      // The administration server's values are constants, so ticking the box again puts them back
      // over whatever was entered before.
      SetApplyValue(id(AdminService), FixedValue::kAdminService);
      SetApplyValue(id(AdminPort), FixedValue::kAdminPort);
      main.SelectTCP();
      break;
    case AdminIpxBox:
      SetApplyValue(id(AdminSocket), FixedValue::kAdminSocket);
      SetApplyValue(id(AdminFileServer), FixedValue::kAnyServer);
      SetApplyValue(id(AdminObjectName), FixedValue::kAnyServer);
      ClearApplyValue(id(AdminIpxUser));
      ClearApplyValue(id(AdminIpxPassword));
      DeselectApplyValue(id(AdminRegisterBox));
      main.SelectIPX();
      break;
    // Reached for DataLinkTcpBox, the only box routed to toggleProtocol without a case of its own.
    default:
      SetApplyValue(id(DataLinkService), FixedValue::kDataLinkService);
      SetApplyValue(id(DataLinkPort), FixedValue::kDataLinkPort);
      main.SelectTCP();
      break;
  }
}

// Only the partitioned product uses FcmPort. Otherwise the field is disabled and also emptied, so
// a port from an earlier choice is not left showing.
void ProtocolWindows::openInstanceTcp(Event&) {
  if (product.IsSelectedProduct(Product::Partitioned)) {
    Enable(id(FcmPort));
  } else {
    Disable(id(FcmPort));
    ClearValue(id(FcmPort));
  }
  SetMessage(Message::Draw);
}

// Sets the entry fields on the screen, where chooseProtocol sets apply values and selects the
// protocol.
void ProtocolWindows::instanceTcpDefault(Event& event) {
  VYRIScreen& screen = event.screen;
  VYRIProtocol& main = Instance.protocol;
  screen.SetIBValue(id(InstanceService), main.GenerateServiceName());
  // Kept in a variable so that FcmPort is derived from the very number shown in InstancePort, with
  // no second call to generate one.
  const std::string port = main.GeneratePortNumber();
  screen.SetIBValue(id(InstancePort), port);
  if (product.IsSelectedProduct(Product::Partitioned)) {
    screen.SetIBValue(id(FcmPort), plus(port.c_str(), kFcmPortOffset));
  }
  for (const int panel : {InstanceService, InstancePort, FcmPort}) screen.Redraw(id(panel));
}

// Checks the instance's service name and port first, then, for the partitioned product, those of
// the extra service. The first failure shows the message of the protocol object that refused and
// returns, so FlushClose is posted only when every check made has passed.
void ProtocolWindows::instanceTcpOk(Event& event) {
  VYRIScreen& screen = event.screen;
  VYRIProtocol& main = Instance.protocol;
  if (!main.VerifyTCP(screen.GetIBValue(id(InstanceService)),
                      screen.GetIBValue(id(InstancePort)))) {
    inform("L_ERROR", main.GetVerifyMessage());
    return;
  }
  if (product.IsSelectedProduct(Product::Partitioned)) {
    VYRIProtocol& fcm = Instance.services[0];
    // The user has no field for this name. It is rebuilt from the user name at each OK, so it
    // follows a user name changed since the box was ticked.
    const std::string name = std::string("VYR_") + Instance.security.GetUserName();
    fcm.AssignServiceName(name);
    if (!fcm.VerifyTCP(name, screen.GetIBValue(id(FcmPort)))) {
      inform("L_ERROR", fcm.GetVerifyMessage());
      return;
    }
  }
  SetMessage(Message::FlushClose);
}

void ProtocolWindows::adminTcpDefault(Event& event) {
  event.screen.SetIBValue(id(AdminService), FixedValue::kAdminService);
  event.screen.SetIBValue(id(AdminPort), FixedValue::kAdminPort);
  event.screen.Redraw(id(AdminService));
  event.screen.Redraw(id(AdminPort));
}

void ProtocolWindows::adminTcpOk(Event&) { SetMessage(Message::FlushClose); }

void ProtocolWindows::dataLinkTcpDefault(Event& event) {
  event.screen.SetIBValue(id(DataLinkService), FixedValue::kDataLinkService);
  event.screen.SetIBValue(id(DataLinkPort), FixedValue::kDataLinkPort);
  event.screen.Redraw(id(DataLinkService));
  event.screen.Redraw(id(DataLinkPort));
}

// A failed check returns before FlushClose is posted, so the window stays open with the entries as
// typed.
void ProtocolWindows::dataLinkTcpOk(Event& event) {
  VYRIProtocol& protocol = DataLink.protocol;
  if (!protocol.VerifyTCP(event.screen.GetIBValue(id(DataLinkService)),
                          event.screen.GetIBValue(id(DataLinkPort)))) {
    inform("L_ERROR", protocol.GetVerifyMessage());
    return;
  }
  SetMessage(Message::FlushClose);
}

// Serves both IPX/SPX windows, with event.window picking the row. The four login fields follow the
// register box; the socket is not part of login(), so its state is left alone.
void ProtocolWindows::openIpx(Event& event) {
  const IpxWindow& window = ipxWindow(toInt(event.window));
  const bool registered = IsSelected(id(window.registerBox));
  for (const int field : window.login()) {
    if (registered) {
      Enable(id(field));
    } else {
      Disable(id(field));
    }
  }
  SetMessage(Message::Draw);
}

// Without registering, any file server and object name do, and no login is kept.
void ProtocolWindows::toggleRegister(Event& event) {
  VYRIScreen& screen = event.screen;
  const IpxWindow& window = ipxWindow(toInt(event.window));
  const TypePanelID box = id(window.registerBox);
  if (screen.IsSelected(box)) {
    screen.Deselect(box);
    screen.SetIBValue(id(window.fileServer), FixedValue::kAnyServer);
    screen.SetIBValue(id(window.objectName), FixedValue::kAnyServer);
    screen.SetIBValue(id(window.user), "");
    screen.SetIBValue(id(window.password), "");
    // The fields get their neutral values before they are disabled, so no typed login stays behind
    // where the user can no longer reach it.
    for (const int field : window.login()) screen.Disable(id(field));
  } else {
    screen.Select(box);
    // Turning registration on only opens the fields: file server and object name keep the values
    // they show, and a login cleared earlier is not brought back.
    for (const int field : window.login()) screen.Enable(id(field));
  }
}

void ProtocolWindows::ipxDefault(Event& event) {
  VYRIScreen& screen = event.screen;
  const IpxWindow& window = ipxWindow(toInt(event.window));
  // The generated flag also selects the protocol object: true means the instance, false the
  // administration server.
  VYRIProtocol& protocol = window.generated ? Instance.protocol : AdminServer.protocol;
  const bool generated = window.generated;
  screen.SetIBValue(id(window.socket),
                    generated ? protocol.GenerateSocketName() : FixedValue::kAdminSocket);
  screen.SetIBValue(id(window.fileServer),
                    generated ? protocol.GenerateFileServer() : FixedValue::kAnyServer);
  screen.SetIBValue(id(window.objectName),
                    generated ? protocol.GenerateObjectName() : FixedValue::kAnyServer);
  screen.SetIBValue(id(window.user), "");
  screen.SetIBValue(id(window.password), "");
  screen.Redraw(id(window.socket));
  // login() holds the four fields besides the socket, so with the line above every field changed
  // here is redrawn.
  for (const int field : window.login()) screen.Redraw(id(field));
  // The defaults mean no registration. The code goes to toggleRegister, which flips the box, so it
  // may be posted only while the box is ticked; sent for a clear box it would turn registration
  // on.
  if (screen.IsSelected(id(window.registerBox))) SetMessage(window.registerCode);
}

// Verifies what is on the screen now, passing the state of the register box beside the login
// fields. A refusal shows the protocol's message and keeps the window open.
void ProtocolWindows::ipxOk(Event& event) {
  VYRIScreen& screen = event.screen;
  const IpxWindow& window = ipxWindow(toInt(event.window));
  VYRIProtocol& protocol = window.generated ? Instance.protocol : AdminServer.protocol;
  auto value = [&](int field) { return screen.GetIBValue(id(field)); };
  if (!protocol.VerifyIPX(value(window.socket), value(window.fileServer), value(window.objectName),
                          screen.IsSelected(id(window.registerBox)), value(window.user),
                          value(window.password))) {
    inform("L_ERROR", protocol.GetVerifyMessage());
    return;
  }
  SetMessage(Message::FlushClose);
}

void ProtocolWindows::protocolHelp(Event& event) {
  switch (event.code) {
    case InstanceTcpHelp:
      // The extra help entry is listed under the same condition by which openInstanceTcp enables
      // FcmPort, so help and field appear together.
      if (product.IsSelectedProduct(Product::Partitioned)) {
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
    // DataLinkHelp lands here, as the one routed help code without a case. A new help button
    // routed to this method without its own case would show this text.
    default: showHelp("MSPP_D_D", {"MSPP_D_B_HELP", "HELP_TXMG_BACKUPDIR", "NOHELP"}); break;
  }
}

std::span<const HandlerRow> ProtocolWindows::rows() {
  // A local static, built on the first call and kept until the program ends, so the returned span
  // stays valid. A new code reaches this class only once it has a row here. The box codes need no
  // enumerator, because toggleProtocol recovers the panel from the code.
  static const HandlerRow rows[] = {
      {OpenInstance, handledBy<&ProtocolWindows::openInstanceProtocols>},
      {OpenAdmin, handledBy<&ProtocolWindows::openAdminProtocols>},
      {OpenDataLink, handledBy<&ProtocolWindows::openDataLinkProtocols>},
      {onPanel(InstanceTcpBox), handledBy<&ProtocolWindows::toggleProtocol>},
      {onPanel(InstanceIpxBox), handledBy<&ProtocolWindows::toggleProtocol>},
      {onPanel(AdminTcpBox), handledBy<&ProtocolWindows::toggleProtocol>},
      {onPanel(AdminIpxBox), handledBy<&ProtocolWindows::toggleProtocol>},
      {onPanel(DataLinkTcpBox), handledBy<&ProtocolWindows::toggleProtocol>},
      {OpenInstanceTcp, handledBy<&ProtocolWindows::openInstanceTcp>},
      {InstanceTcpDefault, handledBy<&ProtocolWindows::instanceTcpDefault>},
      {InstanceTcpOk, handledBy<&ProtocolWindows::instanceTcpOk>},
      {AdminTcpDefault, handledBy<&ProtocolWindows::adminTcpDefault>},
      {AdminTcpOk, handledBy<&ProtocolWindows::adminTcpOk>},
      {DataLinkTcpDefault, handledBy<&ProtocolWindows::dataLinkTcpDefault>},
      {DataLinkTcpOk, handledBy<&ProtocolWindows::dataLinkTcpOk>},
      {OpenInstanceIpx, handledBy<&ProtocolWindows::openIpx>},
      {OpenAdminIpx, handledBy<&ProtocolWindows::openIpx>},
      {InstanceRegister, handledBy<&ProtocolWindows::toggleRegister>},
      {AdminRegister, handledBy<&ProtocolWindows::toggleRegister>},
      {InstanceIpxDefault, handledBy<&ProtocolWindows::ipxDefault>},
      {AdminIpxDefault, handledBy<&ProtocolWindows::ipxDefault>},
      {InstanceIpxOk, handledBy<&ProtocolWindows::ipxOk>},
      {AdminIpxOk, handledBy<&ProtocolWindows::ipxOk>},
      {InstanceTcpHelp, handledBy<&ProtocolWindows::protocolHelp>},
      {AdminTcpHelp, handledBy<&ProtocolWindows::protocolHelp>},
      {DataLinkTcpHelp, handledBy<&ProtocolWindows::protocolHelp>},
      {InstanceIpxHelp, handledBy<&ProtocolWindows::protocolHelp>},
      {AdminIpxHelp, handledBy<&ProtocolWindows::protocolHelp>},
      {InstanceHelp, handledBy<&ProtocolWindows::protocolHelp>},
      {AdminHelp, handledBy<&ProtocolWindows::protocolHelp>},
      {DataLinkHelp, handledBy<&ProtocolWindows::protocolHelp>},
  };
  return rows;
}

// The class is in an unnamed namespace, so this function is the way for other source files to
// reach its table.
std::span<const HandlerRow> protocolHandlers() { return ProtocolWindows::rows(); }

}  // namespace vyr
