// Every window of menuset laid out on a screen of 80 by 24: it fits, nothing in it overlaps, its
// focus ring closes and every text it shows resolves.
#include "installer/engine/tables/windows.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "installer/engine/control.h"
#include "installer/engine/io.h"
#include "installer/engine/tables/catalog.h"
#include "installer/menu/flow/installer.h"
#include "installer/menu/toolkit/screen.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

struct Box {
  int left, top, right, bottom;
  bool overlaps(const Box& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "(" << box.left << "," << box.top << ")-(" << box.right << "," << box.bottom << ")";
}

class Texts : public VYRIControl {
 public:
  void load(const std::string& path) {
    VYRIIO file;
    ASSERT_TRUE(file.Open(path.c_str(), "r")) << path;
    LoadResources(file);
  }
};

// A terminal of 80 by 24 on a pseudo-terminal whose output the test throws away.
class WindowsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    int terminal = -1;
    ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, &size), 0);
    fcntl(master, F_SETFL, O_NONBLOCK);
    output = fdopen(terminal, "w");
    input = fdopen(dup(terminal), "r");
    screen = newterm("vt100", output, input);
    ASSERT_NE(screen, nullptr);
    Texts().load(buildPath("media/install/menuset.rcx"));
    placeControls();
  }
  static void TearDownTestSuite() {
    endwin();
    delscreen(screen);
  }

  static Box boxOf(VYRIDefinition& tables, TypePanelID panel) {
    return {tables.GetOXLMargin(panel), tables.GetOYTMargin(panel), tables.GetOXRMargin(panel),
            tables.GetOYBMargin(panel)};
  }

  // The screen as text, for the messages of failed checks.
  static std::string shown() {
    std::string text;
    for (int row = 0; row < LINES; ++row) {
      for (int column = 0; column < COLS; ++column) {
        text += static_cast<char>(mvwinch(stdscr, row, column) & A_CHARTEXT);
      }
      text += '\n';
    }
    return text;
  }

  static void drain() {
    char buffer[4096];
    while (read(master, buffer, sizeof buffer) > 0) {
    }
  }

  static inline int master = -1;
  static inline FILE* output = nullptr;
  static inline FILE* input = nullptr;
  static inline SCREEN* screen = nullptr;
};

bool isFocusable(TypeStyle style) {
  const int kind = style < 0 ? -style : style;
  return kind == Style::Button || kind == Style::CheckBox || kind == Style::Input ||
         kind == Style::HiddenInput || kind == Style::Radio || kind == Style::Scroll;
}

