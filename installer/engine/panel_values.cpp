// The values of the panels, the geometry read from the panel and style tables, the enable rules,
// the dependency walks and the warnings about packages that a choice needs.
#include <map>

#include "installer/engine/definition.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

enum Kind { Default = 0, Commit = 1, Apply = 2 };

constexpr char kYes[] = "YES";
constexpr char kNo[] = "NO";

struct ValueNode {
  std::string values[3];
  bool isTouched = false;
  bool wasTouched = false;
};

std::map<int, ValueNode>& valueNodes() {
  static std::map<int, ValueNode> nodes;
  return nodes;
}

size_t dependencyPosition = 0;

bool keepsOwnValue(int flags) {
  return flags == 0 || (flags & (Dependency::Ring | Dependency::Optional | Dependency::Default));
}

bool isChoice(TypeStyle style) {
  return style == Style::CheckBox || style == -Style::CheckBox || style == Style::Radio ||
         style == -Style::Radio;
}

bool isHidden(TypeStyle style) {
  return style == Style::HiddenInput || style == -Style::HiddenInput;
}

const DependencyRow& dependencyOf(TypePanelID panel) {
  return panelDependency()[VYRIDefinition::locateDependency(panel)];
}

}  // namespace

std::string VYRIDefinition::readValue(TypePanelID panel, int kind) {
  const DependencyRow row = dependencyOf(panel);
  std::string result;
  if (row.flags & (Dependency::StoreLinked | Dependency::ReadLinked)) {
    result = readValue(panelId(row.linkedPanel), kind);
  }
  if (!keepsOwnValue(row.flags)) return result;
  TypePanelID member = panel;
  do {
    const auto node = valueNodes().find(toInt(member));
    if (node != valueNodes().end()) result = TextOf(node->second.values[kind]);
    if (!(row.flags & Dependency::Ring) || result == kYes) break;
    member = panelId(dependencyOf(member).nextInGroup);
  } while (member != TypePanelID::None && member != panel);
  return result;
}

void VYRIDefinition::storeValue(TypePanelID panel, int kind, std::string_view text) {
  for (TypePanelID target = panel; target != TypePanelID::None;) {
    const DependencyRow row = dependencyOf(target);
    if (keepsOwnValue(row.flags)) {
      ValueNode& node = valueNodes()[toInt(target)];
      node.isTouched = true;
      node.values[kind] = text;
    }
    if (!(row.flags & Dependency::StoreLinked)) break;
    target = panelId(row.linkedPanel);
  }
}

int VYRIDefinition::WasTouched(TypePanelID panel) {
  const DependencyRow row = dependencyOf(panel);
  int result = 0;
  if (row.flags & (Dependency::StoreLinked | Dependency::ReadLinked)) {
    result = WasTouched(panelId(row.linkedPanel));
  }
  if (!keepsOwnValue(row.flags)) return result;
  TypePanelID member = panel;
  do {
    const auto node = valueNodes().find(toInt(member));
    if (node != valueNodes().end() && node->second.wasTouched) return 1;
    if (!(row.flags & Dependency::Ring)) break;
    member = panelId(dependencyOf(member).nextInGroup);
  } while (member != TypePanelID::None && member != panel);
  return result;
}

std::string VYRIDefinition::GetValue(TypePanelID panel) {
  std::string value = readValue(panel, Apply);
  if (value.empty()) value = readValue(panel, Commit);
  if (value.empty()) value = readValue(panel, Default);
  return value;
}

std::string VYRIDefinition::GetDefaultValue(TypePanelID panel) { return readValue(panel, Default); }
std::string VYRIDefinition::GetCommitValue(TypePanelID panel) { return readValue(panel, Commit); }
std::string VYRIDefinition::GetApplyValue(TypePanelID panel) { return readValue(panel, Apply); }

void VYRIDefinition::SetDefaultValue(TypePanelID panel, std::string_view text) {
  storeValue(panel, Default, text);
}
void VYRIDefinition::SetCommitValue(TypePanelID panel, std::string_view text) {
  storeValue(panel, Commit, text);
}
void VYRIDefinition::SetApplyValue(TypePanelID panel, std::string_view text) {
  storeValue(panel, Apply, text);
}

void VYRIDefinition::ClearValue(TypePanelID panel) {
  ClearDefaultValue(panel);
  ClearCommitValue(panel);
  ClearApplyValue(panel);
}

