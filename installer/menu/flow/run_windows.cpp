// The summary, the install run with its running-command window, and the status report.
#include <string>

#include "installer/engine/io.h"
#include "installer/menu/flow/installer.h"

namespace vyr {
namespace {

using namespace Panel;

// Carries a run from the summary through the media question and the confirmation to the task loop
// and the status report. Handlers hand over to one another by posting message codes. The loop runs
// one task per RunNextTask message, until no task is left, a failure cannot be passed over or the
// user stops it. runTask and the running-command window share state.command: it is prepared before
// the window opens and its outcome read after the window closes. The log is spooled from the
// confirmation until the status window opens.
enum : TypeMessageCode {
  OpenSummary = onPanel(SummaryWindow),
  SummaryContinue = onPanel(SummaryContinueButton),
  EmptySummary = privateCode(SummaryWindow, 0),
  AskMedia = privateCode(ExecuteWindow, 1),
  ConfirmAndStart = privateCode(ExecuteWindow, 2),
  MediaOk = onPanel(MediaOkButton),
  MediaCancel = onPanel(MediaCancelButton),
  StartCommand = onPanel(ExecuteWindow),
  CancelCommand = onPanel(ExecuteCancel),
  OpenStatus = onPanel(StatusWindow),
  StatusOk = onPanel(StatusOkButton),
  ViewLog = onPanel(ViewLogButton),
  RetrieveLog = privateCode(StatusWindow, 0),
  Unwind = privateCode(StatusWindow, 1),
};

// The number range picks the wording and the status its direction: task 1200 with ToRemove gives
// "L_EXECUTE_DECONFIGURING". Task 2000, or a status other than ToAdd and ToRemove, falls through
// to the neutral title.
const char* titleOf(TypeTaskID task, TypeStatus status) {
  const int id = toInt(task);
  if (id >= 1 && id <= 999) {
    if (status == Status::ToAdd) return "L_EXECUTE_INSTALLING";
    if (status == Status::ToRemove) return "L_EXECUTE_DEINSTALLING";
  } else if (id >= 1000 && id <= 1999) {
    if (status == Status::ToAdd) return "L_EXECUTE_CONFIGURING";
    if (status == Status::ToRemove) return "L_EXECUTE_DECONFIGURING";
  }
  return "L_EXECUTE";
}

TypePanelID id(int panel) { return panelId(panel); }

// The summary, the install run and the status report.
class RunWindows : public WindowFamily {
 public:
  using WindowFamily::WindowFamily;
  static std::span<const HandlerRow> rows();