TEST_F(WindowsTest, EveryWindowFitsItsRingClosesAndItsTextsResolve) {
  VYRIDefinition tables;
  for (const WindowSpec& spec : windowCatalog()) {
    const TypePanelID window = panelId(spec.id);
    // Message windows are sized to their texts; the product and set-up windows lay their rows
    // out as they open, as the run through the installer shows.
    if (spec.width == 0 || spec.id == 15 || spec.id == 910) continue;
    SCOPED_TRACE("window " + std::to_string(spec.id) + " " + spec.label);
    drain();
    VYRIScreen screen;
    screen.Initialize(window);
    drain();
    const Box outer = boxOf(tables, window);
    EXPECT_GE(outer.left, 0);
    EXPECT_GE(outer.top, 0);
    EXPECT_LT(outer.right, COLS);
    EXPECT_LT(outer.bottom, LINES);
    EXPECT_NE(VYRIMessage::TextOf(spec.label), spec.label);

    std::vector<std::pair<TypePanelID, Box>> drawn;
    std::set<TypePanelID> focusable;
    for (TypePanelID p = tables.GetNext(window); p != TypePanelID::None; p = tables.GetNext(p)) {
      const Box box = boxOf(tables, p);
      const Box inside{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
      EXPECT_TRUE(box.left >= inside.left && box.right <= inside.right && box.top >= inside.top &&
                  box.bottom <= inside.bottom)
          << "panel " << toInt(p) << " at " << box << " outside " << inside << "\n"
          << shown();
      for (const auto& [other, otherBox] : drawn) {
        EXPECT_FALSE(box.overlaps(otherBox))
            << "panel " << toInt(p) << " at " << box << " overlaps " << toInt(other) << " at "
            << otherBox << "\n"
            << shown();
      }
      drawn.emplace_back(p, box);
      const char* label = panelProperty()[toInt(p)].label;
      const TypeStyle style = tables.GetStyle(p);
      if (label && *label && style != Style::Radio && style != -Style::Radio) {
        EXPECT_NE(VYRIMessage::TextOf(label), label) << "panel " << toInt(p);
      }
      if (isFocusable(style)) focusable.insert(p);
    }
    ASSERT_FALSE(focusable.empty());
    const TypePanelID first = *focusable.begin();
    std::set<TypePanelID> ring;
    TypePanelID p = first;
    for (size_t steps = 0; steps <= focusable.size(); ++steps) {
      const TypePanelID down = tables.GetCirculateDown(p);
      ASSERT_NE(down, TypePanelID::None) << "ring breaks after " << toInt(p);
      EXPECT_EQ(tables.GetCirculateUp(down), p);
      ring.insert(p);
      p = down;
      if (p == first) break;
    }
    EXPECT_EQ(p, first) << "the ring does not come back";
    EXPECT_EQ(ring, focusable);
  }
}

// Enter on any control of any window, and the window's own keys, give a code that some window
// handles: none ends the program with a message nobody took.
TEST_F(WindowsTest, EveryKeyOfEveryWindowIsHandled) {
  VYRIDefinition tables;
  const int screenCodes[] = {0,
                             VYRIScreen::LineUp,
                             VYRIScreen::LineDown,
                             VYRIScreen::ToggleCheck,
                             VYRIScreen::ChooseRadio,
                             VYRIScreen::FocusNext,
                             VYRIScreen::FocusPrevious,
                             VYRIScreen::TypeCharacter,
                             Message::Repaint};
  for (const WindowSpec& spec : windowCatalog()) {
    std::vector<TypePanelID> panels = {panelId(spec.id)};
    for (const ControlSpec& control : spec.controls) panels.push_back(panelId(control.id));
    for (const TypePanelID panel : panels) {
      for (const int key :
           {int{'\n'}, int{' '}, KEY_F(1), KEY_F(3), KEY_F(4), int{Message::WindowOpened}}) {
        const TypeMessageCode code = tables.GetEventMapping(panel, key);
        if (std::find(std::begin(screenCodes), std::end(screenCodes), code) !=
            std::end(screenCodes)) {
          continue;
        }
        EXPECT_TRUE(VYRInstaller::Handles(code))
            << "window " << spec.id << " panel " << toInt(panel) << " key " << key << " gives "
            << code;
      }
    }
  }
}

// The loop takes each code's handler from one table gathered from the families' rows: a code
// in the rows of two families would run only one of their handlers.
TEST(WindowFamilies, EachCodeHasOneHandler) {
  std::map<TypeMessageCode, int> families;
  int family = 0;
  for (auto rows : {systemHandlers, messageHandlers, mainHandlers, productHandlers, setupHandlers,
                    protocolHandlers, featureHandlers, runHandlers, accountHandlers}) {
    ++family;
    for (const HandlerRow& row : rows()) {
      const auto [at, isNew] = families.emplace(row.code, family);
      EXPECT_TRUE(isNew) << "code " << row.code << " is in the rows of families " << at->second
                         << " and " << family;
    }
  }
  EXPECT_FALSE(families.contains(Message::CloseWindow)) << "every window's loop ends on it";
}

std::string row(int y) {
  std::string text;
  for (int x = 0; x < COLS; ++x) text += static_cast<char>(mvwinch(stdscr, y, x) & A_CHARTEXT);
  return text;
}

// An input field too narrow for its text shows "<" and the text's end; a password shows a star
// for every cell it fills, however long it is.
TEST_F(WindowsTest, InputFieldsShowTheEndOfLongTextsAndNeverAPassword) {
  VYRIDefinition tables;
  const TypePanelID window = panelId(936), user = panelId(937), password = panelId(951);
  drain();
  VYRIScreen screen;
  screen.Initialize(window);
  const std::string typed(100, 'a');
  screen.SetIBValue(user, typed + "xyz");
  screen.SetIBValue(password, "Sesame 1'$ and more than the field can hold");
  screen.Redraw(user);
  screen.Redraw(password);
  const int width = tables.GetIWidth(user);
  const std::string shown = row(tables.GetIYTMargin(user)).substr(tables.GetIXLMargin(user), width);
  EXPECT_EQ(shown, "<" + std::string(width - 4, 'a') + "xyz");
  const std::string hidden =
      row(tables.GetIYTMargin(password)).substr(tables.GetIXLMargin(password), width);
  EXPECT_EQ(hidden, std::string(width, '*'));
  EXPECT_EQ(screen.GetIBValue(user), typed + "xyz");  // what was typed is kept whole
  drain();
}

// A radio button is left only by choosing another of its ring; Deselect chooses it.
TEST_F(WindowsTest, RadioButtonsFormARingThatDeselectCannotEmpty) {
  const TypePanelID window = panelId(1222), yes = panelId(1223), no = panelId(1225);
  drain();
  VYRIScreen screen;
  screen.Initialize(window);
  screen.Select(yes);
  EXPECT_TRUE(screen.IsSelected(yes));
  screen.Deselect(yes);
  EXPECT_TRUE(screen.IsSelected(yes));
  screen.Select(no);
  EXPECT_TRUE(screen.IsSelected(no));
  EXPECT_FALSE(screen.IsSelected(yes));
  EXPECT_EQ(screen.GetRBValue(yes), no);
  drain();
}

// A message window takes the size of its text, and a line too long for the screen is wrapped
// rather than cut.
TEST_F(WindowsTest, MessageWindowsFitTheirTextOnTheScreen) {
  VYRIDefinition tables;
  const TypePanelID window = panelId(1673), text = panelId(1675);
  static const std::string shortText = "One line.\nAnd a second, longer line.";
  static const std::string longText(300, 'w');
  // Runs of words that start at each offset of a row: one of them ends a word at the margin.
  static const std::vector<std::string> wordTexts = [] {
    std::vector<std::string> texts;
    for (int offset = 0; offset < 6; ++offset) {
      std::string text(offset + 1, 'x');
      for (int k = 0; k < 50; ++k) text += " word";
      texts.push_back(text);
    }
    return texts;
  }();
  std::vector<const std::string*> messages = {&shortText, &longText};
  for (const std::string& text : wordTexts) messages.push_back(&text);
  for (const std::string* message : messages) {
    tables.SetLabel(window, "L_NOTICE");
    tables.SetLabel(text, message->c_str());
    tables.SetXOffset(text, 0);
    // The button's place, as the message window's constructor sets it.
    const TypePanelID ok = panelId(1674);
    tables.SetOWidth(ok, 0);
    tables.SetOHeight(ok, 0);
    tables.SetXOffset(ok, -2);
    tables.SetYOffset(ok, -1);
    drain();
    VYRIScreen screen;
    screen.Adjust(window, text);
    screen.Initialize(window);
    const Box box = boxOf(tables, window);
    EXPECT_GE(box.left, 0);
    EXPECT_LT(box.right, COLS);
    EXPECT_LT(box.bottom, LINES);
    EXPECT_GE(tables.GetOWidth(text), message == &shortText ? 26 : 60);
    // A wrapped row starts with a word, never with the blank before it, and a word that fits
    // on a row is never broken.
    std::string words;
    for (int y = tables.GetIYTMargin(text); y <= tables.GetIYBMargin(text); ++y) {
      const std::string shownRow = row(y).substr(tables.GetIXLMargin(text), tables.GetIWidth(text));
      if (shownRow.find_first_not_of(' ') == std::string::npos) continue;
      EXPECT_NE(shownRow[0], ' ') << "row " << y << "\n" << shown();
      words += shownRow.substr(0, shownRow.find_last_not_of(' ') + 1) + " ";
    }
    if (message != &longText) {
      std::istringstream shownWords(words), givenWords(*message);
      std::vector<std::string> seen, given;
      for (std::string word; shownWords >> word;) seen.push_back(word);
      for (std::string word; givenWords >> word;) given.push_back(word);
      EXPECT_EQ(seen, given) << words;
    }
    drain();
  }
}

// The help texts that the flow names, and the titles it gives them.
std::set<std::string> helpKeys() {
  std::set<std::string> keys;
  const std::regex key("\"([A-Z0-9_]*HELP[A-Z0-9_]*)\"");
  for (const char* file :
       {"installer.cpp", "main_window.cpp", "product_windows.cpp", "setup_window.cpp",
        "protocol_windows.cpp", "feature_windows.cpp", "run_windows.cpp", "account_windows.cpp"}) {
    std::ifstream in(sourcePath(std::string("installer/menu/flow/") + file));
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    EXPECT_FALSE(source.empty()) << file;
    for (std::sregex_iterator it(source.begin(), source.end(), key), end; it != end; ++it) {
      keys.insert((*it)[1]);
    }
  }
  keys.erase("NOHELP");
  keys.erase("HELP_CONTEXT");  // filled as a help window opens
  return keys;
}

TEST_F(WindowsTest, EveryHelpTextResolves) {
  const std::set<std::string> keys = helpKeys();
  EXPECT_GT(keys.size(), 70u);
  for (const std::string& name : keys) {
    const std::string_view text = VYRIMessage::TextOf(name);
    EXPECT_NE(text, name) << name << " has no text";
    EXPECT_GT(text.size(), 40u) << name << " says too little";
  }
  // The help of the TCP/IP details gives the ports that a refused port is told to take.
  const std::string_view rule = VYRIMessage::TextOf("L_RULE_PORT");
  const std::string_view range = rule.substr(rule.rfind("from "));
  EXPECT_THAT(std::string(VYRIMessage::TextOf("MSPPT_I_B_HELP")),
              testing::HasSubstr(std::string(range.substr(0, range.size() - 1))));
}

// A help area shows each line of its text as it stands, cut at its right edge: every line of
// every help text fits the area it is shown in, the help on the keys included.
TEST_F(WindowsTest, EveryHelpLineFitsItsArea) {
  VYRIDefinition tables;
  auto innerWidth = [&](int window, int area) {
    drain();
    VYRIScreen screen;
    screen.Initialize(panelId(window));
    drain();
    return tables.GetIWidth(panelId(area));
  };
  const int helpWidth = innerWidth(1666, 1667), keysWidth = innerWidth(1670, 1671);
  for (const std::string& name : helpKeys()) {
    const int width = name == "HELP_B_HELP" ? keysWidth : helpWidth;
    std::istringstream text{std::string(VYRIMessage::TextOf(name))};
    for (std::string line; std::getline(text, line);) {
      EXPECT_LE(static_cast<int>(line.size()), width) << name << ": " << line;
    }
  }
}

// Select all, Deselect all and Default of every component window, through the window's own loop:
// they change the optional components that the window shows, as their kinds say, and leave
// alone the packages that a product chooses without showing them. A package that several
// products offer is one choice, so its copies start cleared.
TEST_F(WindowsTest, ComponentWindowsChangeOnlyTheComponentsTheyShow) {
  VYRIDefinition tables;
  std::vector<std::pair<int, int>> windows;  // window, its product's box
  for (const ProductSpec& spec : productCatalog()) {
    if (spec.window) windows.emplace_back(spec.window, spec.box);
  }
  windows.emplace_back(732, toInt(TypePanelID::MessagesBox));
  windows.emplace_back(810, toInt(TypePanelID::DocumentationBox));
  constexpr int kDefault = 0x8, kOptional = 0x4, kAnyKind = 0x2 | kOptional | kDefault;
  std::map<int, int> nextCopy;
  for (const DependencyRow& row : panelDependency()) nextCopy.emplace(row.panel, row.nextInGroup);
  auto copies = [&](TypePanelID p) {
    std::set<int> ring = {toInt(p)};
    for (int q = nextCopy[toInt(p)]; q != 0 && !ring.contains(q); q = nextCopy[q]) ring.insert(q);
    return ring;
  };
  MenuState state;
  for (const auto& [window, box] : windows) {
    const WindowSpec& spec = declarationOf(window);
    int select = 0;
    std::set<int> shown;
    for (const ControlSpec& control : spec.controls) {
      if (control.label && std::string_view(control.label) == "L_SELECT") select = control.id;
      shown.insert(control.id);
    }
    if (!select) continue;
    SCOPED_TRACE("window " + std::to_string(window));
    for (const auto& [other, otherBox] : windows) {
      for (const TypePanelID p : tables.Dependants(kAnyKind, panelId(otherBox))) {
        for (const int copy : copies(p)) tables.DeselectApplyValue(panelId(copy));
      }
    }
    const std::vector<TypePanelID> defaults = tables.Dependants(kDefault, panelId(box));
    const std::vector<TypePanelID> optional = tables.Dependants(kOptional, panelId(box));
    auto isShown = [&](TypePanelID p) {
      for (const int copy : copies(p)) {
        if (shown.contains(copy)) return true;
      }
      return false;
    };
    // Select all, Deselect all, Default.
    for (int button = 0; button < 3; ++button) {
      tables.SetMessage(Message::Draw);
      tables.SetMessage(Message::PanelBase + select + button);
      tables.SetMessage(Message::Flush);
      tables.SetMessage(Message::CloseWindow);
      drain();
      { const VYRInstaller shownWindow(state, panelId(window)); }
      while (tables.PeekMessage()) tables.GetMessage();  // the window's own opening code
      drain();
      auto expect = [&](TypePanelID p, bool isDefault) {
        if (!isShown(p)) {
          EXPECT_FALSE(tables.IsSelected(p)) << "panel " << toInt(p) << " is not shown";
        } else if (tables.IsEnabled(p) && shown.contains(toInt(p))) {
          const bool on = button == 0 || (button == 2 && isDefault);
          EXPECT_EQ(tables.IsSelected(p), on) << "button " << button << " panel " << toInt(p);
        }
      };
      for (const TypePanelID p : defaults) expect(p, true);
      for (const TypePanelID p : optional) expect(p, false);
    }
  }
}

}  // namespace
}  // namespace vyr::test
