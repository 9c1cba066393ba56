// Layout: the passes that turn a window's declared offsets and sizes into its place on the
// screen, the sizing of message windows, and the save and restore of the cells a window covers.
#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "installer/engine/locale_width.h"
#include "installer/menu/toolkit/screen.h"

namespace vyr {
namespace {

// An offset holds either a real place or one of these codes, and placeAcross and placeDown
// overwrite the code with the place it stands for. placeDown tests the same three values as
// literals, for top, bottom and centre.
constexpr int kLeft = 0, kRight = -1, kCentre = -2;
constexpr int kSameAsPrevious = -8;
constexpr int kBelowFirst = -11, kBelowLast = -22;  // previous control + 1 to + 12
constexpr int kAboveFirst = -31, kAboveLast = -42;  // next sibling - 1 to - 12
constexpr int kTextStyle = Style::Text;
constexpr int kNarrowestMessage = 40;
constexpr int kLongestWalk = 2000;  // more panels than the table holds: a chain that loops

// Neighbouring gutters overlap instead of adding up: gutters of 2 and 1 leave 2 cells between the
// panels.
int gap(int a, int b) { return std::max(a, b); }
int half(int v) { return v / 2; }
// A style may be negative; dropping the sign lets both forms be laid out alike.
int kind(TypeStyle style) { return style < 0 ? -style : style; }
// A range test, so it relies on the order of the Style constants: a control style outside Button
// to Group is not placed by the passes below.
bool isControl(TypeStyle style) {
  return kind(style) >= Style::Button && kind(style) <= Style::Group;
}
bool isBox(TypeStyle style) { return style == Style::Scroll || style == Style::Group; }

// Rows that a text takes when every line is broken at `columns`, as printing breaks it.
int wrappedRows(std::string_view text, int columns) {
  int rows = 0;
  while (true) {
    const size_t end = text.find('\n');
    const int width = displayWidth(text.substr(0, end));
    // Rounds up, and an empty line still takes a row: a width of 85 at 40 columns gives (85 + 39)
    // / 40 = 3. `columns` must be above zero.
    rows += std::max(1, (width + columns - 1) / columns);
    // A newline at the very end closes the last line and opens no further row, so "a\n" counts 1.
    if (end == text.npos || end + 1 == text.size()) return rows;
    text.remove_prefix(end + 1);
  }
}

// The text with each line that is wider than `columns` broken at its blanks, so that printing
// breaks a word only when the word alone is wider than a row.
std::string breakAtBlanks(std::string_view text, int columns) {
  std::string broken;
  while (true) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    while (displayWidth(line) > columns) {
      size_t cut = line.npos;
      // Finds the last blank whose preceding text still fits. With "aaa bbb ccc" at 7 columns the
      // blanks at 3 and 7 both fit, so the cut is 7 and the rows are "aaa bbb" and "ccc".
      for (size_t blank = line.find(' '); blank != line.npos; blank = line.find(' ', blank + 1)) {
        if (displayWidth(line.substr(0, blank)) > columns) break;
        cut = blank;
      }
      // With no blank that fits, the rest of the line stays whole and is left to the printing. A
      // cut at 0 would only add an empty row.
      if (cut == line.npos || cut == 0) break;
      broken.append(line.substr(0, cut)).push_back('\n');
      // The newline takes the place of the blank, which is dropped here. At least two characters
      // go each time, so the loop ends.
      line.remove_prefix(cut + 1);
    }
    broken.append(line);
    if (end == text.npos) return broken;
    broken.push_back('\n');
    text.remove_prefix(end + 1);
  }
}

// The broken texts of the message windows, which their panels point to while they are shown.
std::map<TypePanelID, std::string>& brokenTexts() {
  // A std::map keeps its nodes in place, so adding the text of one panel leaves the pointers to
  // the others valid. Assigning a new text to an entry can invalidate the pointer taken from it
  // before.
  static std::map<TypePanelID, std::string> texts;
  return texts;
}

}  // namespace

// Returns a snapshot of the chain behind the window, without the window itself. Take it after any
// relinking, since later SetNext calls don't show in it.
std::vector<TypePanelID> VYRIScreen::children(TypePanelID window) {
  std::vector<TypePanelID> chain;
  for (TypePanelID p = GetNext(window); p != TypePanelID::None && chain.size() < kLongestWalk;
       p = GetNext(p)) {
    chain.push_back(p);
  }
  return chain;
}