 private:
  void openSummary(Event&);
  void emptySummary(Event&);
  void summaryContinue(Event&);
  void askMedia(Event&);
  void mediaOk(Event&);
  void mediaCancel(Event&);
  void confirmAndStart(Event&);
  void runNextTask(Event&);
  void startCommand(Event&);
  void tick(Event&);
  void cancelCommand(Event&);
  void commandEnded(Event&);
  void openStatus(Event&);
  void statusOk(Event&);
  void viewLog(Event&);
  void retrieveLog(Event&);
  void unwind(Event&);
  void executeCommand();
  TypeMessageCode runTask(TypeTaskID task);
  void applyOutcome(TypeTaskID task, TypeMessageCode outcome);
};

}  // namespace

void RunWindows::openSummary(Event&) {
  SetMessage(Message::Draw);
  // The resets come before the tasks are prepared and the summary is composed, so a return to this
  // window does not carry over the error count of an earlier run.
  ResetErrorCount();
  ResetTaskProperty();
  PrepareAccountTasks();
  const std::string summary = PrepareSummary();
  SetDefaultValue(id(SummaryText), summary);
  if (summary.empty()) {
    // Posted in this order so that the empty summary is closed before the notice about it appears.
    SetMessage(Message::CloseWindow);
    SetMessage(EmptySummary);
  }
}

void RunWindows::emptySummary(Event&) { inform("L_NOTICE", ExpandString("L_SUMMARY_EMPTY")); }
void RunWindows::summaryContinue(Event&) { SetMessage(AskMedia); }

void RunWindows::askMedia(Event& event) {
  // The media directory is asked for only when no CD-ROM is running and a task in this range is to
  // be added. A run that only removes goes straight to the confirmation.
  if (IsCDROMRunning() ||
      !IsTaskActive(TypeTaskID::FirstPackage, TypeTaskID::SystemLinks, Status::ToAdd)) {
    SetMessage(ConfirmAndStart);
    return;
  }
  event.screen.Flush();
  open(MediaWindow);
}

void RunWindows::mediaOk(Event& event) {
  if (event.screen.GetIBValue(id(MediaDirectory)).empty()) {
    const std::string label = ExpandString("MD_L");
    inform("L_ERROR", ExpandString("L_NOT_NULL", {label}));
    return;
  }
  // The directory has to be committed before the run starts, so this is posted ahead of
  // ConfirmAndStart.
  SetMessage(Message::FlushCommitClose);
  SetMessage(ConfirmAndStart);
}

void RunWindows::mediaCancel(Event& event) {
  SetMessage(Message::CloseWindow);
  event.close = true;
}

void RunWindows::confirmAndStart(Event& event) {
  if (!confirm("L_WARNING", "L_EXECUTE_CONFIRM")) {
    event.close = true;
    return;
  }
  CommitValue();
  // Spooling starts only after the user has agreed, so a refusal writes nothing here, and before
  // the first task, so its output is caught. openStatus ends it.
  Log.SpoolOn(runFiles().log.c_str());
  Log.EchoOff();
  Log.Log(ExpandString("L_LOG_START", {system.GetNLDate()}));
  Log.Log(ExpandString("L_SUMMARY_LOG", {runFiles().log}));
  PrepareAccountCommands();
  GetTaskNext(1);
  SetMessage(Message::RunNextTask);
}

void RunWindows::runNextTask(Event&) { executeCommand(); }

// Does one step of the loop and returns; applyOutcome posts the message for the next step, so a
// long task list does not nest calls.
void RunWindows::executeCommand() {
  const TypeTaskID task = GetTaskNext(0);
  if (task == TypeTaskID::None) {
    // Failed tasks that were passed over still count, so a run that reached its end can report
    // TaskEndedWithErrors.
    const TypeMessageCode outcome =
        GetErrorCount() != 0 ? Message::TaskEndedWithErrors : Message::TaskSuccess;
    const std::string text = ExpandString(outcome);
    inform("L_NOTICE", text.c_str());
    open(StatusWindow);
    return;
  }
  applyOutcome(task, runTask(task));
}

// Runs one task: its internal operation, or its command, in the running-command window unless
// the task is hidden. The log gets the command, its output and how it ended.
TypeMessageCode RunWindows::runTask(TypeTaskID task) {
  const std::string line = GetCommand(task);
  // No command line means an internal operation. A meta code of 0 has nothing to run and counts as
  // success, as does any result other than MetaFailed.
  if (line.empty()) {
    const TypeMetaCode meta = GetMeta(task);
    return meta != 0 && Meta(meta) == Message::MetaFailed ? Message::TaskFailure
                                                          : Message::TaskSuccess;
  }
  const char* title = titleOf(task, GetTaskStatus(task));
  const bool hidden = IsHidden(task);
  state.command.Prepare(*GetCommandLine(task));
  Log.LogCommandStart(state.command.GetShownCommand());
  VYRITimer timer;
  timer.TimerOn();
  if (hidden) {
    state.command.Execute(GetExecuteType(task));
  } else {
    const std::string label = GetTaskLabel(task);
    // Created for what its constructor does: the window starts the command in startCommand and is
    // closed by commandEnded. Only then does the code below read the outcome from state.command.
    const VYRInstaller dialog(state, panelId(ExecuteWindow), title, label.c_str());
  }
  const std::string elapsed = timer.TimerOff();
  const TypeMessageCode outcome = state.command.GetExecuteStatus();
  if (!hidden) {
    Log.LogCommandEnd(state.command.GetExecuteOutput(), outcome, state.command.GetShellStatus(),
                      elapsed);
  } else if (outcome == Message::TaskSuccess) {
    Log.Log(ExpandString("L_LOG_TERMINATE_SUCCESS"));
  } else if (outcome == Message::TaskFailure) {
    Log.Log(ExpandString("L_LOG_TERMINATE_FAILURE", {state.command.GetShellStatus()}));
  } else {
    // Catches any outcome that is neither success nor failure, which applyOutcome likewise treats
    // as a stop by the user.
    Log.Log(ExpandString("L_LOG_TERMINATE_BY_USER"));
  }
  return outcome;
}

// Success marks the task Done and asks for the next. A failure continues only if
// CanProceedFailedTask allows it, and otherwise leads to the status window.
void RunWindows::applyOutcome(TypeTaskID task, TypeMessageCode outcome) {
  if (outcome == Message::TaskSuccess) {
    SetTaskStatus(task, Status::Done);
    SetMessage(Message::RunNextTask);
    return;
  }
  IncrementErrorCount();
  const bool proceed = CanProceedFailedTask(task);
  if (outcome == Message::TaskFailure) {
    if (proceed) return SetMessage(Message::RunNextTask);
    inform("L_ERROR", ExpandString(Message::TaskFailure));
    open(StatusWindow);
    return;
  }
  // Stopped by the user: nothing after this task runs.
  if (proceed) {
    for (TypeTaskID later = GetTaskNext(task); later != TypeTaskID::None;
         later = GetTaskNext(later)) {
      const TypeStatus status = GetTaskStatus(later);
      // Tasks still waiting become Cancelled; one with another status, such as Done, keeps it for
      // the report.
      if (status == Status::ToAdd || status == Status::ToRemoveOther ||
          status == Status::ToRemove || status == Status::Query || status == Status::CheckMedia) {
        SetTaskStatus(later, Status::Cancelled);
      }
    }
  }
  inform("L_NOTICE", ExpandString(Message::TaskStoppedByUser));
  open(StatusWindow);
}

void RunWindows::startCommand(Event&) {
  SetMessage(Message::Draw);
  SetCommandModeOn();
  // Started without waiting, so the window can go on handling events such as Cancel while the
  // command runs.
  state.command.Execute(Execution::NoWait);
  VYRIScreen::WatchDescriptor(state.command.GetOutputDescriptor());
}

void RunWindows::tick(Event&) {
  state.command.Peek();
  Log.Log(state.command.GetExecuteOutput());
  VYRIScreen::WatchDescriptor(state.command.GetOutputDescriptor());
}

void RunWindows::cancelCommand(Event&) {
  // Ends in the same message as a finished command, so both share the cleanup in commandEnded.
  state.command.Kill();
  SetMessage(Message::CommandEnded);
}

void RunWindows::commandEnded(Event& event) {
  SetCommandModeOff();
  // Undoes the watch set by startCommand and tick; -1 is never a valid descriptor.
  VYRIScreen::WatchDescriptor(-1);
  event.close = true;
}

void RunWindows::openStatus(Event&) {
  const std::string text = PrepareStatus();
  SetDefaultValue(id(StatusText), text);
  // The report goes into the log before spooling stops, so it becomes the log's last entry.
  Log.Log(text);
  Log.SpoolOff();
  SetMessage(Message::Draw);
}

void RunWindows::statusOk(Event& event) {
  SetMessage(Unwind);
  event.close = true;
}

void RunWindows::viewLog(Event&) {
  wait(RetrieveLog, "L_STATUS_PREPARE_LOG");
  open(LogWindow);
}

void RunWindows::retrieveLog(Event&) { SetDefaultValue(id(LogText), Log.Retrieve()); }

void RunWindows::unwind(Event&) {
  // Posts one close fewer than there are open windows: with a count of 4, n runs 3, 2, 1 and one
  // window remains for AfterRun. A count of 1 or 0 posts none.
  for (int n = state.openedWinCount - 1; n > 0; --n) SetMessage(Message::CloseWindow);
  SetMessage(FlowCode::AfterRun);
}

std::span<const HandlerRow> RunWindows::rows() {
  static const HandlerRow rows[] = {
      {OpenSummary, handledBy<&RunWindows::openSummary>},
      {EmptySummary, handledBy<&RunWindows::emptySummary>},
      {SummaryContinue, handledBy<&RunWindows::summaryContinue>},
      {AskMedia, handledBy<&RunWindows::askMedia>},
      {MediaOk, handledBy<&RunWindows::mediaOk>},
      {MediaCancel, handledBy<&RunWindows::mediaCancel>},
      {ConfirmAndStart, handledBy<&RunWindows::confirmAndStart>},
      {Message::RunNextTask, handledBy<&RunWindows::runNextTask>},
      {StartCommand, handledBy<&RunWindows::startCommand>},
      {Message::RunTick, handledBy<&RunWindows::tick>},
      {CancelCommand, handledBy<&RunWindows::cancelCommand>},
      {Message::CommandEnded, handledBy<&RunWindows::commandEnded>},
      {OpenStatus, handledBy<&RunWindows::openStatus>},
      {StatusOk, handledBy<&RunWindows::statusOk>},
      {ViewLog, handledBy<&RunWindows::viewLog>},
      {RetrieveLog, handledBy<&RunWindows::retrieveLog>},
      {Unwind, handledBy<&RunWindows::unwind>},
  };
  return rows;
}

std::span<const HandlerRow> runHandlers() { return RunWindows::rows(); }

}  // namespace vyr
