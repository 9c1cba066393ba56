// menuset's VYRInstaller: every window is one object. Constructing it opens the window and runs
// the window's own message loop to its end; a child window is constructed inside a handler of
// its parent, so the parent's loop waits for the child's. The handlers are members of one class
// per family of windows (family.h), each in the file of its family; the loop finds them in one
// table gathered from those files.
#pragma once

#include "installer/menu/flow/family.h"

namespace vyr {

class VYRInstaller : public VYRIControl {
 public:
  // Opens a window on the run's state and returns when its loop has ended.
  VYRInstaller(MenuState& state, TypePanelID window);
  // A message window with its title and text: string keys or texts already expanded.
  VYRInstaller(MenuState& state, TypePanelID window, const char* label, const char* text);
  VYRInstaller(const VYRInstaller&) = delete;
  VYRInstaller& operator=(const VYRInstaller&) = delete;
  ~VYRInstaller();

  // Whether some window handles the code; CloseWindow is every window's own.
  static bool Handles(TypeMessageCode code);

 private:
  void handleEvent(TypePanelID window);
  bool prepareMessage(int panel, const char* label, const char* text);

  MenuState& state_;
};

// The declaration of a window, and the code of its button with the given label; 0 for none.
const WindowSpec& declarationOf(int window);
TypeMessageCode buttonCode(int window, const char* label);

// Places the controls whose declared places this program improves on; once per process, once
// the texts are read, since the places follow their widths.
void placeControls();

}  // namespace vyr
