// NetBIOS, IPX/SPX and APPC do not exist here. Each is a settings file, present while it is on.
#pragma once

#include <string>
#include <string_view>

#include "standin/machine/machine.h"

namespace vyr::standin {

class StackState {
 public:
  static constexpr std::string_view kNetbios = "netbios";
  static constexpr std::string_view kIpxspx = "ipxspx";
  static constexpr std::string_view kAppc = "appc";

  StackState(const Machine& machine, std::string_view name)
      : machine_(machine), name_(name), file_(machine.stateDirectory() + '/' + name_ + ".stack") {}

  bool isOn() const;

  // A stack that is on already keeps its state. One that is switched off loses it.
  Status switchOn() const;
  Status switchOff() const;

  Outcome<std::shared_ptr<const Settings>> read() const { return readSettings(file_); }
  Status edit(const std::function<Status(Settings&)>& edit) const {
    return editSettings(file_, edit);
  }

 private:
  Machine machine_;
  std::string name_;
  std::string file_;
};

}  // namespace vyr::standin
