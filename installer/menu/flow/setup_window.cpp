// The set-up window: which instance, administration server and data-links instance the run
// creates or uses.
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

enum : TypeMessageCode {
  OpenSetup = 5910,
  SetupOk = 5911,
  SetupCancel = 5912,
  SetupHelp = 5913,
  ChooseCreate = 5916,
  OwnerWindowCode = 5918,
  ChooseUse = 5919,
  ExistingWindowCode = 5921,
  ChooseNone = 5922,
  ChooseAdmin = 5925,
  AdminWindowCode = 5927,
  ChooseNoAdmin = 5928,
  ChooseDataLink = 5931,
  DataLinkWindowCode = 5933,
  ChooseNoDataLink = 5934,
  MarkInstance = 9105000,
  DropInstance = 9105001,
  MarkExisting = 9105002,
  DropExisting = 9105003,
  MarkAdmin = 9105004,
  DropAdmin = 9105005,
  MarkDataLink = 9105006,
  DropDataLink = 9105007,
};

enum : int {
  OkButton = 911,
  HelpButton = 913,
  Heading = 914,
  InstanceTitle = 915,
  CreateRadio = 916,
  CreateLabel = 917,
  OwnerButton = 918,
  UseRadio = 919,
  UseLabel = 920,
  ExistingButton = 921,
  NoInstanceRadio = 922,
  NoInstanceLabel = 923,
  AdminTitle = 924,
  AdminRadio = 925,
  AdminLabel = 926,
  AdminButton = 927,
  NoAdminRadio = 928,
  NoAdminLabel = 929,
  DataLinkTitle = 930,
  DataLinkRadio = 931,
  DataLinkLabel = 932,
  DataLinkButton = 933,
  NoDataLinkRadio = 934,
  NoDataLinkLabel = 935,
  OwnerWindow = 936,
  ExistingWindow = 964,
  AdminWindow = 970,
  FencedWindow = 999,
  DataLinkWindow = 1026,
  PropertiesButton = 956,
  AutoStartBox = 1079,
  SampleBox = 1081,
  ServerRuntimePanel = 256,
  GatewayPanel = 210,
  GatewayServerPanel = 261,
  SamplePanel = 269,
  AdminPackagePanel = 271,
};

enum : TypePackageCode {
  BasePackage = 1,
  ControlDbPackage = 27,
  AgentPackage = 28,
  OlapPackage = 59,
  AgentExtraPackage = 39,
  SpatialServerPackage = 29
};

TypePanelID id(int panel) { return panelId(panel); }

}  // namespace

void VYRInstaller::dropAccount(VYRIInstance& account, int window) {
  account.PrepareSelection(id(window), Selection::None);
  account.Deregister();
}

void VYRInstaller::openSetup(Event&) {
  setupDepth = openedWinCount;
  auto enableIf = [&](int panel, bool on) {
    if (on) {
      Enable(id(panel));
    } else {
      Disable(id(panel));
    }
  };
  enableIf(CreateRadio, product.IsSelectedProduct(-1));
  const bool server = IsSelected(id(ServerRuntimePanel)) &&
                      !(IsSelected(id(GatewayPanel)) && !IsSelected(id(GatewayServerPanel)));
  enableIf(PropertiesButton, server);
  enableIf(AutoStartBox, server);
  enableIf(SampleBox, IsSelected(id(SamplePanel)));
  bool wanted = false;
  for (const TypePackageCode code :
       {ControlDbPackage, AgentPackage, AgentExtraPackage, SpatialServerPackage, OlapPackage}) {
    wanted = wanted || product.IsSelectedPackage(code);
  }
  for (const TypeProductCode code : {1048576, 1024, 512}) {
    wanted = wanted || product.IsSelectedProduct(code);
  }
  enableIf(UseRadio, product.IsPackageInstalled(BasePackage) &&
                         VYRIInstance::Exist(InstanceKind::Regular) && wanted);
  enableIf(NoInstanceRadio, IsEnabled(id(CreateRadio)) || IsEnabled(id(UseRadio)));
  const bool admin = IsSelected(id(AdminPackagePanel)) && !VYRIInstance::Exist(InstanceKind::Admin);
  enableIf(AdminRadio, admin);
  enableIf(NoAdminRadio, admin);
  const bool dataLink =
      product.IsSelectedProduct(256) && !VYRIInstance::Exist(InstanceKind::DataLinks);
  enableIf(DataLinkRadio, dataLink);
  enableIf(NoDataLinkRadio, dataLink);
  for (const auto& ring : {std::initializer_list<int>{CreateRadio, UseRadio, NoInstanceRadio},
                           {AdminRadio, NoAdminRadio},
                           {DataLinkRadio, NoDataLinkRadio}}) {
    bool any = false;
    for (const int radio : ring) any = any || IsSelected(id(radio));
    if (!any) SelectDefaultValue(id(*(ring.end() - 1)));
  }
  for (const auto& [radio, button] : {std::pair{CreateRadio, OwnerButton},
                                      {UseRadio, ExistingButton},
                                      {AdminRadio, AdminButton},
                                      {DataLinkRadio, DataLinkButton}}) {
    enableIf(button, IsEnabled(id(radio)) && IsSelected(id(radio)));
  }
  layOutSetup();
  SetMessage(Message::Draw);
}

