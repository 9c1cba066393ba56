// The install log, and the layout of the summary and status reports.
#pragma once

#include <string_view>

#include "installer/engine/io.h"

namespace vyr {

// Writes every text as it stands to the spool file and, when echoing, to standard output.
class VYRILog : public VYRIIO {
 public:
  void SpoolOn(const char* path);
  void SpoolOff();
  void EchoOn() { echo_ = true; }
  void EchoOff() { echo_ = false; }
  void Log(std::string_view text);
  void Log() { Log("\n"); }
  // The whole spool file; call it with spooling off.
  const char* Retrieve();

  // The block of one command: heading, command line, output, termination and elapsed time.
  void LogCommandStart(std::string_view commandShown);
  void LogCommandEnd(std::string_view output, TypeMessageCode status, int exitCode,
                     std::string_view elapsed);
  void LogSeparator();

 private:
  bool spool_ = false;
  bool echo_ = false;
  TypeVString path_;
  TypeVString content_;
};

// An indented report whose values end at column 66.
class VYRIReport : public VYRIDefinition {
 public:
  void Clear();
  void Indent() { indent_ += 2; }
  void Unindent() { indent_ -= 2; }
  void Add(std::string_view key);
  // A text line of the key's text filled with the values. What the values bring is shown as it
  // stands: the filled text is not looked up or filled again.
  void AddExpanded(std::string_view key, FormatArgs values = {});
  void Add(std::string_view labelKey, std::string_view value);
  void Add(TypeTaskID task);
  void Add(TypeTaskID task, std::string_view labelKey);
  const char* Show() const { return report_.Print(); }
  // The same text for the trace: a hidden field's value is a fixed mask, whatever its length.
  const char* Traced() const { return traced_.c_str(); }

 private:
  void addLine(std::string_view line, std::string_view tracedLine);
  void addText(std::string_view text);
  void addLabel(std::string_view labelKey, std::string_view value, std::string_view tracedValue);

  TypeVString report_;
  std::string traced_;
  int indent_ = 0;
};

}  // namespace vyr
