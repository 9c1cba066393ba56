// Runs one outside program at a time: start it and poll, start it and wait, or hand a fixed
// line to the Korn shell with its output in the swap file. A value never reaches a shell here
// unless command_line.h quoted it for one.
#pragma once

#include <sys/types.h>

#include <string>

#include "installer/engine/command_line.h"
#include "installer/engine/definition.h"

namespace vyr {

class VYRIShell : public VYRIDefinition {
 public:
  VYRIShell() = default;
  VYRIShell(const VYRIShell&) = delete;
  VYRIShell& operator=(const VYRIShell&) = delete;
  ~VYRIShell();

  // A line of words split at blanks, with double-quoted words (see splitWords).
  void Prepare(std::string_view line);
  void Prepare(const CommandLine& command);
  void SetExecuteInput(std::string_view text) { input_ = text; }
  // Modes 1 and 2 run the words; 3 and 4 run the line through "ksh -c". Waiting adds no pause:
  // the pipe is drained while the child runs, and the wait ends when the child does.
  void Execute(TypeExecution mode);
  // Mode 1: when the child has ended, posts CommandEnded.
  void Peek();
  void Kill();

  const char* GetExecuteCommand() const { return command_.text.c_str(); }
  const std::string& GetShownCommand() const { return command_.shown; }
  // Modes 1 and 2: what the child wrote since the last call. Modes 3 and 4: the swap file.
  const char* GetExecuteOutput();
  TypeMessageCode GetExecuteStatus() const;
  int GetShellStatus() const { return (waitStatus_ >> 8) & 0xFF; }
  int IsSuccessful() const { return GetExecuteStatus() == Message::TaskSuccess; }
  // The pipe of a running child's output, -1 when none: it is ready when the child writes or ends.
  int GetOutputDescriptor() const { return pipe_; }

  static void IncreasePriority();
  static void DecreasePriority();
  const char* GetCurrentPath();
  const char* GetParentPath(std::string_view path);
  const char* GetEnvVariable(const char* name);
  // Puts "NAME=value" into the environment of this process and of every later child.
  static void SetEnvVariable(std::string_view assignment);

 private:
  void startChild(bool wait);
  // Drains the pipe until the child ends.
  void waitForChild();
  void runShell();
  void drain();
  void closePipe();

  CommandLine command_;
  std::string input_;
  std::string pending_;  // output read from the pipe and not yet handed out
  TypeVString output_;
  TypeVString path_;
  TypeVString environment_;
  pid_t child_ = 0;
  int pipe_ = -1;
  TypeExecution mode_ = 0;
  int waitStatus_ = 0;
  bool running_ = false;
};

}  // namespace vyr
