#include "installer/engine/message.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <unordered_map>

#include "installer/engine/locale_width.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

constexpr size_t kFormatLimit = 819;  // four fifths of the formatting buffer

constexpr char kNoTextFilesText[] =
    "\n\nVYI1504E An error occured opening message files.\n"
    "Explanation:  An attempt to open and read from Vyr\n"
    "Installer message catalog files failed. Before Vyr\n"
    "Installer starts up, it looks for two resource files --\n"
    "menuset.rcx and menuset.cat in the following locations:\n"
    "\n"
    "o   Vyr product directory, or\n"
    "\n"
    "o   on the distribution media, or\n"
    "\n"
    "o   environment variables VYRIRCX and VYRICAT.\n"
    "\n"
    "User Response:  Set the environment variables VYRIRCX and\n"
    "VYRICAT to the absolute location of menuset.rcx and\n"
    "menuset.cat respectively.\n";

struct MessageRow {
  TypeMessageCode code;
  const char* text;
};

constexpr MessageRow kMessageTable[] = {
    {ErrorCode::NoTextFiles, kNoTextFilesText},
    {ErrorCode::CorruptedToken, "VYI1500I Token, %s, in menuset.rcx is corrupted."},
    {ErrorCode::Ended, "VYI1500I"},
    {ErrorCode::UnknownExecution, "VYI1501E Unknown execution code, %d."},
    {ErrorCode::UnknownMeta, "VYI1501E Unknown meta code, %d."},
    {ErrorCode::CommandMissing, "VYI1501E Command code, %d, cannot be located."},
    {ErrorCode::WaitFailed, "VYI1517E An attempt to wait for an executing subprocess failed."},
    {ErrorCode::ExecFailed, "VYI1517E"},
    {ErrorCode::KillFailed, "VYI1516E"},
    {ErrorCode::ForkFailed, "VYI1515E"},
    {ErrorCode::NoPanelValue, "VYI1501E Panel value is never initialized."},
    {ErrorCode::BadStyleRow, "VYI1501E Bad style property initialization."},
    {ErrorCode::BadPanelRow, "VYI1501E Bad panel property initialization, %d."},
    {ErrorCode::BadTaskRow, "VYI1501E Bad task property initialization, %d."},
    {ErrorCode::BadPackageRow, "VYI1501E Bad package property initialization, %d."},
    {ErrorCode::BadPackageMapping, "VYI1501E Bad package mapping initialization, %d."},
    {ErrorCode::BadResponseRow, "VYI1501E Bad response property initialization,%d."},
    {ErrorCode::CannotOpen, "VYI1502E"},
    {ErrorCode::CannotAdjustPanel, "VYI1501E Cannot adjust given panel, %d."},
    {ErrorCode::NotAWindow, "VYI1501E Called by invalid panel type."},
    {ErrorCode::MessageNotHandled, "VYI1501E Message, %d, not handled properly."},
    {ErrorCode::NoCheckEntry, "VYI1501E Cannot find code page for check box."},
    {ErrorCode::NoInputEntry, "VYI1501E Cannot find code page for input box."},
    {ErrorCode::NoRadioEntry, "VYI1501E Cannot find code page for radio box."},
    {ErrorCode::NoScrollEntry, "VYI1501E Cannot find code page for scrolling."},
    {ErrorCode::NoSavedScreen, "VYI1501E Cannot retrieve saved screen content."},
    {ErrorCode::NoMemoryToSaveScreen, "VYI1505E Cannot allocate memory to save screen."},
    {ErrorCode::EndWindowsFailed, "VYI1522E"},
    {ErrorCode::SmallScreen, "VYI1520E"},
    {ErrorCode::NoCurses, "VYI1521E"},
    {Message::NotSuperuser, "VYI1052E"},
    {Message::Locked, "VYI1507E"},
    {Message::TaskSuccess, "N_TERMINATE_SUCCESS"},
    {Message::TaskFailure, "N_TERMINATE_FAILURE"},
    {Message::TaskStoppedByUser, "N_TERMINATE_BY_USER"},
    {Message::TaskEndedWithErrors, "N_TERMINATE_ERROR"},
};

std::deque<TypeMessageCode>& queue() {
  static std::deque<TypeMessageCode> codes;
  return codes;
}

