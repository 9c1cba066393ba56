// APPC. Its state holds the local values as "local.KEY", each symbolic destination as
// "destination.NAME" with its values as "NAME:KEY", and the instance that serves a transaction
// program as "program.NAME".
#include <algorithm>
#include <list>

#include "standin/machine/stack_state.h"
#include "standin/protoif/stacks/stack.h"

namespace vyr::standin {
namespace {

const std::string kLocal = "local.";
const std::string kDestination = "destination.";
const std::string kProgram = "program.";
constexpr int32_t kSimulatedStack = 1;

void forEachLocalValue(auto& values, auto visit) {
  visit("xidBlock", values.localXidBlock);
  visit("xidNumber", values.localXidNumber);
  visit("cpNetId", values.localCpNetId);
  visit("cpName", values.localCpName);
  visit("luNetId", values.localLuNetId);
  visit("luName", values.localLuName);
  visit("defaultLu", values.defaultLu);
  visit("quietMode", values.quietMode);
}

void forEachPartnerValue(auto& values, auto visit) {
  visit("linkType", values.linkType);
  visit("linkAddress", values.linkAddress);
  visit("tcpipServerName", values.tcpipServerName);
  visit("extra1", values.partnerExtra1);
  visit("extra2", values.partnerExtra2);
  visit("cpNetId", values.partnerCpNetId);
  visit("cpName", values.partnerCpName);
  visit("luNetId", values.partnerLuNetId);
  visit("luName", values.partnerLuName);
  visit("tpName", values.tpName);
  visit("tpNameHex", values.tpNameHex);
  visit("sessionMode", values.sessionMode);
  visit("sessionLimit", values.sessionLimit);
  visit("maxRuSize", values.maxRuSize);
}

template <typename Field>
std::string textOfValue(const Field& field) {
  if constexpr (std::is_array_v<Field>) {
    return std::string(fieldText(field));
  } else {
    return std::to_string(field);
  }
}

auto loadFrom(const Settings& settings, const std::string& prefix) {
  return [&settings, prefix]<typename Field>(const char* key, Field& field) {
    if constexpr (std::is_array_v<Field>) {
      copyField(field, settings.valueOf(prefix + key));
    } else {
      field = parseNumber<Field>(settings.valueOf(prefix + key)).value_or(0);
    }
  };
}

auto saveTo(Settings& settings, const std::string& prefix) {
  return [&settings, prefix](const char* key, const auto& field) {
    settings.set(prefix + key, textOfValue(field));
  };
}

// The destination that has these very values, or else the first free name.
std::string destinationFor(const Settings& settings, const caProIf_appc_t& values) {
  for (int serial = 1;; ++serial) {
    const std::string name = formatText("VYR%05d", serial);
    bool same = true;
    forEachPartnerValue(values, [&](const char* key, const auto& field) {
      same = same && settings.valueOf(name + ':' + key) == textOfValue(field);
    });
    if (same || !settings.find(kDestination + name)) return name;
  }
}

bool isProgramName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return isLetter(c) || isDigit(c) || c == '@' || c == '#' || c == '$' || c == '.' || c == '_';
  });
}

class Appc : public Stack {
 public:
  explicit Appc(StackState state) : state_(std::move(state)) {}

  int query(caProIf_data_t& data) override {
    const auto read = state_.read();
    if (!read) return stored(read.status());
    const Settings& settings = **read;
    caProIf_appc_t& values = data.appc;
    forEachLocalValue(values, loadFrom(settings, kLocal));
    copyField(values.localLinkAddress, settings.valueOf(kLocal + "linkAddress"));
    values.stackType = values.stackLevel = kSimulatedStack;
    values.nameList = listDestinations(settings);

    const std::string name = toUpper(fieldText(values.symDestName));
    if (name.empty()) return 0;
    if (!settings.find(kDestination + name)) return AppcResult::UnknownDestination;
    forEachPartnerValue(values, loadFrom(settings, name + ':'));
    return 0;
  }

  // With a partner this defines a destination. Without one it proposes a server's program name.
  int generate(caProIf_data_t& data) override {
    caProIf_appc_t& values = data.appc;
    if (fieldText(values.partnerLuName).empty()) {
      copyField(values.localTpName, "VYR." + toUpper(fieldText(data.instanceName)));
      return 0;
    }
    std::string name;
    const int result = stored(state_.edit([&](Settings& settings) {
      name = destinationFor(settings, values);
      settings.set(kDestination + name, "");
      forEachPartnerValue(values, saveTo(settings, name + ':'));
      return Status();
    }));
    if (result == 0) copyField(values.symDestName, name);
    return result;
  }

  int verify(const caProIf_data_t& data) override {
    const auto settings = state_.read();
    if (!settings) return stored(settings.status());
    const std::string program(fieldText(data.appc.localTpName));
    if (!isProgramName(program)) return AppcResult::BadTpName;
    const std::string* server = (*settings)->find(kProgram + program);
    return server && *server != fieldText(data.instanceName) ? AppcResult::TpNameInUse : 0;
  }

  int add(const caProIf_data_t& data) override {
    const std::string program(fieldText(data.appc.localTpName));
    if (const int verdict = program.empty() ? 0 : verify(data)) return verdict;
    return stored(state_.edit([&](Settings& settings) {
      if (!fieldText(data.appc.localLuName).empty()) {
        forEachLocalValue(data.appc, saveTo(settings, kLocal));
      }
      if (!program.empty()) settings.set(kProgram + program, fieldText(data.instanceName));
      return Status();
    }));
  }

 private:
  caProIf_name_list_t* listDestinations(const Settings& settings) {
    caProIf_name_list_t* first = nullptr;
    caProIf_name_list_t** link = &first;
    for (const Setting& entry : settings.all()) {
      if (!entry.name.starts_with(kDestination)) continue;
      *link = &cells_.emplace_back();
      copyField((*link)->name, entry.name.substr(kDestination.size()));
      link = &(*link)->next;
    }
    return first;
  }

  StackState state_;
  std::list<caProIf_name_list_t> cells_;
};

}  // namespace

std::unique_ptr<Stack> openAppc(const Machine& machine) {
  const StackState state(machine, StackState::kAppc);
  return state.isOn() ? std::make_unique<Appc>(state) : nullptr;
}

}  // namespace vyr::standin
