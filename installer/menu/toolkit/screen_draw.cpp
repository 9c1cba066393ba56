// Drawing: cells and video, frames, labels and values by style, word-wrapped text, scroll areas,
// and the cells that a nested window saves and puts back.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>

#include "installer/engine/locale_width.h"
#include "installer/menu/toolkit/screen.h"

namespace vyr {
namespace {

int kind(TypeStyle style) { return style < 0 ? -style : style; }
bool isFramed(TypeStyle style) {
  return style == Style::MainWindow || style == Style::Dialog || style == Style::Scroll ||
         style == Style::Group;
}
bool isBracketed(TypeStyle style) {
  const int k = kind(style);
  return k == Style::Button || k == Style::CheckBox || k == Style::Input ||
         k == Style::HiddenInput || k == Style::Radio;
}
bool isValued(TypeStyle style) {
  const int k = kind(style);
  return k == Style::CheckBox || k == Style::Input || k == Style::HiddenInput || k == Style::Radio;
}

// Bytes of the character that starts at `text`: the C library's view of the terminal's locale,
// or the installer's own lead-byte rules where it has none.
int characterBytes(std::string_view text) {
  if (text.empty()) return 0;
  const unsigned char lead = static_cast<unsigned char>(text.front());
  if (VYRIMessage::GetLocaleType() != 0) {
    return std::min<int>(1 + trailBytes(lead), static_cast<int>(text.size()));
  }
  if (lead < 0x80) return 1;
  std::mbstate_t state{};
  const size_t n = std::mbrlen(text.data(), text.size(), &state);
  return n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2) || n == 0
             ? 1
             : static_cast<int>(n);
}

int characterColumns(std::string_view character) {
  if (VYRIMessage::GetLocaleType() != 0) return displayWidth(character);
  if (character.size() == 1) return 1;
  wchar_t wide = 0;
  std::mbstate_t state{};
  if (std::mbrtowc(&wide, character.data(), character.size(), &state) > character.size()) return 1;
  const int columns = wcwidth(wide);
  return columns < 1 ? 1 : columns;
}

}  // namespace

void VYRIScreen::setXYChar(int column, int row, char c) {
  wmove(stdscr, row, column);
  waddch(stdscr, static_cast<unsigned char>(c) | static_cast<chtype>(video_));
  lastColumn = column;
  lastRow = row;
}

void VYRIScreen::putCell(int column, int row, const cchar_t& cell) {
  mvwadd_wch(stdscr, row, column, &cell);
  lastColumn = column;
  lastRow = row;
}

cchar_t VYRIScreen::getXYChar(int column, int row) {
  cchar_t cell{};
  mvwin_wch(stdscr, row, column, &cell);
  return cell;
}

void VYRIScreen::blank(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, COLS - 1);
  bottom = std::min(bottom, LINES - 1);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) setXYChar(column, row, ' ');
  }
}

void VYRIScreen::clearEOL() {
  int row = 0, column = 0;
  getyx(stdscr, row, column);
  const int right = GetIXRMargin(focus_);
  for (int x = column; x <= right; ++x) setXYChar(x, row, ' ');
  wmove(stdscr, row, column);
}

void VYRIScreen::wipe(TypePanelID panel) {
  blank(GetOXLMargin(panel), GetOYTMargin(panel), GetOXRMargin(panel), GetOYBMargin(panel));
}

void VYRIScreen::setVideo(int bits) {
  video_ = bits;
  if (bits == 0) {
    wstandend(stdscr);
  } else {
    wattrset(stdscr, bits);
    wstandout(stdscr);
  }
}

void VYRIScreen::setCursor(TypePanelID panel) {
  switch (kind(GetStyle(panel))) {
    case Style::Button:
    case Style::CheckBox:
    case Style::Radio: cursorState_ = -2; break;
    case Style::Input:
    case Style::HiddenInput: cursorState_ = 0; break;
    default: cursorState_ = -1; break;
  }
}

