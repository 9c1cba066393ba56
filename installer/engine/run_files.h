// Where an installer run keeps its files: fixed names in /tmp that the other installer, the
// package tools and the administrator know, so a file found there is opened only through
// private_file.h. The engine takes every one of them from here; a program built on the engine
// may keep its runs' files in a folder of its own instead.
#pragma once

#include <string>

namespace vyr {

struct RunFiles {
  std::string lock = "/tmp/.menuset.lck";      // held by the installer that runs
  std::string response = "/tmp/.menuset.rsp";  // the answers of an unattended run
  std::string log = "/tmp/vyrsetup.log";
  std::string trace = "/tmp/vyrsetup.trc";
  std::string swap = "/tmp/.menuset.swap";    // what a command run through the shell wrote
  std::string admin = "/tmp/.menuset.admin";  // handed to the package tools by its name
};

// The files of this process's runs.
RunFiles& runFiles();

}  // namespace vyr
