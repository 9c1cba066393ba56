// The task plan: statuses, commands, the run order and the failure policy.
#include <cstdlib>

#include "installer/engine/definition.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

constexpr char kVersion[] = "V7.1";
constexpr char kYes[] = "YES";

struct Iteration {
  size_t position = 0;
  bool forward = true;
};

Iteration planIteration;
Iteration groupIteration;

bool isProcessed(TypeStatus status) {
  return status == Status::Done || status == Status::ToCleanUp || status == Status::CleanedUp ||
         status == Status::Failed || status == Status::Cancelled;
}

bool isChoiceStyle(TypeStyle style) {
  return style == Style::CheckBox || style == -Style::CheckBox || style == Style::Radio ||
         style == -Style::Radio;
}

bool isInputStyle(TypeStyle style) {
  return style == Style::Input || style == -Style::Input || style == Style::HiddenInput ||
         style == -Style::HiddenInput;
}

const TaskMappingRow* mappingOf(int task, TypeStatus status) {
  for (const TaskMappingRow& row : taskMapping()) {
    if (row.task == task && row.status == status && row.execution != 0) return &row;
  }
  return nullptr;
}

}  // namespace

TaskRow& VYRIDefinition::taskRow(TypeTaskID task) { return taskProperty()[locateTask(task)]; }

void VYRIDefinition::buildTaskCommand(TypeTaskID task, int secret, FormatArgs values) {
  TaskRow& row = taskRow(task);
  const TaskMappingRow* mapping = mappingOf(row.id, row.status);
  if (!mapping) return;
  const CommandRow& command = commandTable()[locateCommand(mapping->command)];
  row.command = std::make_unique<CommandLine>(vyr::buildCommand(command.format, values, secret));
  VYRITrace::String("commandString", row.command->shown);
}

void VYRIDefinition::SetCommand(TypeTaskID task, FormatArgs values) {
  buildTaskCommand(task, -1, values);
}

void VYRIDefinition::SetSecretCommand(TypeTaskID task, int secret, FormatArgs values) {
  buildTaskCommand(task, secret, values);
}

std::string VYRIDefinition::GetCommand(TypeTaskID task) {
  const TaskRow& row = taskRow(task);
  return row.command ? row.command->text : std::string();
}

const CommandLine* VYRIDefinition::GetCommandLine(TypeTaskID task) {
  const TaskRow& row = taskRow(task);
  return row.command && !row.command->empty() ? row.command.get() : nullptr;
}

TypeMetaCode VYRIDefinition::GetMeta(TypeTaskID task) {
  const TaskRow& row = taskRow(task);
  const TaskMappingRow* mapping = mappingOf(row.id, row.status);
  return mapping ? mapping->meta : 0;
}

TypeExecution VYRIDefinition::GetExecuteType(TypeTaskID task) {
  const TaskRow& row = taskRow(task);
  const TaskMappingRow* mapping = mappingOf(row.id, row.status);
  return mapping ? mapping->execution : 0;
}

TypeStatus VYRIDefinition::GetTaskStatus(TypeTaskID task) { return taskRow(task).status; }

void VYRIDefinition::SetTaskStatus(TypeTaskID task, TypeStatus status) {
  taskRow(task).status = status;
}

void VYRIDefinition::SetTaskStatus(TypeTaskID first, TypeTaskID last, TypeStatus status) {
  std::vector<TaskRow>& rows = taskProperty();
  const size_t from = locateTask(first);
  const size_t to = locateTask(last);
  for (size_t row = from; row <= to && row + 1 < rows.size(); ++row) rows[row].status = status;
}

TypeStatus VYRIDefinition::GetTaskStatus(TypePanelID panel) {
  const TypeStyle style = GetStyle(panel);
  const std::string defaultValue = GetDefaultValue(panel);
  const std::string value = GetValue(panel);
  if (isChoiceStyle(style)) {
    const bool wasChosen = defaultValue == kYes;
    const bool isChosen = value == kYes;
    if (wasChosen == isChosen) return Status::Unchanged;
    return isChosen ? Status::ToAdd : Status::ToRemove;
  }
  if (!isInputStyle(style)) return Status::Initial;
  TypeStatus status = Status::Initial;
  if (defaultValue == value) status = Status::Unchanged;
  if ((defaultValue.empty() && !value.empty()) || WasTouched(panel)) status = Status::ToAdd;
  if (!defaultValue.empty() && value.empty() && defaultValue != value) status = Status::ToRemove;
  return status;
}

