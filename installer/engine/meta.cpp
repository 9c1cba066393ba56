// The internal operations of the plan, and the roll-back of a failed run.
#include <algorithm>
#include <optional>
#include <string>

#include "installer/engine/control.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

enum class Operation {
  CreateGroup,
  CreateUser,
  CreatePassword,
  CreateService,
  RemoveGroup,
  RemoveUser,
  RemovePassword,
  RemoveService,
};

enum class Target { Instance, AdminServer, Fenced, DataLink, Agent };

struct MetaRow {
  TypeMetaCode code;
  Target target;
  Operation operation;
  int service;  // -1: the object's own service; 0 to 4: a further service of an instance
};

constexpr MetaRow kMetaTable[] = {
    {MetaCode::CreateInstanceGroup, Target::Instance, Operation::CreateGroup, -1},
    {MetaCode::CreateInstanceUser, Target::Instance, Operation::CreateUser, -1},
    {MetaCode::SetInstancePassword, Target::Instance, Operation::CreatePassword, -1},
    {MetaCode::CreateInstanceService, Target::Instance, Operation::CreateService, -1},
    {MetaCode::CreateFcmService, Target::Instance, Operation::CreateService, 0},
    {MetaCode::CreateAdminGroup, Target::AdminServer, Operation::CreateGroup, -1},
    {MetaCode::CreateAdminUser, Target::AdminServer, Operation::CreateUser, -1},
    {MetaCode::SetAdminPassword, Target::AdminServer, Operation::CreatePassword, -1},
    {MetaCode::CreateAdminService, Target::AdminServer, Operation::CreateService, -1},
    {MetaCode::CreateFencedGroup, Target::Fenced, Operation::CreateGroup, -1},
    {MetaCode::CreateFencedUser, Target::Fenced, Operation::CreateUser, -1},
    {MetaCode::SetFencedPassword, Target::Fenced, Operation::CreatePassword, -1},
    {MetaCode::CreateFencedService, Target::Fenced, Operation::CreateService, -1},
    {MetaCode::CreateDataLinkGroup, Target::DataLink, Operation::CreateGroup, -1},
    {MetaCode::CreateDataLinkUser, Target::DataLink, Operation::CreateUser, -1},
    {MetaCode::SetDataLinkPassword, Target::DataLink, Operation::CreatePassword, -1},
    {MetaCode::CreateDataLinkService, Target::DataLink, Operation::CreateService, -1},
    {MetaCode::CreateAgentGroup, Target::Agent, Operation::CreateGroup, -1},
    {MetaCode::CreateAgentUser, Target::Agent, Operation::CreateUser, -1},
    {MetaCode::SetAgentPassword, Target::Agent, Operation::CreatePassword, -1},
    {MetaCode::CreateAgentService, Target::Agent, Operation::CreateService, -1},
    {MetaCode::RemoveInstanceGroup, Target::Instance, Operation::RemoveGroup, -1},
    {MetaCode::RemoveInstanceUser, Target::Instance, Operation::RemoveUser, -1},
    {MetaCode::RemoveInstancePassword, Target::Instance, Operation::RemovePassword, -1},
    {MetaCode::RemoveInstanceService, Target::Instance, Operation::RemoveService, -1},
    {MetaCode::RemoveFcmService, Target::Instance, Operation::RemoveService, 0},
    {MetaCode::RemoveAdminGroup, Target::AdminServer, Operation::RemoveGroup, -1},
    {MetaCode::RemoveAdminUser, Target::AdminServer, Operation::RemoveUser, -1},
    {MetaCode::RemoveAdminPassword, Target::AdminServer, Operation::RemovePassword, -1},
    {MetaCode::RemoveAdminService, Target::AdminServer, Operation::RemoveService, -1},
    {MetaCode::RemoveFencedGroup, Target::Fenced, Operation::RemoveGroup, -1},
    {MetaCode::RemoveFencedUser, Target::Fenced, Operation::RemoveUser, -1},
    {MetaCode::RemoveFencedPassword, Target::Fenced, Operation::RemovePassword, -1},
    {MetaCode::RemoveFencedService, Target::Fenced, Operation::RemoveService, -1},
    {MetaCode::RemoveDataLinkGroup, Target::DataLink, Operation::RemoveGroup, -1},
    {MetaCode::RemoveDataLinkUser, Target::DataLink, Operation::RemoveUser, -1},
    {MetaCode::RemoveDataLinkPassword, Target::DataLink, Operation::RemovePassword, -1},
    {MetaCode::RemoveDataLinkService, Target::DataLink, Operation::RemoveService, -1},
    {MetaCode::RemoveAgentGroup, Target::Agent, Operation::RemoveGroup, -1},
    {MetaCode::RemoveAgentUser, Target::Agent, Operation::RemoveUser, -1},
    {MetaCode::RemoveAgentPassword, Target::Agent, Operation::RemovePassword, -1},
    {MetaCode::RemoveAgentService, Target::Agent, Operation::RemoveService, -1},
    {MetaCode::CreateAgentDaemonService, Target::Instance, Operation::CreateService, 1},
    {MetaCode::RemoveAgentDaemonService, Target::Instance, Operation::RemoveService, 1},
    {MetaCode::CreateAgentLoggerService, Target::Instance, Operation::CreateService, 2},
    {MetaCode::RemoveAgentLoggerService, Target::Instance, Operation::RemoveService, 2},
    {MetaCode::CreateDfsServerService, Target::DataLink, Operation::CreateService, 3},
    {MetaCode::RemoveDfsServerService, Target::DataLink, Operation::RemoveService, 3},
    {MetaCode::CreateDfsClientService, Target::DataLink, Operation::CreateService, 4},
    {MetaCode::RemoveDfsClientService, Target::DataLink, Operation::RemoveService, 4},
};