void VYRIScreen::redraw() {
  if (focus_ != TypePanelID::None) {
    if (cursorState_ == -2) {
      wmove(stdscr, GetOYBMargin(focus_), GetOXLMargin(focus_) + GetOWidth(focus_) / 2);
    } else if (cursorState_ == -1) {
      wmove(stdscr, GetOYBMargin(focus_), GetOXRMargin(focus_));
    } else {
      wmove(stdscr, cursorY_, cursorX_);
    }
  }
  wrefresh(stdscr);
}

void VYRIScreen::highlight(TypePanelID panel, bool on) {
  if (panel == TypePanelID::None) return;
  if (on) {
    reverseVideo();
  } else {
    normalVideo();
  }
  focus_ = panel;
  draw();
  populate();
  setCursor(panel);
  normalVideo();
}

void VYRIScreen::activate(TypePanelID panel) { highlight(panel, true); }
void VYRIScreen::deactivate(TypePanelID panel) { highlight(panel, false); }

void VYRIScreen::repaint(TypePanelID window) {
  const TypePanelID focus = focus_;
  deactivate(window);
  int steps = 0;
  for (TypePanelID p = GetNext(window); p != TypePanelID::None && ++steps < 2000; p = GetNext(p)) {
    deactivate(p);
  }
  focus_ = focus;
}

void VYRIScreen::drawFrame(TypePanelID p, TypeStyle s) {
  const int l = GetOXLMargin(p), r = GetOXRMargin(p), t = GetOYTMargin(p), b = GetOYBMargin(p);
  if (isFramed(s)) {
    setXYChar(l, t, GetULCorner(s));
    for (int x = l + 1; x < r; ++x) setXYChar(x, t, GetTBorder(s));
    setXYChar(r, t, GetURCorner(s));
    for (int y = t + 1; y < b; ++y) setXYChar(r, y, GetRBorder(s));
    setXYChar(r, b, GetLRCorner(s));
    for (int x = r - 1; x > l; --x) setXYChar(x, b, GetBBorder(s));
    setXYChar(l, b, GetLLCorner(s));
    for (int y = b - 1; y > t; --y) setXYChar(l, y, GetLBorder(s));
  } else if (isBracketed(s)) {
    setXYChar(l, b, GetLBorder(s));
    setXYChar(r, b, GetRBorder(s));
  }
}

void VYRIScreen::draw() {
  const TypePanelID p = focus_;
  const TypeStyle s = GetStyle(p);
  const int remembered = video_;
  if (isFramed(s)) normalVideo();
  std::string text = GetLabel(p);
  const bool padded = isFramed(s) || s == Style::Button || s == -Style::Button;
  if (padded && !text.empty()) text = " " + text + " ";

  if (s == Style::MainWindow || s == Style::Dialog || s == Style::Scroll) {
    wipe(p);
  } else if (kind(s) >= Style::Button && kind(s) <= Style::Text) {
    blank(GetOXLMargin(p) - GetOLGutter(s), GetOYTMargin(p) - GetOTGutter(s),
          GetOXRMargin(p) + GetORGutter(s), GetOYBMargin(p) + GetOBGutter(s));
  }
  drawFrame(p, s);

  const int width = displayWidth(text);
  int x = GetIXLMargin(p);
  switch (GetAlignment(s)) {
    case 0: x = GetIXLMargin(p) + GetIWidth(p) - width; break;
    case 1: x = GetIXLMargin(p) + (GetIWidth(p) - width) / 2; break;
    default: break;
  }
  if (isFramed(s)) {
    setVideo(remembered);
    wmove(stdscr, GetOYTMargin(p), x);
    print(text);
    normalVideo();
  } else if (kind(s) == Style::Button || kind(s) == Style::Text) {
    wmove(stdscr, GetIYTMargin(p), x);
    print(text);
  } else if (isValued(s)) {
    const TypePanelID associate = GetAssociate(p);
    if (associate == TypePanelID::None) return;
    focus_ = associate;
    draw();
    focus_ = p;
  }
}

void VYRIScreen::markChoice(TypePanelID p, bool on) {
  for (int x = GetIXLMargin(p); x <= GetIXRMargin(p); ++x) {
    setXYChar(x, GetIYTMargin(p), on ? '*' : ' ');
  }
}

