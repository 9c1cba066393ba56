// The window objects of menuset: their loop, the system codes that every window handles, and
// the message windows.
#include "installer/menu/flow/installer.h"

#include <map>
#include <string>
#include <unordered_map>

#include "installer/engine/trace.h"

namespace vyr {

using namespace Panel;

int VYRInstaller::openedWinCount = 0;
int VYRInstaller::isFirstInstall = 0;
int VYRInstaller::isQGWInstalled = 0;
int VYRInstaller::setupDepth = 0;
VYRIShell VYRInstaller::command;

namespace {

// Label and text of each message window. A kind of message window never opens inside itself,
// so one pair per panel lives as long as the window can be drawn.
std::map<int, std::pair<std::string, std::string>>& messageTexts() {
  static std::map<int, std::pair<std::string, std::string>> texts;
  return texts;
}

// A code that some windows post and that asks for nothing.
constexpr TypeMessageCode kQuietCode = 6316;

struct ButtonPlace {
  int panel, x, y;
};

const std::unordered_map<TypeMessageCode, Handler>& dispatch() {
  static const std::unordered_map<TypeMessageCode, Handler> table = [] {
    std::unordered_map<TypeMessageCode, Handler> rows;
    for (auto family :
         {VYRInstaller::systemHandlers, VYRInstaller::messageHandlers, VYRInstaller::mainHandlers,
          VYRInstaller::productHandlers, VYRInstaller::setupHandlers,
          VYRInstaller::protocolHandlers, VYRInstaller::featureHandlers, VYRInstaller::runHandlers,
          VYRInstaller::accountHandlers}) {
      for (const HandlerRow& row : family()) rows.emplace(row.code, row.handler);
    }
    return rows;
  }();
  return table;
}

}  // namespace

const WindowSpec& VYRInstaller::declarationOf(int window) {
  for (const WindowSpec& spec : windowCatalog()) {
    if (spec.id == window) return spec;
  }
  static const WindowSpec none{};
  return none;
}

TypeMessageCode VYRInstaller::buttonCode(int window, const char* label) {
  for (const ControlSpec& control : declarationOf(window).controls) {
    if (control.style == Style::Button && control.label &&
        std::string_view(control.label) == label) {
      return control.onEnter ? control.onEnter : onPanel(control.id);
    }
  }
  return 0;
}

bool VYRInstaller::Handles(TypeMessageCode code) {
  return code == Message::CloseWindow || dispatch().contains(code);
}

VYRInstaller::VYRInstaller(TypePanelID window) {
  ++openedWinCount;
  SetMessage(GetEventMapping(window, Message::WindowOpened));
  handleEvent(window);
}

VYRInstaller::VYRInstaller(TypePanelID window, const char* label, const char* text) {
  ++openedWinCount;
  if (!prepareMessage(toInt(window), label, text)) {
    SetMessage(ErrorCode::CannotAdjustPanel, {toInt(window)});
    return;
  }
  SetMessage(GetEventMapping(window, Message::WindowOpened));
  handleEvent(window);
}

// Writes the title and the text of a message window into the panel table, puts its buttons
// back where the window's size will place them, and queues the codes that size it.
bool VYRInstaller::prepareMessage(int panel, const char* label, const char* text) {
  const TypePanelID window = panelId(panel);
  std::string& ownLabel = messageTexts()[panel].first;
  std::string& ownText = messageTexts()[panel].second;
  ownLabel = label ? label : "";
  ownText = text ? text : "";
  auto place = [&](std::initializer_list<ButtonPlace> buttons) {
    for (const ButtonPlace& button : buttons) {
      SetOHeight(panelId(button.panel), 0);
      SetOWidth(panelId(button.panel), 0);
      SetXOffset(panelId(button.panel), button.x);
      SetYOffset(panelId(button.panel), button.y);
    }
  };
  auto texts = [&](int textPanel) {
    SetLabel(window, ownLabel.c_str());
    SetLabel(panelId(textPanel), ownText.c_str());
    SetXOffset(panelId(textPanel), 0);
    SetOWidth(panelId(textPanel), 0);
    SetOHeight(panelId(textPanel), 0);
  };
  switch (panel) {
    case HelpWindow:
      SetLabel(panelId(HelpText), ownLabel.c_str());
      SetDefaultValue(panelId(HelpText), ownText);
      return true;
    case InfoWindow:
      texts(InfoText);
      place({{InfoOk, -2, -1}});
      break;
    case ConfirmWindow:
      texts(ConfirmText);
      place({{ConfirmOk, 0, -1}, {ConfirmCancel, -1, -1}});
      break;
    case YesNoWindow:
      texts(YesNoText);
      place({{YesNoYes, 0, -1}, {YesNoNo, -1, -1}});
      break;
    case ExecuteWindow:
      texts(ExecuteText);
      place({{ExecuteCancel, -2, -1}});
      break;
    case WaitWindow: {
      texts(WaitText);
      SetMessage(privateCode(WaitWindow, 0));
      SetMessage(Message::Draw);
      SetMessage(privateCode(WaitWindow, 1));
      const TypeMessageCode operation = GetMessage();
      SetMessage(operation);
      SetMessage(Message::CloseWindow);
      return true;
    }
    default: return false;
  }
  SetMessage(privateCode(panel, 0));
  return true;
}

VYRInstaller::~VYRInstaller() { --openedWinCount; }

void VYRInstaller::handleEvent(TypePanelID window) {
  const TraceCall trace("VYRInstaller::handleEvent()");
  VYRITrace::Integer("panelID", toInt(window));
  VYRIScreen screen;
  VYRIScreen* outer = screen_;
  screen_ = &screen;
  while (true) {
    screen.HandleEvent();
    Event event{window, screen, GetMessage()};
    VYRITrace::Integer("mc", event.code);
    if (event.code == Message::CloseWindow) break;
    const auto found = dispatch().find(event.code);
    if (found == dispatch().end()) {
      SetMessage(ErrorCode::MessageNotHandled, {event.code});
      break;
    }
    (this->*found->second)(event);
    if (event.close) break;
  }
  screen_ = outer;
}

void VYRInstaller::inform(const char* title, const char* text) {
  const VYRInstaller dialog(panelId(InfoWindow), title, text);
}

bool VYRInstaller::confirm(const char* title, const char* text) {
  const VYRInstaller dialog(panelId(ConfirmWindow), title, text);
  return GetReply();
}

void VYRInstaller::wait(TypeMessageCode operation, const char* text) {
  SetMessage(operation);
  const VYRInstaller dialog(panelId(WaitWindow), "L_WAIT", text);
}

void VYRInstaller::showHelp(const char* title, std::initializer_list<const char*> codes) {
  showHelp(title, std::vector<const char*>(codes));
}

void VYRInstaller::showHelp(const char* title, const std::vector<const char*>& codes) {
  TypeVString help;
  for (const char* code : codes) {
    if (std::string_view(code) == "NOHELP") break;
    help += ExpandString(code);
  }
  SetStringCode("HELP_CONTEXT", help.view());
  const std::string expandedTitle = ExpandString(title);
  const VYRInstaller dialog(panelId(HelpWindow), expandedTitle.c_str(), "HELP_CONTEXT");
}

// Only the components that the window shows are changed: a product also chooses packages of its
// own by default, which no window shows and which its selection alone decides.
void VYRInstaller::prepareSelection(TypeSelection selection, TypePanelID box, VYRIScreen& screen) {
  std::vector<TypePanelID> defaults, others;
  for (TypePanelID p = GetDependency(Dependency::Default, box); p != TypePanelID::None;
       p = GetDependencyNext(Dependency::Default, box)) {
    defaults.push_back(p);
  }
  for (TypePanelID p = GetDependency(Dependency::Optional, box); p != TypePanelID::None;
       p = GetDependencyNext(Dependency::Optional, box)) {
    others.push_back(p);
  }
  const TypePanelID window = VYRIScreen::CurrentPanel();
  auto shown = [&](TypePanelID p) { return IsEnabled(p) && GetParent(p) == window; };
  for (const TypePanelID p : defaults) {
    if (!shown(p)) continue;
    if (selection == Selection::None) {
      screen.Deselect(p);
    } else {
      screen.Select(p);
    }
  }
  for (const TypePanelID p : others) {
    if (!shown(p)) continue;
    if (selection == Selection::All) {
      screen.Select(p);
    } else {
      screen.Deselect(p);
    }
  }
}

// System codes.

// The places of the controls follow the widths of their texts, which boot reads.
void VYRInstaller::boot(Event&) {
  BootupSystem();
  placeControls();
}
void VYRInstaller::draw(Event& event) { event.screen.Initialize(event.window); }
void VYRInstaller::cleanup(Event&) { CleanupSystem(); }
void VYRInstaller::prepare(Event&) { prepareSystem(); }

void VYRInstaller::closeAll(Event& event) {
  SetMessage(Message::CloseAll);
  event.close = true;
}

// Shutting down empties the queue, and with it the close codes that an error queued behind
// the shutdown: the windows below would stay open on a run that has ended. They are closed
// here instead, whatever ended the run.
void VYRInstaller::shutdown(Event& event) {
  ShutdownSystem();
  if (openedWinCount > 1) SetMessage(Message::CloseAll);
  event.close = true;
}

void VYRInstaller::summary(Event& event) {
  event.screen.Flush();
  open(TypePanelID::SummaryWindow);
}

void VYRInstaller::closeWindow(Event& event) { event.close = true; }
void VYRInstaller::flush(Event& event) { event.screen.Flush(); }

void VYRInstaller::flushCommitClose(Event& event) {
  event.screen.Flush();
  CommitValue();
  event.close = true;
}

void VYRInstaller::askReject(Event& event) {
  if (!confirm("L_WARNING", "L_REJECT")) return;
  RejectValue();
  event.close = true;
}

void VYRInstaller::flushClose(Event& event) {
  event.screen.Flush();
  event.close = true;
}

void VYRInstaller::showWarnings(Event& event) {
  event.screen.Flush();
  const TypeVString warning = GetWarningWin(event.window);
  if (warning.IsNotNull()) inform("L_WARNING", warning.Print());
  SetMessage(Message::FlushClose);
}

void VYRInstaller::nothing(Event&) {}

// Message windows.

void VYRInstaller::sizeToText(Event& event) {
  const int window = toInt(event.window);
  const int text = window == InfoWindow      ? InfoText
                   : window == ConfirmWindow ? ConfirmText
                   : window == YesNoWindow   ? YesNoText
                   : window == ExecuteWindow ? ExecuteText
                                             : WaitText;
  event.screen.Adjust(event.window, panelId(text));
}

void VYRInstaller::redrawWaitText(Event& event) { event.screen.Redraw(panelId(WaitText)); }
void VYRInstaller::helpOnHelp(Event&) { open(HelpOnHelp); }

void VYRInstaller::openHelpOnHelp(Event&) {
  SetDefaultValue(panelId(HelpOnHelpText), "HELP_B_HELP");
  SetMessage(Message::Draw);
}

void VYRInstaller::answerYes(Event& event) {
  SetMessage(Message::AffirmativeReply);
  event.close = true;
}

void VYRInstaller::answerNo(Event& event) {
  SetMessage(Message::CloseWindow);
  event.close = true;
}

std::span<const HandlerRow> VYRInstaller::systemHandlers() {
  static const HandlerRow rows[] = {
      {Message::Boot, &VYRInstaller::boot},
      {Message::Draw, &VYRInstaller::draw},
      {Message::Cleanup, &VYRInstaller::cleanup},
      {Message::Prepare, &VYRInstaller::prepare},
      {Message::CloseAll, &VYRInstaller::closeAll},
      {Message::Shutdown, &VYRInstaller::shutdown},
      {Message::FlushAndSummary, &VYRInstaller::summary},
      {Message::Flush, &VYRInstaller::flush},
      {Message::FlushCommitClose, &VYRInstaller::flushCommitClose},
      {Message::AskReject, &VYRInstaller::askReject},
      {Message::FlushClose, &VYRInstaller::flushClose},
      {Message::ShowWarnings, &VYRInstaller::showWarnings},
      {kQuietCode, &VYRInstaller::nothing},
      {onPanel(WaitWindow), &VYRInstaller::nothing},
  };
  return rows;
}

std::span<const HandlerRow> VYRInstaller::messageHandlers() {
  static const HandlerRow rows[] = {
      {privateCode(InfoWindow, 0), &VYRInstaller::sizeToText},
      {privateCode(ConfirmWindow, 0), &VYRInstaller::sizeToText},
      {privateCode(YesNoWindow, 0), &VYRInstaller::sizeToText},
      {privateCode(ExecuteWindow, 0), &VYRInstaller::sizeToText},
      {privateCode(WaitWindow, 0), &VYRInstaller::sizeToText},
      {privateCode(WaitWindow, 1), &VYRInstaller::redrawWaitText},
      {onPanel(HelpOk), &VYRInstaller::closeWindow},
      {onPanel(HelpOnHelpButton), &VYRInstaller::helpOnHelp},
      {onPanel(HelpOnHelp), &VYRInstaller::openHelpOnHelp},
      {onPanel(ConfirmOk), &VYRInstaller::answerYes},
      {onPanel(YesNoYes), &VYRInstaller::answerYes},
      {onPanel(ConfirmCancel), &VYRInstaller::answerNo},
      {onPanel(YesNoNo), &VYRInstaller::answerNo},
  };
  return rows;
}

}  // namespace vyr