// The rings are chained in their order: each section's title, then its radio buttons with their
// Customize buttons on the same rows, a blank row between sections.
// The two rings are one declaration of the window, read top to bottom.
// NOLINTNEXTLINE(readability-function-size)
void VYRInstaller::layOutSetup() {
  struct Chain {
    int y, draw, focus;
  };
  auto next = [&](int a, int b) { SetNext(id(a), id(b)); };
  auto down = [&](int a, int b) { SetCirculateDown(id(a), id(b)); };
  auto place = [&](std::initializer_list<int> panels, int row) {
    for (const int panel : panels) SetYOffset(id(panel), row);
  };
  // Appends a section: its title, then rows of (radio, its label[, its button]).
  auto section = [&](Chain& chain, int title,
                     std::initializer_list<std::initializer_list<int>> rows) {
    next(chain.draw, title);
    place({title}, chain.y);
    chain.draw = title;
    for (const auto& row : rows) {
      const int radio = *row.begin(), last = *(row.end() - 1);
      place(row, ++chain.y);
      down(chain.focus, radio);
      next(chain.draw, radio);
      chain.focus = last == radio + 2 ? last : radio;
      chain.draw = last;
    }
    chain.y += 2;
  };
  SetNext(TypePanelID::SetupWindow, id(Heading));
  Chain chain{GetYOffset(id(Heading)) + 2, Heading, HelpButton};
  const bool firstDataLinks = product.IsSelectedProduct(256) && !editionInstalled('L');
  if (!firstDataLinks) {
    if (IsEnabled(id(UseRadio))) {
      section(chain, InstanceTitle,
              {{CreateRadio, CreateLabel, OwnerButton},
               {UseRadio, UseLabel, ExistingButton},
               {NoInstanceRadio, NoInstanceLabel}});
    } else {
      section(chain, InstanceTitle,
              {{CreateRadio, CreateLabel, OwnerButton}, {NoInstanceRadio, NoInstanceLabel}});
    }
    if (IsSelected(id(AdminPackagePanel))) {
      section(chain, AdminTitle,
              {{AdminRadio, AdminLabel, AdminButton}, {NoAdminRadio, NoAdminLabel}});
    }
  }
  if (product.IsSelectedProduct(256)) {
    section(chain, DataLinkTitle,
            {{DataLinkRadio, DataLinkLabel, DataLinkButton}, {NoDataLinkRadio, NoDataLinkLabel}});
  }
  // The buttons close both chains: the focus goes from the last radio to OK, and from Help
  // back to the first radio.
  down(chain.focus, OkButton);
  next(chain.draw, OkButton);
  SetNext(id(HelpButton), TypePanelID::None);
}

// Create and use exclude each other: the account of the other choice is dropped, after a
// warning.
void VYRInstaller::chooseCreate(Event& event) {
  VYRIScreen& screen = event.screen;
  if (screen.IsSelected(id(CreateRadio))) return;
  if (screen.IsSelected(id(UseRadio))) {
    if (confirm("L_WARNING", "VYI1637W")) {
      SetMessage(DropExisting);
      SetMessage(OwnerWindowCode);
    } else {
      screen.SetRBValue(id(UseRadio));
      screen.Redraw(id(UseRadio));
    }
    return;
  }
  SetMessage(OwnerWindowCode);
}