// Zero without an associate, so callers can add the result unconditionally.
int VYRIScreen::associateWidth(TypePanelID panel) {
  const TypePanelID associate = GetAssociate(panel);
  return associate == TypePanelID::None ? 0 : GetOWidth(associate);
}

// The passes build on each other. Associates are linked in before the chain is read; parents are
// set before sizing, because a box takes its size from its parent; all sizes are known before
// placing, because right and centre places subtract them. Groups then pull in the controls that
// touch their borders, and associates come last because they follow the final place of their
// control. They are left out of the placing passes for that reason.
void VYRIScreen::align(TypePanelID window) {
  sizeWindow(window);
  joinAssociates(window);
  closeRing(window);
  const std::vector<TypePanelID> chain = children(window);
  std::set<TypePanelID> associates;
  for (const TypePanelID child : chain) {
    SetParent(child, window);
    if (GetAssociate(child) != TypePanelID::None) associates.insert(GetAssociate(child));
  }
  for (const TypePanelID child : chain) sizeControl(child);
  for (const TypePanelID child : chain) {
    if (isBox(GetStyle(child))) keepBoxInside(window, child);
  }
  for (const TypePanelID child : chain) {
    if (!associates.contains(child)) placeAcross(window, child);
  }
  for (const TypePanelID child : chain) {
    if (!associates.contains(child)) placeDown(window, child);
  }
  for (const TypePanelID group : chain) {
    if (GetStyle(group) != Style::Group) continue;
    for (const TypePanelID child : chain) {
      if (child != group && !associates.contains(child)) fitGroupAcross(child, group);
    }
  }
  // A separate pass after the one across, because fitGroupDown decides by columns, which that pass
  // may have changed.
  for (const TypePanelID group : chain) {
    if (GetStyle(group) != Style::Group) continue;
    for (const TypePanelID child : chain) {
      if (child != group && !associates.contains(child)) fitGroupDown(child, group);
    }
  }
  for (const TypePanelID child : chain) placeAssociate(child);
  centreWindow(window);
}

void VYRIScreen::sizeWindow(TypePanelID window) {
  const TypeStyle style = GetStyle(window);
  if (style != Style::MainWindow && style != Style::Dialog) {
    SetMessage(ErrorCode::NotAWindow);
    return;
  }
  int w = GetOWidth(window), h = GetOHeight(window);
  if (w == kToEdge) w = 0;
  // Zero takes the whole screen and a negative size leaves that much free: -4 on 80 columns gives
  // 76.
  if (w < 1) w += COLS;
  if (h == kToEdge) h = 0;
  if (h < 1) h += LINES;
  SetOWidth(window, w);
  SetOHeight(window, h);
}

// Puts each associate directly behind its control, which nextY in placeDown counts on. Pairs that
// already stand together are left alone, so a repeated layout changes nothing here.
void VYRIScreen::joinAssociates(TypePanelID window) {
  int steps = 0;
  for (TypePanelID p = GetNext(window); p != TypePanelID::None && ++steps < kLongestWalk;) {
    const TypePanelID associate = GetAssociate(p);
    if (associate == TypePanelID::None) {
      p = GetNext(p);
      continue;
    }
    if (GetNext(p) != associate) {
      // The associate must take over the rest of the chain first; once the control points to the
      // associate, that link is gone.
      SetNext(associate, GetNext(p));
      SetNext(p, associate);
    }
    p = GetNext(associate);
  }
}

// Only the downward links need to be declared; the upward ones are derived from them. For A, B, C
// and back to A, it sets B's up to A, C's to B and A's to C. A chain that ends instead of
// returning leaves its first control without an upward link from here.
void VYRIScreen::closeRing(TypePanelID window) {
  TypePanelID first = TypePanelID::None;
  for (const TypePanelID child : children(window)) {
    if (GetCirculateDown(child) != TypePanelID::None) {
      first = child;
      break;
    }
  }
  if (first == TypePanelID::None) return;
  TypePanelID p = first;
  for (int steps = 0; steps < kLongestWalk; ++steps) {
    const TypePanelID down = GetCirculateDown(p);
    if (down == TypePanelID::None) return;
    // Comes before the test for the first control, so that the closing step also gives the first
    // one its upward link.
    SetCirculateUp(down, p);
    p = down;
    if (p == first) return;
  }
}

