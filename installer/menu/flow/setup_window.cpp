// The set-up window: which instance, administration server and data-links instance the run
// creates or uses.
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

using namespace Panel;

// Runs the window that decides whether an instance is created or an existing one used, and whether
// an administration server and a data-links instance are wanted. openSetup works out which choices
// apply, fills in missing defaults and links the panels for drawing and focus. Picking a choice
// with details first opens its detail window; the mark codes then set the radio button, while the
// drop codes withdraw the account and fall back to the "no" radio. OK warns about what was left
// out, and Cancel drops the accounts.
enum : TypeMessageCode {
  OpenSetup = onPanel(SetupWindow),
  SetupOk = onPanel(SetupOkButton),
  SetupCancel = onPanel(SetupCancelButton),
  SetupHelp = onPanel(SetupHelpButton),
  ChooseCreate = onPanel(CreateRadio),
  OwnerWindowCode = onPanel(OwnerCustomize),
  ChooseUse = onPanel(UseRadio),
  ExistingWindowCode = onPanel(ExistingCustomize),
  ChooseNone = onPanel(NoInstanceRadio),
  ChooseAdmin = onPanel(AdminRadio),
  AdminWindowCode = onPanel(AdminCustomize),
  ChooseNoAdmin = onPanel(NoAdminRadio),
  ChooseDataLink = onPanel(DataLinkRadio),
  DataLinkWindowCode = onPanel(DataLinkCustomize),
  ChooseNoDataLink = onPanel(NoDataLinkRadio),
  DropInstance = privateCode(SetupWindow, 1),
  DropExisting = privateCode(SetupWindow, 3),
  DropAdmin = privateCode(SetupWindow, 5),
  DropDataLink = privateCode(SetupWindow, 7),
};

TypePanelID id(int panel) { return panelId(panel); }

// Chooses a radio button of the window, and lets the Customize button that goes with it be
// pressed or not.
void chooseRadio(VYRIScreen& screen, int radio, int customize, bool customizable) {
  screen.SetRBValue(id(radio));
  screen.Redraw(id(radio));
  if (customizable) {
    screen.Enable(id(customize));
  } else {
    screen.Disable(id(customize));
  }
}

// The set-up window, which chooses the instances and servers to create or use.
class SetupWindowFlow : public WindowFamily {
 public:
  using WindowFamily::WindowFamily;
  static std::span<const HandlerRow> rows();

 private:
  void openSetup(Event&);
  void chooseCreate(Event&);
  void chooseUse(Event&);
  void chooseNoInstance(Event&);
  void chooseAdmin(Event&);
  void chooseNoAdmin(Event&);
  void chooseDataLink(Event&);
  void chooseNoDataLink(Event&);
  void markInstance(Event&);
  void dropInstance(Event&);
  void markExisting(Event&);
  void dropExisting(Event&);
  void markAdmin(Event&);
  void markDataLink(Event&);
  void setupOk(Event&);
  void setupCancel(Event&);
  void setupHelp(Event&);
  void openChild(Event&);
  // Where the set-up window's chains have reached: the next row, the last panel drawn and the
  // last one that takes the focus.
  struct SetupChain {
    int y, draw, focus;
  };
  void layOutSetup();
  void appendSection(SetupChain& chain, int title,
                     std::initializer_list<std::initializer_list<int>> rows);
};

}  // namespace

// Account and window must belong together, as Instance does with OwnerWindow, because the window's
// selection is reset through the account before it is deregistered.
void dropAccount(VYRIInstance& account, int window) {
  account.PrepareSelection(id(window), Selection::None);
  account.Deregister();
}