void VYRIScreen::populate() {
  const TypePanelID p = focus_;
  const TypeStyle s = GetStyle(p);
  switch (kind(s)) {
    case Style::CheckBox:
      if (!locateCheckSpool(p)) SetCBValue(p, VYRIDefinition::IsSelected(p));
      markChoice(p, GetCBValue(p));
      break;
    case Style::Radio:
      if (!locateRadioSpool(p, groupOf(p))) {
        SetRBValue(p);
        if (VYRIDefinition::IsSelected(p)) SetRBValue(p);
        focus_ = p;
      }
      markChoice(p, GetRBValue(p) == p);
      break;
    case Style::Input:
    case Style::HiddenInput: {
      if (!locateInputSpool(p)) SetIBValue(p, GetValue(p));
      const std::string text = GetIBValue(p);
      const int w = std::max(GetIWidth(p), 1);
      const int n = static_cast<int>(text.size());
      std::string shown = n > w ? "<" + text.substr(n - (w - 1)) : text.substr(0, w);
      // A password shows a star for every byte shown, its "<" mark included.
      if (kind(s) == Style::HiddenInput) shown.assign(shown.size(), '*');
      wmove(stdscr, GetIYTMargin(p), GetIXLMargin(p));
      printBytes(shown);
      getyx(stdscr, cursorY_, cursorX_);
      break;
    }
    case Style::Scroll:
      if (s != Style::Scroll) break;
      if (!locateScrollSpool(p)) SetTBValue(p, GetValue(p));
      scrol1(p, 0);
      break;
    default: break;
  }
}

void VYRIScreen::printBytes(std::string_view bytes) {
  const chtype attributes = static_cast<chtype>(video_);
  while (!bytes.empty()) {
    const int n = characterBytes(bytes);
    if (n == 1) {
      waddch(stdscr, static_cast<unsigned char>(bytes.front()) | attributes);
    } else {
      waddnstr(stdscr, bytes.data(), n);
    }
    bytes.remove_prefix(n);
  }
  int row = 0, column = 0;
  getyx(stdscr, row, column);
  lastRow = row;
  lastColumn = column - 1;
}

void VYRIScreen::print(std::string_view text) {
  const TypePanelID p = focus_;
  const bool hidden = kind(GetStyle(p)) == Style::HiddenInput;
  const bool blanksEndWords = GetLocaleType() == 0;
  const int left = GetIXLMargin(p), right = GetIXRMargin(p), bottom = GetIYBMargin(p);
  int row = 0, column = 0;
  getyx(stdscr, row, column);
  auto put = [&](std::string_view piece) {
    if (row > bottom) return;
    wmove(stdscr, row, column);
    printBytes(hidden ? std::string(piece.size(), '*') : std::string(piece));
    column += displayWidth(piece);
  };
  while (!text.empty() && row <= bottom) {
    // The next word: up to a blank (which it keeps) or a newline (which it drops).
    size_t end = 0;
    while (end < text.size() && text[end] != '\n' && !(blanksEndWords && text[end] == ' ')) ++end;
    const bool newline = end < text.size() && text[end] == '\n';
    const size_t wordLength = end < text.size() && !newline ? end + 1 : end;
    std::string_view word = text.substr(0, wordLength);
    while (!word.empty() && row <= bottom) {
      // The characters of the word that fit on this row.
      size_t fits = 0;
      int columns = column;
      while (fits < word.size()) {
        const int n = characterBytes(word.substr(fits));
        const int w = characterColumns(word.substr(fits, n));
        if (columns + w - 1 > right) break;
        columns += w;
        fits += n;
      }
      if (fits == word.size()) {
        put(word);
        break;
      }
      // A word that fills the row leaves its blank behind, rather than start the next row with it.
      if (fits + 1 == word.size() && word.back() == ' ') {
        put(word.substr(0, fits));
        ++row;
        column = left;
        break;
      }
      if (fits == 0 && column == left) fits = characterBytes(word);  // never loop on a glyph
      put(word.substr(0, fits));
      word.remove_prefix(fits);
      ++row;
      column = left;
    }
    text.remove_prefix(newline ? end + 1 : wordLength);
    if (newline) {
      ++row;
      column = left;
    }
  }
  if (row <= bottom) wmove(stdscr, row, std::min(column, COLS - 1));
}

