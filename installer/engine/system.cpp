#include "installer/engine/system.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <string>

#include "installer/engine/shell.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

std::string hostString;
// The name services of the password, group and services databases; one process list tells
// all three.
int securityPasswd = NameService::LocalFiles;
int securityGroup = NameService::LocalFiles;
int securityServices = NameService::LocalFiles;

}  // namespace

int VYRISystem::NameServiceOf(std::string_view processList) {
  if (processList.find("nis_cachemgr") != processList.npos) return NameService::NisPlus;
  if (processList.find("ypbind") != processList.npos) return NameService::Nis;
  return NameService::LocalFiles;
}

void VYRISystem::Initialize() {
  const TraceCall trace("VYRISystem::Initialize()");
  utsname names{};
  if (uname(&names) == 0) {
    hostString = names.nodename;
    SetRelease(std::atoi(names.release));
  }
  SetPlatform(Platform::This);
  VYRIShell shell;
  shell.Prepare("ps -ef");
  shell.Execute(Execution::Shell);
  securityPasswd = securityGroup = securityServices = NameServiceOf(shell.GetExecuteOutput());
  VYRITrace::String("hostString", hostString);
  VYRITrace::Integer("securityPasswd", securityPasswd);
}

const char* VYRISystem::GetNLDate() {
  VYRIShell shell;
  shell.Prepare("date");
  shell.Execute(Execution::Wait);
  date_ = shell.GetExecuteOutput();
  return date_.Print();
}

const char* VYRISystem::GetHostName() { return hostString.c_str(); }
int VYRISystem::SecurityPasswd() { return securityPasswd; }
int VYRISystem::SecurityGroup() { return securityGroup; }
int VYRISystem::SecurityServices() { return securityServices; }

}  // namespace vyr