void SetupWindowFlow::openSetup(Event&) {
  state.setupDepth = state.openedWinCount;
  auto enableIf = [&](int panel, bool on) {
    if (on) {
      Enable(id(panel));
    } else {
      Disable(id(panel));
    }
  };
  enableIf(CreateRadio, product.IsSelectedProduct(Product::BaseFiles));
  // True when the server runtime is selected, except with the gateway and no copy services.
  // Runtime plus gateway gives false; adding the copy services makes it true again.
  const bool server = IsSelected(id(ServerRuntime)) &&
                      !(IsSelected(id(GatewayComponent)) && !IsSelected(id(CopyServices)));
  enableIf(OwnerProperties, server);
  enableIf(AutoStartBox, server);
  enableIf(SampleBox, IsSelected(id(SampleFiles)));
  // One selected package or product from the two lists is enough. Using an existing instance also
  // needs the client installed and a regular instance present.
  bool wanted = false;
  for (const TypePackageCode code :
       {Package::WarehouseControlDatabase, Package::WarehouseAgent, Package::WarehouseTransformers,
        Package::Join, Package::Olap}) {
    wanted = wanted || product.IsSelectedPackage(code);
  }
  for (const TypeProductCode code :
       {Product::OracleLink, Product::GovernorAgent, Product::GovernorServer}) {
    wanted = wanted || product.IsSelectedProduct(code);
  }
  enableIf(UseRadio, product.IsPackageInstalled(Package::Client) &&
                         VYRIInstance::Exist(InstanceKind::Regular) && wanted);
  // Reads the enabled states set just above for the other two radios, so it has to come after
  // both.
  enableIf(NoInstanceRadio, IsEnabled(id(CreateRadio)) || IsEnabled(id(UseRadio)));
  // Where an administration server already exists both of its radios are disabled, so a second one
  // cannot be chosen. The data-links pair below follows the same rule.
  const bool admin =
      IsSelected(id(AdminServerPackage)) && !VYRIInstance::Exist(InstanceKind::Admin);
  enableIf(AdminRadio, admin);
  enableIf(NoAdminRadio, admin);
  const bool dataLink = product.IsSelectedProduct(Product::DataLinks) &&
                        !VYRIInstance::Exist(InstanceKind::DataLinks);
  enableIf(DataLinkRadio, dataLink);
  enableIf(NoDataLinkRadio, dataLink);
  for (const auto& ring : {std::initializer_list<int>{CreateRadio, UseRadio, NoInstanceRadio},
                           {AdminRadio, NoAdminRadio},
                           {DataLinkRadio, NoDataLinkRadio}}) {
    bool any = false;
    for (const int radio : ring) any = any || IsSelected(id(radio));
    // The fallback takes the last element, so each ring must list its "no" radio last and must not
    // be empty. A ring that already holds a choice is left as it is.
    if (!any) SelectDefaultValue(id(*(ring.end() - 1)));
  }
  // Runs after the defaults are filled in, because a Customize button is usable only while its
  // radio is both enabled and selected.
  for (const auto& [radio, button] : {std::pair{CreateRadio, OwnerCustomize},
                                      {UseRadio, ExistingCustomize},
                                      {AdminRadio, AdminCustomize},
                                      {DataLinkRadio, DataLinkCustomize}}) {
    enableIf(button, IsEnabled(id(radio)) && IsSelected(id(radio)));
  }
  // Comes after the enabling above, since the layout leaves out the row of a disabled UseRadio.
  layOutSetup();
  SetMessage(Message::Draw);
}

