// The account windows: the instance owner, the fenced user, an existing instance, the
// administration server and the data-links instance.
#include <string>

#include "installer/engine/system.h"
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

using namespace Panel;

enum : TypeMessageCode {
  OpenExisting = onPanel(ExistingWindow),
  ExistingOk = onPanel(ExistingOkButton),
  ExistingCancel = onPanel(ExistingCancelButton),
  ExistingHelp = onPanel(ExistingHelpButton),
};

// The nine fields of an account window lie at first, first + 2, ... first + 16: user, user id,
// next-free-id box, group, group id, its box, home, password, password again.
constexpr int User = 0, Uid = 2, NextUid = 4, Group = 6, Gid = 8, NextGid = 10, Home = 12,
              Password = 14, PasswordAgain = 16;

// An account window: its first field, its Properties button (0 for none) and the set-up
// window's radio button of the account. Its other codes are those of its declaration.
struct AccountWindow {
  int window, first, properties, radio;
};

constexpr AccountWindow kAccounts[] = {
    {OwnerWindow, OwnerName, OwnerProperties, CreateRadio},
    {AdminWindow, AdminName, AdminProperties, AdminRadio},
    {FencedWindow, FencedName, 0, CreateRadio},
    {DataLinkWindow, DataLinkName, DataLinkProperties, DataLinkRadio},
};

const AccountWindow* accountOf(int window) {
  for (const AccountWindow& account : kAccounts) {
    if (account.window == window) return &account;
  }
  return nullptr;
}

// Properties buttons and the windows they open.
constexpr std::pair<int, int> kProperties[] = {
    {OwnerProperties, InstanceProtocolWindow},    {AdminProperties, AdminProtocolWindow},
    {DataLinkProperties, DataLinkProtocolWindow}, {InstanceTcpProperties, InstanceTcpWindow},
    {InstanceIpxProperties, InstanceIpxWindow},   {AdminTcpProperties, AdminTcpWindow},
    {AdminIpxProperties, AdminIpxWindow},         {DataLinkTcpProperties, DataLinkTcpWindow},
};

TypePanelID id(int panel) { return panelId(panel); }

std::string plus(const char* port, int offset) { return std::to_string(std::atoi(port) + offset); }

// The account windows of the owner, the fenced user, the administration server and the
// data-links instance, and the window of an existing instance.
class AccountWindows : public WindowFamily {
 public:
  using WindowFamily::WindowFamily;
  static std::span<const HandlerRow> rows();

 private:
  void openAccount(Event&);
  void toggleNextId(Event&);
  void accountDefault(Event&);
  void ownerOk(Event&);
  void fencedOk(Event&);
  void adminOk(Event&);
  void dataLinkOk(Event&);
  void accountCancel(Event&);
  void accountHelp(Event&);
  void properties(Event&);
  void openExisting(Event&);
  void existingOk(Event&);
  void existingCancel(Event&);
  void existingHelp(Event&);
  VYRIInstance& accountObject(int window);
  void defaultOwnerProtocols(const char* user);
  void defaultAdminProtocols(const char* user);
  void defaultDataLinkProtocols(const char* user);
  void fillAccount(VYRIInstance& account, int firstField, VYRIScreen& screen);
  template <class Account>
  int verifyAccount(Account& account, int firstField);
};

}  // namespace

VYRIInstance& AccountWindows::accountObject(int window) {
  switch (window) {
    case AdminWindow: return AdminServer;
    case FencedWindow: return InstanceUDF;
    case DataLinkWindow: return DataLink;
    default: return Instance;
  }
}

void AccountWindows::openAccount(Event& event) {
  const AccountWindow* account = accountOf(toInt(event.window));
  if (!account) return;
  SetMessage(Message::Draw);
  for (const auto& [box, input] : {std::pair{NextUid, Uid}, {NextGid, Gid}}) {
    if (IsSelected(id(account->first + box))) {
      Disable(id(account->first + input));
    } else {
      Enable(id(account->first + input));
    }
  }
  if (!accountObject(account->window).IsRegistered()) {
    SetMessage(buttonCode(account->window, "L_DEFAULT"));
  }
}