VYRIInstance& objectOf(Target target) {
  switch (target) {
    case Target::Instance: return VYRIControl::Instance;
    case Target::AdminServer: return VYRIControl::AdminServer;
    case Target::Fenced: return VYRIControl::InstanceUDF;
    case Target::DataLink: return VYRIControl::DataLink;
    case Target::Agent: return VYRIControl::QGW;
  }
  return VYRIControl::Instance;
}

VYRIProtocol& serviceOf(const MetaRow& row) {
  VYRIInstance& object = objectOf(row.target);
  if (row.service < 0) return object.protocol;
  VYRIInstanceREG& instance =
      row.target == Target::DataLink ? VYRIControl::DataLink : VYRIControl::Instance;
  return instance.services[row.service];
}

int runOperation(const MetaRow& row) {
  VYRISecurity& account = objectOf(row.target).security;
  switch (row.operation) {
    case Operation::CreateGroup: return account.CreateGroup();
    case Operation::CreateUser: return account.CreateUser();
    case Operation::CreatePassword: return account.CreatePassword();
    case Operation::CreateService: return serviceOf(row).CreateTCP();
    case Operation::RemoveGroup: return account.RemoveGroup();
    case Operation::RemoveUser: return account.RemoveUser();
    case Operation::RemovePassword: return account.RemovePassword();
    case Operation::RemoveService: return serviceOf(row).RemoveTCP();
  }
  return 0;
}

bool logsCommand(Operation operation) {
  return operation == Operation::CreateGroup || operation == Operation::CreateUser;
}

// A password or a service entry runs no tool, so only a failure gets a block: the step named
// as the installer carried it out, and why it failed.
struct FailedStep {
  std::string step;
  std::string output;
  int code;
};

constexpr int kStepFailed = 1;  // the usual status of a step that failed for a cause it tells

std::optional<FailedStep> failedStep(const MetaRow& row) {
  VYRIMessage texts;
  if (row.operation == Operation::CreatePassword) {
    const VYRISecurity& account = objectOf(row.target).security;
    return FailedStep{texts.ExpandString("L_LOG_SET_PASSWORD", {account.GetUserName()}),
                      account.GetFailureText(), kStepFailed};
  }
  if (row.operation == Operation::CreateService) {
    const VYRIProtocol& service = serviceOf(row);
    return FailedStep{texts.ExpandString("L_LOG_ADD_SERVICE",
                                         {service.GetServiceName(), service.GetPortNumber()}),
                      "", service.GetAddResult()};
  }
  return std::nullopt;
}