void VYRIScreen::sizeControl(TypePanelID panel) {
  const TypeStyle s = GetStyle(panel);
  switch (kind(s)) {
    case Style::Button:
      SetOWidth(panel,
                std::max(displayWidth(GetLabel(panel)) + GetILGutter(s) + GetIRGutter(s) + 2, 10));
      SetOHeight(panel, 1);
      break;
    case Style::Input:
    case Style::HiddenInput: SetOHeight(panel, 1); break;
    case Style::CheckBox:
    case Style::Radio:
      // Three cells plus gutters; the caption is a separate associate and isn't counted.
      SetOWidth(panel, GetILGutter(s) + GetIRGutter(s) + 3);
      SetOHeight(panel, 1);
      break;
    case Style::Text: {
      const int n = displayWidth(GetLabel(panel));
      const int h = GetIHeight(panel) >= 2 ? GetIHeight(panel) : 1;
      // A declared width is kept when its rows can hold the label: 10 columns by 3 rows hold a
      // label of 25.
      if (GetIWidth(panel) * h < n) SetOWidth(panel, n / h);
      SetOHeight(panel, GetOHeight(panel) >= 2 ? GetOHeight(panel) : 1);
      break;
    }
    case Style::Scroll:
    case Style::Group: {
      // A box of no size, or of a negative one, takes the window's size less that much; the
      // next pass trims it to the window's inside.
      const TypePanelID window = GetParent(panel);
      // The size is zero or negative here, so adding it subtracts: -4 in a window of 60 gives 56.
      if (GetOWidth(panel) < 1) SetOWidth(panel, GetOWidth(window) + GetOWidth(panel));
      if (GetOHeight(panel) < 1) SetOHeight(panel, GetOHeight(window) + GetOHeight(panel));
      break;
    }
    default: break;
  }
}

void VYRIScreen::keepBoxInside(TypePanelID window, TypePanelID box) {
  const TypeStyle s = GetStyle(box), w = GetStyle(window);
  // The offsets are raised before the right and bottom margins are read, so the trimming below
  // sees the box where it will stand. With gutters of zero or more, this also replaces a box's
  // placement codes by the first inside cell.
  SetXOffset(box, std::max(GetXOffset(box), gap(GetOLGutter(s), GetILGutter(w)) + 1));
  SetYOffset(box, std::max(GetYOffset(box), gap(GetOTGutter(s), GetITGutter(w)) + 1));
  int d = GetOXRMargin(window) - GetOXRMargin(box), g = gap(GetORGutter(s), GetIRGutter(w));
  // Leaves one cell for the border beyond the gutter. With d = 0 and g = 1 the width shrinks by 2,
  // which makes d - g exactly 1.
  if (d - g < 1) SetOWidth(box, GetOWidth(box) + d - g - 1);
  d = GetOYBMargin(window) - GetOYBMargin(box);
  g = gap(GetOBGutter(s), GetIBGutter(w));
  if (d - g < 1) SetOHeight(box, GetOHeight(box) + d - g - 1);
}