void AccountWindows::toggleNextId(Event& event) {
  const int box = panelOf(event.code);
  VYRIScreen& screen = event.screen;
  const TypePanelID input = id(box - 2);
  if (screen.IsSelected(id(box))) {
    screen.Deselect(id(box));
    screen.Enable(input);
  } else {
    screen.Select(id(box));
    screen.SetIBValue(input, "");
    screen.Disable(input);
  }
}

void AccountWindows::fillAccount(VYRIInstance& account, int first, VYRIScreen& screen) {
  const VYRISecurity& security = account.security;
  const std::pair<int, const char*> fields[] = {
      {User, security.GetUserName()},         {Uid, security.GetUID()},
      {Group, security.GetGroupName()},       {Gid, security.GetGID()},
      {Home, security.GetHomeDirectory()},    {Password, security.GetPassword()},
      {PasswordAgain, security.GetPassword()}};
  for (const auto& [offset, value] : fields) {
    screen.SetIBValue(id(first + offset), value);
    screen.Redraw(id(first + offset));
  }
  for (const auto& [box, input, useNext] :
       {std::tuple{NextUid, Uid, security.IsUseUID()}, {NextGid, Gid, security.IsUseGID()}}) {
    if (useNext) {
      screen.Select(id(first + box));
      screen.Disable(id(first + input));
    } else {
      screen.Deselect(id(first + box));
      screen.Enable(id(first + input));
    }
  }
}

void AccountWindows::accountDefault(Event& event) {
  const AccountWindow* account = accountOf(toInt(event.window));
  if (!account) return;
  VYRIScreen& screen = event.screen;
  VYRIInstance& object = accountObject(account->window);
  // The data-links instance shares the instance's class, but not its generated names.
  if (account->window == DataLinkWindow) {
    object.AssignName("txmg", "txmggrp");
  } else {
    object.GenerateName();
  }
  fillAccount(object, account->first, screen);
  const char* user = object.security.GetUserName();
  switch (account->window) {
    case OwnerWindow: return defaultOwnerProtocols(user);
    case AdminWindow: return defaultAdminProtocols(user);
    case DataLinkWindow: return defaultDataLinkProtocols(user);
    default: return;
  }
}

void AccountWindows::defaultOwnerProtocols(const char* user) {
  const bool tcp = VYRIProtocol::IsTCPRunning(), ipx = VYRIProtocol::IsIPXRunning();
  const bool server = IsEnabled(id(OwnerProperties));
  if (server) {
    SelectApplyValue(id(ServerAuthentication));
    DeselectApplyValue(id(ClientAuthentication));
  } else {
    DeselectApplyValue(id(ServerAuthentication));
    SelectApplyValue(id(ClientAuthentication));
  }
  for (const int radio : {DcsAuthentication, DceAuthentication, ServerEncryptAuthentication,
                          DcsEncryptAuthentication, DceServerEncryptAuthentication}) {
    DeselectApplyValue(id(radio));
  }
  if (IsEnabled(id(AutoStartBox))) SelectApplyValue(id(AutoStartBox));
  if (IsEnabled(id(SampleBox))) DeselectApplyValue(id(SampleBox));
  Instance.protocol.Register(user);
  Instance.services[0].Register(user);
  VYRIProtocol& main = Instance.protocol;
  VYRIProtocol& fcm = Instance.services[0];
  if (server && tcp) {
    Instance.PrepareSelection(id(InstanceTcpWindow), Selection::Default);
    main.SelectTCP();
    SetApplyValue(id(InstanceService), main.GenerateServiceName());
    SetApplyValue(id(InstancePort), main.GeneratePortNumber());
    main.AssignServiceName(GetApplyValue(id(InstanceService)));
    main.AssignPortNumber(GetApplyValue(id(InstancePort)));
    if (product.IsSelectedProduct(Product::Partitioned)) {
      const std::string port = plus(main.GetPortNumber(), kFcmPortOffset);
      fcm.SelectTCP();
      fcm.AssignServiceName(std::string("VYR_") + user);
      fcm.AssignPortNumber(port);
      SetApplyValue(id(FcmPort), port);
    } else {
      fcm.DeselectTCP();
    }
  } else {
    Instance.PrepareSelection(id(InstanceTcpWindow), Selection::None);
    main.DeselectTCP();
    fcm.DeselectTCP();
  }
  if (server && ipx) {
    Instance.PrepareSelection(id(InstanceIpxWindow), Selection::Default);
    main.SelectIPX();
    SetApplyValue(id(InstanceSocket), main.GenerateSocketName());
    SetApplyValue(id(InstanceFileServer), main.GenerateFileServer());
    SetApplyValue(id(InstanceObjectName), main.GenerateObjectName());
  } else {
    Instance.PrepareSelection(id(InstanceIpxWindow), Selection::None);
    main.DeselectIPX();
  }
}