bool namesExistingEntry(TypeTaskID task) {
  return task == TypeTaskID::CatalogTargetNode || task == TypeTaskID::CatalogTargetDatabase;
}

}  // namespace

TypeMessageCode VYRIControl::Meta(TypeMetaCode code) {
  VYRITimer timer;
  timer.TimerOn();
  const TraceCall trace("VYRIControl::Meta()");
  VYRITrace::Integer("mcode", code);
  if (code == MetaCode::Nothing) return Message::None;
  const MetaRow* row = nullptr;
  for (const MetaRow& candidate : kMetaTable) {
    if (candidate.code == code) row = &candidate;
  }
  if (!row) SetMessage(ErrorCode::UnknownMeta, {code});
  const int succeeded = runOperation(*row);
  const std::string elapsed = timer.TimerOff();
  if (logsCommand(row->operation)) {
    const VYRISecurity& account = objectOf(row->target).security;
    const std::string command = account.GetExecuteCommand();
    const std::string output = account.GetExecuteOutput();
    VYRITrace::String("command", command);
    VYRITrace::String("output", output);
    if (!command.empty() || !output.empty()) {
      // A failed step ends as its tool did, with the tool's own exit code.
      TypeMessageCode status = succeeded ? Message::TaskSuccess : account.GetExecuteStatus();
      if (!succeeded && status == Message::TaskSuccess) status = Message::TaskFailure;
      Log.LogCommandStart(command);
      Log.LogCommandEnd(output, status, account.GetShellStatus(), elapsed);
    }
  } else if (const std::optional<FailedStep> failed = succeeded ? std::nullopt : failedStep(*row)) {
    Log.LogCommandStart(failed->step);
    Log.LogCommandEnd(failed->output, Message::TaskFailure, failed->code, elapsed);
  }
  VYRITrace::Integer("success", succeeded);
  return succeeded ? Message::None : Message::MetaFailed;
}

void VYRIControl::CleanupSystem() {
  const TraceCall trace("VYRIControl::CleanupSystem()");
  product.CleanupInstall();
  std::vector<TypeTaskID> failed;
  for (TypeTaskID task = TypeTaskID::FirstPackage; task != TypeTaskID::None;
       task = GetTaskNext(task)) {
    if (GetTaskStatus(task) != Status::Failed) continue;
    SetTaskStatus(task, Status::ToCleanUp);
    failed.push_back(task);
  }
  ResetTaskCommand();
  product.PrepareCommands();
  Instance.PrepareCommands();
  InstanceUDF.PrepareCommands();
  AdminServer.PrepareCommands();
  DataLink.PrepareCommands();
  QGW.PrepareCommands();
  for (TypeTaskID task = GetTaskPrevious(TypeTaskID::None); task != TypeTaskID::None;
       task = GetTaskPrevious(task)) {
    if (GetTaskStatus(task) != Status::ToCleanUp) continue;
    VYRITrace::Integer("cleaning up taskID", toInt(task));
    const CommandLine* command = GetCommandLine(task);
    if (command && std::ranges::find(failed, task) != failed.end() && namesExistingEntry(task)) {
      // A catalogue step fails when the name is taken: the entry is not this run's to remove.
      VYRITrace::Integer("kept the entry of taskID", toInt(task));
      command = nullptr;
      SetTaskStatus(task, Status::CleanedUp);
      continue;
    }
    if (!command) {
      const TypeMetaCode meta = GetMeta(task);
      VYRITrace::Integer("cleanup meta code", meta);
      if (meta != 0) Meta(meta);
    } else {
      VYRITrace::String("cleanup command", command->shown);
      VYRIShell shell;
      shell.Prepare(*command);
      shell.Execute(GetExecuteType(task));
    }
    SetTaskStatus(task, Status::CleanedUp);
  }
}

}  // namespace vyr
