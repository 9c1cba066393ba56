// Keys to message codes: the rows of the event table first, then the bindings that every control
// of a style has.
#include <cstring>

#include "installer/engine/definition.h"
#include "installer/engine/tables/keys.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

// Some key values in the event table stand for a whole set of characters, so one row can cover all
// letters. Null means that the value is an ordinary key.
const char* classCharacters(int key) {
  switch (key) {
    case Key::Letters: return "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
    case Key::Digits: return "1234567890";
    case Key::DashDot: return "-.";
    case Key::Slash: return "/";
    case Key::Punctuation: return ".,:;";
    case Key::Symbols: return "=+-&@#$*";
    default: return nullptr;
  }
}

// The range check is needed because strchr finds the closing zero when asked for 0, and cuts
// larger values down to a char: 353 would become 97 and pass for the letter a.
bool rowApplies(const EventRow& row, int key) {
  if (row.key == key) return true;
  const char* characters = classCharacters(row.key);
  return characters && key >= 1 && key <= 255 && std::strchr(characters, key);
}

enum class Kind { Window, Focusable, CheckBox, Input, Radio, Scroll, None };

// A negated style counts as Focusable: it keeps the keys for focus, help, exit and next but loses
// its own, so Space does not toggle a negated check box. A button has no Enter binding here
// either; its action has to come from a row of the event table.
Kind kindOf(TypeStyle style) {
  switch (style) {
    case Style::MainWindow:
    case Style::Dialog: return Kind::Window;
    case Style::Button:
    case -Style::Button:
    case -Style::CheckBox:
    case -Style::Input:
    case -Style::HiddenInput:
    case -Style::Radio: return Kind::Focusable;
    case Style::CheckBox: return Kind::CheckBox;
    case Style::Input:
    case Style::HiddenInput: return Kind::Input;
    case Style::Radio: return Kind::Radio;
    case Style::Scroll: return Kind::Scroll;
    default: return Kind::None;
  }
}

// The keys that every control takes alike; 0 for the others. Help, exit and next are the
// window's, through `ofParent`.
TypeMessageCode controlBinding(Kind kind, int key, const auto& ofParent) {
  if (key == Key::Tab) return Screen::FocusNext;
  // A scroll area uses Down for its own lines, while Right still moves the focus on. Up and Left
  // below divide the work in the same way.
  if (key == Key::Down || key == Key::Right)
    return kind == Kind::Scroll && key == Key::Down ? Screen::LineDown : Screen::FocusNext;
  if (key == Key::Up || key == Key::Left)
    return kind == Kind::Scroll && key == Key::Up ? Screen::LineUp : Screen::FocusPrevious;
  if (key == Key::FormFeed || key == Key::function(5)) return Message::Repaint;
  if (key == Key::function(1)) return ofParent(Key::Help);
  // Only exit has a fallback: when the parent has no answer, the window is closed. Help and next
  // simply yield 0.
  if (key == Key::function(3) || key == Key::function(10)) {
    const TypeMessageCode code = ofParent(Key::Exit);
    return code != 0 ? code : Message::CloseWindow;
  }
  if (key == Key::function(4) || key == Key::function(8)) return ofParent(Key::Next);
  return 0;
}

// The keys of one kind of control; 0 for the others.
TypeMessageCode kindBinding(Kind kind, int key) {
  const bool enter = key == Key::Newline || key == Key::Space;
  switch (kind) {
    case Kind::CheckBox: return enter ? Screen::ToggleCheck : 0;
    case Kind::Radio: return enter ? Screen::ChooseRadio : 0;
    case Kind::Input:
      // In an input field only Newline moves on. Space is left unbound here, unlike in check boxes
      // and radio buttons, where it acts like Newline.
      if (key == Key::Newline) return Screen::FocusNext;
      if (key == Key::Backspace || key == Key::KeyBackspace) return Screen::DeleteBack;
      if (key == Key::Delete || key == Key::DeleteChar) return Screen::DeleteForward;
      return 0;
    case Kind::Scroll:
      if (key == Key::Home || key == Key::A1) return Screen::Top;
      if (key == Key::End || key == Key::C1) return Screen::Bottom;
      if (key == Key::PageUp || key == Key::A3) return Screen::PageUp;
      if (key == Key::PageDown || key == Key::C3) return Screen::PageDown;
      return 0;
    default: return 0;
  }
}

}  // namespace

TypeMessageCode VYRIDefinition::styleBinding(TypePanelID panel, int key) {
  const Kind kind = kindOf(GetStyle(panel));
  // A window answers nothing but its own opening, so a key passed up by a control has an effect
  // only through a row of the event table.
  if (kind == Kind::Window) return key == Message::WindowOpened ? Message::Draw : 0;
  if (kind == Kind::None) return 0;
  const TypePanelID parent = GetParent(panel);
  // Asks the parent through the full lookup, so its table rows count before its style. A control
  // without a parent gets 0.
  const auto ofParent = [&](int parentKey) {
    return parent == TypePanelID::None ? 0 : GetEventMapping(parent, parentKey);
  };
  // The common keys go first; 0 means unbound and lets the bindings of the kind have their turn.
  if (const TypeMessageCode code = controlBinding(kind, key, ofParent)) return code;
  return kindBinding(kind, key);
}

TypeMessageCode VYRIDefinition::GetEventMapping(TypePanelID panel, int key) {
  if (key <= 0) return 0;
  panelProperty();  // the key rows are made with the panel rows
  const TraceCall trace("VYRIDefinition::GetEventMapping(,)");
  VYRITrace::Integer("panelID", toInt(panel));
  const TypeStyle style = GetStyle(panel);
  // What is typed into a password field stays out of the trace.
  if (style != Style::HiddenInput && style != -Style::HiddenInput)
    VYRITrace::Integer("keyCode", key);
  // Folds the two Enter keys into one, so rows and bindings need to name only Newline.
  if (key == Key::Enter) key = Key::Newline;

  TypeMessageCode code = 0;
  // Kept apart from the code because a row may carry message 0: such a row switches a key off for
  // one panel, and the style's binding must not bring it back.
  bool found = false;
  for (const EventRow& row : eventMapping()) {
    // Panel 0 marks the end of the table.
    if (row.panel == 0) break;
    // The first fitting row wins, so a row for a single character has to stand before a row for
    // its whole class.
    if (row.panel == toInt(panel) && rowApplies(row, key)) {
      code = row.message;
      found = true;
      break;
    }
  }
  if (!found) code = styleBinding(panel, key);
  VYRITrace::Integer("mc", code);
  return code;
}

}  // namespace vyr
