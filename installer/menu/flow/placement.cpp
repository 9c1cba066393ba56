// Where this program places the controls that the window declarations leave to the layout's
// defaults, so that every window reads well at 80 by 24 and on larger screens.
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

constexpr int kRight = -1;
constexpr int kKeep = -99999;

struct Placement {
  int panel, x, y, width, height;
};

// Each row overrides what it names; kKeep leaves a column as declared.
constexpr Placement kPlacements[] = {
    // The main window: each button beside the text that says what it does.
    {5, kRight, 6, kKeep, kKeep},
    {7, kRight, 10, kKeep, kKeep},
};

}  // namespace

void VYRInstaller::placeControls() {
  static bool placed = false;
  if (placed) return;
  placed = true;
  for (const Placement& row : kPlacements) {
    const TypePanelID panel = panelId(row.panel);
    if (row.x != kKeep) SetXOffset(panel, row.x);
    if (row.y != kKeep) SetYOffset(panel, row.y);
    if (row.width != kKeep) SetOWidth(panel, row.width);
    if (row.height != kKeep) SetOHeight(panel, row.height);
  }
}

}  // namespace vyr
