/*
 * Runs an unattended installation as a loop over messages, from Boot to Shutdown. The response
 * file is read into statuses and apply values, products and components are selected from them,
 * further selections are derived, and then the tasks run one a message. The steps report to each
 * other through the posted message and the error count: an error found while preparing leads to
 * Shutdown before a task runs, and a counted error makes the exit status Failed.
 */
#include "installer/batch/flow/installer.h"

#include <cstdio>
#include <cstring>

#include "common/field.h"
#include "common/text.h"
#include "installer/batch/flow/response_values.h"
#include "installer/batch/response/response_file.h"
#include "installer/engine/ids.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

using enum TypePanelID;

constexpr int kSeparatorWidth = 79;

// Opens the response file with the installer's checks for files in /tmp, and hands over its
// stream.
class ResponseStream : public VYRIIO {
 public:
  FILE* stream() const { return stream_; }
};

}  // namespace

// The whole run happens in here: when the constructor returns, the message loop has ended.
VYRInstaller::VYRInstaller() {
  SetMessage(Message::Boot);
  handleEvent();
}

VYRInstaller::~VYRInstaller() = default;

void VYRInstaller::handleEvent() {
  const TraceCall trace("VYRInstaller::handleEvent()");
  for (;;) {
    const TypeMessageCode code = GetMessage();
    VYRITrace::Integer("message", code);
    switch (code) {
      case Message::Boot:
        BootupSystem();
        Log.EchoOn();
        SetMessage(Message::Prepare);
        break;
      case Message::Prepare:
        // The check for superuser comes before the lock, so a run without the rights does not try
        // to take it.
        if (VYRISecurity::GetEUID() != 0) {
          displayMessage("", ExpandString(Message::NotSuperuser));
          exitStatus_ = BatchExit::Failed;
          SetMessage(Message::Shutdown);
        } else if (IsSystemLocked() || !LockSystem()) {
          displayMessage("", ExpandString(Message::Locked));
          exitStatus_ = BatchExit::Failed;
          SetMessage(Message::Shutdown);
        } else {
          prepareSystem();
          initializeSystem();
        }
        break;
      case Message::Draw: verifySystem(); break;
      case Message::RunNextTask: executeCommand(); break;
      case Message::Shutdown:
        if (stoppedByError()) {
          // Nothing else tells the administrator why the run stopped.
          displayMessage("", GetErrorString());
          exitStatus_ = BatchExit::Failed;
        }
        // Covers errors that did not stop the run, such as a failed task that the others could go
        // on without.
        if (GetErrorCount() > 0) exitStatus_ = BatchExit::Failed;
        CleanupSystem();
        ShutdownSystem();
        return;
      case Message::CloseWindow: return;
      default: SetMessage(ErrorCode::MessageNotHandled, {std::to_string(code)}); return;
    }
  }
}

void VYRInstaller::displayMessage(const char* title, std::string_view text) {
  // The text may be an expansion that lies in this object, which the next expansion replaces.
  const std::string body(TextOf(text));
  const std::string heading(textOf(title));
  // A title other than these three serves as the message key itself: reportLine passes VYI1261E,
  // and that is what gets expanded.
  std::string key(heading);
  if (heading == "L_ERROR") key = "VYI1270E";
  if (heading == "L_WARNING") key = "VYI1278W";
  if (heading == "L_NOTICE") key = "VYI1279I";
  Log.Log();
  Log.Log(ExpandString(key));
  Log.Log(body);
  Log.Log();
  Log.Log(std::string(kSeparatorWidth, '='));
  Log.Log();
}

// Reports without stopping, so one run can show several problems; the count then makes
// initializeSystem choose Shutdown.
void VYRInstaller::fail(const char* title, std::string_view text) {
  displayMessage(title, text);
  IncrementErrorCount();
}

void VYRInstaller::prepareSystem() {
  const TraceCall trace("VYRInstaller::prepareSystem()");
  InitializeSystem();
  if (stoppedByError()) return;
  Log.SpoolOn(runFiles().log.c_str());
  if (stoppedByError()) return;
  Log.Log(ExpandString("L_LOG_START", {system.GetNLDate()}));
  Log.Log(ExpandString("L_SUMMARY_LOG", {runFiles().log}));
  // Errors count from here on; the checks of the response file rely on starting at zero.
  ResetErrorCount();
  // Lowered again at the end of the method, so a return added in between would leave the priority
  // raised.
  VYRIShell::IncreasePriority();
  VYRIShell shell;
  // A default for when the response file names no source; initializeSystem replaces it with a
  // valid INSTALL_SOURCE_PATH.
  SetDefaultValue(TypePanelID::MediaDirectory, shell.GetParentPath(shell.GetCurrentPath()));
  product.Initialize();
  // Code 0 both starts the walk over the packages and ends it.
  for (TypePackageCode code = GetPackageNext(0); code != 0; code = GetPackageNext(code)) {
    const TypePanelID panel = GetReference(GetPackageTask(code));
    const char* installed = product.IsPackageInstalled(code) ? "YES" : "NO";
    SetDefaultValue(panel, installed);
    SetCommitValue(panel, installed);
  }
  readResponses();
  VYRIShell::DecreasePriority();
}

