// The windows of the installers, each declared once. The panel table, the focus rings, the
// associates and the key bindings are derived from these declarations.
#pragma once

#include <span>
#include <vector>

#include "installer/engine/ids.h"

namespace vyr {

// Which characters an input field takes.
enum class Accepts { Text, Digits, Path, Nothing };

struct ControlSpec {
  int id;
  TypeStyle style;
  const char* label;
  TypeMessageCode onEnter = 0;  // buttons: default onPanel(id); boxes: the toolkit toggles them
  Accepts accepts = Accepts::Text;
  int x = 0, y = 0, width = 0, height = 0;
};

struct WindowSpec {
  int id;
  TypeStyle style;
  const char* label;
  int width, height;
  TypeMessageCode open, help, exit, next;  // 0: no row
  std::vector<ControlSpec> controls;
};

std::span<const WindowSpec> windowCatalog();

}  // namespace vyr