// The rings are chained in their order: each section's title, then its radio buttons with their
// Customize buttons on the same rows, a blank row between sections. The buttons close both
// chains: the focus goes from the last radio to OK, and from Help back to the first radio.
void SetupWindowFlow::layOutSetup() {
  SetNext(TypePanelID::SetupWindow, id(SetupHeading));
  // Focus starts at Help, so the first radio appended becomes Help's successor and closes the
  // circle. A heading on row 3 puts the first title on row 5.
  SetupChain chain{GetYOffset(id(SetupHeading)) + 2, SetupHeading, SetupHelpButton};
  // With data links selected and their edition not yet installed, the instance and administration
  // sections are left out and only the data-links section is shown.
  const bool firstDataLinks =
      product.IsSelectedProduct(Product::DataLinks) && !editionInstalled(DataLinksBox);
  if (!firstDataLinks) {
    // The row is dropped, not just disabled, so the remaining rows close up without a gap.
    if (IsEnabled(id(UseRadio))) {
      appendSection(chain, InstanceTitle,
                    {{CreateRadio, CreateLabel, OwnerCustomize},
                     {UseRadio, UseLabel, ExistingCustomize},
                     {NoInstanceRadio, NoInstanceLabel}});
    } else {
      appendSection(
          chain, InstanceTitle,
          {{CreateRadio, CreateLabel, OwnerCustomize}, {NoInstanceRadio, NoInstanceLabel}});
    }
    if (IsSelected(id(AdminServerPackage))) {
      appendSection(chain, AdminTitle,
                    {{AdminRadio, AdminLabel, AdminCustomize}, {NoAdminRadio, NoAdminLabel}});
    }
  }
  if (product.IsSelectedProduct(Product::DataLinks)) {
    appendSection(
        chain, DataLinkTitle,
        {{DataLinkRadio, DataLinkLabel, DataLinkCustomize}, {NoDataLinkRadio, NoDataLinkLabel}});
  }
  // After the sections, chain.focus is the last radio or its Customize button. Had no section been
  // appended it would still be Help, which would then lead to OK.
  SetCirculateDown(id(chain.focus), id(SetupOkButton));
  SetNext(id(chain.draw), id(SetupOkButton));
  SetNext(id(SetupHelpButton), TypePanelID::None);
}

// A section: its title, then rows of a radio button, its label and, for a choice with details,
// its Customize button.
void SetupWindowFlow::appendSection(SetupChain& chain, int title,
                                    std::initializer_list<std::initializer_list<int>> rows) {
  SetNext(id(chain.draw), id(title));
  SetYOffset(id(title), chain.y);
  chain.draw = title;
  for (const auto& row : rows) {
    // The first panel of a row must be its radio. Only the links into the radio and out of the
    // last panel are set here; those between the panels of a row are not.
    const int radio = *row.begin(), last = *(row.end() - 1);
    ++chain.y;
    for (const int panel : row) SetYOffset(id(panel), chain.y);
    SetCirculateDown(id(chain.focus), id(radio));
    SetNext(id(chain.draw), id(radio));
    // Relies on the numbering: Customize comes two after its radio. A row of 10, 11, 12 moves the
    // focus end to 12, while 10, 11 leaves it on radio 10, since a label takes no focus.
    chain.focus = last == radio + 2 ? last : radio;
    chain.draw = last;
  }
  // Leaves the blank row: a title on row 5 with three choices fills rows 6 to 8, and the next
  // title goes on row 10.
  chain.y += 2;
}

// Create and use exclude each other: the account of the other choice is dropped, after a
// warning.
void SetupWindowFlow::chooseCreate(Event& event) {
  VYRIScreen& screen = event.screen;
  // The choice already in force is not opened again from its radio; the Customize button does
  // that.
  if (screen.IsSelected(id(CreateRadio))) return;
  if (screen.IsSelected(id(UseRadio))) {
    if (confirm("L_WARNING", "VYI1637W")) {
      // The drop must be posted first: it deregisters Instance and moves the ring to
      // NoInstanceRadio. In the reverse order it would undo the new choice.
      SetMessage(DropExisting);
      SetMessage(OwnerWindowCode);
    } else {
      // On a refusal the standing choice is set and redrawn, so the screen does not show the radio
      // just pressed.
      screen.SetRBValue(id(UseRadio));
      screen.Redraw(id(UseRadio));
    }
    return;
  }
  SetMessage(OwnerWindowCode);
}