void VYRIScreen::placeAcross(TypePanelID window, TypePanelID child) {
  const TypeStyle s = GetStyle(child), w = GetStyle(window);
  const int code = GetXOffset(child);
  // Any other offset is a place already chosen and stays as it is.
  if (!isControl(s) || (code != kLeft && code != kRight && code != kCentre)) return;
  const int ww = GetOWidth(window), iw = GetIWidth(window), cw = GetOWidth(child);
  const int aw = associateWidth(child);
  int x = code;
  switch (kind(s)) {
    case Style::CheckBox:
    case Style::Radio:
      if (code == kLeft) x = gap(GetOLGutter(s), GetILGutter(w)) + 1;
      if (code == kRight) {
        // The caption stands to the right of the box, so its width is reserved too. In a window of
        // 60 with no gutters, a caption of 10 and a box of 3 give 60 - 1 - 10 - 3 = 46; the
        // caption then fills 49 to 58 and column 59 stays for the border.
        x = ww - 1 - gap(GetORGutter(kTextStyle), GetIRGutter(w)) - aw -
            gap(GetORGutter(s), GetOLGutter(kTextStyle)) - cw;
      }
      if (code == kCentre) {
        x = GetILGutter(w) + half(iw - aw - gap(GetORGutter(s), GetOLGutter(kTextStyle)) - cw) + 1;
      }
      break;
    case Style::Input:
    case Style::HiddenInput:
      if (code == kLeft) {
        // An input has its caption on the left, so the field starts after it: with no gutters a
        // caption of 10 puts the field at 11 and the caption at 1.
        x = gap(GetILGutter(w), GetOLGutter(kTextStyle)) + aw +
            gap(GetORGutter(kTextStyle), GetOLGutter(s)) + 1;
      }
      if (code == kRight) x = ww - 1 - gap(GetORGutter(s), GetIRGutter(w)) - cw;
      if (code == kCentre) {
        x = GetILGutter(w) + half(iw - aw - gap(GetORGutter(kTextStyle), GetOLGutter(s)) - cw) + 1;
      }
      break;
    default:
      if (code == kLeft) x = gap(GetOLGutter(s), GetILGutter(w)) + 1;
      if (code == kRight) x = ww - 1 - gap(GetORGutter(s), GetIRGutter(w)) - cw;
      if (code == kCentre) x = GetILGutter(w) + half(iw - cw) + 1;
      break;
  }
  SetXOffset(child, x);
}

void VYRIScreen::placeDown(TypePanelID window, TypePanelID child) {
  const TypeStyle s = GetStyle(child), w = GetStyle(window);
  if (kind(s) < Style::Button || kind(s) > Style::Group) return;
  const int code = GetYOffset(child);
  // The chain is walked in order, so controls earlier in it have already had their codes replaced
  // by rows.
  auto previousY = [&] {
    const TypePanelID before = GetPrevious(child);
    return before == TypePanelID::None ? 0 : GetYOffset(before);
  };
  // Steps over the control's own associate to reach the next sibling. That sibling is placed
  // later, so it must have a real row declared, not a code, for the result to make sense.
  auto nextY = [&] {
    TypePanelID after = GetNext(child);
    if (after != TypePanelID::None && after == GetAssociate(child)) after = GetNext(after);
    return after == TypePanelID::None ? 0 : GetYOffset(after);
  };
  int y = code;
  if (code == 0) {
    y = gap(GetOTGutter(s), GetITGutter(w)) + 1;
  } else if (code == -1) {
    // Taking the difference of the window's own margins cancels its position, which centreWindow
    // sets only at the end.
    y = GetOYBMargin(window) - gap(GetOBGutter(s), GetIBGutter(w)) - GetOHeight(child) -
        GetOYTMargin(window);
  } else if (code == -2) {
    y = GetITGutter(w) + half(GetIHeight(window) - GetOHeight(child)) + 1;
  } else if (code == kSameAsPrevious) {
    y = previousY();
  } else if (code <= kBelowFirst && code >= kBelowLast) {
    // -11 is one row below and -13 gives (-11 + 13) + 1 = 3 rows below.
    y = previousY() + (kBelowFirst - code) + 1;
  } else if (code <= kAboveFirst && code >= kAboveLast) {
    // Counts the same way upwards: -33 gives two rows and one more, 3 above the next sibling.
    y = nextY() - (kAboveFirst - code) - 1;
  }
  SetYOffset(child, y);
}

