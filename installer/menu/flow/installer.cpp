// The window objects of menuset: their loop, the system codes that every window handles, and
// the message windows.
#include "installer/menu/flow/installer.h"

#include <string>
#include <unordered_map>

#include "installer/engine/trace.h"

namespace vyr {

using namespace Panel;

namespace {

struct ButtonPlace {
  int panel, x, y;
};

// Built on the first call and kept for the process. One table serves all windows, so a code has
// the same handler whichever window's loop reads it.
const std::unordered_map<TypeMessageCode, Handler>& dispatch() {
  static const std::unordered_map<TypeMessageCode, Handler> table = [] {
    std::unordered_map<TypeMessageCode, Handler> rows;
    for (auto family :
         {systemHandlers, messageHandlers, mainHandlers, productHandlers, setupHandlers,
          protocolHandlers, featureHandlers, runHandlers, accountHandlers}) {
      // emplace keeps the row that is already there, so when two families list the same code, the
      // family named earlier in the list above wins.
      for (const HandlerRow& row : family()) rows.emplace(row.code, row.handler);
    }
    return rows;
  }();
  return table;
}

}  // namespace

const WindowSpec& declarationOf(int window) {
  for (const WindowSpec& spec : windowCatalog()) {
    if (spec.id == window) return spec;
  }
  // An unknown id yields this empty declaration, so callers get a reference in either case and
  // need no null test.
  static const WindowSpec none{};
  return none;
}

TypeMessageCode buttonCode(int window, const char* label) {
  for (const ControlSpec& control : declarationOf(window).controls) {
    // The label is tested for null before a string_view is made of it, which a null pointer would
    // make undefined. Labels are compared by content, and the first match wins.
    if (control.style == Style::Button && control.label &&
        std::string_view(control.label) == label) {
      // A button that declares its own code answers with that one. Otherwise the code is derived
      // from its panel id.
      return control.onEnter ? control.onEnter : onPanel(control.id);
    }
  }
  return 0;
}

bool VYRInstaller::Handles(TypeMessageCode code) {
  // The loop in handleEvent ends on CloseWindow before it looks into the table, so that code has
  // no need of a row and is added here by hand.
  return code == Message::CloseWindow || dispatch().contains(code);
}

VYRInstaller::VYRInstaller(MenuState& state, TypePanelID window) : state_(state) {
  // The count goes up before the loop starts, because the shutdown handler reads it while this
  // window is still running.
  ++state_.openedWinCount;
  // The opening code is queued first, then the loop runs inside the constructor. When the
  // constructor returns, the window's loop is over and the object merely holds its place in the
  // count.
  SetMessage(GetEventMapping(window, Message::WindowOpened));
  handleEvent(window);
}

VYRInstaller::VYRInstaller(MenuState& state, TypePanelID window, const char* label,
                           const char* text)
    : state_(state) {
  ++state_.openedWinCount;
  if (!prepareMessage(toInt(window), label, text)) {
    // A panel that is not one of the message windows gets no loop. The error code stays in the
    // queue for the window below, and the destructor still takes back the count.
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
  // The texts are kept in the run's state, one pair for each panel, so the pointers handed to
  // SetLabel do not depend on the caller's strings. The next message on the same panel overwrites
  // them.
  std::string& ownLabel = state_.messageTexts[panel].first;
  std::string& ownText = state_.messageTexts[panel].second;
  // Null counts as an empty text here, since a std::string must not be assigned a null pointer.
  ownLabel = label ? label : "";
  ownText = text ? text : "";
  // Sizes and offsets are set afresh at each showing, so nothing that an earlier text did to the
  // buttons carries over. In the confirmation window, for example, OK returns to x 0 and Cancel to
  // x -1, both at y -1.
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
    // The help text goes in as a default value and not as a label, and no sizing code is queued
    // for this window.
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
      // The caller has queued the operation before opening the window, and it must be the oldest
      // code in the queue. It is taken out and put back behind the drawing, which gives the order
      // size, draw, redraw, operation, close. Otherwise the operation would run before its text is
      // on the screen.
      const TypeMessageCode operation = GetMessage();
      SetMessage(operation);
      SetMessage(Message::CloseWindow);
      return true;
    }
    default: return false;
  }
  // Queued ahead of the opening code that the constructor adds, so the window has its size before
  // its opening is handled.
  SetMessage(privateCode(panel, 0));
  return true;
}

VYRInstaller::~VYRInstaller() { --state_.openedWinCount; }

void VYRInstaller::handleEvent(TypePanelID window) {
  const TraceCall trace("VYRInstaller::handleEvent()");
  VYRITrace::Integer("panelID", toInt(window));
  VYRIScreen screen;
  // Windows nest, and state.screen has to name the screen of the innermost one. The outer pointer
  // is kept here and put back after the loop, because the local screen is gone once this method
  // returns.
  VYRIScreen* outer = state_.screen;
  state_.screen = &screen;
  while (true) {
    screen.HandleEvent();
    Event event{window, screen, GetMessage()};
    VYRITrace::Integer("mc", event.code);
    // CloseWindow is used up here and ends this loop alone. CloseAll, by contrast, is handed on
    // from window to window.
    if (event.code == Message::CloseWindow) break;
    const auto found = dispatch().find(event.code);
    if (found == dispatch().end()) {
      // A code without a handler closes this window. The error is queued just before that, so the
      // parent's loop is the one to meet it.
      SetMessage(ErrorCode::MessageNotHandled, {event.code});
      break;
    }
    found->second(state_, event);
    // Tested after the handler has returned, so a handler can queue codes for the window below and
    // still end this loop without reading them here.
    if (event.close) break;
  }
  state_.screen = outer;
}