void VYRIScreen::scrol1(TypePanelID p, int step) {
  ScrollEntry* entry = locateScrollSpool(p);
  if (!entry) {
    SetMessage(ErrorCode::NoScrollEntry);
    return;
  }
  const int count = static_cast<int>(entry->lines.size());
  const int last = count > 0 ? count - 1 : 0;
  long top = static_cast<long>(entry->top) + step;
  entry->top = static_cast<int>(std::clamp<long>(top, 0, last));
  const int left = GetIXLMargin(p), top_row = GetIYTMargin(p), bottom = GetIYBMargin(p);
  const int right = GetIXRMargin(p);
  int line = entry->top;
  for (int row = top_row; row <= bottom; ++row, ++line) {
    if (GetLocaleType() != 0) {
      blank(left, row, right, row);
      wrefresh(stdscr);
    }
    int column = left;
    if (line < count) {
      std::string_view text = entry->lines[line];
      wmove(stdscr, row, left);
      while (!text.empty()) {
        const int n = characterBytes(text);
        const int w = characterColumns(text.substr(0, n));
        if (column + w - 1 > right) break;
        printBytes(text.substr(0, n));
        column += w;
        text.remove_prefix(n);
      }
    }
    for (int x = column; x <= right; ++x) setXYChar(x, row, ' ');
  }
  const std::string more = VYRIMessage().ExpandString("L_MORE");
  const int m = displayWidth(more);
  const int markColumn = right - m + 1;
  auto mark = [&](int row, bool on) {
    wmove(stdscr, row, markColumn);
    printBytes(on ? more : std::string(m, ' '));
  };
  mark(GetOYTMargin(p) + 1, entry->top > 0);
  mark(GetOYBMargin(p) - 1, line < count);
}

VYRIScreen::Area VYRIScreen::coveredArea() {
  const TypePanelID w = window_;
  const TypeStyle s = GetStyle(w);
  if (GetLocaleType() != 0 && previousWindow_ != TypePanelID::None) {
    return {std::min(GetOXLMargin(w), GetIXLMargin(previousWindow_)),
            std::min(GetOYTMargin(w), GetIYTMargin(previousWindow_)),
            std::max(GetOWidth(w), GetIWidth(previousWindow_)),
            std::max(GetOHeight(w), GetIHeight(previousWindow_))};
  }
  const int left = std::max(GetOXLMargin(w) - GetOLGutter(s), 0);
  const int right = std::min(GetOXRMargin(w) + GetORGutter(s), COLS - 1);
  const int top = std::max(GetOYTMargin(w) - GetOTGutter(s), 0);
  const int bottom = std::min(GetOYBMargin(w) + GetOBGutter(s), LINES - 1);
  return {left, top, right - left + 1, bottom - top + 1};
}

void VYRIScreen::saveScreen() {
  const Area area = coveredArea();
  if (area.width <= 0 || area.height <= 0) {
    saved_ = true;
    return;
  }
  savedArea_.assign(static_cast<size_t>(area.width) * area.height, cchar_t{});
  for (int row = 0; row < area.height; ++row) {
    for (int column = 0; column < area.width; ++column) {
      savedArea_[row * area.width + column] = getXYChar(area.left + column, area.top + row);
      if (GetLocaleType() != 0) setXYChar(area.left + column, area.top + row, ' ');
    }
  }
  saved_ = true;
}

void VYRIScreen::loadScreen() {
  if (!saved_) {
    SetMessage(ErrorCode::NoSavedScreen);
    return;
  }
  const Area area = coveredArea();
  if (GetLocaleType() != 0) {
    blank(area.left, area.top, area.left + area.width - 1, area.top + area.height - 1);
    wrefresh(stdscr);
  }
  if (savedArea_.size() ==
      static_cast<size_t>(std::max(area.width, 0)) * std::max(area.height, 0)) {
    for (int row = 0; row < area.height; ++row) {
      for (int column = 0; column < area.width; ++column) {
        putCell(area.left + column, area.top + row, savedArea_[row * area.width + column]);
      }
    }
  }
  savedArea_.clear();
  saved_ = false;
}

}  // namespace vyr
