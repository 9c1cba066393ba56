// Accessors over the definition tables and the panel values. Every engine class derives from
// VYRIDefinition; it has no state of its own, so any object reaches the same tables and values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "installer/engine/command_line.h"
#include "installer/engine/ids.h"
#include "installer/engine/message.h"
#include "installer/engine/tables.h"

namespace vyr {

class VYRIDefinition : public VYRIMessage {
 public:
  // Row lookups. A missing row of the panel, style, task, package or response table is an
  // internal error that ends the process; the dependency lookups return the end row.
  static int locatePanel(TypePanelID panel);
  static int locateStyle(TypeStyle style);
  static int locateDependency(TypePanelID panel);
  static int locateCommand(TypeCommandCode code);
  static int locateTask(TypeTaskID task);
  static int locatePackage(TypePackageCode code);
  static int locatePackageMapping(TypePackageCode code);
  static int locateResponse(TypeResponseCode code);
  static int locateResponsePackageMapping(std::string_view keyword);

  static void SetPlatform(int platform);
  static int GetPlatform();
  static void SetRelease(int release);
  static int GetRelease();

  // Panel values: a default, a committed and an applied value per panel.
  std::string GetValue(TypePanelID panel);
  std::string GetDefaultValue(TypePanelID panel);
  std::string GetCommitValue(TypePanelID panel);
  std::string GetApplyValue(TypePanelID panel);
  void SetDefaultValue(TypePanelID panel, std::string_view text);
  void SetCommitValue(TypePanelID panel, std::string_view text);
  void SetApplyValue(TypePanelID panel, std::string_view text);
  void ClearDefaultValue(TypePanelID panel) { SetDefaultValue(panel, ""); }
  void ClearCommitValue(TypePanelID panel) { SetCommitValue(panel, ""); }
  void ClearApplyValue(TypePanelID panel) { SetApplyValue(panel, ""); }
  void ClearValue(TypePanelID panel);
  void CommitValue();
  // Empties the applied values. Each node's touched flag goes with its applied value, so that a
  // later commit keeps the committed value.
  void RejectValue();
  void ClearPanelValue();
  int IsSelected(TypePanelID panel);
  void SelectDefaultValue(TypePanelID panel);
  void SelectCommitValue(TypePanelID panel);
  void SelectApplyValue(TypePanelID panel);
  void DeselectDefaultValue(TypePanelID panel);
  void DeselectCommitValue(TypePanelID panel);
  void DeselectApplyValue(TypePanelID panel);
  int WasTouched(TypePanelID panel);

  // Columns of the panel table.
  int GetXOffset(TypePanelID panel);
  int GetYOffset(TypePanelID panel);
  int GetOWidth(TypePanelID panel);
  int GetOHeight(TypePanelID panel);
  TypeStyle GetStyle(TypePanelID panel);
  TypePanelID GetParent(TypePanelID panel);
  TypePanelID GetCirculateUp(TypePanelID panel);
  TypePanelID GetCirculateDown(TypePanelID panel);
  TypePanelID GetAssociate(TypePanelID panel);
  TypePanelID GetNext(TypePanelID panel);
  TypePanelID GetPrevious(TypePanelID panel);
  std::string GetLabel(TypePanelID panel);
  void SetXOffset(TypePanelID panel, int value);
  void SetYOffset(TypePanelID panel, int value);
  void SetOWidth(TypePanelID panel, int value);
  void SetOHeight(TypePanelID panel, int value);
  // Keeps the pointer: the text must live as long as the panel can be drawn.
  void SetLabel(TypePanelID panel, const char* label);
  void SetParent(TypePanelID panel, TypePanelID parent);
  void SetNext(TypePanelID panel, TypePanelID next);
  void SetCirculateUp(TypePanelID panel, TypePanelID up);
  void SetCirculateDown(TypePanelID panel, TypePanelID down);

  // Columns of the style table.
  char GetULCorner(TypeStyle style);
  char GetTBorder(TypeStyle style);
  char GetURCorner(TypeStyle style);
  char GetLBorder(TypeStyle style);
  char GetRBorder(TypeStyle style);
  char GetLLCorner(TypeStyle style);
  char GetBBorder(TypeStyle style);
  char GetLRCorner(TypeStyle style);
  int GetAlignment(TypeStyle style);
  int GetOTGutter(TypeStyle style);
  int GetITGutter(TypeStyle style);
  int GetOLGutter(TypeStyle style);
  int GetILGutter(TypeStyle style);
  int GetIRGutter(TypeStyle style);
  int GetORGutter(TypeStyle style);
  int GetIBGutter(TypeStyle style);
  int GetOBGutter(TypeStyle style);

