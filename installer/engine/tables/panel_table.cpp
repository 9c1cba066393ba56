// The panel table, the key bindings and the dependency rows, derived from the window and
// product declarations.
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "installer/engine/tables.h"
#include "installer/engine/tables/catalog.h"
#include "installer/engine/tables/keys.h"
#include "installer/engine/tables/windows.h"

namespace vyr {
namespace {

// Row i holds panel i, and the row after the last panel ends the table.
constexpr int kPanelRows = kLastPanel + 2;

bool isFocusable(TypeStyle style) {
  switch (style) {
    case Style::Button:
    case Style::CheckBox:
    case Style::Input:
    case Style::HiddenInput:
    case Style::Radio:
    case Style::Scroll: return true;
    default: return false;
  }
}

void addRow(std::vector<PanelRow>& rows, const ControlSpec& control) {
  PanelRow& row = rows[control.id];
  row.id = control.id;
  row.x = control.x;
  row.y = control.y;
  row.width = control.width;
  row.height = control.height;
  row.style = control.style;
  row.label = control.label;
}

void bindInput(std::vector<EventRow>& events, const ControlSpec& control) {
  auto bind = [&](int key) { events.push_back({control.id, key, Screen::TypeCharacter}); };
  switch (control.accepts) {
    case Accepts::Digits: bind(Key::Digits); break;
    case Accepts::Path:
      for (const int key : {Key::Letters, Key::Digits, Key::DashDot, Key::Slash}) bind(key);
      break;
    case Accepts::Text:
      for (const int key :
           {Key::Letters, Key::Digits, Key::DashDot, Key::Slash, Key::Punctuation, Key::Symbols}) {
        bind(key);
      }
      break;
    case Accepts::Nothing: break;
  }
}

void bindControl(std::vector<EventRow>& events, const ControlSpec& control) {
  if (control.style == Style::Button) {
    const TypeMessageCode code = control.onEnter ? control.onEnter : onPanel(control.id);
    events.push_back({control.id, Key::Newline, code});
    events.push_back({control.id, Key::Space, code});
  } else if ((control.style == Style::CheckBox || control.style == Style::Radio) &&
             control.onEnter) {
    events.push_back({control.id, Key::Newline, control.onEnter});
    events.push_back({control.id, Key::Space, control.onEnter});
  } else if (control.style == Style::Input || control.style == Style::HiddenInput) {
    bindInput(events, control);
  }
}

void addWindow(std::vector<PanelRow>& rows, std::vector<EventRow>& events,
               const WindowSpec& window) {
  PanelRow& own = rows[window.id];
  own.id = window.id;
  own.width = window.width;
  own.height = window.height;
  own.style = window.style;
  own.label = window.label;
  own.next = window.controls.empty() ? 0 : window.controls.front().id;

  std::vector<int> ring;
  for (size_t i = 0; i < window.controls.size(); ++i) {
    const ControlSpec& control = window.controls[i];
    addRow(rows, control);
    rows[control.id].parent = window.id;  // the layout sets it again
    rows[control.id].next = i + 1 < window.controls.size() ? window.controls[i + 1].id : 0;
    const bool labelled = i + 1 < window.controls.size() &&
                          window.controls[i + 1].id == control.id + 1 &&
                          window.controls[i + 1].style == Style::Text &&
                          (control.style == Style::CheckBox || control.style == Style::Radio ||
                           control.style == Style::Input || control.style == Style::HiddenInput);
    if (labelled) rows[control.id].associate = control.id + 1;
    if (isFocusable(control.style)) ring.push_back(control.id);
    bindControl(events, control);
  }
  // A window without controls to choose still needs a focus: its first control.
  if (ring.empty() && !window.controls.empty()) ring.push_back(window.controls.front().id);
  for (size_t i = 0; i < ring.size(); ++i) {
    rows[ring[i]].circulateDown = ring[(i + 1) % ring.size()];
  }
  if (window.open) events.push_back({window.id, Message::WindowOpened, window.open});
  if (window.help) events.push_back({window.id, Key::Help, window.help});
  if (window.exit) events.push_back({window.id, Key::Exit, window.exit});
  if (window.next) events.push_back({window.id, Key::Next, window.next});
}

// Controls that no window shows: packages chosen through products, values of the response file.
void addHidden(std::vector<PanelRow>& rows) {
  for (const PackageSpec& package : packageCatalog()) {
    if (rows[package.panel].id == 0) {
      rows[package.panel] = {package.panel, 0, 0, 0, 0, 0, Style::CheckBox,
                             package.label, 0, 0, 0, 0};
    }
  }
  for (const ResponseRow& response : responseProperty()) {
    const int panel = response.reference;
    if (panel <= 0 || rows[panel].id != 0) continue;
    const char* keyword = response.keyword;
    const char* dot = keyword ? std::strrchr(keyword, '.') : nullptr;
    rows[panel] = {panel, 0, 0, 0, 0, 0, Style::Input, dot ? dot + 1 : keyword, 0, 0, 0, 0};
  }
  rows[kSystemLinksPanel] = {kSystemLinksPanel, 0, 0, 0, 0, 0, Style::CheckBox,
                             "L_SUMMARY_LN",    0, 0, 0, 0};
  for (const int radio : {Panel::DfsServerChosen, Panel::DfsClientChosen}) {
    rows[radio] = {radio, 0, 0, 0, 0, 0, Style::Radio, "DLNK_R_KIND", 0, 0, 0, 0};
  }
}

}  // namespace

std::vector<PanelRow>& panelProperty() {
  static std::vector<PanelRow> rows = [] {
    std::vector<PanelRow> table(kPanelRows);
    std::vector<EventRow>& events = eventMapping();
    for (const WindowSpec& window : windowCatalog()) addWindow(table, events, window);
    addHidden(table);
    events.push_back({0, 0, 0});
    return table;
  }();
  return rows;
}

std::vector<EventRow>& eventMapping() {
  static std::vector<EventRow> rows;
  return rows;
}

namespace {

// The controls that stand for one choice: every control of a package, and a package control
// that several products need.
struct Rings {
  std::map<int, int> next;
  std::set<int> members;
};

Rings buildRings() {
  std::map<TypePackageCode, std::vector<int>> panels;
  for (const PackageSpec& package : packageCatalog()) panels[package.code].push_back(package.panel);
  for (const PackageCopy& copy : packageCopies()) panels[copy.package].push_back(copy.panel);
  Rings rings;
  for (const auto& [code, members] : panels) {
    for (size_t i = 0; i < members.size(); ++i) {
      rings.next[members[i]] = members.size() > 1 ? members[(i + 1) % members.size()] : 0;
      if (members.size() > 1) rings.members.insert(members[i]);
    }
  }
  std::map<int, int> products;
  for (const ProductSpec& product : productCatalog()) {
    if (product.carrier) ++products[product.carrier];
    for (const ComponentSpec& component : product.components) ++products[component.panel];
  }
  for (const auto& [panel, count] : products) {
    if (count > 1) rings.members.insert(panel);
  }
  return rings;
}

// The protocol boxes of the choice windows, each with its detail window.
constexpr std::pair<int, int> kProtocolBoxes[] = {
    {Panel::InstanceTcpBox, Panel::InstanceTcpWindow},
    {Panel::InstanceIpxBox, Panel::InstanceIpxWindow},
    {Panel::AdminTcpBox, Panel::AdminTcpWindow},
    {Panel::AdminIpxBox, Panel::AdminIpxWindow},
    {Panel::DataLinkTcpBox, Panel::DataLinkTcpWindow}};

int kindOf(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::Required: return Dependency::ReadLinked;
    case ComponentKind::Default: return Dependency::Default;
    case ComponentKind::Optional: return Dependency::Optional;
  }
  return 0;
}

std::vector<DependencyRow> buildDependencies() {
  Rings rings = buildRings();
  std::vector<DependencyRow> table;
  std::set<int> placed;
  auto add = [&](int panel, int linked, int kind) {
    const int flags = rings.members.contains(panel) ? kind | Dependency::Ring : kind;
    table.push_back({panel, linked, rings.next[panel], flags, Platform::All});
    placed.insert(panel);
  };
  for (const ProductSpec& product : productCatalog()) {
    if (product.carrier) {
      add(product.carrier, product.box, Dependency::StoreLinked | Dependency::ReadLinked);
    }
    for (const ComponentSpec& component : product.components) {
      add(component.panel, product.box, kindOf(component.kind));
    }
  }
  // The languages of the message and documentation windows are optional components.
  const int messages = toInt(TypePanelID::MessagesBox);
  const int documents = toInt(TypePanelID::DocumentationBox);
  for (int k = 0; k < kMessageLanguageCount; ++k)
    add(kFirstMessagePanel + 2 * k, messages, Dependency::Optional);
  for (int k = 0; k < kHtmlLanguageCount; ++k)
    add(kFirstHtmlPanel + 2 * k, documents, Dependency::Optional);
  for (int k = 0; k < kWarehouseLanguageCount; ++k)
    add(kFirstWarehousePanel + 2 * k, documents, Dependency::Optional);
  add(kSystemLinksPanel, kClientCarrierPanel, Dependency::ReadLinked);
  // A protocol's box in a choice window goes with the protocol's detail window: an account that
  // takes a protocol's defaults ticks the box, and one that drops the protocol clears it.
  for (const auto& [box, detail] : kProtocolBoxes) add(box, detail, Dependency::Default);
  for (const int panel : rings.members) {
    if (!placed.contains(panel)) add(panel, 0, 0);
  }
  table.push_back({0, 0, 0, 0, 0});
  return table;
}

}  // namespace

std::vector<DependencyRow>& panelDependency() {
  static std::vector<DependencyRow> rows = buildDependencies();
  return rows;
}

}  // namespace vyr
