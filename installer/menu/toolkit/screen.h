// The window toolkit of menuset: one VYRIScreen per open window. It lays the window of the panel
// table out, draws it and its controls, keeps what the user edits in per-window spools until the
// flow copies them into the panel values, and reads the keyboard. Windows nest strictly, so the
// screens form a stack; a nested window saves the cells it covers and puts them back at its end.
#pragma once

#include <curses.h>

#include <forward_list>
#include <string>
#include <string_view>
#include <vector>

#include "installer/engine/definition.h"

namespace vyr {

class VYRIScreen : public VYRIDefinition {
 public:
  // Screen codes that the key mapping yields and HandleEvent acts on itself; the engine names
  // those that its bindings give.
  enum : TypeMessageCode {
    NoKey = 0,
    Ignored1 = 21,
    Ignored2 = 22,
    LineUp = Screen::LineUp,
    LineDown = Screen::LineDown,
    Top = Screen::Top,
    Bottom = Screen::Bottom,
    PageUp = Screen::PageUp,
    PageDown = Screen::PageDown,
    ToggleCheck = Screen::ToggleCheck,
    ChooseRadio = Screen::ChooseRadio,
    FocusPrevious = Screen::FocusPrevious,
    FocusNext = Screen::FocusNext,
    Ignored3 = 51,
    DeleteForward = Screen::DeleteForward,
    DeleteBack = Screen::DeleteBack,
    TypeCharacter = Screen::TypeCharacter,
  };
  static constexpr int kMinLines = 24;
  static constexpr int kMinColumns = 80;
  static constexpr size_t kScrollLines = 4096;

  VYRIScreen();
  ~VYRIScreen();
  VYRIScreen(const VYRIScreen&) = delete;
  VYRIScreen& operator=(const VYRIScreen&) = delete;

  // Starts the window: curses on the first window, layout, save of the covered area, first
  // focus, full paint.
  void Initialize(TypePanelID window);
  // Sizes a message window to its text before Initialize.
  void Adjust(TypePanelID window, TypePanelID text);
  // Copies every spool into the applied panel values.
  void Flush();
  void Redraw(TypePanelID panel);

  int GetCBValue(TypePanelID panel);
  void SetCBValue(TypePanelID panel, int marked);
  std::string GetIBValue(TypePanelID panel);
  void SetIBValue(TypePanelID panel, std::string_view text);
  TypePanelID GetRBValue(TypePanelID panel);
  void SetRBValue(TypePanelID panel);
  void SetTBValue(TypePanelID panel, std::string_view text);

  void Select(TypePanelID panel);
  // A radio button is unselected only by choosing another of its group: on one this selects.
  void Deselect(TypePanelID panel);
  int IsSelected(TypePanelID panel);
  void Enable(TypePanelID panel);
  void Disable(TypePanelID panel);

  // Reads keys until one means something to the window's loop, or returns at once when a code
  // is queued. The code is put back at the head of the queue.
  int HandleEvent();

  // The window on top, 0 when none.
  // The window on top, 0 when none.
  static TypePanelID CurrentPanel() { return currentPanelID; }
  // A descriptor whose readiness ends a pause early, such as a child's output pipe; -1 for none.
  static void WatchDescriptor(int fd) { watchedFd = fd; }
  // Ends curses if it runs; safe to call at any time, twice included.
  static void RestoreTerminal();

 private:
  struct CheckEntry {
    TypePanelID panel;
    int marked;
  };
  struct InputEntry {
    TypePanelID panel;
    std::string text;
  };
  struct RadioEntry {
    std::string group;
    TypePanelID panel;
    int selected;
  };
  struct ScrollEntry {
    TypePanelID panel;
    int top = 0;
    std::vector<std::string> lines;
  };
  struct Area {
    int left, top, width, height;
  };

  // Spools.
  CheckEntry* locateCheckSpool(TypePanelID panel);
  InputEntry* locateInputSpool(TypePanelID panel);
  RadioEntry* locateRadioSpool(TypePanelID panel, std::string_view group);
  ScrollEntry* locateScrollSpool(TypePanelID panel);
  std::string groupOf(TypePanelID panel);

  // Layout.
  void align(TypePanelID window);
  void sizeWindow(TypePanelID window);
  void joinAssociates(TypePanelID window);
  void closeRing(TypePanelID window);
  void sizeControl(TypePanelID panel);
  void keepBoxInside(TypePanelID window, TypePanelID box);
  void placeAcross(TypePanelID window, TypePanelID child);
  void placeDown(TypePanelID window, TypePanelID child);
  void fitGroupAcross(TypePanelID child, TypePanelID group);
  void fitGroupDown(TypePanelID child, TypePanelID group);
  void placeAssociate(TypePanelID child);
  void centreWindow(TypePanelID window);
  std::vector<TypePanelID> children(TypePanelID window);
  int width(TypePanelID panel) { return GetOWidth(panel); }
  int associateWidth(TypePanelID panel);
  Area coveredArea();
  void saveScreen();
  void loadScreen();

  // Drawing.
  void setXYChar(int column, int row, char c);
  void putCell(int column, int row, const cchar_t& cell);
  cchar_t getXYChar(int column, int row);
  void clearEOL();
  void wipe(TypePanelID panel);
  void blank(int left, int top, int right, int bottom);
  void setVideo(int bits);
  int getVideo() const { return video_; }
  void normalVideo() { setVideo(0); }
  void reverseVideo() { setVideo(video_ | A_REVERSE); }
  void setCursor(TypePanelID panel);
  void redraw();
  void activate(TypePanelID panel);
  void deactivate(TypePanelID panel);
  void highlight(TypePanelID panel, bool on);
  void repaint(TypePanelID window);
  void draw();
  void drawFrame(TypePanelID panel, TypeStyle style);
  void populate();
  void print(std::string_view text);
  void printBytes(std::string_view bytes);
  void scrol1(TypePanelID panel, int step);
  void markChoice(TypePanelID panel, bool on);

  // Keys.
  int getKey();
  int waitForInput(int milliseconds);
  void moveFocus(TypePanelID start, bool down);
  TypePanelID firstEnabled(TypePanelID start);
  void floatCursor();
  bool actOn(TypeMessageCode code, int key);
  void scrollFocus(int step);
  void repaintAll();
  static int scrollStep(TypeMessageCode code, int height);

  std::forward_list<CheckEntry> checkSpool_;
  std::forward_list<InputEntry> inputSpool_;
  std::forward_list<RadioEntry> radioSpool_;
  std::forward_list<ScrollEntry> scrollSpool_;
  std::vector<cchar_t> savedArea_;
  bool saved_ = false;
  TypePanelID previousWindow_;
  TypePanelID window_ = TypePanelID::None;
  TypePanelID focus_ = TypePanelID::None;
  int video_ = 0;
  int cursorState_ = -1;
  int cursorX_ = 0, cursorY_ = 0;

  static TypePanelID currentPanelID;
  static int lastColumn, lastRow;
  static unsigned spinner;
  static int watchedFd;
  static bool cursesRunning;
};

}  // namespace vyr
