// What the handlers of menuset's windows share: the state of the run, passed to every window
// that it opens, and the base of the classes that hold one family of windows' handlers each.
#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "installer/engine/control.h"
#include "installer/engine/ids.h"
#include "installer/engine/shell.h"
#include "installer/engine/tables/windows.h"
#include "installer/menu/flow/fixed_values.h"
#include "installer/menu/toolkit/screen.h"

namespace vyr {

// What the windows of one run share. main makes it, and every window passes it on to the
// windows that it opens.
struct MenuState {
  // The windows open now; the flow closes a run of nested windows with one code for each.
  int openedWinCount = 0;
  // No package of the product is installed yet.
  int isFirstInstall = 0;
  // The query governor's agent account exists.
  int isQGWInstalled = 0;
  // The number of windows open while the set-up window is on top.
  int setupDepth = 0;
  // Runs the tasks' commands.
  VYRIShell command;
  // The screen of the innermost window: handlers that run in a child's loop reach the window
  // below through the panel values only.
  VYRIScreen* screen = nullptr;
  // The client's window has lost the row of the run time that the media lack.
  bool clientRelabelled = false;
  // Label and text of each message window. A kind of message window never opens inside itself,
  // so one pair per panel lives as long as the window can be drawn.
  std::map<int, std::pair<std::string, std::string>> messageTexts;
};

// One code taken by a window's loop.
struct Event {
  TypePanelID window;
  VYRIScreen& screen;
  TypeMessageCode code;
  bool close = false;  // the handler ends this window's loop
};

// The codes that one family of windows posts and another handles.
namespace FlowCode {
enum : TypeMessageCode {
  // The main window's Create button, which opens the set-up window.
  Create = onPanel(Panel::CreateButton),
  // Back in the main window after a run: it cleans up and scans the system again.
  AfterRun = privateCode(Panel::MainWindow, 1),
  // The set-up window chooses an account's radio button again once the account's windows close.
  MarkInstance = privateCode(Panel::SetupWindow, 0),
  MarkExisting = privateCode(Panel::SetupWindow, 2),
  MarkAdmin = privateCode(Panel::SetupWindow, 4),
  MarkDataLink = privateCode(Panel::SetupWindow, 6),
};
}  // namespace FlowCode

using Handler = void (*)(MenuState&, Event&);

struct HandlerRow {
  TypeMessageCode code;
  Handler handler;
};

// The base of a family's handlers. The engine's calls are those of its control object, whose
// state is the process's; what a handler asks of the window it runs in (a child window, a
// message, help) it asks here, and what the windows share is in the run's state.
class WindowFamily : public VYRIControl {
 public:
  explicit WindowFamily(MenuState& state) : state(state) {}

 protected:
  void open(int window) { open(panelId(window)); }
  void open(TypePanelID window);
  void inform(const char* title, const char* text);
  // Asks with CONFIRM_D; true for OK. The answer is taken from the queue.
  bool confirm(const char* title, const char* text);
  void wait(TypeMessageCode operation, const char* text);
  void showHelp(const char* title, std::initializer_list<const char*> codes);
  void showHelp(const char* title, const std::vector<const char*>& codes);
  void prepareSelection(TypeSelection selection, TypePanelID box, VYRIScreen& screen);
  // Whether the edition of a product box is on the media, or installed.
  int editionAvailable(int box);
  int editionInstalled(int box);
  // Ends the window's loop: the row of every button that only closes its window.
  void closeWindow(Event& event) { event.close = true; }

  MenuState& state;
};

template <class Family>
struct FamilyOf;
template <class Family>
struct FamilyOf<void (Family::*)(Event&)> {
  using type = Family;
};

// A handler's row entry: the member runs on an object of its family made for this one code.
template <auto member>
void handledBy(MenuState& state, Event& event) {
  typename FamilyOf<decltype(member)>::type family(state);
  (family.*member)(event);
}

// The rows of each family, in its own file.
std::span<const HandlerRow> systemHandlers();
std::span<const HandlerRow> messageHandlers();
std::span<const HandlerRow> mainHandlers();
std::span<const HandlerRow> productHandlers();
std::span<const HandlerRow> setupHandlers();
std::span<const HandlerRow> protocolHandlers();
std::span<const HandlerRow> featureHandlers();
std::span<const HandlerRow> runHandlers();
std::span<const HandlerRow> accountHandlers();

// A row that the product window shows on product media, and the help text that tells it.
struct ProductRow {
  int box;
  const char* help;
};
std::span<const ProductRow> productMediaRows();

// Takes an account out of the run: its window's choices are cleared and it forgets its name.
void dropAccount(VYRIInstance& account, int window);

}  // namespace vyr
