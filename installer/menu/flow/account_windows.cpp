// The account windows: the instance owner, the fenced user, an existing instance, the
// administration server and the data-links instance.
#include <string>

#include "installer/engine/system.h"
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

enum : int {
  OwnerWindow = 936,
  ExistingWindow = 964,
  AdminWindow = 970,
  FencedWindow = 999,
  DataLinkWindow = 1026,
  ExistingName = 965,
  CreateRadio = 916,
  UseRadio = 919,
  AdminRadio = 925,
  DataLinkRadio = 931,
  PropertiesButton = 956,
  ServerAuth = 1055,
  ClientAuth = 1057,
  AutoStartBox = 1079,
  SampleBox = 1081,
  ServiceName = 1115,
  PortNumber = 1117,
  FcmPort = 1119,
  BackupDirectory = 1107,
};

enum : TypeMessageCode {
  FeatureSteps = 71,
  MarkAdmin = 9105004,
  MarkDataLink = 9105006,
  OpenExisting = 5964,
  ExistingOk = 5967,
  ExistingCancel = 5968,
  ExistingHelp = 5969,
};

constexpr int kFcmPortOffset = 10000;

// The nine fields of an account window lie at first, first + 2, ... first + 16: user, user id,
// next-free-id box, group, group id, its box, home, password, password again.
enum Field : int {
  User = 0,
  Uid = 2,
  NextUid = 4,
  Group = 6,
  Gid = 8,
  NextGid = 10,
  Home = 12,
  Password = 14,
  PasswordAgain = 16
};

struct AccountWindow {
  int window, first;
  TypeMessageCode open, defaults, ok, cancel, help;
  int properties;  // the protocol window its Properties button opens; 0 for none
  int radio;       // the set-up window's radio of the account
};

constexpr AccountWindow kAccounts[] = {
    {OwnerWindow, 937, 5936, 5958, 5959, 5960, 5961, 1054, CreateRadio},
    {AdminWindow, 971, 5970, 5992, 5994, 5995, 5996, 1088, AdminRadio},
    {FencedWindow, 1000, 5999, 6019, 6020, 6021, 6022, 0, CreateRadio},
    {DataLinkWindow, 1027, 6026, 6048, 6049, 6050, 6051, 1102, DataLinkRadio},
};

const AccountWindow* accountOf(int window) {
  for (const AccountWindow& account : kAccounts) {
    if (account.window == window) return &account;
  }
  return nullptr;
}

// Properties buttons and the windows they open.
constexpr std::pair<int, int> kProperties[] = {
    {956, 1054},  {990, 1088},  {1046, 1102}, {1073, 1114},
    {1077, 1149}, {1091, 1127}, {1095, 1168}, {1105, 1138},
};

TypePanelID id(int panel) { return panelId(panel); }

std::string plus(const char* port, int offset) { return std::to_string(std::atoi(port) + offset); }

}  // namespace

VYRIInstance& VYRInstaller::accountObject(int window) {
  switch (window) {
    case AdminWindow: return AdminServer;
    case FencedWindow: return InstanceUDF;
    case DataLinkWindow: return DataLink;
    default: return Instance;
  }
}

void VYRInstaller::openAccount(Event& event) {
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
  if (!accountObject(account->window).IsRegistered()) SetMessage(account->defaults);
}

