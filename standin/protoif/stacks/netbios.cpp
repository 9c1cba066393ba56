// NetBIOS. Its state holds the adapter's number.
#include "standin/machine/directories.h"
#include "standin/machine/stack_state.h"
#include "standin/protoif/stacks/stack.h"

namespace vyr::standin {
namespace {

// Its library loads even without an adapter, and each call then says so.
class Netbios : public Stack {
 public:
  explicit Netbios(const Machine& machine)
      : hostName_(machine.hostName()), state_(machine, StackState::kNetbios) {}

  int query(caProIf_data_t& data) override {
    if (!state_.isOn()) return NetbiosResult::NotInstalled;
    const auto settings = state_.read();
    if (!settings) return stored(settings.status());
    data.netbios.adapter = parseNumber<uint16_t>((*settings)->valueOf("adapter")).value_or(0);
    return 0;
  }

  int generate(caProIf_data_t& data) override {
    if (!state_.isOn()) return NetbiosResult::NoAdapter;
    for (size_t serial = std::hash<std::string>()(hostName_);; ++serial) {
      const std::string name = formatText("VN%06zX", serial & 0xFFFFFF);
      if (isInUse(data, &caProIf_dbm_cfg_t::nname, name)) continue;
      copyField(data.netbios.nname, name);
      return 0;
    }
  }

  int verify(const caProIf_data_t& data) override {
    const std::string_view name = fieldText(data.netbios.nname);
    if (!state_.isOn()) return NetbiosResult::NoAdapter;
    if (!isDirectoryName(name)) return NetbiosResult::BadName;
    return isInUse(data, &caProIf_dbm_cfg_t::nname, name) ? NetbiosResult::NameInUse : 0;
  }

 private:
  std::string hostName_;
  StackState state_;
};

}  // namespace

std::unique_ptr<Stack> openNetbios(const Machine& machine) {
  return std::make_unique<Netbios>(machine);
}

}  // namespace vyr::standin