void VYRInstaller::chooseUse(Event& event) {
  VYRIScreen& screen = event.screen;
  if (screen.IsSelected(id(UseRadio))) return;
  if (screen.IsSelected(id(CreateRadio))) {
    if (confirm("L_WARNING", "VYI1637W")) {
      SetMessage(DropInstance);
      SetMessage(ExistingWindowCode);
    } else {
      screen.SetRBValue(id(CreateRadio));
      screen.Redraw(id(CreateRadio));
    }
    return;
  }
  SetMessage(ExistingWindowCode);
}

void VYRInstaller::chooseNoInstance(Event&) {
  SetMessage(DropInstance);
  SetMessage(DropExisting);
}

void VYRInstaller::chooseAdmin(Event& event) {
  if (!event.screen.IsSelected(id(AdminRadio))) SetMessage(AdminWindowCode);
}

void VYRInstaller::chooseDataLink(Event& event) {
  if (!event.screen.IsSelected(id(DataLinkRadio))) SetMessage(DataLinkWindowCode);
}

void VYRInstaller::openChild(Event& event) {
  event.screen.Flush();
  switch (event.code) {
    case OwnerWindowCode: open(OwnerWindow); break;
    case ExistingWindowCode: open(ExistingWindow); break;
    case AdminWindowCode: open(AdminWindow); break;
    default: open(DataLinkWindow); break;
  }
}

void VYRInstaller::chooseNoAdmin(Event& event) {
  event.screen.SetRBValue(id(NoAdminRadio));
  event.screen.Redraw(id(NoAdminRadio));
  event.screen.Disable(id(AdminButton));
  dropAccount(AdminServer, AdminWindow);
  event.screen.Flush();
}

void VYRInstaller::chooseNoDataLink(Event& event) {
  event.screen.SetRBValue(id(NoDataLinkRadio));
  event.screen.Redraw(id(NoDataLinkRadio));
  event.screen.Disable(id(DataLinkButton));
  dropAccount(DataLink, DataLinkWindow);
  event.screen.Flush();
}

void VYRInstaller::markInstance(Event& event) {
  event.screen.SetRBValue(id(CreateRadio));
  event.screen.Redraw(id(CreateRadio));
  event.screen.Enable(id(OwnerButton));
  event.screen.Flush();
}

void VYRInstaller::dropInstance(Event& event) {
  event.screen.SetRBValue(id(NoInstanceRadio));
  event.screen.Redraw(id(NoInstanceRadio));
  event.screen.Disable(id(OwnerButton));
  dropAccount(Instance, OwnerWindow);
  dropAccount(InstanceUDF, FencedWindow);
  event.screen.Flush();
}

void VYRInstaller::markExisting(Event& event) {
  event.screen.SetRBValue(id(UseRadio));
  event.screen.Redraw(id(UseRadio));
  event.screen.Enable(id(ExistingButton));
  event.screen.Flush();
}

void VYRInstaller::dropExisting(Event& event) {
  event.screen.SetRBValue(id(NoInstanceRadio));
  event.screen.Redraw(id(NoInstanceRadio));
  event.screen.Disable(id(ExistingButton));
  Instance.Deregister();
  event.screen.Flush();
}

void VYRInstaller::markAdmin(Event& event) {
  event.screen.SetRBValue(id(AdminRadio));
  event.screen.Redraw(id(AdminRadio));
  event.screen.Enable(id(AdminButton));
  event.screen.Flush();
}

void VYRInstaller::markDataLink(Event& event) {
  event.screen.SetRBValue(id(DataLinkRadio));
  event.screen.Redraw(id(DataLinkRadio));
  event.screen.Enable(id(DataLinkButton));
  event.screen.Flush();
}

