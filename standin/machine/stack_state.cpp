#include "standin/machine/stack_state.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/file.h"
#include "common/text.h"

namespace vyr::standin {
namespace {

// Each machine gets addresses of its own.
std::string firstState(const Machine& machine, std::string_view stack) {
  const size_t serial = std::hash<std::string>()(machine.hostName()) & 0xFFFFF;
  if (stack == StackState::kNetbios) return "adapter=0\n";
  if (stack == StackState::kIpxspx) {
    return formatText("fileServer=VYRFS\nnetwork=0000A001\nnode=0200000%05zX\n", serial);
  }
  return formatText(
      "local.linkAddress=4000000%05zX\nlocal.xidBlock=05D\nlocal.xidNumber=%05zX\n"
      "local.cpNetId=VYRNET\nlocal.cpName=CP%05zX\nlocal.luNetId=VYRNET\nlocal.luName=LU%05zX\n",
      serial, serial, serial, serial);
}

}  // namespace

bool StackState::isOn() const { return access(file_.c_str(), F_OK) == 0; }

Status StackState::switchOn() const {
  std::error_code ignored;
  std::filesystem::create_directories(machine_.stateDirectory(), ignored);
  return isOn() || replaceFile(file_, firstState(machine_, name_)) ? Status()
                                                                   : Status::fromErrno(file_);
}

Status StackState::switchOff() const {
  return unlink(file_.c_str()) == 0 || errno == ENOENT ? Status() : Status::fromErrno(file_);
}

}  // namespace vyr::standin