void SetupWindowFlow::chooseUse(Event& event) {
  VYRIScreen& screen = event.screen;
  if (screen.IsSelected(id(UseRadio))) return;
  if (screen.IsSelected(id(CreateRadio))) {
    if (confirm("L_WARNING", "VYI1637W")) {
      // The mirror of chooseCreate: the account to be created and the fenced one are dropped
      // before the existing instances are offered.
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

// Posts both drops without asking which choice stood. Each ends on NoInstanceRadio, and together
// they disable both Customize buttons.
void SetupWindowFlow::chooseNoInstance(Event&) {
  SetMessage(DropInstance);
  SetMessage(DropExisting);
}

void SetupWindowFlow::chooseAdmin(Event& event) {
  // The radio is not marked here: the code opens the detail window, and markAdmin sets the radio
  // when its own code arrives.
  if (!event.screen.IsSelected(id(AdminRadio))) SetMessage(AdminWindowCode);
}

void SetupWindowFlow::chooseDataLink(Event& event) {
  if (!event.screen.IsSelected(id(DataLinkRadio))) SetMessage(DataLinkWindowCode);
}

// These codes are those of the Customize buttons, so pressing one and choosing a radio that posts
// its code take the same path. The screen is flushed before the child window opens.
void SetupWindowFlow::openChild(Event& event) {
  event.screen.Flush();
  switch (event.code) {
    case OwnerWindowCode: open(OwnerWindow); break;
    case ExistingWindowCode: open(ExistingWindow); break;
    case AdminWindowCode: open(AdminWindow); break;
    default: open(DataLinkWindow); break;
  }
}

void SetupWindowFlow::chooseNoAdmin(Event& event) {
  chooseRadio(event.screen, NoAdminRadio, AdminCustomize, false);
  dropAccount(AdminServer, AdminWindow);
  event.screen.Flush();
}

void SetupWindowFlow::chooseNoDataLink(Event& event) {
  chooseRadio(event.screen, NoDataLinkRadio, DataLinkCustomize, false);
  dropAccount(DataLink, DataLinkWindow);
  event.screen.Flush();
}

void SetupWindowFlow::markInstance(Event& event) {
  chooseRadio(event.screen, CreateRadio, OwnerCustomize, true);
  event.screen.Flush();
}

void SetupWindowFlow::dropInstance(Event& event) {
  chooseRadio(event.screen, NoInstanceRadio, OwnerCustomize, false);
  dropAccount(Instance, OwnerWindow);
  // The fenced account goes with the instance to be created; left registered, it would outlast the
  // choice it belongs to.
  dropAccount(InstanceUDF, FencedWindow);
  event.screen.Flush();
}

void SetupWindowFlow::markExisting(Event& event) {
  chooseRadio(event.screen, UseRadio, ExistingCustomize, true);
  event.screen.Flush();
}

void SetupWindowFlow::dropExisting(Event& event) {
  chooseRadio(event.screen, NoInstanceRadio, ExistingCustomize, false);
  Instance.Deregister();
  event.screen.Flush();
}

void SetupWindowFlow::markAdmin(Event& event) {
  chooseRadio(event.screen, AdminRadio, AdminCustomize, true);
  event.screen.Flush();
}

void SetupWindowFlow::markDataLink(Event& event) {
  chooseRadio(event.screen, DataLinkRadio, DataLinkCustomize, true);
  event.screen.Flush();
}

void SetupWindowFlow::setupOk(Event& event) {
  VYRIScreen& screen = event.screen;
  auto chosenOnScreen = [&](int radio) { return screen.IsSelected(id(radio)); };
  // Both warnings inside are skipped when the data-links edition is available and the enterprise
  // one is not.
  if (!(editionAvailable(DataLinksBox) && !editionAvailable(EnterpriseBox))) {
    // The question stands last in the condition, so short-circuit evaluation asks it only when
    // everything before it holds. Answering no returns with the window still open.
    if (product.IsSelectedProduct(Product::BaseFiles) &&
        !VYRIInstance::Exist(InstanceKind::Regular) && IsEnabled(id(CreateRadio)) &&
        !chosenOnScreen(CreateRadio) && !confirm("L_WARNING", "VYI1756W")) {
      return;
    }
    if (IsSelected(id(AdminServerPackage)) && IsEnabled(id(AdminRadio)) &&
        !chosenOnScreen(AdminRadio) && !VYRIInstance::Exist(InstanceKind::Admin) &&
        !confirm("L_WARNING", "VYI1755W")) {
      return;
    }
  }
  // Stands outside the block above, so it is also asked when only the data-links edition is
  // available.
  if (product.IsSelectedProduct(Product::DataLinks) &&
      (editionAvailable(DataLinksBox) || !product.IsPackageAvailable(Package::Client)) &&
      !VYRIInstance::Exist(InstanceKind::DataLinks) && IsEnabled(id(DataLinkRadio)) &&
      !chosenOnScreen(DataLinkRadio) && !confirm("L_WARNING", "VYI1754W")) {
    return;
  }
  SetMessage(Message::FlushAndSummary);
}

void SetupWindowFlow::setupCancel(Event& event) {
  VYRIScreen& screen = event.screen;
  // Outside a first install the user must agree before values are rejected and accounts dropped.
  // In a first install nothing is asked, and the rings are reset one by one below.
  if (!state.isFirstInstall) {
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
      // Stops at the first selected radio. With UseRadio selected in the first ring,
      // NoInstanceRadio is set instead; with nothing selected the loop ends without a change.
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

void SetupWindowFlow::setupHelp(Event&) {
  // The enabled radios decide: both give the full list, data links alone its own text. The last
  // branch also serves when neither is enabled.
  if (IsEnabled(id(DataLinkRadio)) && IsEnabled(id(CreateRadio))) {
    showHelp("MS_W", {"HELP_MS", "HELP_MS_I", "HELP_MS_E", "HELP_MS_T", "HELP_MS_D", "NOHELP"});
  } else if (IsEnabled(id(DataLinkRadio))) {
    showHelp("MS_W_D", {"HELP_MS_D", "NOHELP"});
  } else {
    showHelp("MS_W", {"HELP_MS", "HELP_MS_I", "HELP_MS_E", "HELP_MS_T", "NOHELP"});
  }
}

std::span<const HandlerRow> SetupWindowFlow::rows() {
  // DropAdmin and DropDataLink share the handlers of the "no" radios, which already reset both
  // radio and account. The instance needs separate drop handlers, because create and use keep
  // different details.
  static const HandlerRow rows[] = {
      {OpenSetup, handledBy<&SetupWindowFlow::openSetup>},
      {SetupOk, handledBy<&SetupWindowFlow::setupOk>},
      {SetupCancel, handledBy<&SetupWindowFlow::setupCancel>},
      {SetupHelp, handledBy<&SetupWindowFlow::setupHelp>},
      {ChooseCreate, handledBy<&SetupWindowFlow::chooseCreate>},
      {OwnerWindowCode, handledBy<&SetupWindowFlow::openChild>},
      {ChooseUse, handledBy<&SetupWindowFlow::chooseUse>},
      {ExistingWindowCode, handledBy<&SetupWindowFlow::openChild>},
      {ChooseNone, handledBy<&SetupWindowFlow::chooseNoInstance>},
      {ChooseAdmin, handledBy<&SetupWindowFlow::chooseAdmin>},
      {AdminWindowCode, handledBy<&SetupWindowFlow::openChild>},
      {ChooseNoAdmin, handledBy<&SetupWindowFlow::chooseNoAdmin>},
      {DropAdmin, handledBy<&SetupWindowFlow::chooseNoAdmin>},
      {ChooseDataLink, handledBy<&SetupWindowFlow::chooseDataLink>},
      {DataLinkWindowCode, handledBy<&SetupWindowFlow::openChild>},
      {ChooseNoDataLink, handledBy<&SetupWindowFlow::chooseNoDataLink>},
      {DropDataLink, handledBy<&SetupWindowFlow::chooseNoDataLink>},
      {FlowCode::MarkInstance, handledBy<&SetupWindowFlow::markInstance>},
      {DropInstance, handledBy<&SetupWindowFlow::dropInstance>},
      {FlowCode::MarkExisting, handledBy<&SetupWindowFlow::markExisting>},
      {DropExisting, handledBy<&SetupWindowFlow::dropExisting>},
      {FlowCode::MarkAdmin, handledBy<&SetupWindowFlow::markAdmin>},
      {FlowCode::MarkDataLink, handledBy<&SetupWindowFlow::markDataLink>},
  };
  return rows;
}

std::span<const HandlerRow> setupHandlers() { return SetupWindowFlow::rows(); }

}  // namespace vyr
