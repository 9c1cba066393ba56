// The definition tables that drive both installers. Each is an array whose last row starts with
// 0; lookups stop there. A few columns change during a run (layout, styles, task commands and
// statuses, response lines); rows are never added or removed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "installer/engine/command_line.h"
#include "installer/engine/ids.h"

namespace vyr {

// A panel's width or height that reaches the screen's edge.
inline constexpr int32_t kToEdge = 99999999;

struct PanelRow {
  int32_t id;
  int32_t parent;
  int32_t x, y, width,
      height;  // 0: from the content; kToEdge: to the edge; < 0: from the far edge
  TypeStyle style;
  const char* label;  // a string-table key or a parameter name; may be null
  int32_t circulateUp, circulateDown, associate, next;
};

struct StyleRow {
  TypeStyle style;
  char upperLeft, top, upperRight, left, right, lowerLeft, bottom, lowerRight;
  int32_t foreground, background, alignment;
  int32_t outerTop, innerTop, outerLeft, innerLeft, innerRight, outerRight, innerBottom,
      outerBottom;
};

struct EventRow {
  int32_t panel;
  int32_t key;
  TypeMessageCode message;
};

namespace Dependency {
enum : int32_t {
  Ring = 0x1,          // one of several controls that stand for one choice
  ReadLinked = 0x2,    // values are read from the linked panel (a required component)
  Optional = 0x4,      // an optional component of the linked panel
  Default = 0x8,       // an optional component that is chosen by default
  StoreLinked = 0x10,  // values are stored on the linked panel too (the carrier of a product)
};
}  // namespace Dependency

struct DependencyRow {
  int32_t panel;
  int32_t linkedPanel;
  int32_t nextInGroup;
  int32_t flags;
  int32_t platformMask;
};

struct CommandRow {
  TypeCommandCode code;
  int32_t platformMask;
  const char* format;
};

struct TaskRow {
  int32_t id;
  TypeSeverity severity;
  const char* label;
  int32_t reference;
  std::unique_ptr<CommandLine> command;  // built at run time; null when none
  TypeStatus status;
  int32_t hidden;
  TypeTaskGroup group;
};

struct TaskMappingRow {
  int32_t task;
  TypeStatus status;
  TypeExecution execution;
  TypeCommandCode command;
  TypeMetaCode meta;
};

struct PackageRow {
  TypePackageCode code;
  int32_t platformMask;
  const char* label;
  const char* nameFormat;
};

struct PackageMappingRow {
  TypePackageCode code;
  int32_t task;
};

struct ResponseRow {
  TypeResponseCode code;
  int32_t platformMask;
  int32_t line;
  int32_t status;
  const char* keyword;
  int32_t reference;
};

struct ResponsePackageRow {
  TypePackageCode code;
  const char* keyword;
};

struct WarningRow {
  int32_t panel;
  TypePackageCode package;
};

std::vector<PanelRow>& panelProperty();
std::vector<StyleRow>& styleProperty();
std::vector<EventRow>& eventMapping();
std::vector<DependencyRow>& panelDependency();
std::vector<CommandRow>& commandTable();
std::vector<TaskRow>& taskProperty();
std::vector<TaskMappingRow>& taskMapping();
std::vector<PackageRow>& packageProperty();
std::vector<PackageMappingRow>& packageMapping();
std::vector<ResponseRow>& responseProperty();
std::vector<ResponsePackageRow>& responsePackageMapping();
std::vector<WarningRow>& warningMapping();

}  // namespace vyr