void VYRIDefinition::CommitValue() {
  const TraceCall trace("VYRIDefinition::CommitValue()");
  for (auto& [id, node] : valueNodes()) {
    VYRITrace::Integer("panelID", id);
    if (!isHidden(panelProperty()[id].style)) {
      VYRITrace::String("commitValue", node.values[Commit]);
      VYRITrace::String("applyValue", node.values[Apply]);
    }
    VYRITrace::Integer("isTouched", node.isTouched);
    VYRITrace::Integer("wasTouched", node.wasTouched);
    if (node.isTouched) {
      node.values[Commit] = std::move(node.values[Apply]);
      node.values[Apply].clear();
      node.wasTouched = true;
    }
    node.isTouched = false;
  }
}

void VYRIDefinition::RejectValue() {
  for (auto& [id, node] : valueNodes()) {
    node.values[Apply].clear();
    node.isTouched = false;
  }
}

void VYRIDefinition::ClearPanelValue() { valueNodes().clear(); }

int VYRIDefinition::IsSelected(TypePanelID panel) { return GetValue(panel) == kYes; }

void VYRIDefinition::SelectDefaultValue(TypePanelID panel) {
  if (isChoice(GetStyle(panel))) SetDefaultValue(panel, kYes);
}
void VYRIDefinition::SelectCommitValue(TypePanelID panel) {
  if (isChoice(GetStyle(panel))) SetCommitValue(panel, kYes);
}
void VYRIDefinition::SelectApplyValue(TypePanelID panel) {
  if (isChoice(GetStyle(panel))) SetApplyValue(panel, kYes);
}
void VYRIDefinition::DeselectDefaultValue(TypePanelID panel) {
  if (isChoice(GetStyle(panel))) SetDefaultValue(panel, kNo);
}
void VYRIDefinition::DeselectCommitValue(TypePanelID panel) {
  if (isChoice(GetStyle(panel))) SetCommitValue(panel, kNo);
}
void VYRIDefinition::DeselectApplyValue(TypePanelID panel) {
  if (isChoice(GetStyle(panel))) SetApplyValue(panel, kNo);
}

#define PANEL_COLUMN(Get, Set, column)                     \
  int VYRIDefinition::Get(TypePanelID panel) {             \
    return panelProperty()[locatePanel(panel)].column;     \
  }                                                        \
  void VYRIDefinition::Set(TypePanelID panel, int value) { \
    panelProperty()[locatePanel(panel)].column = value;    \
  }
PANEL_COLUMN(GetXOffset, SetXOffset, x)
PANEL_COLUMN(GetYOffset, SetYOffset, y)
PANEL_COLUMN(GetOWidth, SetOWidth, width)
PANEL_COLUMN(GetOHeight, SetOHeight, height)
#undef PANEL_COLUMN

#define PANEL_LINK(Get, Set, column)                               \
  TypePanelID VYRIDefinition::Get(TypePanelID panel) {             \
    return panelId(panelProperty()[locatePanel(panel)].column);    \
  }                                                                \
  void VYRIDefinition::Set(TypePanelID panel, TypePanelID value) { \
    panelProperty()[locatePanel(panel)].column = toInt(value);     \
  }
PANEL_LINK(GetParent, SetParent, parent)
PANEL_LINK(GetCirculateUp, SetCirculateUp, circulateUp)
PANEL_LINK(GetCirculateDown, SetCirculateDown, circulateDown)
PANEL_LINK(GetNext, SetNext, next)
#undef PANEL_LINK

TypePanelID VYRIDefinition::GetAssociate(TypePanelID panel) {
  return panelId(panelProperty()[locatePanel(panel)].associate);
}

TypeStyle VYRIDefinition::GetStyle(TypePanelID panel) {
  return panelProperty()[locatePanel(panel)].style;
}

std::string VYRIDefinition::GetLabel(TypePanelID panel) {
  const char* label = panelProperty()[locatePanel(panel)].label;
  return label ? std::string(VYRIMessage().ExpandString(label)) : std::string();
}

void VYRIDefinition::SetLabel(TypePanelID panel, const char* label) {
  panelProperty()[locatePanel(panel)].label = label;
}

TypePanelID VYRIDefinition::GetPrevious(TypePanelID panel) {
  TypePanelID before = TypePanelID::None;
  TypePanelID current = GetParent(panel);
  while (current != TypePanelID::None) {
    const TypePanelID next = GetNext(current);
    if (next == panel) return before;
    if (next == TypePanelID::None) return TypePanelID::None;
    before = next;
    const TypePanelID associate = GetAssociate(next);
    current = associate != TypePanelID::None ? associate : next;
  }
  return TypePanelID::None;
}

