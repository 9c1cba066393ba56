// Every window of menuset drawn over its parent on a real curses screen, at the smallest screen
// the installer takes and at a larger one: nothing is drawn outside the window's frame, the
// frame stays whole, and closing the window gives back every cell it covered.
//
// Each size runs in a child process of its own, since a layout rewrites the shared panel table
// for the screen it was made on, as it does in the program.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "installer/engine/control.h"
#include "installer/engine/io.h"
#include "installer/engine/tables/windows.h"
#include "installer/menu/flow/installer.h"
#include "installer/menu/toolkit/screen.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

struct Rect {
  int left, top, right, bottom;
  bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

class Texts : public VYRIControl {
 public:
  bool load(const std::string& path) {
    VYRIIO file;
    if (!file.Open(path.c_str(), "r")) return false;
    LoadResources(file);
    return true;
  }
};

using Cells = std::vector<chtype>;

Cells cells() {
  Cells all;
  for (int y = 0; y < LINES; ++y) {
    for (int x = 0; x < COLS; ++x) all.push_back(mvwinch(stdscr, y, x));
  }
  return all;
}

char charAt(const Cells& all, int x, int y) {
  return static_cast<char>(all[static_cast<size_t>(y * COLS + x)] & A_CHARTEXT);
}

// The rows from `top` to `bottom` as text, for the message of a failed check.
std::string picture(const Cells& all, int top = 0, int bottom = LINES - 1) {
  std::string text;
  for (int y = std::max(top, 0); y <= std::min(bottom, LINES - 1); ++y) {
    for (int x = 0; x < COLS; ++x) text += charAt(all, x, y);
    text += '\n';
  }
  return text;
}

// A background that no window draws: every cell differs from its neighbours.
void paintBackground() {
  for (int y = 0; y < LINES; ++y) {
    for (int x = 0; x < COLS; ++x) {
      mvwaddch(stdscr, y, x, static_cast<chtype>('a' + (x * 7 + y * 3) % 26) | A_UNDERLINE);
    }
  }
  wrefresh(stdscr);
}

// The message windows as the flow opens them: sized to a text of several lines, one of them
// longer than any screen.
struct MessageWindow {
  int window, text;
};
constexpr MessageWindow kMessageWindows[] = {
    {Panel::InfoWindow, Panel::InfoText},   {Panel::ConfirmWindow, Panel::ConfirmText},
    {Panel::YesNoWindow, Panel::YesNoText}, {Panel::ExecuteWindow, Panel::ExecuteText},
    {Panel::WaitWindow, Panel::WaitText},
};

class Checker {
 public:
  // Opens `window` over the background, then closes it; returns what went wrong.
  std::string drawAndClose(TypePanelID window, const std::string& name) {
    std::ostringstream faults;
    paintBackground();
    const Cells before = cells();
    {
      VYRIScreen screen;
      screen.Initialize(window);
      const Cells shown = cells();
      const Rect outer{tables_.GetOXLMargin(window), tables_.GetOYTMargin(window),
                       tables_.GetOXRMargin(window), tables_.GetOYBMargin(window)};
      const TypeStyle style = tables_.GetStyle(window);
      const Rect saved{
          outer.left - tables_.GetOLGutter(style), outer.top - tables_.GetOTGutter(style),
          outer.right + tables_.GetORGutter(style), outer.bottom + tables_.GetOBGutter(style)};
      if (outer.left < 0 || outer.top < 0 || outer.right >= COLS || outer.bottom >= LINES) {
        faults << name << ": the window lies off the screen\n";
      }
      int outside = 0, frame = 0;
      for (int y = 0; y < LINES; ++y) {
        for (int x = 0; x < COLS; ++x) {
          const size_t cell = static_cast<size_t>(y * COLS + x);
          if (!saved.holds(x, y) && shown[cell] != before[cell]) ++outside;
          if (!outer.holds(x, y)) continue;
          const bool side = x == outer.left || x == outer.right;
          const bool edge = y == outer.top || y == outer.bottom;
          const char c = charAt(shown, x, y);
          // The title sits in the top edge; every other frame cell is a frame character.
          if (side && edge && c != '+') ++frame;
          if (side && !edge && c != '|') ++frame;
          if (!side && y == outer.bottom && c != '-') ++frame;
        }
      }
      if (outside || frame) {
        faults << name << ": " << outside << " cells drawn outside the window and " << frame
               << " frame cells drawn over\n"
               << picture(shown, saved.top, saved.bottom);
      }
    }
    if (cells() != before) faults << name << ": closing the window leaves the screen changed\n";
    return faults.str();
  }

 private:
  VYRIDefinition tables_;
};

// The child's work: a curses screen of `columns` by `lines`, the texts and places of the
// program, its main window, and over it every other window in turn. The terminal's output is
// thrown away; the test reads the screen that curses keeps.
std::string checkEveryWindow(int columns, int lines) {
  setenv("COLUMNS", std::to_string(columns).c_str(), 1);
  setenv("LINES", std::to_string(lines).c_str(), 1);
  FILE* output = std::fopen("/dev/null", "w");
  FILE* input = std::fopen("/dev/null", "r");
  if (!output || !input || !newterm("vt100", output, input)) return "no curses screen\n";
  if (LINES != lines || COLS != columns) return "the screen has the wrong size\n";
  if (!Texts().load(buildPath("media/install/menuset.rcx"))) return "no resource file\n";
  placeControls();

  std::string faults;
  VYRIDefinition tables;
  // The main window stays open to the end of the child, which never gives the terminal back.
  auto* main = new VYRIScreen;
  main->Initialize(TypePanelID::MainWindow);
  for (const WindowSpec& spec : windowCatalog()) {
    // The product and set-up windows lay their rows out from the media as they open; the
    // message windows are sized to their texts below.
    if (spec.id == toInt(TypePanelID::MainWindow) || spec.width == 0 ||
        spec.id == Panel::ProductWindow || spec.id == Panel::SetupWindow) {
      continue;
    }
    faults += Checker().drawAndClose(panelId(spec.id), "window " + std::to_string(spec.id));
  }
  const std::string text = "A first line.\n" + std::string(3 * columns, 'w') + "\nThe last line.";
  for (const MessageWindow& message : kMessageWindows) {
    tables.SetLabel(panelId(message.window), "L_NOTICE");
    tables.SetLabel(panelId(message.text), text.c_str());
    VYRIScreen sizing;
    sizing.Adjust(panelId(message.window), panelId(message.text));
    faults += Checker().drawAndClose(panelId(message.window),
                                     "message window " + std::to_string(message.window));
  }
  return faults;
}

std::string inChild(int columns, int lines) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const std::string faults = checkEveryWindow(columns, lines);
    const ssize_t written = write(pipeEnds[1], faults.data(), faults.size());
    _exit(written == static_cast<ssize_t>(faults.size()) ? 0 : 1);
  }
  close(pipeEnds[1]);
  std::string faults;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) faults.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) faults += "the check itself ended early\n";
  return faults;
}

TEST(WindowsOnScreen, EveryWindowStaysInsideItsFrameAt80By24) { EXPECT_EQ(inChild(80, 24), ""); }

TEST(WindowsOnScreen, EveryWindowStaysInsideItsFrameAt132By43) { EXPECT_EQ(inChild(132, 43), ""); }

}  // namespace
}  // namespace vyr::test