void WindowFamily::open(TypePanelID window) { const VYRInstaller child(state, window); }

void WindowFamily::inform(const char* title, const char* text) {
  const VYRInstaller dialog(state, panelId(InfoWindow), title, text);
}

bool WindowFamily::confirm(const char* title, const char* text) {
  const VYRInstaller dialog(state, panelId(ConfirmWindow), title, text);
  // The Yes and No handlers leave their answer in the queue and end the dialog's loop, so it can
  // be read only now, after the dialog was constructed.
  return GetReply();
}

void WindowFamily::wait(TypeMessageCode operation, const char* text) {
  // Must come before the dialog is constructed, as prepareMessage takes this code back out of the
  // queue. The operation then runs inside the dialog's loop.
  SetMessage(operation);
  const VYRInstaller dialog(state, panelId(WaitWindow), "L_WAIT", text);
}

void WindowFamily::showHelp(const char* title, std::initializer_list<const char*> codes) {
  showHelp(title, std::vector<const char*>(codes));
}

void WindowFamily::showHelp(const char* title, const std::vector<const char*>& codes) {
  TypeVString help;
  for (const char* code : codes) {
    // Ends the list: codes after NOHELP are ignored. {"HELP_M", "NOHELP"} shows the text of HELP_M
    // alone.
    if (std::string_view(code) == "NOHELP") break;
    help += ExpandString(code);
  }
  // The joined text is stored under a string key, and the window is given the key instead of the
  // text.
  SetStringCode("HELP_CONTEXT", help.view());
  const std::string expandedTitle = ExpandString(title);
  const VYRInstaller dialog(state, panelId(HelpWindow), expandedTitle.c_str(), "HELP_CONTEXT");
}