TypeSeverity VYRIDefinition::GetSeverity(TypeTaskID task) { return taskRow(task).severity; }
TypePanelID VYRIDefinition::GetReference(TypeTaskID task) {
  return panelId(taskRow(task).reference);
}
TypeTaskGroup VYRIDefinition::GetTaskGroup(TypeTaskID task) { return taskRow(task).group; }

std::string VYRIDefinition::GetTaskLabel(TypeTaskID task) {
  const char* label = taskRow(task).label;
  return label ? std::string(VYRIMessage().ExpandString(label)) : std::string();
}

int VYRIDefinition::IsHidden(TypeTaskID task) { return taskRow(task).hidden; }
void VYRIDefinition::HideTask(TypeTaskID task) { taskRow(task).hidden = 1; }
void VYRIDefinition::UnhideTask(TypeTaskID task) { taskRow(task).hidden = 0; }

TypeTaskID VYRIDefinition::GetTaskNext(int restart) {
  std::vector<TaskRow>& rows = taskProperty();
  const size_t end = rows.size() - 1;
  if (restart) {
    planIteration = {};
    return TypeTaskID::None;
  }
  if (planIteration.forward) {
    do {
      ++planIteration.position;
    } while (planIteration.position < end && rows[planIteration.position].status != Status::ToAdd);
    if (planIteration.position >= end) {
      planIteration.position = end;
      planIteration.forward = false;
    }
  }
  if (!planIteration.forward) {
    do {
      --planIteration.position;
    } while (planIteration.position > 0 &&
             rows[planIteration.position].status != Status::ToRemove &&
             rows[planIteration.position].status != Status::ToRemoveOther);
    if (planIteration.position == 0) planIteration.forward = true;
  }
  return taskId(rows[planIteration.position].id);
}

TypeTaskID VYRIDefinition::GetTaskNext(TypeTaskGroup group) {
  std::vector<TaskRow>& rows = taskProperty();
  const size_t end = rows.size() - 1;
  if (groupIteration.forward) {
    do {
      ++groupIteration.position;
    } while (groupIteration.position < end &&
             !(rows[groupIteration.position].group == group &&
               rows[groupIteration.position].status == Status::ToAdd));
    if (groupIteration.position >= end) {
      groupIteration.position = end;
      groupIteration.forward = false;
    }
  }
  if (!groupIteration.forward) {
    do {
      --groupIteration.position;
    } while (groupIteration.position > 0 &&
             !(rows[groupIteration.position].group == group &&
               (rows[groupIteration.position].status == Status::ToRemove ||
                rows[groupIteration.position].status == Status::ToRemoveOther ||
                rows[groupIteration.position].status == Status::ToCleanUp)));
    if (groupIteration.position == 0) groupIteration.forward = true;
  }
  return taskId(rows[groupIteration.position].id);
}

TypeTaskID VYRIDefinition::GetTaskNext(TypeTaskID task) {
  const std::vector<TaskRow>& rows = taskProperty();
  const size_t row = locateTask(task) + 1;
  return row + 1 < rows.size() ? taskId(rows[row].id) : TypeTaskID::None;
}

TypeTaskID VYRIDefinition::GetTaskPrevious(TypeTaskID task) {
  const std::vector<TaskRow>& rows = taskProperty();
  if (task == TypeTaskID::None) return taskId(rows[rows.size() - 2].id);
  for (size_t row = 1; row + 1 < rows.size(); ++row) {
    if (rows[row].id == toInt(task)) return row > 1 ? taskId(rows[row - 1].id) : TypeTaskID::None;
  }
  return TypeTaskID::None;
}

void VYRIDefinition::ResetTaskCommand() {
  for (TaskRow& row : taskProperty()) row.command.reset();
}

void VYRIDefinition::ResetTaskStatus() {
  std::vector<TaskRow>& rows = taskProperty();
  for (size_t row = 1; row + 1 < rows.size(); ++row) rows[row].status = Status::Initial;
}

void VYRIDefinition::ResetTaskProperty() {
  ResetTaskCommand();
  ResetTaskStatus();
}