void VYRIScreen::fitGroupAcross(TypePanelID c, TypePanelID g) {
  const TypeStyle s = GetStyle(c);
  if (kind(s) < Style::Button || kind(s) > Style::Group) return;
  const int g90 = Style::Group;
  // Both the top and the bottom edge of the control must lie within the group's rows, give or take
  // the gutters; otherwise the group has no say over its columns.
  const bool holds = GetOYTMargin(c) + gap(GetOBGutter(s), GetOTGutter(g90)) >= GetOYTMargin(g) &&
                     GetOYBMargin(g) >= GetOYTMargin(c) - gap(GetOTGutter(s), GetOBGutter(g90)) &&
                     GetOYBMargin(c) + gap(GetOBGutter(s), GetOTGutter(g90)) >= GetOYTMargin(g) &&
                     GetOYBMargin(g) >= GetOYBMargin(c) - gap(GetOTGutter(s), GetOBGutter(g90));
  if (!holds) return;
  const bool input = kind(s) == Style::Input || kind(s) == Style::HiddenInput;
  const bool choice = kind(s) == Style::CheckBox || kind(s) == Style::Radio;
  const int aw = associateWidth(c);
  // A lambda because the offset may change between its two uses: the second test must see the
  // control after it was moved off the left border.
  auto leftEnd = [&] {
    return input ? GetOXLMargin(c) - gap(GetOLGutter(s), GetORGutter(kTextStyle)) - aw
                 : GetOXLMargin(c);
  };
  const int inner = input ? gap(GetILGutter(g90), GetOLGutter(kTextStyle))
                          : gap(GetILGutter(g90), GetOLGutter(s));
  // True only when the control lies across the left border or touches it; one that ends further
  // left stays outside the group.
  if (GetOXLMargin(g) + inner >= leftEnd() &&
      GetOXRMargin(c) >= GetOXLMargin(g) - gap(GetOLGutter(g90), GetORGutter(s))) {
    SetXOffset(c, GetXOffset(g) + inner + 1 +
                      (input ? aw + gap(GetORGutter(kTextStyle), GetOLGutter(s)) : 0));
  }
  if (GetOXRMargin(g) + gap(GetORGutter(g90), GetOLGutter(s)) < leftEnd()) return;
  // The right border is handled second, so a control too wide for the group ends against the right
  // side and sticks out on the left.
  if (choice) {
    if (GetOXRMargin(c) + gap(GetORGutter(s), GetOLGutter(kTextStyle)) + aw >=
        GetOXRMargin(g) - 1 - gap(GetORGutter(s), GetIRGutter(g90))) {
      // Makes room for the caption as well. A group at 10 with width 30 and no gutters, a caption
      // of 8 and a box of 3 give 10 + 30 - 1 - 8 - 3 = 28.
      SetXOffset(c, GetXOffset(g) + GetOWidth(g) - 1 -
                        gap(GetIRGutter(g90), GetORGutter(kTextStyle)) - aw -
                        gap(GetOLGutter(kTextStyle), GetORGutter(s)) - GetOWidth(c));
    }
  } else if (GetOXRMargin(c) >= GetOXRMargin(g) - 1 - gap(GetIRGutter(g90), GetORGutter(s))) {
    SetXOffset(
        c, GetXOffset(g) + GetOWidth(g) - 1 - gap(GetIRGutter(g90), GetORGutter(s)) - GetOWidth(c));
  }
}

// The counterpart of fitGroupAcross with rows and columns exchanged. Captions need no allowance,
// as they share the row of their control.
void VYRIScreen::fitGroupDown(TypePanelID c, TypePanelID g) {
  const TypeStyle s = GetStyle(c);
  if (kind(s) < Style::Button || kind(s) > Style::Group) return;
  const int g90 = Style::Group;
  const bool holds = GetOXLMargin(c) + gap(GetORGutter(s), GetOLGutter(g90)) >= GetOXLMargin(g) &&
                     GetOXRMargin(g) >= GetOXLMargin(c) - gap(GetOLGutter(s), GetORGutter(g90)) &&
                     GetOXRMargin(c) + gap(GetORGutter(s), GetOLGutter(g90)) >= GetOXLMargin(g) &&
                     GetOXRMargin(g) >= GetOXRMargin(c) - gap(GetOLGutter(s), GetORGutter(g90));
  if (!holds) return;
  if (GetOYTMargin(g) + gap(GetITGutter(g90), GetOTGutter(s)) >= GetOYTMargin(c) &&
      GetOYBMargin(c) >= GetOYTMargin(g) - gap(GetOTGutter(g90), GetOBGutter(s))) {
    SetYOffset(c, GetYOffset(g) + gap(GetITGutter(g90), GetOTGutter(s)) + 1);
  }
  if (GetOYTMargin(c) > GetOYBMargin(g) + gap(GetOBGutter(g90), GetOTGutter(s))) return;
  if (GetOYBMargin(c) >= GetOYBMargin(g) - 1 - gap(GetIBGutter(g90), GetOBGutter(s))) {
    SetYOffset(c, GetYOffset(g) + GetOHeight(g) - 1 - gap(GetIBGutter(g90), GetOBGutter(s)) -
                      GetOHeight(c));
  }
}