void AccountWindows::defaultAdminProtocols(const char* user) {
  VYRIProtocol& protocol = AdminServer.protocol;
  protocol.Register(user);
  if (VYRIProtocol::IsTCPRunning()) {
    AdminServer.PrepareSelection(id(AdminTcpWindow), Selection::Default);
    protocol.SelectTCP();
    protocol.AssignServiceName(FixedValue::kAdminService);
    protocol.AssignPortNumber(FixedValue::kAdminPort);
    SetApplyValue(id(AdminService), FixedValue::kAdminService);
    SetApplyValue(id(AdminPort), FixedValue::kAdminPort);
  } else {
    AdminServer.PrepareSelection(id(AdminTcpWindow), Selection::None);
    protocol.DeselectTCP();
  }
  if (VYRIProtocol::IsIPXRunning()) {
    AdminServer.PrepareSelection(id(AdminIpxWindow), Selection::Default);
    protocol.SelectIPX();
    protocol.AssignSocketName(FixedValue::kAdminSocket);
    protocol.AssignFileServer(FixedValue::kAnyServer);
    protocol.AssignObjectName(FixedValue::kAnyServer);
    SetApplyValue(id(AdminSocket), FixedValue::kAdminSocket);
    SetApplyValue(id(AdminFileServer), FixedValue::kAnyServer);
    SetApplyValue(id(AdminObjectName), FixedValue::kAnyServer);
  } else {
    AdminServer.PrepareSelection(id(AdminIpxWindow), Selection::None);
    protocol.DeselectIPX();
  }
}

void AccountWindows::defaultDataLinkProtocols(const char* user) {
  VYRIProtocol& protocol = DataLink.protocol;
  protocol.Register(user);
  if (VYRIProtocol::IsTCPRunning()) {
    DataLink.PrepareSelection(id(DataLinkTcpWindow), Selection::Default);
    protocol.SelectTCP();
    protocol.AssignServiceName(FixedValue::kDataLinkService);
    protocol.AssignPortNumber(FixedValue::kDataLinkPort);
    SetApplyValue(id(DataLinkService), FixedValue::kDataLinkService);
    SetApplyValue(id(DataLinkPort), FixedValue::kDataLinkPort);
  } else {
    DataLink.PrepareSelection(id(DataLinkTcpWindow), Selection::None);
    protocol.DeselectTCP();
  }
  SetApplyValue(id(BackupDirectory), FixedValue::kDataLinkBackup);
}

// Verifies the nine fields as they stand on the screen now, through the account's own class: an
// instance also forgets what it had read of an existing instance.
template <class Account>
int AccountWindows::verifyAccount(Account& account, int first) {
  VYRIScreen& screen = *state.screen;
  auto text = [&](int offset) { return screen.GetIBValue(id(first + offset)); };
  auto box = [&](int offset) { return screen.IsSelected(id(first + offset)); };
  if (account.VerifyName(text(User), text(Uid), box(NextUid), text(Group), text(Gid), box(NextGid),
                         text(Home), text(Password), text(PasswordAgain))) {
    return 1;
  }
  inform("L_ERROR", account.GetVerifyMessage());
  return 0;
}