int VYRIDefinition::CanProceedFailedTask(TypeTaskID task) {
  const TraceCall trace("VYRIDefinition::CanProceedFailedTask()");
  SetTaskStatus(task, Status::Failed);
  const TypeSeverity severity = GetSeverity(task);
  const TypeTaskGroup group = GetTaskGroup(task);
  std::vector<TaskRow>& rows = taskProperty();
  auto markGroup = [&](bool cancelPending) {
    for (size_t row = 1; row + 1 < rows.size(); ++row) {
      if (rows[row].group != group) continue;
      if (rows[row].status == Status::Done) {
        VYRITrace::Integer("cleanup task", rows[row].id);
        rows[row].status = Status::ToCleanUp;
      } else if (cancelPending && rows[row].status == Status::ToAdd) {
        VYRITrace::Integer("cancel task", rows[row].id);
        rows[row].status = Status::Cancelled;
      }
    }
  };
  if (severity == Severity::Moderate) {
    VYRITrace::Log("severity moderate");
    markGroup(true);
    return 1;
  }
  if (severity == Severity::Critical) {
    VYRITrace::Log("severity critical");
    for (TypeTaskID next = GetTaskNext(0); next != TypeTaskID::None; next = GetTaskNext(0)) {
      SetTaskStatus(next, Status::Cancelled);
    }
    markGroup(false);
    return 0;
  }
  VYRITrace::Log("severity ignore");
  return 1;
}

int VYRIDefinition::IsTaskActive(TypeTaskID task, TypeStatus status) {
  return GetTaskStatus(task) == status;
}

int VYRIDefinition::IsTaskActive(TypeTaskID first, TypeTaskID last, TypeStatus status) {
  const std::vector<TaskRow>& rows = taskProperty();
  const size_t from = locateTask(first);
  const size_t to = locateTask(last);
  for (size_t row = from; row <= to && row + 1 < rows.size(); ++row) {
    if (rows[row].status == status) return 1;
  }
  return 0;
}

int VYRIDefinition::IsTaskActive(TypeTaskID first, TypeTaskID last) {
  const std::vector<TaskRow>& rows = taskProperty();
  const size_t from = locateTask(first);
  const size_t to = locateTask(last);
  for (size_t row = from; row <= to && row + 1 < rows.size(); ++row) {
    if (isProcessed(rows[row].status)) return 1;
  }
  return 0;
}

int VYRIDefinition::IsTaskActive(TypeTaskID task) { return isProcessed(GetTaskStatus(task)); }

std::string VYRIDefinition::GetPackageLabel(TypePackageCode code) {
  const char* label = packageProperty()[locatePackage(code)].label;
  return label ? label : "";
}

std::string VYRIDefinition::GetPackageName(TypePackageCode code) {
  const std::string_view version = kVersion;
  const std::string versionDigit(version.substr(1, 1));
  const std::string releaseDigit(version.substr(version.find('.') + 1));
  return fillText(packageProperty()[locatePackage(code)].nameFormat, {versionDigit, releaseDigit});
}

TypePackageCode VYRIDefinition::GetPackageNext(TypePackageCode code) {
  const std::vector<PackageMappingRow>& rows = packageMapping();
  if (code == 0) return rows.front().code;
  const size_t row = locatePackageMapping(code) + 1;
  return row < rows.size() ? rows[row].code : 0;
}

TypeTaskID VYRIDefinition::GetPackageTask(TypePackageCode code) {
  return taskId(packageMapping()[locatePackageMapping(code)].task);
}

TypeResponseCode VYRIDefinition::GetResponseCode(std::string_view keyword) {
  for (const ResponseRow& row : responseProperty()) {
    if (row.code == 0) break;
    if (row.keyword && keyword == row.keyword && (row.platformMask & GetPlatform())) {
      return row.code;
    }
  }
  return 0;
}

TypePanelID VYRIDefinition::GetResponseReference(TypeResponseCode code) {
  return panelId(responseProperty()[locateResponse(code)].reference);
}

void VYRIDefinition::SetResponseLineNumber(TypeResponseCode code, int line) {
  responseProperty()[locateResponse(code)].line = line;
}

int VYRIDefinition::GetResponseStatus(TypeResponseCode code) {
  return responseProperty()[locateResponse(code)].status;
}

void VYRIDefinition::SetResponseStatus(TypeResponseCode code, int status) {
  responseProperty()[locateResponse(code)].status = status;
}

TypePackageCode VYRIDefinition::GetResponsePackage(std::string_view value) {
  const TypePackageCode code = responsePackageMapping()[locateResponsePackageMapping(value)].code;
  if (code == 0) return 0;
  for (const PackageRow& row : packageProperty()) {
    if (row.code == code && (row.platformMask & GetPlatform())) return code;
  }
  return 0;
}

}  // namespace vyr
