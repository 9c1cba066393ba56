// The tasks that set the response file's configuration parameters and registry variables, one a
// value, through the instance programs of the account that each group belongs to.
#include "installer/batch/flow/installer.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

enum class Kind { Configuration, Registry, GlobalRegistry };

enum class Account { Instance, AdminServer, DataLink, None };

struct TaskRange {
  TypeTaskID first, last;
  Kind kind;
  Account account;
};

using T = TypeTaskID;
constexpr TaskRange kRanges[] = {
    {T::FirstInstanceParameter, T::LastInstanceConfig, Kind::Configuration, Account::Instance},
    {taskId(toInt(T::LastInstanceConfig) + 1), T::LastInstanceParameter, Kind::Registry,
     Account::Instance},
    {T::FirstAdminParameter, T::LastAdminConfig, Kind::Configuration, Account::AdminServer},
    {taskId(toInt(T::LastAdminConfig) + 1), T::LastAdminParameter, Kind::Registry,
     Account::AdminServer},
    {T::FirstDataLinkParameter, T::LastDataLinkConfig, Kind::Configuration, Account::DataLink},
    {taskId(toInt(T::LastDataLinkConfig) + 1), T::LastDataLinkParameter, Kind::Registry,
     Account::DataLink},
    {T::FirstGlobalParameter, T::LastGlobalParameter, Kind::GlobalRegistry, Account::None},
};

}  // namespace

void VYRInstaller::prepareTasks() {
  const TraceCall trace("VYRInstaller::prepareTasks()");
  auto owner = [&](Account account) -> std::string {
    switch (account) {
      case Account::Instance: return Instance.security.GetUserName();
      case Account::AdminServer: return AdminServer.security.GetUserName();
      case Account::DataLink: return DataLink.security.GetUserName();
      case Account::None: break;
    }
    return "";
  };
  for (const TaskRange& range : kRanges) {
    for (TypeTaskID task = range.first; task != TypeTaskID::None; task = GetTaskNext(task)) {
      SetTaskStatus(task, GetTaskStatus(GetReference(task)));
      if (task == range.last) break;
    }
  }
  // The values go as they are: the command line quotes each for the shell that reads it, and a
  // configuration value always between single quotes, as the instance's command takes it.
  for (const TaskRange& range : kRanges) {
    const std::string user = owner(range.account);
    for (TypeTaskID task = range.first; task != TypeTaskID::None; task = GetTaskNext(task)) {
      const std::string name = GetTaskLabel(task);
      const std::string value = GetValue(GetReference(task));
      switch (range.kind) {
        case Kind::Configuration: SetCommand(task, {user, name, FormatArg::Quoted(value)}); break;
        case Kind::Registry: SetCommand(task, {kProductDirectory, user, name, value}); break;
        case Kind::GlobalRegistry: SetCommand(task, {kProductDirectory, name, value}); break;
      }
      if (task == range.last) break;
    }
  }
}

}  // namespace vyr