#define STYLE_COLUMN(type, Get, column) \
  type VYRIDefinition::Get(TypeStyle style) { return styleProperty()[locateStyle(style)].column; }
STYLE_COLUMN(char, GetULCorner, upperLeft)
STYLE_COLUMN(char, GetTBorder, top)
STYLE_COLUMN(char, GetURCorner, upperRight)
STYLE_COLUMN(char, GetLBorder, left)
STYLE_COLUMN(char, GetRBorder, right)
STYLE_COLUMN(char, GetLLCorner, lowerLeft)
STYLE_COLUMN(char, GetBBorder, bottom)
STYLE_COLUMN(char, GetLRCorner, lowerRight)
STYLE_COLUMN(int, GetAlignment, alignment)
STYLE_COLUMN(int, GetOTGutter, outerTop)
STYLE_COLUMN(int, GetITGutter, innerTop)
STYLE_COLUMN(int, GetOLGutter, outerLeft)
STYLE_COLUMN(int, GetILGutter, innerLeft)
STYLE_COLUMN(int, GetIRGutter, innerRight)
STYLE_COLUMN(int, GetORGutter, outerRight)
STYLE_COLUMN(int, GetIBGutter, innerBottom)
STYLE_COLUMN(int, GetOBGutter, outerBottom)
#undef STYLE_COLUMN

namespace {

enum class Shape { Window, Bracketed, Plain, Other };

Shape shapeOf(TypeStyle style) {
  switch (style) {
    case Style::MainWindow:
    case Style::Dialog:
    case Style::Scroll:
    case Style::Group: return Shape::Window;
    case Style::None:
    case Style::Text:
    case -Style::Text: return Shape::Plain;
    case Style::Button:
    case -Style::Button:
    case Style::CheckBox:
    case -Style::CheckBox:
    case Style::Input:
    case -Style::Input:
    case Style::HiddenInput:
    case -Style::HiddenInput:
    case Style::Radio:
    case -Style::Radio: return Shape::Bracketed;
    default: return Shape::Other;
  }
}

bool placedInParent(TypeStyle style) {
  return style != Style::MainWindow && style != Style::Dialog && shapeOf(style) != Shape::Other;
}

}  // namespace

int VYRIDefinition::leftEdge(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  if (style == Style::MainWindow || style == Style::Dialog) return GetXOffset(panel);
  if (!placedInParent(style)) return 0;
  return leftEdge(GetParent(panel)) + GetXOffset(panel);
}

int VYRIDefinition::topEdge(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  if (style == Style::MainWindow || style == Style::Dialog) return GetYOffset(panel);
  if (!placedInParent(style)) return 0;
  return topEdge(GetParent(panel)) + GetYOffset(panel);
}

int VYRIDefinition::GetOXLMargin(TypePanelID panel) { return leftEdge(panel); }
int VYRIDefinition::GetOXRMargin(TypePanelID panel) {
  return leftEdge(panel) + GetOWidth(panel) - 1;
}
int VYRIDefinition::GetOYTMargin(TypePanelID panel) { return topEdge(panel); }
int VYRIDefinition::GetOYBMargin(TypePanelID panel) {
  return topEdge(panel) + GetOHeight(panel) - 1;
}

int VYRIDefinition::GetIWidth(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  const int gutters = GetILGutter(style) + GetIRGutter(style);
  switch (shapeOf(style)) {
    case Shape::Plain: return GetOWidth(panel) - gutters;
    case Shape::Bracketed:
    case Shape::Window: return GetOWidth(panel) - gutters - 2;
    case Shape::Other: return 0;
  }
  return 0;
}

int VYRIDefinition::GetIXLMargin(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  switch (shapeOf(style)) {
    case Shape::Plain: return GetOXLMargin(panel) + GetILGutter(style);
    case Shape::Bracketed:
    case Shape::Window: return GetOXLMargin(panel) + GetILGutter(style) + 1;
    case Shape::Other: return 0;
  }
  return 0;
}

int VYRIDefinition::GetIXRMargin(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  switch (shapeOf(style)) {
    case Shape::Plain: return GetOXRMargin(panel) - GetIRGutter(style);
    case Shape::Bracketed:
    case Shape::Window: return GetOXRMargin(panel) - GetIRGutter(style) - 1;
    case Shape::Other: return 0;
  }
  return 0;
}