void VYRInstaller::setupOk(Event& event) {
  VYRIScreen& screen = event.screen;
  auto chosenOnScreen = [&](int radio) { return screen.IsSelected(id(radio)); };
  if (!(editionAvailable('L') && !editionAvailable('E'))) {
    if (product.IsSelectedProduct(-1) && !VYRIInstance::Exist(InstanceKind::Regular) &&
        IsEnabled(id(CreateRadio)) && !chosenOnScreen(CreateRadio) &&
        !confirm("L_WARNING", "VYI1756W")) {
      return;
    }
    if (IsSelected(id(AdminPackagePanel)) && IsEnabled(id(AdminRadio)) &&
        !chosenOnScreen(AdminRadio) && !VYRIInstance::Exist(InstanceKind::Admin) &&
        !confirm("L_WARNING", "VYI1755W")) {
      return;
    }
  }
  if (product.IsSelectedProduct(256) &&
      (editionAvailable('L') || !product.IsPackageAvailable(BasePackage)) &&
      !VYRIInstance::Exist(InstanceKind::DataLinks) && IsEnabled(id(DataLinkRadio)) &&
      !chosenOnScreen(DataLinkRadio) && !confirm("L_WARNING", "VYI1754W")) {
    return;
  }
  SetMessage(Message::FlushAndSummary);
}

void VYRInstaller::setupCancel(Event& event) {
  VYRIScreen& screen = event.screen;
  if (!isFirstInstall) {
    if (!confirm("L_WARNING", "L_REJECT")) return;
    RejectValue();
    dropAccount(Instance, OwnerWindow);
    dropAccount(InstanceUDF, FencedWindow);
    dropAccount(AdminServer, AdminWindow);
    dropAccount(DataLink, DataLinkWindow);
    event.close = true;
    return;
  }
  // A ring that holds a choice falls back to its "no" radio; a ring never chosen stays empty.
  auto reset = [&](std::initializer_list<int> ring) {
    for (const int radio : ring) {
      if (screen.IsSelected(id(radio))) return screen.SetRBValue(id(*(ring.end() - 1)));
    }
  };
  dropAccount(Instance, OwnerWindow);
  reset({CreateRadio, UseRadio, NoInstanceRadio});
  dropAccount(InstanceUDF, FencedWindow);
  dropAccount(AdminServer, AdminWindow);
  reset({AdminRadio, NoAdminRadio});
  dropAccount(DataLink, DataLinkWindow);
  reset({DataLinkRadio, NoDataLinkRadio});
  screen.Flush();
  event.close = true;
}

void VYRInstaller::setupHelp(Event&) {
  if (IsEnabled(id(DataLinkRadio)) && IsEnabled(id(CreateRadio))) {
    showHelp("MS_W", {"HELP_MS", "HELP_MS_I", "HELP_MS_E", "HELP_MS_T", "HELP_MS_D", "NOHELP"});
  } else if (IsEnabled(id(DataLinkRadio))) {
    showHelp("MS_W_D", {"HELP_MS_D", "NOHELP"});
  } else {
    showHelp("MS_W", {"HELP_MS", "HELP_MS_I", "HELP_MS_E", "HELP_MS_T", "NOHELP"});
  }
}

std::span<const HandlerRow> VYRInstaller::setupHandlers() {
  static const HandlerRow rows[] = {
      {OpenSetup, &VYRInstaller::openSetup},
      {SetupOk, &VYRInstaller::setupOk},
      {SetupCancel, &VYRInstaller::setupCancel},
      {SetupHelp, &VYRInstaller::setupHelp},
      {ChooseCreate, &VYRInstaller::chooseCreate},
      {OwnerWindowCode, &VYRInstaller::openChild},
      {ChooseUse, &VYRInstaller::chooseUse},
      {ExistingWindowCode, &VYRInstaller::openChild},
      {ChooseNone, &VYRInstaller::chooseNoInstance},
      {ChooseAdmin, &VYRInstaller::chooseAdmin},
      {AdminWindowCode, &VYRInstaller::openChild},
      {ChooseNoAdmin, &VYRInstaller::chooseNoAdmin},
      {DropAdmin, &VYRInstaller::chooseNoAdmin},
      {ChooseDataLink, &VYRInstaller::chooseDataLink},
      {DataLinkWindowCode, &VYRInstaller::openChild},
      {ChooseNoDataLink, &VYRInstaller::chooseNoDataLink},
      {DropDataLink, &VYRInstaller::chooseNoDataLink},
      {MarkInstance, &VYRInstaller::markInstance},
      {DropInstance, &VYRInstaller::dropInstance},
      {MarkExisting, &VYRInstaller::markExisting},
      {DropExisting, &VYRInstaller::dropExisting},
      {MarkAdmin, &VYRInstaller::markAdmin},
      {MarkDataLink, &VYRInstaller::markDataLink},
  };
  return rows;
}

}  // namespace vyr