// Goes through all keywords even after a bad one, so that the administrator sees the faulty lines
// together. A code gets status 1 for a valid value and -2 for an invalid one; an unknown keyword
// has no code to hold a status.
void VYRInstaller::readResponses() {
  ResponseStream file;
  if (!file.Open(runFiles().response.c_str(), "r")) {
    // Why it was refused tells the administrator what to mend.
    std::string text(TextOf("VYI1260E"));
    if (!file.Refusal().empty()) text += " " + file.Refusal();
    displayMessage("", text);
    IncrementErrorCount();
    SetMessage(Message::Shutdown);
    return;
  }
  responses_ = std::make_unique<ResponseFile>(file.stream(), runFiles().response);
  lines_ = readLines(file.stream());
  for (int32_t i = 0; i < responses_->numberOfKeywords(); ++i) {
    const keyword& entry = *responses_->getKeyword(i);
    const int line = entry.getLineNumber();
    const TypeResponseCode code = GetResponseCode(textOf(entry.getName()));
    if (code == 0 || entry.getStatus() == KeywordStatus::NotKeyword) {
      reportLine("VYI1262E", line);
      continue;
    }
    if (entry.getStatus() == KeywordStatus::InvalidValue) {
      // Later checks ask for status 1, so an owner with an invalid value counts as not given in
      // checkOwnersOfParameters.
      SetResponseStatus(code, -2);
      SetResponseLineNumber(code, line);
      reportLine("VYI1261E", line);
      continue;
    }
    SetResponseStatus(code, 1);
    SetResponseLineNumber(code, line);
    // Kept as a name as well, because deriveInstance compares it with its table to choose the
    // radio.
    if (code == ResponseCode::Authentication) authentication_ = canonicalValue(entry);
    // A code without a panel keeps just its status and line number.
    const TypePanelID panel = GetResponseReference(code);
    if (panel != TypePanelID::None) SetApplyValue(panel, storedValue(code, entry));
  }
  // initializeSystem still runs after this, since responses_ is set, and can add errors of its own
  // before it posts Shutdown again.
  if (GetErrorCount() > 0) SetMessage(Message::Shutdown);
}

void VYRInstaller::reportLine(const char* key, int line) {
  const std::string text = line >= 1 && size_t(line) <= lines_.size() ? lines_[line - 1] : "";
  // The text goes through maskedLine first, because displayMessage writes it to the log.
  displayMessage(key, std::to_string(line) + ": " + maskedLine(text));
  IncrementErrorCount();
}

void VYRInstaller::initializeSystem() {
  const TraceCall trace("VYRInstaller::initializeSystem()");
  // Null when prepareSystem stopped early or the response file could not be opened; the message
  // posted by then stands.
  if (!responses_) return;
  if (GetResponseStatus(ResponseCode::InstallSource) != 1 && !IsCDROMRunning())
    fail("", "VYI1540E");
  if (const keyword* source = responses_->getKeyword("INSTALL_SOURCE_PATH", 0);
      source && source->getStatus() == KeywordStatus::Valid)
    SetDefaultValue(TypePanelID::MediaDirectory, source->getValue());
  // The order matters: installed packages are added after the chosen ones, and the selections are
  // derived before the owners are checked.
  selectProducts();
  selectComponents();
  keepInstalledPackages();
  deriveSelections();
  checkOwnersOfParameters();
  SetMessage(GetErrorCount() < 1 ? Message::Draw : Message::Shutdown);
}

// Walks the PROD entries in file order. The server condition looks at the products selected at
// that moment, so the entry for the server edition has to stand before the one that needs it.
void VYRInstaller::selectProducts() {
  for (int32_t i = responses_->getKeywordIndex("PROD", 0); i >= 0;
       i = responses_->getKeywordIndex("PROD", i + 1)) {
    const keyword& entry = *responses_->getKeyword(i);
    if (entry.getStatus() != KeywordStatus::Valid || std::strcmp(entry.getName(), "PROD") != 0)
      continue;
    const ProductChoice* choice = findProduct(canonicalValue(entry));
    // A product with panel 0 is known but has nothing to select, so it is passed over without an
    // error.
    if (!choice || choice->panel == 0) continue;
    const bool needsServer = choice->condition == ProductCondition::ServerEdition;
    if (needsServer && !product.IsSelectedProduct(Product::Partitioned) &&
        !product.IsSelectedProduct(Product::Enterprise)) {
      fail("", "VYI1033E");
      continue;
    }
    // On platform 1, release 2 is refused and release 3 accepted; on other platforms the release
    // is not looked at.
    if (choice->condition == ProductCondition::NewerRelease && GetPlatform() == 1 &&
        GetRelease() <= 2) {
      fail("", "VYI1032E");
      continue;
    }
    product.PrepareSelection(panelId(choice->panel), Selection::Response);
  }
}