int VYRIDefinition::GetIHeight(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  const int gutters = GetITGutter(style) + GetIBGutter(style);
  switch (shapeOf(style)) {
    case Shape::Plain:
    case Shape::Bracketed: return GetOHeight(panel) - gutters;
    case Shape::Window: return GetOHeight(panel) - gutters - 2;
    case Shape::Other: return 0;
  }
  return 0;
}

int VYRIDefinition::GetIYTMargin(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  switch (shapeOf(style)) {
    case Shape::Plain:
    case Shape::Bracketed: return GetOYTMargin(panel) + GetITGutter(style);
    case Shape::Window: return GetOYTMargin(panel) + GetITGutter(style) + 1;
    case Shape::Other: return 0;
  }
  return 0;
}

int VYRIDefinition::GetIYBMargin(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  switch (shapeOf(style)) {
    case Shape::Plain:
    case Shape::Bracketed: return GetOYBMargin(panel) - GetIBGutter(style);
    case Shape::Window: return GetOYBMargin(panel) - GetIBGutter(style) - 1;
    case Shape::Other: return 0;
  }
  return 0;
}

int VYRIDefinition::IsEnabled(TypePanelID panel) {
  switch (GetStyle(panel)) {
    case -Style::Text:
    case -Style::Radio:
    case -Style::HiddenInput:
    case -Style::Input:
    case -Style::CheckBox:
    case -Style::Button: return 0;
    default: return 1;
  }
}

void VYRIDefinition::ToggleStyle(TypePanelID panel) {
  TypeStyle& style = panelProperty()[locatePanel(panel)].style;
  switch (style < 0 ? -style : style) {
    case Style::Button:
    case Style::CheckBox:
    case Style::Input:
    case Style::HiddenInput:
    case Style::Radio:
    case Style::Text: style = -style; break;
    default: break;
  }
}

void VYRIDefinition::Enable(TypePanelID panel) {
  const int flags = dependencyOf(panel).flags;
  TypePanelID member = panel;
  do {
    if (!IsEnabled(member)) ToggleStyle(member);
    if (!(flags & Dependency::Ring)) break;
    member = panelId(dependencyOf(member).nextInGroup);
  } while (member != TypePanelID::None && member != panel);
}

void VYRIDefinition::Disable(TypePanelID panel) {
  const int flags = dependencyOf(panel).flags;
  TypePanelID member = panel;
  do {
    if (IsEnabled(member)) ToggleStyle(member);
    if (!(flags & Dependency::Ring)) break;
    member = panelId(dependencyOf(member).nextInGroup);
  } while (member != TypePanelID::None && member != panel);
}

TypePanelID VYRIDefinition::GetDependency(int kinds, TypePanelID panel) {
  dependencyPosition = 0;
  return GetDependencyNext(kinds, panel);
}

TypePanelID VYRIDefinition::GetDependencyNext(int kinds, TypePanelID panel) {
  const std::vector<DependencyRow>& rows = panelDependency();
  while (dependencyPosition + 1 < rows.size()) {
    const DependencyRow& row = rows[dependencyPosition++];
    if (row.linkedPanel == toInt(panel) && (row.flags & kinds) &&
        (row.platformMask & GetPlatform())) {
      return panelId(row.panel);
    }
  }
  return TypePanelID::None;
}

std::vector<TypePanelID> VYRIDefinition::Dependants(int kinds, TypePanelID panel) {
  std::vector<TypePanelID> found;
  for (TypePanelID d = GetDependency(kinds, panel); d != TypePanelID::None;
       d = GetDependencyNext(kinds, panel)) {
    found.push_back(d);
  }
  return found;
}

TypeVString VYRIDefinition::GetWarning(TypePanelID panel) {
  TypeVString warning;
  if (!IsSelected(panel)) return warning;
  std::string missing;
  for (const WarningRow& row : warningMapping()) {
    if (row.panel == 0) break;
    if (row.panel != toInt(panel)) continue;
    if (IsSelected(GetReference(GetPackageTask(row.package)))) {
      missing.clear();
      break;
    }
    missing += VYRIMessage().ExpandString(GetPackageLabel(row.package));
    missing += '\n';
  }
  if (missing.empty()) return warning;
  warning = VYRIMessage().ExpandString("L_PACKAGE_MISSING");
  warning += missing;
  return warning;
}

TypeVString VYRIDefinition::GetWarningWin(TypePanelID window) {
  TypeVString warnings = GetWarning(window);
  for (TypePanelID panel = GetNext(window); panel != TypePanelID::None; panel = GetNext(panel)) {
    warnings += GetWarning(panel);
  }
  return warnings;
}

}  // namespace vyr
