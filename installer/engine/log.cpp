/*
 * Writes the installer's log and builds its report. Log sends each text to the spool file, to
 * standard output or to both, depending on two switches, and the command methods frame a command's
 * output with it. The report is built twice in parallel, once for display and once for the trace,
 * and the two differ only where a hidden input is shown.
 */
#include "installer/engine/log.h"

#include <cstdio>

#include "installer/engine/locale_width.h"
#include "installer/engine/run_files.h"

namespace vyr {
namespace {

constexpr int kValueColumn = 66;
constexpr int kSeparatorWidth = 79;
constexpr char kTraceMask[] = "********";

// The label line of one value: the value's last column is column 66, and a label that leaves
// no room for it is cut.
std::string labelLine(int indent, const std::string& label, const std::string& value) {
  const int labelWidth = displayWidth(label);
  const int valueWidth = displayWidth(value);
  const int room = kValueColumn - indent;
  std::string line(indent > 0 ? indent : 0, ' ');
  // With indent 2 the room is 64 columns, so a label of 10 and a value of 6 get 48 blanks between
  // them. The strict comparison keeps at least one blank.
  if (labelWidth + valueWidth < room) {
    line += label + std::string(room - labelWidth - valueWidth, ' ') + value;
  } else {
    // The 4 is the width of "... ". With a room of 64 and a value of 20, 40 of the label remain. A
    // value that fills the room drops the label entirely and may run past the column.
    const int kept = room - valueWidth - 4;
    if (kept > 0) line += label.substr(0, kept);
    line += "... " + value;
  }
  return line + '\n';
}

}  // namespace

void VYRILog::SpoolOn(const char* path) {
  // The path is remembered for Retrieve. The earlier stream must be closed first, because Open
  // simply replaces stream_.
  path_ = path;
  Close();
  if (!Open(path, "w")) {
    // After a failed open, Log skips the file but still echoes if that is switched on.
    spool_ = false;
    // A file in /tmp that is not safe to use is named with the reason.
    const std::string named = Refusal().empty() ? std::string(path) : Refusal();
    SetMessage(ErrorCode::CannotOpen, {named});
    return;
  }
  spool_ = true;
}

void VYRILog::SpoolOff() {
  Close();
  spool_ = false;
}

void VYRILog::Log(std::string_view text) {
  if (spool_) Write(text);
  if (echo_) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
}

const char* VYRILog::Retrieve() {
  // A separate reader leaves the stream being written undisturbed. Write flushes after each text,
  // so what was logged so far can be read back.
  VYRIIO reader;
  content_ = "";
  if (!reader.Open(path_.Print(), "r")) {
    SetMessage(ErrorCode::CannotOpen, {runFiles().log});
    return content_.Print();
  }
  std::string contents;
  while (!reader.IsEOF()) contents += reader.Read();
  content_ = std::string_view(contents);
  return content_.Print();
}

void VYRILog::LogCommandStart(std::string_view commandShown) {
  VYRIMessage texts;
  Log(texts.ExpandString("L_LOG_COMMAND"));
  Log();
  Log(commandShown);
  Log();
  Log(texts.ExpandString("L_LOG_OUTPUT"));
}

void VYRILog::LogCommandEnd(std::string_view output, TypeMessageCode status, int exitCode,
                            std::string_view elapsed) {
  VYRIMessage texts;
  Log(output);
  if (status == Message::TaskSuccess) Log(texts.ExpandString("L_LOG_TERMINATE_SUCCESS"));
  if (status == Message::TaskFailure)
    Log(texts.ExpandString("L_LOG_TERMINATE_FAILURE", {exitCode}));
  if (status == Message::TaskStoppedByUser) Log(texts.ExpandString("L_LOG_TERMINATE_BY_USER"));
  // Splits the form that TimerOff returns: "1:5" gives minutes "1" and seconds "5". Without a
  // colon the whole text counts as minutes.
  const size_t colon = elapsed.find(':');
  const std::string minutes(elapsed.substr(0, colon));
  const std::string seconds(colon == elapsed.npos ? "" : elapsed.substr(colon + 1));
  Log(texts.ExpandString("L_LOG_ELAPSE_TIME", {minutes, seconds}));
  Log();
  LogSeparator();
}

void VYRILog::LogSeparator() {
  Log(std::string(kSeparatorWidth, '='));
  Log();
}

void VYRIReport::Clear() {
  report_ = "";
  traced_.clear();
  indent_ = 0;
}

void VYRIReport::addLine(std::string_view line, std::string_view tracedLine) {
  report_ += line;
  traced_ += tracedLine;
}

void VYRIReport::addText(std::string_view text) {
  std::string line = std::string(indent_ > 0 ? indent_ : 0, ' ') + std::string(text);
  // Texts may or may not bring their own newline; exactly one is added when it is missing.
  if (text.empty() || text.back() != '\n') line += '\n';
  addLine(line, line);
}

void VYRIReport::Add(std::string_view key) { addText(VYRIMessage().ExpandString(key)); }

void VYRIReport::AddExpanded(std::string_view key, FormatArgs values) {
  addText(VYRIMessage().ExpandString(key, values));
}

void VYRIReport::addLabel(std::string_view labelKey, std::string_view value,
                          std::string_view tracedValue) {
  const std::string label = VYRIMessage().ExpandString(labelKey);
  addLine(labelLine(indent_, label, std::string(TextOf(value))),
          labelLine(indent_, label, std::string(TextOf(tracedValue))));
}

void VYRIReport::Add(std::string_view labelKey, std::string_view value) {
  addLabel(labelKey, value, value);
}

void VYRIReport::Add(TypeTaskID task) { Add(task, GetTaskLabel(task)); }

// A task that has run, was cancelled or awaits clean-up is reported by its status. One still to be
// added or removed is reported by the user's input on the panel it refers to, and any other status
// gives no line.
void VYRIReport::Add(TypeTaskID task, std::string_view labelKey) {
  switch (GetTaskStatus(task)) {
    case Status::Done: return Add(labelKey, "L_STATUS_SUCCESS");
    case Status::ToCleanUp: return Add(labelKey, "L_STATUS_CLEANUP");
    case Status::Cancelled: return Add(labelKey, "L_STATUS_CANCEL");
    case Status::Failed: return Add(labelKey, "L_STATUS_FAILURE");
    case Status::ToAdd:
    case Status::ToRemove: break;
    default: return;
  }
  const TypePanelID reference = GetReference(task);
  if (reference == TypePanelID::None) return;
  const TypeStyle style = GetStyle(reference);
  // The sign of a style does not matter here, only its kind.
  const TypeStyle kind = style < 0 ? -style : style;
  if (kind == Style::CheckBox || kind == Style::Radio) return Add(labelKey);
  if (kind == Style::Input) return Add(labelKey, GetValue(reference));
  if (kind == Style::HiddenInput) {
    // The report shows one asterisk per byte of the value, while the trace gets a mask of fixed
    // length that does not reveal how long the value is.
    return addLabel(labelKey, std::string(GetValue(reference).size(), '*'), kTraceMask);
  }
}

}  // namespace vyr
