// Where this program places the controls of its windows. The declarations give each window its
// controls in reading order; here they become a form: texts and choices one per row, input
// fields in one column after their aligned labels, a window's Customize or Properties button at
// the right of the row it belongs to, long runs of choices in columns, and the other buttons
// spread along the bottom rows. The layout of the toolkit then takes these places as they stand.
#include <algorithm>
#include <cstring>

#include "installer/engine/locale_width.h"
#include "installer/engine/tables/windows.h"
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

constexpr int kRight = -1;
constexpr int kBottom = -1;
constexpr int kSameRow = -8;
constexpr int kLeftColumn = 4;  // the first column inside a window's frame and gutter
constexpr int kFirstRow = 2;    // a blank row under the title
constexpr int kButtonGap = 1;   // the least room between two buttons
constexpr int kInputWidth = 30;
constexpr int kRemarkColumn = 20;  // past the short names of the protocols
constexpr int kNarrowInput = 12;   // ids and ports
constexpr int kScreenLines = 24;   // the smallest screen the installer runs on
constexpr int kScreenColumns = 80;

// The main window, which is placed below; the windows whose rows the flow lays out when they
// open; and the message and text windows, which are sized to their texts.
constexpr int kFlowWindows[] = {toInt(TypePanelID::MainWindow),
                                Panel::ProductWindow,
                                Panel::SetupWindow,
                                Panel::HelpWindow,
                                Panel::HelpOnHelp,
                                Panel::InfoWindow,
                                Panel::ConfirmWindow,
                                Panel::YesNoWindow,
                                Panel::ExecuteWindow,
                                Panel::WaitWindow,
                                Panel::SummaryWindow,
                                Panel::StatusWindow,
                                Panel::LogWindow};

bool isRowButton(const ControlSpec& control) {
  return control.style == Style::Button && control.label &&
         (std::strcmp(control.label, "L_CUSTOMIZE") == 0 ||
          std::strcmp(control.label, "L_PROPERTIES") == 0);
}

bool isChoice(TypeStyle style) { return style == Style::CheckBox || style == Style::Radio; }
bool isInput(TypeStyle style) { return style == Style::Input || style == Style::HiddenInput; }

int textWidth(const char* key) { return key ? displayWidth(VYRIMessage::TextOf(key)) : 0; }

class Form {
 public:
  explicit Form(const WindowSpec& window) : window_(window) {}

  void place() {
    const int width = window_.width == kToEdge ? kScreenColumns : window_.width;
    inner_ = width - 2 * kLeftColumn;
    labelColumn_ = kLeftColumn + widestInputLabel() + 1;
    int row = kFirstRow;
    std::vector<const ControlSpec*> buttons;
    const auto& controls = window_.controls;
    for (size_t i = 0; i < controls.size(); ++i) {
      const ControlSpec& control = controls[i];
      if (isAssociate(i)) continue;
      if (control.style == Style::Scroll) return;  // a text window keeps its declared places
      if (control.style == Style::Button) {
        if (isRowButton(control)) {
          set(control.id, kRight, kSameRow);
        } else {
          buttons.push_back(&control);
        }
        continue;
      }
      if (control.style == Style::Text && control.y == kSameRow) {
        set(control.id, kRemarkColumn, kSameRow);  // a remark beside its row
        continue;
      }
      if (isChoice(control.style)) {
        row = placeChoices(i, row);
        continue;
      }
      if (isInput(control.style)) {
        const bool narrow = control.accepts == Accepts::Digits;
        set(control.id, labelColumn_, row,
            narrow ? kNarrowInput : std::min(kInputWidth, width - labelColumn_ - kLeftColumn));
      } else {
        set(control.id, kLeftColumn, row);
        // A window's opening text stands apart from the fields it introduces.
        if (row == kFirstRow && i + 1 < controls.size() && isInput(controls[i + 1].style)) ++row;
      }
      ++row;
    }
    placeButtons(buttons, row, width);
  }

 private:
  bool isAssociate(size_t i) const {
    if (i == 0) return false;
    const ControlSpec& before = window_.controls[i - 1];
    const ControlSpec& control = window_.controls[i];
    return control.style == Style::Text && control.id == before.id + 1 &&
           (isChoice(before.style) || isInput(before.style));
  }

  int widestInputLabel() const {
    int widest = 0;
    const auto& controls = window_.controls;
    for (size_t i = 0; i + 1 < controls.size(); ++i) {
      if (isInput(controls[i].style)) widest = std::max(widest, textWidth(controls[i + 1].label));
    }
    return widest;
  }