// Unlike selectProducts, this stops at the first unknown component. The COMP entries share one
// response code, so its status and line number then describe that entry.
void VYRInstaller::selectComponents() {
  for (int32_t i = responses_->getKeywordIndex("COMP", 0); i >= 0;
       i = responses_->getKeywordIndex("COMP", i + 1)) {
    const keyword& entry = *responses_->getKeyword(i);
    if (entry.getStatus() != KeywordStatus::Valid || std::strcmp(entry.getName(), "COMP") != 0)
      continue;
    const TypePackageCode package = GetResponsePackage(textOf(entry.getValue()));
    if (package == 0 || GetPackageName(package).empty()) {
      SetResponseStatus(ResponseCode::Component, -2);
      SetResponseLineNumber(ResponseCode::Component, entry.getLineNumber());
      reportLine("VYI1261E", entry.getLineNumber());
      return;
    }
    // The package leads to its task, and the task to the panel that holds the choice.
    SetApplyValue(GetReference(GetPackageTask(package)), "YES");
  }
}

// A run installs and configures; what is installed and not asked for stays as it is.
void VYRInstaller::keepInstalledPackages() {
  for (TypePackageCode code = GetPackageNext(0); code != 0; code = GetPackageNext(code)) {
    const TypePanelID panel = GetReference(GetPackageTask(code));
    if (product.IsPackageInstalled(code) && !IsSelected(panel)) SetApplyValue(panel, "YES");
  }
}

// Runs the task's command or internal operation; a hidden task only needs its cleaning up.
TypeMessageCode VYRInstaller::runTask(TypeTaskID task) {
  if (IsHidden(task)) return Message::HiddenTaskDone;
  // A command line goes before an internal operation when a task has both, and a task with neither
  // counts as done.
  if (const CommandLine* command = GetCommandLine(task)) {
    VYRIShell shell;
    shell.Prepare(*command);
    return product.ExecuteLoggedCommand(shell, Execution::Wait, Log);
  }
  if (const TypeMetaCode meta = GetMeta(task); meta != 0) {
    // Any result of the operation other than MetaFailed is a success.
    return Meta(meta) == Message::MetaFailed ? Message::TaskFailure : Message::TaskSuccess;
  }
  return Message::TaskSuccess;
}

// Runs one task and posts RunNextTask, so the loop in handleEvent comes back here until no task is
// left.
void VYRInstaller::executeCommand() {
  const TypeTaskID task = GetTaskNext(0);
  if (task == TypeTaskID::None) {
    if (DataLink.IsDatalinkDFSC()) {
      displayMessage("L_WARNING", "L_DFS_CLIENT_NOTICE");
    } else if (DataLink.IsDatalinkDFSS()) {
      displayMessage("L_WARNING", "L_DFS_SERVER_NOTICE");
    }
    // The notices above have to come first, because finish ends the spooling and the echo of the
    // log.
    finish();
    return;
  }
  switch (runTask(task)) {
    case Message::TaskSuccess:
      SetTaskStatus(task, Status::Done);
      SetMessage(Message::RunNextTask);
      return;
    case Message::HiddenTaskDone:
      SetTaskStatus(task, Status::CleanedUp);
      SetMessage(Message::RunNextTask);
      return;
    case Message::TaskFailure:
      IncrementErrorCount();
      // The run may go on after such a failure, but the error already counted still makes its exit
      // status Failed.
      if (CanProceedFailedTask(task)) {
        SetMessage(Message::RunNextTask);
        return;
      }
      break;
    default:  // ended by a signal: what was still to do is cancelled
      IncrementErrorCount();
      if (CanProceedFailedTask(task)) {
        // Asks for the first task anew each time and relies on the new status taking the previous
        // one out of the sequence.
        for (TypeTaskID next = GetTaskNext(0); next != TypeTaskID::None; next = GetTaskNext(0))
          SetTaskStatus(next, Status::Cancelled);
      }
      break;
  }
  finish();
}

// The status summary is written while the log is still spooled and echoed. The cleaning up is left
// to the Shutdown message.
void VYRInstaller::finish() {
  Log.Log(PrepareStatus());
  Log.SpoolOff();
  Log.EchoOff();
  SetMessage(Message::Shutdown);
}

}  // namespace vyr