std::unordered_map<std::string, std::string>& strings() {
  static std::unordered_map<std::string, std::string> table;
  return table;
}

std::string& lastError() {
  static std::string text;
  return text;
}

bool commandRunning = false;
void (*exitHook)() = nullptr;

// The exit status of an internal error: its low byte, or 255 when that is 0, so that the
// failure never reads as success.
[[noreturn]] void endProcess(TypeMessageCode code, const std::string& text) {
  VYRITrace::Log("Terminating...");
  if (exitHook) exitHook();
  const std::string shown = VYRIMessage::InternalErrorText(text);
  std::fwrite(shown.data(), 1, shown.size(), stdout);
  std::fflush(stdout);
  const int status = code & 0xFF;
  std::exit(status != 0 ? status : 0xFF);
}

}  // namespace

std::string_view VYRIMessage::TextOf(std::string_view key) {
  const auto& table = strings();
  const auto found = table.find(std::string(key));
  return found == table.end() ? key : std::string_view(found->second);
}

std::string VYRIMessage::EmptyFieldMessage(std::string_view labelKey) {
  const std::string label = VYRIMessage().ExpandString(labelKey);
  return VYRIMessage().ExpandString("L_NOT_NULL", {label});
}

std::string VYRIMessage::RefusalMessage(std::string_view messageKey, std::string_view ruleKey) {
  const std::string rule = VYRIMessage().ExpandString(ruleKey);
  return VYRIMessage().ExpandString(messageKey, {rule});
}

size_t VYRIMessage::StringCount() { return strings().size(); }

std::string VYRIMessage::InternalErrorText(std::string_view text) {
  constexpr size_t kLineEnds = 16;
  return std::string(kLineEnds, '\n') + "Internal error: " + std::string(text) + "\n";
}

std::string_view VYRIMessage::textOfCode(TypeMessageCode code) {
  for (const MessageRow& row : kMessageTable) {
    if (row.code == code) return TextOf(row.text);
  }
  VYRIMessage().SetMessage(ErrorCode::MessageNotHandled, {code});
  return "";
}

void VYRIMessage::SetMessage(TypeMessageCode code, FormatArgs arguments) {
  const TraceCall trace("VYRIMessage::SetMessage(,)");
  VYRITrace::Integer("mcode", code);
  if (code > 0) {
    queue().push_back(code);
    return;
  }
  if (code == 0) return;
  const std::string text = fillText(textOfCode(code), arguments);
  if (code <= ErrorCode::NoCurses) endProcess(code, text);
  queue().push_back(Message::Shutdown);
  queue().push_back(Message::CloseAll);
  lastError() = text;
}

TypeMessageCode VYRIMessage::GetMessage() {
  if (queue().empty()) return Message::None;
  const TypeMessageCode code = queue().front();
  queue().pop_front();
  return code;
}

void VYRIMessage::UngetMessage(TypeMessageCode code) { queue().push_front(code); }

int VYRIMessage::PeekMessage() { return !queue().empty(); }

void VYRIMessage::ClearMessage() { queue().clear(); }

void VYRIMessage::SetStringCode(std::string_view key, std::string_view text) {
  strings()[std::string(key)] = text;
}

void VYRIMessage::ClearStringTable() { strings().clear(); }

const char* VYRIMessage::ExpandString(std::string_view key, FormatArgs arguments) {
  return keepFilled(TextOf(key), arguments);
}

const char* VYRIMessage::ExpandString(TypeMessageCode code, FormatArgs arguments) {
  return keepFilled(textOfCode(code), arguments);
}

const char* VYRIMessage::keepFilled(std::string_view text, FormatArgs arguments) {
  if (text.size() < kFormatLimit) {
    TypeVString::operator=(std::string_view(fillText(text, arguments)));
  } else {
    TypeVString::operator=(text);
  }
  return Print();
}

int VYRIMessage::GetLocaleType() { return localeType(); }
void VYRIMessage::SetLocaleType(int type) { setLocaleType(type); }
const char* VYRIMessage::GetErrorString() { return lastError().c_str(); }
int VYRIMessage::IsRunning() { return commandRunning; }
void VYRIMessage::SetCommandModeOn() { commandRunning = true; }
void VYRIMessage::SetCommandModeOff() { commandRunning = false; }
void VYRIMessage::SetExitHook(void (*hook)()) { exitHook = hook; }

}  // namespace vyr
