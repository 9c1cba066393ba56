// Keys to message codes: the rows of the event table first, then the bindings that every control
// of a style has.
#include <cstring>

#include "installer/engine/definition.h"
#include "installer/engine/tables/keys.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

namespace Screen {
enum : TypeMessageCode {
  LineUp = 23,
  LineDown = 24,
  Top = 25,
  Bottom = 26,
  PageUp = 27,
  PageDown = 28,
  ToggleCheck = 31,
  ChooseRadio = 32,
  FocusPrevious = 41,
  FocusNext = 42,
  DeleteForward = 52,
  DeleteBack = 53,
};
}  // namespace Screen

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

bool rowApplies(const EventRow& row, int key) {
  if (row.key == key) return true;
  const char* characters = classCharacters(row.key);
  return characters && key >= 1 && key <= 255 && std::strchr(characters, key);
}

enum class Kind { Window, Focusable, CheckBox, Input, Radio, Scroll, None };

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

}  // namespace

TypeMessageCode VYRIDefinition::styleBinding(TypePanelID panel, int key) {
  TypeMessageCode code = 0;
  const Kind kind = kindOf(GetStyle(panel));
  const TypePanelID parent = GetParent(panel);
  auto ofParent = [&](int parentKey) {
    return parent == TypePanelID::None ? 0 : GetEventMapping(parent, parentKey);
  };
  const bool control = kind != Kind::Window && kind != Kind::None;
  if (kind == Kind::Window && key == Key::WindowOpened) {
    code = Message::Draw;
  } else if (control && key == Key::Tab) {
    code = Screen::FocusNext;
  } else if (control && (key == Key::Down || key == Key::Right)) {
    code = kind == Kind::Scroll && key == Key::Down ? Screen::LineDown : Screen::FocusNext;
  } else if (control && (key == Key::Up || key == Key::Left)) {
    code = kind == Kind::Scroll && key == Key::Up ? Screen::LineUp : Screen::FocusPrevious;
  } else if (control && (key == Key::FormFeed || key == Key::function(5))) {
    code = Message::Repaint;
  } else if (control && key == Key::function(1)) {
    code = ofParent(Key::Help);
  } else if (control && (key == Key::function(3) || key == Key::function(10))) {
    code = ofParent(Key::Exit);
    if (code == 0) code = Message::CloseWindow;
  } else if (control && (key == Key::function(4) || key == Key::function(8))) {
    code = ofParent(Key::Next);
  } else if (kind == Kind::CheckBox && (key == Key::Newline || key == Key::Space)) {
    code = Screen::ToggleCheck;
  } else if (kind == Kind::Radio && (key == Key::Newline || key == Key::Space)) {
    code = Screen::ChooseRadio;
  } else if (kind == Kind::Input && key == Key::Newline) {
    code = Screen::FocusNext;
  } else if (kind == Kind::Input && (key == Key::Backspace || key == Key::KeyBackspace)) {
    code = Screen::DeleteBack;
  } else if (kind == Kind::Input && (key == Key::Delete || key == Key::DeleteChar)) {
    code = Screen::DeleteForward;
  } else if (kind == Kind::Scroll && (key == Key::Home || key == Key::A1)) {
    code = Screen::Top;
  } else if (kind == Kind::Scroll && (key == Key::End || key == Key::C1)) {
    code = Screen::Bottom;
  } else if (kind == Kind::Scroll && (key == Key::PageUp || key == Key::A3)) {
    code = Screen::PageUp;
  } else if (kind == Kind::Scroll && (key == Key::PageDown || key == Key::C3)) {
    code = Screen::PageDown;
  }
  return code;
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
  if (key == Key::Enter) key = Key::Newline;

  TypeMessageCode code = 0;
  bool found = false;
  for (const EventRow& row : eventMapping()) {
    if (row.panel == 0) break;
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