  // A run of check boxes or radio buttons: one per row, or in columns when the run is longer
  // than the rows that a screen of 24 lines leaves.
  int placeChoices(size_t& i, int row) {
    const auto& controls = window_.controls;
    std::vector<size_t> run;
    for (size_t k = i; k < controls.size(); ++k) {
      if (isChoice(controls[k].style)) {
        run.push_back(k);
      } else if (!isAssociate(k)) {
        break;
      }
      i = k;
    }
    // The rows between this one and two rows of buttons above the frame. A window that is all
    // choices gives up the blank row under its title first.
    int rowsLeft = kScreenLines - row - 5;
    if (row == kFirstRow && static_cast<int>(run.size()) > rowsLeft)
      rowsLeft = kScreenLines - --row - 5;
    const int columns = std::max<int>(1, (static_cast<int>(run.size()) + rowsLeft - 1) / rowsLeft);
    const int perColumn = (static_cast<int>(run.size()) + columns - 1) / columns;
    const int columnWidth = (kScreenColumns - 2 * kLeftColumn) / columns;
    for (size_t k = 0; k < run.size(); ++k) {
      const int column = static_cast<int>(k) / perColumn;
      set(controls[run[k]].id, kLeftColumn + column * columnWidth,
          row + static_cast<int>(k) % perColumn);
    }
    if (columns > 1) wide_ = true;
    return row + perColumn;
  }

  void placeButtons(const std::vector<const ControlSpec*>& buttons, int row, int width) {
    if (wide_) width = kScreenColumns;
    inner_ = width - 2 * kLeftColumn;
    int total = 0;
    for (const ControlSpec* button : buttons) total += buttonWidth(*button);
    const bool twoRows = total + kButtonGap * (static_cast<int>(buttons.size()) - 1) > inner_;
    const size_t firstRow = twoRows ? (buttons.size() + 1) / 2 : buttons.size();
    const bool full = window_.height == kToEdge;
    const int height = full ? kToEdge : row + 2 + (twoRows ? 3 : 1);
    auto lay = [&](size_t from, size_t to, int y) {
      int sum = 0;
      for (size_t k = from; k < to; ++k) sum += buttonWidth(*buttons[k]);
      const int count = static_cast<int>(to - from);
      const int gap = count > 1 ? (inner_ - sum) / (count - 1) : 0;
      int x = kLeftColumn;
      for (size_t k = from; k < to; ++k) {
        set(buttons[k]->id, count > 1 && k + 1 == to ? kRight : x, y);
        x += buttonWidth(*buttons[k]) + gap;
      }
    };
    const int last = full ? kBottom : height - 2;
    if (twoRows) {
      lay(0, firstRow, full ? -31 : height - 4);
      lay(firstRow, buttons.size(), last);
    } else {
      lay(0, buttons.size(), last);
    }
    VYRIDefinition tables;
    if (!full) tables.SetOHeight(panelId(window_.id), height);
    tables.SetOWidth(panelId(window_.id), width);
  }

  static int buttonWidth(const ControlSpec& button) {
    return std::max(textWidth(button.label) + 4, 10);
  }

  void set(int panel, int x, int y, int width = 0) {
    VYRIDefinition tables;
    tables.SetXOffset(panelId(panel), x);
    tables.SetYOffset(panelId(panel), y);
    if (width > 0) tables.SetOWidth(panelId(panel), width);
  }

  const WindowSpec& window_;
  int inner_ = 0;
  int labelColumn_ = 0;
  bool wide_ = false;
};

}  // namespace

void placeControls() {
  static bool placed = false;
  if (placed) return;
  placed = true;
  for (const WindowSpec& window : windowCatalog()) {
    if (std::find(std::begin(kFlowWindows), std::end(kFlowWindows), window.id) !=
        std::end(kFlowWindows)) {
      continue;
    }
    Form(window).place();
  }
  // The main window: each button beside the text that says what it does.
  VYRIDefinition tables;
  for (const auto& [text, button] : {std::pair{Panel::InstallText, Panel::InstallButton},
                                     {Panel::CreateText, Panel::CreateButton}}) {
    tables.SetXOffset(panelId(button), kRight);
    tables.SetYOffset(panelId(button), tables.GetYOffset(panelId(text)));
  }
}

}  // namespace vyr