  // Screen coordinates, from the laid-out tables.
  int GetOXLMargin(TypePanelID panel);
  int GetOXRMargin(TypePanelID panel);
  int GetOYTMargin(TypePanelID panel);
  int GetOYBMargin(TypePanelID panel);
  int GetIXLMargin(TypePanelID panel);
  int GetIXRMargin(TypePanelID panel);
  int GetIYTMargin(TypePanelID panel);
  int GetIYBMargin(TypePanelID panel);
  int GetIWidth(TypePanelID panel);
  int GetIHeight(TypePanelID panel);

  int IsEnabled(TypePanelID panel);
  void ToggleStyle(TypePanelID panel);
  void Enable(TypePanelID panel);
  void Disable(TypePanelID panel);

  // Walks the panels that depend on `panel` with a kind among `kinds`; 0 ends the walk. The
  // position is one for the process: walks do not nest.
  TypePanelID GetDependency(int kinds, TypePanelID panel);
  TypePanelID GetDependencyNext(int kinds, TypePanelID panel);
  // The whole walk at once, in table order, for callers that change values on the way.
  std::vector<TypePanelID> Dependants(int kinds, TypePanelID panel);

  TypeVString GetWarning(TypePanelID panel);
  TypeVString GetWarningWin(TypePanelID window);

  TypeMessageCode GetEventMapping(TypePanelID panel, int key);

  // Takes the next code; 1 when it is the affirmative reply of a question window.
  int GetReply();

  // The task plan.
  void SetCommand(TypeTaskID task, FormatArgs values = {});
  // The same, masking the value at `secret` wherever the command is shown.
  void SetSecretCommand(TypeTaskID task, int secret, FormatArgs values);
  std::string GetCommand(TypeTaskID task);
  const CommandLine* GetCommandLine(TypeTaskID task);
  TypeMetaCode GetMeta(TypeTaskID task);
  TypeExecution GetExecuteType(TypeTaskID task);
  TypeStatus GetTaskStatus(TypeTaskID task);
  void SetTaskStatus(TypeTaskID task, TypeStatus status);
  void SetTaskStatus(TypeTaskID first, TypeTaskID last, TypeStatus status);
  TypeStatus GetTaskStatus(TypePanelID panel);
  TypeSeverity GetSeverity(TypeTaskID task);
  TypePanelID GetReference(TypeTaskID task);
  TypeTaskGroup GetTaskGroup(TypeTaskID task);
  std::string GetTaskLabel(TypeTaskID task);
  int IsHidden(TypeTaskID task);
  void HideTask(TypeTaskID task);
  void UnhideTask(TypeTaskID task);
  TypeTaskID GetTaskNext(int restart);
  TypeTaskID GetTaskNext(TypeTaskGroup group);
  TypeTaskID GetTaskNext(TypeTaskID task);
  TypeTaskID GetTaskPrevious(TypeTaskID task);
  void ResetTaskCommand();
  void ResetTaskStatus();
  void ResetTaskProperty();
  int CanProceedFailedTask(TypeTaskID task);
  int IsTaskActive(TypeTaskID task, TypeStatus status);
  int IsTaskActive(TypeTaskID first, TypeTaskID last, TypeStatus status);
  int IsTaskActive(TypeTaskID first, TypeTaskID last);
  int IsTaskActive(TypeTaskID task);

  // Packages.
  std::string GetPackageLabel(TypePackageCode code);
  std::string GetPackageName(TypePackageCode code);
  TypePackageCode GetPackageNext(TypePackageCode code);
  TypeTaskID GetPackageTask(TypePackageCode code);

  // Responses.
  TypeResponseCode GetResponseCode(std::string_view keyword);
  TypePanelID GetResponseReference(TypeResponseCode code);
  void SetResponseLineNumber(TypeResponseCode code, int line);
  int GetResponseStatus(TypeResponseCode code);
  void SetResponseStatus(TypeResponseCode code, int status);
  TypePackageCode GetResponsePackage(std::string_view value);

 private:
  TypeMessageCode styleBinding(TypePanelID panel, int key);
  void storeValue(TypePanelID panel, int kind, std::string_view text);
  std::string readValue(TypePanelID panel, int kind);
  int leftEdge(TypePanelID panel);
  int topEdge(TypePanelID panel);
  TaskRow& taskRow(TypeTaskID task);
  void buildTaskCommand(TypeTaskID task, int secret, FormatArgs values);
};

}  // namespace vyr