void AccountWindows::ownerOk(Event& event) {
  if (!verifyAccount(Instance, OwnerName)) return;
  if (Instance.IsVerifyMessage()) inform("L_NOTICE", Instance.GetVerifyMessage());
  if (!product.IsSelectedProduct(Product::ServerRuntime)) {
    event.screen.Flush();
    SetMessage(Message::ControlDbStep);
    return;
  }
  const std::string user = Instance.security.GetUserName();
  VYRIProtocol& main = Instance.protocol;
  if (main.IsSelectedTCP() &&
      !main.VerifyTCP(user, GetApplyValue(id(InstanceService)), GetApplyValue(id(InstancePort)))) {
    return inform("L_ERROR", main.GetVerifyMessage());
  }
  if (main.IsSelectedIPX() &&
      !main.VerifyIPX(GetApplyValue(id(InstanceSocket)), GetApplyValue(id(InstanceFileServer)),
                      GetApplyValue(id(InstanceObjectName)), IsSelected(id(InstanceRegisterBox)),
                      GetApplyValue(id(InstanceIpxUser)), GetApplyValue(id(InstanceIpxPassword)))) {
    return inform("L_ERROR", main.GetVerifyMessage());
  }
  if (product.IsSelectedProduct(Product::Partitioned)) {
    VYRIProtocol& fcm = Instance.services[0];
    fcm.AssignServiceName("VYR_" + user);
    if (fcm.IsSelectedTCP() && !fcm.VerifyTCP(user, "VYR_" + user, fcm.GetPortNumber())) {
      return inform("L_ERROR", fcm.GetVerifyMessage());
    }
  }
  event.screen.Flush();
  open(FencedWindow);
}

// The fenced user may be the instance owner's account. The owner's tasks then make it, so the
// fenced user's are dropped; verifying the fields again would plan them anew.
void AccountWindows::fencedOk(Event& event) {
  if (!verifyAccount(InstanceUDF, FencedName)) return;
  if (std::string_view(InstanceUDF.security.GetUserName()) == Instance.security.GetUserName()) {
    if (!confirm("L_WARNING", "VYI1750W")) {
      return inform("L_ERROR", ExpandString("VYI1657E", {InstanceUDF.security.GetUserName()}));
    }
    InstanceUDF.security.ExistOverride();
  }
  if (InstanceUDF.IsVerifyMessage()) inform("L_NOTICE", InstanceUDF.GetVerifyMessage());
  event.screen.Flush();
  SetMessage(Message::ControlDbStep);
}

void AccountWindows::adminOk(Event& event) {
  if (event.screen.GetIBValue(id(AdminName + User)) == Instance.security.GetUserName()) {
    return inform("L_ERROR", ExpandString("VYI1657E", {Instance.security.GetUserName()}));
  }
  if (!verifyAccount(AdminServer, AdminName)) return;
  if (AdminServer.IsVerifyMessage()) inform("L_NOTICE", AdminServer.GetVerifyMessage());
  VYRIProtocol& protocol = AdminServer.protocol;
  if (protocol.IsSelectedIPX() &&
      !protocol.VerifyIPX(GetApplyValue(id(AdminSocket)), GetApplyValue(id(AdminFileServer)),
                          GetApplyValue(id(AdminObjectName)), IsSelected(id(AdminRegisterBox)),
                          GetApplyValue(id(AdminIpxUser)), GetApplyValue(id(AdminIpxPassword)))) {
    return inform("L_ERROR", protocol.GetVerifyMessage());
  }
  const std::string notice = ExpandString("L_DEFAULT_SYSTEM", {VYRISystem::GetHostName()});
  inform("L_NOTICE", notice.c_str());
  SetMessage(Message::FlushClose);
  SetMessage(FlowCode::MarkAdmin);
  SetMessage(Message::Flush);
}

void AccountWindows::dataLinkOk(Event&) {
  if (!verifyAccount(DataLink, DataLinkName)) return;
  if (DataLink.IsVerifyMessage()) inform("L_NOTICE", DataLink.GetVerifyMessage());
  VYRIProtocol& protocol = DataLink.protocol;
  const std::string user = DataLink.security.GetUserName();
  if (protocol.IsSelectedTCP() && !protocol.VerifyTCP(user, GetApplyValue(id(DataLinkService)),
                                                      GetApplyValue(id(DataLinkPort)))) {
    return inform("L_ERROR", protocol.GetVerifyMessage());
  }
  if (!DataLink.VerifyDatalinkSetup(GetApplyValue(id(BackupDirectory)))) {
    return inform("L_ERROR", DataLink.GetVerifyMessage());
  }
  DataLink.SetType(InstanceFeature::DataLinksLocal);
  DataLink.ClearType(InstanceFeature::DfsServer | InstanceFeature::DfsClient);
  SetMessage(Message::FlushClose);
  SetMessage(FlowCode::MarkDataLink);
  SetMessage(Message::Flush);
}

