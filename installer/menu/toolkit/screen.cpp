// The life of one window's screen, its spools and the values that the flow reads and sets.
#include "installer/menu/toolkit/screen.h"

#include <unistd.h>

#include <cstdio>

#include "installer/engine/trace.h"

namespace vyr {

TypePanelID VYRIScreen::currentPanelID = TypePanelID::None;
int VYRIScreen::lastColumn = -1;
int VYRIScreen::lastRow = -1;
unsigned VYRIScreen::spinner = 0;
int VYRIScreen::watchedFd = -1;
bool VYRIScreen::cursesRunning = false;

namespace {

bool isKind(TypeStyle style, TypeStyle kind) { return style == kind || style == -kind; }

}  // namespace

VYRIScreen::VYRIScreen() : previousWindow_(currentPanelID) {}

VYRIScreen::~VYRIScreen() {
  currentPanelID = previousWindow_;
  if (previousWindow_ != TypePanelID::None) {
    if (window_ != TypePanelID::None) loadScreen();
    if (cursesRunning) wrefresh(stdscr);
    if (cursesRunning && GetLocaleType() != 0) ungetch(KEY_F(5));
    return;
  }
  if (!cursesRunning) return;
  wclear(stdscr);
  wrefresh(stdscr);
  RestoreTerminal();
  const char* error = GetErrorString();
  if (error && *error) std::fprintf(stderr, "\nInternal error: %s\n", error);
}

void VYRIScreen::RestoreTerminal() {
  if (!cursesRunning) return;
  cursesRunning = false;
  if (endwin() == ERR) VYRIMessage().SetMessage(ErrorCode::EndWindowsFailed);
}

void VYRIScreen::Initialize(TypePanelID window) {
  const TraceCall trace("VYRIScreen::Initialize()");
  currentPanelID = window;
  window_ = window;
  if (previousWindow_ != TypePanelID::None) {
    align(window);
    if (!saved_) saveScreen();
  } else if (!cursesRunning) {
    // newterm, unlike initscr, reports an unknown terminal instead of ending the process. A
    // terminal that the caller set up already is used as it is.
    const bool terminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
    if (!stdscr && (!terminal || !newterm(nullptr, stdout, stdin))) {
      SetMessage(ErrorCode::NoCurses);
      return;
    }
    cursesRunning = true;
    if (LINES < kMinLines || COLS < kMinColumns) SetMessage(ErrorCode::SmallScreen);
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    nodelay(stdscr, TRUE);
    align(window);
  } else {
    align(window);
  }
  normalVideo();
  focus_ = firstEnabled(GetNext(window));
  if (GetLocaleType() != 0) {
    wipe(window);
    wrefresh(stdscr);
  }
  repaint(window);
}

void VYRIScreen::Flush() {
  const TraceCall trace("VYRIScreen::Flush()");
  for (const CheckEntry& entry : checkSpool_) {
    if (entry.marked) {
      SelectApplyValue(entry.panel);
    } else {
      DeselectApplyValue(entry.panel);
    }
  }
  for (const InputEntry& entry : inputSpool_) SetApplyValue(entry.panel, entry.text);
  for (const RadioEntry& entry : radioSpool_) {
    if (entry.selected) {
      SelectApplyValue(entry.panel);
    } else {
      DeselectApplyValue(entry.panel);
    }
  }
}

void VYRIScreen::Redraw(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  const TypePanelID focus = focus_;
  if (style == Style::MainWindow || style == Style::Dialog) {
    wipe(panel);
    wrefresh(stdscr);
    repaint(panel);
  } else if (isKind(style, Style::Button) || isKind(style, Style::CheckBox) ||
             isKind(style, Style::Input) || isKind(style, Style::HiddenInput) ||
             isKind(style, Style::Radio) || isKind(style, Style::Text) || style == Style::Scroll) {
    deactivate(panel);
  }
  focus_ = focus;
  redraw();
}

VYRIScreen::CheckEntry* VYRIScreen::locateCheckSpool(TypePanelID panel) {
  for (CheckEntry& entry : checkSpool_) {
    if (entry.panel == panel) return &entry;
  }
  return nullptr;
}

VYRIScreen::InputEntry* VYRIScreen::locateInputSpool(TypePanelID panel) {
  for (InputEntry& entry : inputSpool_) {
    if (entry.panel == panel) return &entry;
  }
  return nullptr;
}

VYRIScreen::RadioEntry* VYRIScreen::locateRadioSpool(TypePanelID panel, std::string_view group) {
  for (RadioEntry& entry : radioSpool_) {
    if (entry.panel == panel && entry.group == group) return &entry;
  }
  return nullptr;
}

VYRIScreen::ScrollEntry* VYRIScreen::locateScrollSpool(TypePanelID panel) {
  for (ScrollEntry& entry : scrollSpool_) {
    if (entry.panel == panel) return &entry;
  }
  return nullptr;
}

std::string VYRIScreen::groupOf(TypePanelID panel) { return GetLabel(panel); }

int VYRIScreen::GetCBValue(TypePanelID panel) {
  const CheckEntry* entry = locateCheckSpool(panel);
  if (!entry) {
    SetMessage(ErrorCode::NoCheckEntry);
    return 0;
  }
  return entry->marked;
}

void VYRIScreen::SetCBValue(TypePanelID panel, int marked) {
  CheckEntry* entry = locateCheckSpool(panel);
  if (!entry) entry = &checkSpool_.emplace_front(CheckEntry{panel, 0});
  entry->marked = marked ? 1 : 0;
}

std::string VYRIScreen::GetIBValue(TypePanelID panel) {
  const InputEntry* entry = locateInputSpool(panel);
  if (!entry) {
    SetMessage(ErrorCode::NoInputEntry);
    return {};
  }
  return entry->text;
}

void VYRIScreen::SetIBValue(TypePanelID panel, std::string_view text) {
  InputEntry* entry = locateInputSpool(panel);
  if (!entry) entry = &inputSpool_.emplace_front(InputEntry{panel, {}});
  entry->text = text;
}

TypePanelID VYRIScreen::GetRBValue(TypePanelID panel) {
  const std::string group = groupOf(panel);
  if (!locateRadioSpool(panel, group)) return TypePanelID::None;
  for (const RadioEntry& entry : radioSpool_) {
    if (entry.group == group && entry.selected) return entry.panel;
  }
  return TypePanelID::None;
}

void VYRIScreen::SetRBValue(TypePanelID panel) {
  const std::string group = groupOf(panel);
  const TypePanelID chosen = GetRBValue(panel);
  RadioEntry* before = chosen != TypePanelID::None ? locateRadioSpool(chosen, group) : nullptr;
  if (before) before->selected = 0;
  RadioEntry* own = locateRadioSpool(panel, group);
  if (own) {
    own->selected = 1;
  } else {
    radioSpool_.emplace_front(RadioEntry{group, panel, 0});
  }
  if (before && before->panel != panel) {
    const TypePanelID focus = focus_;
    deactivate(before->panel);
    focus_ = focus;
  }
  if (before) focus_ = panel;
}

void VYRIScreen::SetTBValue(TypePanelID panel, std::string_view text) {
  ScrollEntry* entry = locateScrollSpool(panel);
  if (!entry) entry = &scrollSpool_.emplace_front(ScrollEntry{panel, 0, {}});
  entry->top = 0;
  entry->lines.clear();
  while (!text.empty() && entry->lines.size() < kScrollLines) {
    const size_t end = text.find('\n');
    entry->lines.emplace_back(text.substr(0, end));
    text = end == text.npos ? std::string_view() : text.substr(end + 1);
  }
}

void VYRIScreen::Select(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  if (style != Style::CheckBox && style != Style::Radio) return;
  if (style == Style::CheckBox) {
    SetCBValue(panel, 1);
  } else {
    SetRBValue(panel);
    SetRBValue(panel);  // the first call may only have created the entry
  }
  const TypePanelID focus = focus_;
  deactivate(panel);
  focus_ = focus;
}

void VYRIScreen::Deselect(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  if (style == Style::Radio) return Select(panel);
  if (style != Style::CheckBox) return;
  SetCBValue(panel, 0);
  const TypePanelID focus = focus_;
  deactivate(panel);
  focus_ = focus;
}

int VYRIScreen::IsSelected(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  if (isKind(style, Style::CheckBox)) return GetCBValue(panel);
  if (isKind(style, Style::Radio)) return GetRBValue(panel) == panel;
  return 0;
}

void VYRIScreen::Enable(TypePanelID panel) {
  if (IsEnabled(panel)) return;
  ToggleStyle(panel);
  const TypePanelID focus = focus_;
  deactivate(panel);
  focus_ = focus;
}

void VYRIScreen::Disable(TypePanelID panel) {
  if (!IsEnabled(panel)) return;
  ToggleStyle(panel);
  const TypePanelID focus = focus_;
  deactivate(panel);
  focus_ = focus;
}

}  // namespace vyr
