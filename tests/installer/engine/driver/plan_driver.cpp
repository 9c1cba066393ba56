// Runs an install plan with the engine, as the unattended installer does, for the tests that
// check its effects on a throwaway machine.
//
// usage: plan_driver [--instance USER GROUP PASSWORD SERVICE PORT] [--fcm SERVICE PORT]
//                    [--home PATH] [--package CODE]... [--parameter NAME VALUE]
// It runs in the installer's working directory, with the texts there and ../bin beside it.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "installer/engine/control.h"
#include "installer/engine/trace.h"

using namespace vyr;

namespace {

struct Request {
  std::string user, group, password, service, port, home;
  std::string fcmService, fcmPort;
  std::vector<int> packages;
  std::string parameter, value;
};

// Options may come in any order, and a word that is no known option is passed over. A later
// --package adds to the list, while other options given again replace their values.
Request parse(int argc, char** argv) {
  Request request;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Moves i onto the value that it returns, so the loop's own step lands on the next option.
    // With --fcm at index 6 the values are 7 and 8, and the loop goes on at 9. Past the end it
    // gives an empty string and leaves i alone.
    auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
    if (option == "--instance") {
      request.user = next();
      request.group = next();
      request.password = next();
      request.service = next();
      request.port = next();
    } else if (option == "--home") {
      request.home = next();
    } else if (option == "--fcm") {
      request.fcmService = next();
      request.fcmPort = next();
    } else if (option == "--package") {
      request.packages.push_back(std::atoi(next().c_str()));
    } else if (option == "--parameter") {
      request.parameter = next();
      request.value = next();
    }
  }
  return request;
}

class Driver : public VYRIControl {
 public:
  // The exit status tells the tests where the run ended: 0 all done, 1 locked, 2 the choices were
  // rejected, 3 at least one task failed, 4 the log cannot be written.
  int run(const Request& request) {
    BootupSystem();
    // This return skips ShutdownSystem on purpose of order: the lock belongs to another run, whose
    // files have to stay.
    if (IsSystemLocked() || !LockSystem()) {
      std::puts(ExpandString(Message::Locked));
      return 1;
    }
    InitializeSystem();
    Log.SpoolOn(runFiles().log.c_str());
    if (PeekMessage()) {  // the log cannot be written: the run ends in order
      std::puts(GetErrorString());
      ShutdownSystem();
      return 4;
    }
    Log.Log(ExpandString("L_LOG_START", {system.GetNLDate()}));
    Log.Log(ExpandString("L_SUMMARY_LOG", {runFiles().log}));
    if (!choose(request)) {
      Log.Log(ExpandString("L_ERROR"));
      Log.Log(Instance.GetVerifyMessage());
      Log.Log();
      ShutdownSystem();
      return 2;
    }
    CommitValue();
    ResetTaskProperty();
    product.PrepareTasks();
    Instance.PrepareTasks();
    InstanceUDF.PrepareTasks();
    AdminServer.PrepareTasks();
    DataLink.PrepareTasks();
    QGW.PrepareTasks();
    const TypeTaskID parameter = parameterTask(request.parameter);
    if (parameter != TypeTaskID::None) {
      // The parameter's task takes over the status of its reference, which choose has given a
      // value.
      SetTaskStatus(parameter, GetTaskStatus(GetReference(parameter)));
    }
    product.PrepareCommands();
    Instance.PrepareCommands();
    InstanceUDF.PrepareCommands();
    AdminServer.PrepareCommands();
    DataLink.PrepareCommands();
    QGW.PrepareCommands();
    if (parameter != TypeTaskID::None) {
      // Set after the components have prepared their commands, so that none of them replaces it.
      // For --parameter AGENTPRI 10 and the user vyrown4 the parts are vyrown4, AGENTPRI and 10.
      SetCommand(parameter, {request.user, GetTaskLabel(parameter), request.value});
    }
    Log.Log(PrepareSummary());
    Log.Log();
    Log.LogSeparator();
    ResetErrorCount();
    GetTaskNext(1);
    runPlan();
    Log.Log(PrepareStatus());
    CleanupSystem();
    ShutdownSystem();
    return GetErrorCount() == 0 ? 0 : 3;
  }

 private:
  bool choose(const Request& request) {
    // The working directory is the install folder of the media, so its parent is the media:
    // /tmp/media/install gives /tmp/media.
    SetDefaultValue(TypePanelID::MediaDirectory,
                    VYRIShell().GetParentPath(VYRIShell().GetCurrentPath()));
    product.Initialize();
    for (const int code : request.packages) SelectApplyValue(GetReference(GetPackageTask(code)));
    if (!request.parameter.empty()) {
      SetApplyValue(GetReference(parameterTask(request.parameter)), request.value);
    }
    // Without a user the plan holds just packages and the parameter, and --fcm has no effect.
    if (request.user.empty()) return true;
    // The password is passed twice because the engine also takes its confirmation, which cannot
    // differ here.
    if (!Instance.VerifyName(request.user, "", 1, request.group, "", 1, request.home,
                             request.password, request.password)) {
      return false;
    }
    Instance.protocol.Register(request.user);
    Instance.protocol.SelectTCP();
    if (!Instance.protocol.VerifyTCP(request.service, request.port)) return false;
    if (!request.fcmService.empty()) {
      Instance.services[0].Register(request.user);
      Instance.services[0].SelectTCP();
      if (!Instance.services[0].VerifyTCP(request.fcmService, request.fcmPort)) return false;
    }
    return true;
  }

  // Compares the name with the labels of the instance parameters, case included. An empty or
  // unknown name gives None, for which run adds no task.
  TypeTaskID parameterTask(const std::string& name) {
    if (name.empty()) return TypeTaskID::None;
    for (TypeTaskID task = TypeTaskID::FirstInstanceParameter;
         task != TypeTaskID::LastInstanceParameter; task = GetTaskNext(task)) {
      if (GetTaskLabel(task) == name) return task;
    }
    return TypeTaskID::None;
  }

  void runPlan() {
    for (TypeTaskID task = GetTaskNext(0); task != TypeTaskID::None; task = GetTaskNext(0)) {
      TypeMessageCode outcome = Message::TaskSuccess;
      // A hidden task is closed without being run and does not count as an error.
      if (IsHidden(task)) {
        SetTaskStatus(task, Status::CleanedUp);
        continue;
      }
      // A task with a command line runs it and waits. Otherwise its meta code, if it has one, is
      // carried out by Meta. A task with neither counts as a success.
      if (const CommandLine* command = GetCommandLine(task)) {
        VYRIShell shell;
        shell.Prepare(*command);
        outcome = product.ExecuteLoggedCommand(shell, Execution::Wait, Log);
      } else if (const TypeMetaCode meta = GetMeta(task);
                 meta != 0 && Meta(meta) == Message::MetaFailed) {
        outcome = Message::TaskFailure;
      }
      if (outcome == Message::TaskSuccess) {
        SetTaskStatus(task, Status::Done);
        continue;
      }
      // The failure is counted before the engine is asked whether to go on, so a run that gets
      // past a failed task still ends with status 3.
      IncrementErrorCount();
      if (!CanProceedFailedTask(task)) break;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  VYRITrace::Start(runFiles().trace.c_str());
  // The Driver is a temporary that is destroyed at the end of this statement, so the trace is
  // still open while its destructor runs.
  const int status = Driver().run(parse(argc, argv));
  VYRITrace::Stop();
  return status;
}