void AccountWindows::accountCancel(Event& event) {
  const AccountWindow* account = accountOf(toInt(event.window));
  event.close = true;
  if (!account || IsSelected(id(account->radio))) return;
  dropAccount(accountObject(account->window), account->window);
}

void AccountWindows::accountHelp(Event& event) {
  switch (toInt(event.window)) {
    case OwnerWindow: return showHelp("MSP_I_D", {"HELP_MSP_I", "HELP_AUTHENTICATION", "NOHELP"});
    case AdminWindow:
      return showHelp(
          "MSP_T_D", {"HELP_MSP_T", "HELP_AUTHENTICATION", "HELP_SECURITY", "HELP_BOOT", "NOHELP"});
    case FencedWindow:
      return showHelp("MSPU_D", {"HELP_MSPU", "HELP_AUTHENTICATION", "HELP_SECURITY", "NOHELP"});
    default: return showHelp("MSP_D_D", {"HELP_MSP_D", "HELP_AUTHENTICATION", "NOHELP"});
  }
}

void AccountWindows::properties(Event& event) {
  const int button = panelOf(event.code);
  event.screen.Flush();
  for (const auto& [own, window] : kProperties) {
    if (own == button) return open(window);
  }
}

void AccountWindows::openExisting(Event&) {
  SetMessage(Message::Draw);
  if (!Instance.IsRegistered()) ClearValue(id(ExistingName));
}

void AccountWindows::existingOk(Event& event) {
  if (!Instance.VerifyNameSetup(event.screen.GetIBValue(id(ExistingName)))) {
    return inform("L_ERROR", Instance.GetVerifyMessage());
  }
  if (Instance.IsVerifyMessage()) inform("L_WARNING", Instance.GetVerifyMessage());
  event.screen.Flush();
  SetMessage(Message::ControlDbStep);
}

void AccountWindows::existingCancel(Event& event) {
  if (!IsSelected(id(UseRadio))) {
    Instance.Deregister();
    ClearValue(id(ExistingName));
  }
  event.close = true;
}

void AccountWindows::existingHelp(Event&) { showHelp("MSP_E_D", {"HELP_USE", "NOHELP"}); }

std::span<const HandlerRow> AccountWindows::rows() {
  static const std::vector<HandlerRow> rows = [] {
    std::vector<HandlerRow> table = {
        {declarationOf(OwnerWindow).next, handledBy<&AccountWindows::ownerOk>},
        {declarationOf(FencedWindow).next, handledBy<&AccountWindows::fencedOk>},
        {declarationOf(AdminWindow).next, handledBy<&AccountWindows::adminOk>},
        {declarationOf(DataLinkWindow).next, handledBy<&AccountWindows::dataLinkOk>},
        {OpenExisting, handledBy<&AccountWindows::openExisting>},
        {ExistingOk, handledBy<&AccountWindows::existingOk>},
        {ExistingCancel, handledBy<&AccountWindows::existingCancel>},
        {ExistingHelp, handledBy<&AccountWindows::existingHelp>},
    };
    for (const AccountWindow& account : kAccounts) {
      const WindowSpec& window = declarationOf(account.window);
      table.push_back({window.open, handledBy<&AccountWindows::openAccount>});
      table.push_back(
          {buttonCode(account.window, "L_DEFAULT"), handledBy<&AccountWindows::accountDefault>});
      table.push_back({window.exit, handledBy<&AccountWindows::accountCancel>});
      table.push_back({window.help, handledBy<&AccountWindows::accountHelp>});
      table.push_back({onPanel(account.first + NextUid), handledBy<&AccountWindows::toggleNextId>});
      table.push_back({onPanel(account.first + NextGid), handledBy<&AccountWindows::toggleNextId>});
      if (account.properties) {
        table.push_back({onPanel(account.properties), handledBy<&AccountWindows::properties>});
      }
    }
    // The Properties buttons of the protocol windows open their details in the same way.
    for (const int button : {InstanceTcpProperties, InstanceIpxProperties, AdminTcpProperties,
                             AdminIpxProperties, DataLinkTcpProperties}) {
      table.push_back({onPanel(button), handledBy<&AccountWindows::properties>});
    }
    return table;
  }();
  return rows;
}

std::span<const HandlerRow> accountHandlers() { return AccountWindows::rows(); }

}  // namespace vyr