void VYRInstaller::toggleNextId(Event& event) {
  const int box = event.code - Message::PanelBase;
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

void VYRInstaller::fillAccount(VYRIInstance& account, int first, VYRIScreen& screen) {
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

void VYRInstaller::accountDefault(Event& event) {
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

void VYRInstaller::defaultOwnerProtocols(const char* user) {
  const bool tcp = VYRIProtocol::IsTCPRunning(), ipx = VYRIProtocol::IsIPXRunning();
  const bool server = IsEnabled(id(PropertiesButton));
  if (server) {
    SelectApplyValue(id(ServerAuth));
    DeselectApplyValue(id(ClientAuth));
  } else {
    DeselectApplyValue(id(ServerAuth));
    SelectApplyValue(id(ClientAuth));
  }
  for (const int radio : {1059, 1061, 1063, 1065, 1067}) DeselectApplyValue(id(radio));
  if (IsEnabled(id(AutoStartBox))) SelectApplyValue(id(AutoStartBox));
  if (IsEnabled(id(SampleBox))) DeselectApplyValue(id(SampleBox));
  Instance.protocol.Register(user);
  Instance.services[0].Register(user);
  VYRIProtocol& main = Instance.protocol;
  VYRIProtocol& fcm = Instance.services[0];
  if (server && tcp) {
    Instance.PrepareSelection(id(1114), Selection::Default);
    main.SelectTCP();
    SetApplyValue(id(ServiceName), main.GenerateServiceName());
    SetApplyValue(id(PortNumber), main.GeneratePortNumber());
    main.AssignServiceName(GetApplyValue(id(ServiceName)));
    main.AssignPortNumber(GetApplyValue(id(PortNumber)));
    if (product.IsSelectedProduct(128)) {
      const std::string port = plus(main.GetPortNumber(), kFcmPortOffset);
      fcm.SelectTCP();
      fcm.AssignServiceName(std::string("VYR_") + user);
      fcm.AssignPortNumber(port);
      SetApplyValue(id(FcmPort), port);
    } else {
      fcm.DeselectTCP();
    }
  } else {
    Instance.PrepareSelection(id(1114), Selection::None);
    main.DeselectTCP();
    fcm.DeselectTCP();
  }
  if (server && ipx) {
    Instance.PrepareSelection(id(1149), Selection::Default);
    main.SelectIPX();
    SetApplyValue(id(1150), main.GenerateSocketName());
    SetApplyValue(id(1154), main.GenerateFileServer());
    SetApplyValue(id(1156), main.GenerateObjectName());
  } else {
    Instance.PrepareSelection(id(1149), Selection::None);
    main.DeselectIPX();
  }
}

void VYRInstaller::defaultAdminProtocols(const char* user) {
  VYRIProtocol& protocol = AdminServer.protocol;
  protocol.Register(user);
  if (VYRIProtocol::IsTCPRunning()) {
    AdminServer.PrepareSelection(id(1127), Selection::Default);
    protocol.SelectTCP();
    protocol.AssignServiceName("");
    protocol.AssignPortNumber("523");
    SetApplyValue(id(1131), "");
    SetApplyValue(id(1133), "523");
  } else {
    AdminServer.PrepareSelection(id(1127), Selection::None);
    protocol.DeselectTCP();
  }
  if (VYRIProtocol::IsIPXRunning()) {
    AdminServer.PrepareSelection(id(1168), Selection::Default);
    protocol.SelectIPX();
    protocol.AssignSocketName("87A2");
    protocol.AssignFileServer("*");
    protocol.AssignObjectName("*");
    SetApplyValue(id(1169), "87A2");
    SetApplyValue(id(1173), "*");
    SetApplyValue(id(1175), "*");
  } else {
    AdminServer.PrepareSelection(id(1168), Selection::None);
    protocol.DeselectIPX();
  }
}

void VYRInstaller::defaultDataLinkProtocols(const char* user) {
  VYRIProtocol& protocol = DataLink.protocol;
  protocol.Register(user);
  if (VYRIProtocol::IsTCPRunning()) {
    DataLink.PrepareSelection(id(1138), Selection::Default);
    protocol.SelectTCP();
    protocol.AssignServiceName("txmgd");
    protocol.AssignPortNumber("50100");
    SetApplyValue(id(1139), "txmgd");
    SetApplyValue(id(1141), "50100");
  } else {
    DataLink.PrepareSelection(id(1138), Selection::None);
    protocol.DeselectTCP();
  }
  SetApplyValue(id(BackupDirectory), "txmg_backup");
}

// Verifies the nine fields as they stand on the screen now, through the account's own class: an
// instance also forgets what it had read of an existing instance.
template <class Account>
int VYRInstaller::verifyAccount(Account& account, int first) {
  VYRIScreen& screen = *screen_;
  auto text = [&](int offset) { return screen.GetIBValue(id(first + offset)); };
  auto box = [&](int offset) { return screen.IsSelected(id(first + offset)); };
  if (account.VerifyName(text(User), text(Uid), box(NextUid), text(Group), text(Gid), box(NextGid),
                         text(Home), text(Password), text(PasswordAgain))) {
    return 1;
  }
  inform("L_ERROR", account.GetVerifyMessage());
  return 0;
}

void VYRInstaller::ownerOk(Event& event) {
  if (!verifyAccount(Instance, 937)) return;
  if (Instance.IsVerifyMessage()) inform("L_NOTICE", Instance.GetVerifyMessage());
  if (!product.IsSelectedProduct(2048)) {
    event.screen.Flush();
    SetMessage(FeatureSteps);
    return;
  }
  const std::string user = Instance.security.GetUserName();
  VYRIProtocol& main = Instance.protocol;
  if (main.IsSelectedTCP() &&
      !main.VerifyTCP(user, GetApplyValue(id(ServiceName)), GetApplyValue(id(PortNumber)))) {
    return inform("L_ERROR", main.GetVerifyMessage());
  }
  if (main.IsSelectedIPX() &&
      !main.VerifyIPX(GetApplyValue(id(1150)), GetApplyValue(id(1154)), GetApplyValue(id(1156)),
                      IsSelected(id(1152)), GetApplyValue(id(1158)), GetApplyValue(id(1160)))) {
    return inform("L_ERROR", main.GetVerifyMessage());
  }
  if (product.IsSelectedProduct(128)) {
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
void VYRInstaller::fencedOk(Event& event) {
  if (!verifyAccount(InstanceUDF, 1000)) return;
  if (std::string_view(InstanceUDF.security.GetUserName()) == Instance.security.GetUserName()) {
    if (!confirm("L_WARNING", "VYI1750W")) return inform("L_ERROR", ExpandString("VYI1657E"));
    InstanceUDF.security.ExistOverride();
  }
  if (InstanceUDF.IsVerifyMessage()) inform("L_NOTICE", InstanceUDF.GetVerifyMessage());
  event.screen.Flush();
  SetMessage(FeatureSteps);
}

void VYRInstaller::adminOk(Event& event) {
  if (event.screen.GetIBValue(id(971 + User)) == Instance.security.GetUserName()) {
    return inform("L_ERROR", ExpandString("VYI1657E"));
  }
  if (!verifyAccount(AdminServer, 971)) return;
  if (AdminServer.IsVerifyMessage()) inform("L_NOTICE", AdminServer.GetVerifyMessage());
  VYRIProtocol& protocol = AdminServer.protocol;
  if (protocol.IsSelectedIPX() &&
      !protocol.VerifyIPX(GetApplyValue(id(1169)), GetApplyValue(id(1173)), GetApplyValue(id(1175)),
                          IsSelected(id(1171)), GetApplyValue(id(1177)), GetApplyValue(id(1179)))) {
    return inform("L_ERROR", protocol.GetVerifyMessage());
  }
  const std::string notice = ExpandString("L_DEFAULT_SYSTEM", {VYRISystem::GetHostName()});
  inform("L_NOTICE", notice.c_str());
  SetMessage(Message::FlushClose);
  SetMessage(MarkAdmin);
  SetMessage(Message::Flush);
}

void VYRInstaller::dataLinkOk(Event&) {
  if (!verifyAccount(DataLink, 1027)) return;
  if (DataLink.IsVerifyMessage()) inform("L_NOTICE", DataLink.GetVerifyMessage());
  VYRIProtocol& protocol = DataLink.protocol;
  const std::string user = DataLink.security.GetUserName();
  if (protocol.IsSelectedTCP() &&
      !protocol.VerifyTCP(user, GetApplyValue(id(1139)), GetApplyValue(id(1141)))) {
    return inform("L_ERROR", protocol.GetVerifyMessage());
  }
  if (!DataLink.VerifyDatalinkSetup(GetApplyValue(id(BackupDirectory)))) {
    return inform("L_ERROR", DataLink.GetVerifyMessage());
  }
  DataLink.SetType(0x8000);
  DataLink.ClearType(0x10000 | 0x20000);
  SetMessage(Message::FlushClose);
  SetMessage(MarkDataLink);
  SetMessage(Message::Flush);
}

void VYRInstaller::accountCancel(Event& event) {
  const AccountWindow* account = accountOf(toInt(event.window));
  event.close = true;
  if (!account || IsSelected(id(account->radio))) return;
  dropAccount(accountObject(account->window), account->window);
}

void VYRInstaller::accountHelp(Event& event) {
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

void VYRInstaller::properties(Event& event) {
  const int button = event.code - Message::PanelBase;
  event.screen.Flush();
  for (const auto& [own, window] : kProperties) {
    if (own == button) return open(window);
  }
}

void VYRInstaller::openExisting(Event&) {
  SetMessage(Message::Draw);
  if (!Instance.IsRegistered()) ClearValue(id(ExistingName));
}

void VYRInstaller::existingOk(Event& event) {
  if (!Instance.VerifyNameSetup(event.screen.GetIBValue(id(ExistingName)))) {
    return inform("L_ERROR", Instance.GetVerifyMessage());
  }
  if (Instance.IsVerifyMessage()) inform("L_WARNING", Instance.GetVerifyMessage());
  event.screen.Flush();
  SetMessage(FeatureSteps);
}

void VYRInstaller::existingCancel(Event& event) {
  if (!IsSelected(id(UseRadio))) {
    Instance.Deregister();
    ClearValue(id(ExistingName));
  }
  event.close = true;
}

void VYRInstaller::existingHelp(Event&) { showHelp("MSP_E_D", {"HELP_USE", "NOHELP"}); }

std::span<const HandlerRow> VYRInstaller::accountHandlers() {
  static const std::vector<HandlerRow> rows = [] {
    std::vector<HandlerRow> table = {
        {5959, &VYRInstaller::ownerOk},
        {6020, &VYRInstaller::fencedOk},
        {5994, &VYRInstaller::adminOk},
        {6049, &VYRInstaller::dataLinkOk},
        {OpenExisting, &VYRInstaller::openExisting},
        {ExistingOk, &VYRInstaller::existingOk},
        {ExistingCancel, &VYRInstaller::existingCancel},
        {ExistingHelp, &VYRInstaller::existingHelp},
    };
    for (const AccountWindow& account : kAccounts) {
      table.push_back({account.open, &VYRInstaller::openAccount});
      table.push_back({account.defaults, &VYRInstaller::accountDefault});
      table.push_back({account.cancel, &VYRInstaller::accountCancel});
      table.push_back({account.help, &VYRInstaller::accountHelp});
      table.push_back({onPanel(account.first + NextUid), &VYRInstaller::toggleNextId});
      table.push_back({onPanel(account.first + NextGid), &VYRInstaller::toggleNextId});
      if (account.properties) {
        table.push_back({onPanel(account.first + 19), &VYRInstaller::properties});
      }
    }
    return table;
  }();
  return rows;
}

}  // namespace vyr