void VYRIScreen::placeAssociate(TypePanelID c) {
  const TypePanelID associate = GetAssociate(c);
  if (associate == TypePanelID::None) return;
  const TypeStyle s = GetStyle(c);
  if (kind(s) == Style::CheckBox || kind(s) == Style::Radio) {
    SetXOffset(associate,
               GetXOffset(c) + GetOWidth(c) + gap(GetOLGutter(kTextStyle), GetORGutter(s)));
  } else if (kind(s) == Style::Input || kind(s) == Style::HiddenInput) {
    SetXOffset(associate,
               GetXOffset(c) - GetOWidth(associate) - gap(GetOLGutter(s), GetORGutter(kTextStyle)));
  } else {
    // Associates of other styles keep the offsets they have.
    return;
  }
  SetYOffset(associate, GetYOffset(c));
}

void VYRIScreen::centreWindow(TypePanelID window) {
  const TypePanelID parent = GetParent(window);
  if (parent != TypePanelID::None) {
    // Equals the parent's offset plus half the difference in width, so the parent must be placed
    // already: a parent at 10 with width 60 puts a window of 40 at (60 + 20 - 40) / 2 = 20.
    SetXOffset(window, half(GetOWidth(parent) + 2 * GetXOffset(parent) - GetOWidth(window)));
    SetYOffset(window, half(GetOHeight(parent) + 2 * GetYOffset(parent) - GetOHeight(window)));
    return;
  }
  SetXOffset(window, half(COLS - GetOWidth(window)));
  SetYOffset(window, half(LINES - GetOHeight(window)));
}

// Sizes window `a` around its text `b`. The sizes it sets are positive, so a later sizeWindow
// keeps them.
void VYRIScreen::Adjust(TypePanelID a, TypePanelID b) {
  const TypeStyle sa = GetStyle(a), sb = GetStyle(b);
  const int gw = gap(GetOLGutter(sb), GetIRGutter(sa)) + gap(GetILGutter(sa), GetORGutter(sb));
  // A line wider than the screen allows is broken at its blanks, and a word that is still too
  // wide is wrapped by the text's printing; the window is made no wider than the screen and one
  // row taller for every row that the breaks add.
  const int widest = std::max(COLS, kMinColumns) - 4 - gw - 2;
  std::string text = GetLabel(b);
  // More rows than with practically endless columns means that some line is too wide. Half the
  // largest int is used because wrappedRows adds the line's width to it, which would overflow the
  // full value.
  if (wrappedRows(text, widest) > wrappedRows(text, std::numeric_limits<int>::max() / 2)) {
    std::string& kept = brokenTexts()[b];
    kept = breakAtBlanks(text, widest);
    SetLabel(b, kept.c_str());
    text = kept;
  }
  const int n = static_cast<int>(text.size());
  int w = 0, count = 0, lineStart = 0;
  for (int i = 1; i <= n; ++i) {
    // i is one past the character looked at; a line ends at a newline, which isn't measured, or at
    // the last character.
    if (text[i - 1] != '\n' && i != n) continue;
    const int end = text[i - 1] == '\n' ? i - 1 : i;
    w = std::max(w, displayWidth(std::string_view(text).substr(lineStart, end - lineStart)));
    lineStart = i;
    ++count;
  }
  // A leading newline already prints an empty row, so the text starts one row higher.
  SetYOffset(b, !text.empty() && text.front() == '\n' ? 1 : 2);
  // "ab\ncd" counts 3 rows and "ab\ncd\n" counts 2.
  if (text.empty() || text.back() != '\n') ++count;
  if (w > widest) {
    count = wrappedRows(text, widest);
    w = widest;
  }
  SetOWidth(b, w);
  SetOHeight(b, count);
  const int title = displayWidth(GetLabel(a)) + gw;
  if (title >= w) w = title;
  // Brings the outer width, gw + w + 2, to at least kNarrowestMessage. The text panel keeps the
  // width set above; only the window grows.
  w = std::max(w, kNarrowestMessage - gw - 2);  // room for two buttons apart
  SetOWidth(a, gw + w + 2);
  const int bt = Style::Button;
  SetOHeight(a, count + 4 + gap(GetOBGutter(sb), GetOTGutter(bt)) +
                    gap(GetIBGutter(sa), GetOBGutter(bt)) + gap(GetIBGutter(sa), GetOBGutter(sb)));
}

}  // namespace vyr
