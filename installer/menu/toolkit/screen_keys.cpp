// Key input and the focus loop. Keys are polled with growing pauses; a pause ends early when a
// key arrives or the watched descriptor (a running child's output) is ready, so a key is drawn
// at once however long the window has been idle, and an idle window sleeps in poll.
#include <poll.h>
#include <unistd.h>

#include <cstdint>

#include "installer/engine/tables/keys.h"
#include "installer/menu/toolkit/screen.h"

namespace vyr {
namespace {

// The key tables of the engine bind the terminal library's codes without including it.
static_assert(Key::Down == KEY_DOWN && Key::Up == KEY_UP && Key::Left == KEY_LEFT &&
              Key::Right == KEY_RIGHT && Key::Home == KEY_HOME && Key::End == KEY_END);
static_assert(Key::KeyBackspace == KEY_BACKSPACE && Key::DeleteChar == KEY_DC &&
              Key::PageUp == KEY_PPAGE && Key::PageDown == KEY_NPAGE && Key::Enter == KEY_ENTER);
static_assert(Key::A1 == KEY_A1 && Key::A3 == KEY_A3 && Key::C1 == KEY_C1 && Key::C3 == KEY_C3);
static_assert(Key::Exit == KEY_EXIT && Key::Help == KEY_HELP && Key::Next == KEY_NEXT &&
              Key::function(1) == KEY_F(1));

constexpr int kPollLimit = 100000;  // microseconds of pause before a read gives up
constexpr int kFirstPause = 1000;   // microseconds
constexpr int kScrollToEnd = 99999999;
constexpr char kSpinner[] = "|/-\\";
constexpr int kReadsBeforeGone = 64;  // unreadable reads in a row: the terminal is gone

int brokenReads = 0;

}  // namespace

// 1: input or the watched descriptor is ready; 0: the pause ran out; -1: the terminal is gone.
int VYRIScreen::waitForInput(int milliseconds) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {watchedFd, POLLIN, 0}};
  const int count = watchedFd >= 0 ? 2 : 1;
  const int ready = poll(fds, count, milliseconds);
  if (ready <= 0) return 0;
  if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return -1;
  return 1;
}

int VYRIScreen::getKey() {
  int key = -1;
  int64_t total = 0;
  for (int i = 0; total < kPollLimit && key <= 0; ++i) {
    total += static_cast<int64_t>(kFirstPause) << i;
    const int woke = waitForInput(static_cast<int>(total / 1000));
    if (woke < 0) {
      SetMessage(ErrorCode::Ended);
      return -1;
    }
    key = wgetch(stdscr);
    if (woke > 0 && key == ERR && watchedFd < 0) {
      // Readable but nothing to read, over and over: the terminal has gone away.
      if (++brokenReads >= kReadsBeforeGone) {
        SetMessage(ErrorCode::Ended);
        return -1;
      }
    } else if (key != ERR) {
      brokenReads = 0;
    }
    if (woke > 0 && key <= 0 && watchedFd >= 0) break;  // the child wrote or ended
  }
  return key == 0 ? -1 : key;
}

TypePanelID VYRIScreen::firstEnabled(TypePanelID start) {
  TypePanelID p = start;
  // The first control of the ring, then the first enabled one along it.
  for (int steps = 0;
       p != TypePanelID::None && GetCirculateDown(p) == TypePanelID::None && steps < 2000;
       ++steps) {
    p = GetNext(p);
  }
  if (p == TypePanelID::None) return start;
  const TypePanelID first = p;
  for (int steps = 0; steps < 2000; ++steps) {
    if (IsEnabled(p)) return p;
    p = GetCirculateDown(p);
    if (p == TypePanelID::None || p == first) break;
  }
  return first;
}

void VYRIScreen::moveFocus(TypePanelID start, bool down) {
  TypePanelID p = start;
  for (int steps = 0; steps < 2000; ++steps) {
    const TypePanelID next = down ? GetCirculateDown(p) : GetCirculateUp(p);
    if (next == TypePanelID::None) return;
    p = next;
    if (IsEnabled(p) || p == start) break;
  }
  deactivate(start);
  activate(p);
  redraw();
}

void VYRIScreen::floatCursor() {
  const TypePanelID window = GetParent(focus_) != TypePanelID::None ? GetParent(focus_) : window_;
  const char c = kSpinner[spinner % 4];
  ++spinner;
  setXYChar(GetIXRMargin(window), GetOYTMargin(window), c);
  redraw();
}

int VYRIScreen::scrollStep(TypeMessageCode code, int height) {
  switch (code) {
    case LineUp: return -1;
    case LineDown: return 1;
    case Top: return -kScrollToEnd;
    case Bottom: return kScrollToEnd;
    case PageUp: return 1 - height;
    default: return height - 1;
  }
}

void VYRIScreen::scrollFocus(int step) {
  scrol1(focus_, step);
  redraw();
}

void VYRIScreen::repaintAll() {
  const TypePanelID p = focus_;
  wipe(window_);
  wrefresh(stdscr);
  repaint(window_);
  activate(p);
  redraw();
}

// Acts on a screen code; false when the code is for the window's loop.
bool VYRIScreen::actOn(TypeMessageCode code, int key) {
  const TypePanelID p = focus_;
  const bool enabled = IsEnabled(p);
  const int height = GetIHeight(p);
  switch (code) {
    case NoKey:
      if (IsRunning()) {
        floatCursor();
        SetMessage(Message::RunTick);
      }
      return true;
    case Message::Repaint: repaintAll(); return true;
    case Ignored1:
    case Ignored2:
    case Ignored3: return true;  // codes that the tables reserve
    case LineUp:
    case LineDown:
    case Top:
    case Bottom:
    case PageUp:
    case PageDown: scrollFocus(scrollStep(code, height)); return true;
    case ToggleCheck:
      if (enabled) {
        SetCBValue(p, !GetCBValue(p));
        activate(p);
        redraw();
      }
      return true;
    case ChooseRadio:
      if (enabled) {
        SetRBValue(p);
        activate(p);
        redraw();
      }
      return true;
    case FocusPrevious: moveFocus(p, false); return true;
    case FocusNext: moveFocus(p, true); return true;
    case DeleteForward:
    case DeleteBack:
      if (enabled) {
        std::string text = GetIBValue(p);
        if (!text.empty()) text.pop_back();
        SetIBValue(p, text);
        activate(p);
        redraw();
      }
      return true;
    case TypeCharacter:
      if (enabled && key > 0 && key < 256) {
        SetIBValue(p, GetIBValue(p) + static_cast<char>(key));
        activate(p);
        redraw();
      }
      return true;
    default: return false;
  }
}

int VYRIScreen::HandleEvent() {
  if (PeekMessage()) return 0;
  nodelay(stdscr, TRUE);
  activate(focus_);
  redraw();
  while (true) {
    const int key = getKey();
    const TypePanelID p = focus_;
    if (PeekMessage()) return 0;
    const TypeMessageCode code = GetEventMapping(p, key);
    if (actOn(code, key)) {
      if (PeekMessage()) return 0;  // the spinner's tick, or an error of the toolkit
      continue;
    }
    if (!IsEnabled(p) && (key == ' ' || key == '\n' || key == KEY_ENTER)) continue;
    deactivate(p);
    redraw();
    UngetMessage(code);
    return Message::CloseWindow;
  }
}

}  // namespace vyr