// Only the components that the window shows are changed: a product also chooses packages of its
// own by default, which no window shows and which its selection alone decides.
void WindowFamily::prepareSelection(TypeSelection selection, TypePanelID box, VYRIScreen& screen) {
  // Both lists are gathered before anything is selected. GetDependencyNext is given no position,
  // so the walk's place is kept elsewhere, and the Select and Deselect calls stay clear of it.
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
    // None clears both lists and All selects both. Any other value selects the defaults and clears
    // the optional ones: with three defaults and two optional components shown, three end up
    // selected.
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

namespace {

// The codes that every window handles the same way.
class SystemCodes : public WindowFamily {
 public:
  using WindowFamily::WindowFamily;
  // A static member, so that it can name the private handlers below.
  static std::span<const HandlerRow> rows();

 private:
  void boot(Event&);
  void draw(Event&);
  void cleanup(Event&);
  void closeAll(Event&);
  void shutdown(Event&);
  void summary(Event&);
  void flush(Event&);
  void flushCommitClose(Event&);
  void askReject(Event&);
  void flushClose(Event&);
  void showWarnings(Event&);
  void nothing(Event&);
};

// The help, information, confirmation, question, running-command and wait windows.
class MessageWindows : public WindowFamily {
 public:
  using WindowFamily::WindowFamily;
  static std::span<const HandlerRow> rows();

 private:
  void sizeToText(Event&);
  void redrawWaitText(Event&);
  void helpOnHelp(Event&);
  void openHelpOnHelp(Event&);
  void answerYes(Event&);
  void answerNo(Event&);
};

}  // namespace

// System codes.

// The places of the controls follow the widths of their texts, which boot reads.
void SystemCodes::boot(Event&) {
  BootupSystem();
  vyr::placeControls();
}
void SystemCodes::draw(Event& event) { event.screen.Initialize(event.window); }
void SystemCodes::cleanup(Event&) { CleanupSystem(); }

void SystemCodes::closeAll(Event& event) {
  // Queued again before this window closes, so the loop below reads it and does the same, down to
  // the outermost window.
  SetMessage(Message::CloseAll);
  event.close = true;
}

// Shutting down empties the queue, and with it the close codes that an error queued behind
// the shutdown: the windows below would stay open on a run that has ended. They are closed
// here instead, whatever ended the run.
void SystemCodes::shutdown(Event& event) {
  ShutdownSystem();
  // This has to follow ShutdownSystem, which would empty it from the queue. The count includes
  // this window, so 2 means that one more is open below, while at 1 closing this one is enough.
  if (state.openedWinCount > 1) SetMessage(Message::CloseAll);
  event.close = true;
}

void SystemCodes::summary(Event& event) {
  event.screen.Flush();
  open(TypePanelID::SummaryWindow);
}

void SystemCodes::flush(Event& event) { event.screen.Flush(); }

void SystemCodes::flushCommitClose(Event& event) {
  event.screen.Flush();
  CommitValue();
  event.close = true;
}

void SystemCodes::askReject(Event& event) {
  // On No the window stays open with its values as they were.
  if (!confirm("L_WARNING", "L_REJECT")) return;
  RejectValue();
  event.close = true;
}

void SystemCodes::flushClose(Event& event) {
  event.screen.Flush();
  event.close = true;
}

void SystemCodes::showWarnings(Event& event) {
  event.screen.Flush();
  const TypeVString warning = GetWarningWin(event.window);
  if (warning.IsNotNull()) inform("L_WARNING", warning.Print());
  // Queued whether or not there was a warning: the user is told, but the window closes all the
  // same.
  SetMessage(Message::FlushClose);
}

// Codes that ask for nothing still need a row, because the loop closes a window whose code it
// cannot find.
void SystemCodes::nothing(Event&) {}

// Message windows.

void MessageWindows::sizeToText(Event& event) {
  const int window = toInt(event.window);
  // The wait text is what remains when no other window matches. A new message window therefore
  // needs a branch here, besides its case in prepareMessage and its row in the table.
  const int text = window == InfoWindow      ? InfoText
                   : window == ConfirmWindow ? ConfirmText
                   : window == YesNoWindow   ? YesNoText
                   : window == ExecuteWindow ? ExecuteText
                                             : WaitText;
  event.screen.Adjust(event.window, panelId(text));
}

// Runs between the drawing and the operation, so the text is on the screen while the operation
// keeps the loop busy.
void MessageWindows::redrawWaitText(Event& event) { event.screen.Redraw(panelId(WaitText)); }
void MessageWindows::helpOnHelp(Event&) { open(HelpOnHelp); }

void MessageWindows::openHelpOnHelp(Event&) {
  // The text is set before the drawing is queued, so the first drawing already shows it.
  SetDefaultValue(panelId(HelpOnHelpText), "HELP_B_HELP");
  SetMessage(Message::Draw);
}

void MessageWindows::answerYes(Event& event) {
  SetMessage(Message::AffirmativeReply);
  event.close = true;
}

void MessageWindows::answerNo(Event& event) {
  // Left in the queue as the negative answer. This dialog does not read it, as event.close ends
  // its loop first.
  SetMessage(Message::CloseWindow);
  event.close = true;
}

std::span<const HandlerRow> SystemCodes::rows() {
  // Static, because the span that is returned refers to this array after the call.
  static const HandlerRow rows[] = {
      {Message::Boot, handledBy<&SystemCodes::boot>},
      {Message::Draw, handledBy<&SystemCodes::draw>},
      {Message::Cleanup, handledBy<&SystemCodes::cleanup>},
      {Message::CloseAll, handledBy<&SystemCodes::closeAll>},
      {Message::Shutdown, handledBy<&SystemCodes::shutdown>},
      {Message::FlushAndSummary, handledBy<&SystemCodes::summary>},
      {Message::Flush, handledBy<&SystemCodes::flush>},
      {Message::FlushCommitClose, handledBy<&SystemCodes::flushCommitClose>},
      {Message::AskReject, handledBy<&SystemCodes::askReject>},
      {Message::FlushClose, handledBy<&SystemCodes::flushClose>},
      {Message::ShowWarnings, handledBy<&SystemCodes::showWarnings>},
      {Message::NothingAsked, handledBy<&SystemCodes::nothing>},
      {onPanel(WaitWindow), handledBy<&SystemCodes::nothing>},
  };
  return rows;
}

std::span<const HandlerRow> MessageWindows::rows() {
  static const HandlerRow rows[] = {
      {privateCode(InfoWindow, 0), handledBy<&MessageWindows::sizeToText>},
      {privateCode(ConfirmWindow, 0), handledBy<&MessageWindows::sizeToText>},
      {privateCode(YesNoWindow, 0), handledBy<&MessageWindows::sizeToText>},
      {privateCode(ExecuteWindow, 0), handledBy<&MessageWindows::sizeToText>},
      {privateCode(WaitWindow, 0), handledBy<&MessageWindows::sizeToText>},
      {privateCode(WaitWindow, 1), handledBy<&MessageWindows::redrawWaitText>},
      {onPanel(HelpOk), handledBy<&MessageWindows::closeWindow>},
      {onPanel(HelpOnHelpButton), handledBy<&MessageWindows::helpOnHelp>},
      {onPanel(HelpOnHelp), handledBy<&MessageWindows::openHelpOnHelp>},
      {onPanel(ConfirmOk), handledBy<&MessageWindows::answerYes>},
      {onPanel(YesNoYes), handledBy<&MessageWindows::answerYes>},
      {onPanel(ConfirmCancel), handledBy<&MessageWindows::answerNo>},
      {onPanel(YesNoNo), handledBy<&MessageWindows::answerNo>},
  };
  return rows;
}

// SystemCodes is local to this file, and dispatch reaches its rows through this function.
std::span<const HandlerRow> systemHandlers() { return SystemCodes::rows(); }
std::span<const HandlerRow> messageHandlers() { return MessageWindows::rows(); }

}  // namespace vyr
