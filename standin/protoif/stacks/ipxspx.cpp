// IPX/SPX. Its state holds this machine's network and node numbers, the one file server, and a
// line "object.NAME" for each object in that server's bindery.
#include "standin/machine/stack_state.h"
#include "standin/protoif/stacks/stack.h"

namespace vyr::standin {
namespace {

constexpr unsigned kFirstSocket = 0x8A00;
constexpr std::string_view kDirectAddressing = "*";

bool isBinderyName(std::string_view name) {
  return name == kDirectAddressing ||
         (!name.empty() && name.find_first_of(" /\\:;,*?") == name.npos);
}

int checkSocket(const caProIf_data_t& data) {
  const std::string_view socket = fieldText(data.ipxspx.socket);
  if (socket.size() != 4 || socket.find_first_not_of("0123456789abcdefABCDEF") != socket.npos) {
    return IpxspxResult::BadSocket;
  }
  return isInUse(data, &caProIf_dbm_cfg_t::socket, socket) ? IpxspxResult::SocketInUse : 0;
}

class Ipxspx : public Stack {
 public:
  explicit Ipxspx(StackState state) : state_(std::move(state)) {}

  int query(caProIf_data_t& data) override {
    const auto settings = state_.read();
    if (!settings) return stored(settings.status());
    copyField(data.ipxspx.network, (*settings)->valueOf("network"));
    copyField(data.ipxspx.node, (*settings)->valueOf("node"));
    return 0;
  }

  int generate(caProIf_data_t& data) override {
    const auto settings = state_.read();
    if (!settings) return stored(settings.status());
    copyField(data.ipxspx.fileServer, (*settings)->valueOf("fileServer"));
    copyField(data.ipxspx.objectName, "VYR_" + toUpper(fieldText(data.instanceName)));
    unsigned socket = kFirstSocket;
    do {
      copyField(data.ipxspx.socket, formatText("%04X", socket++));
    } while (checkSocket(data) == IpxspxResult::SocketInUse);
    return 0;
  }

  int verify(const caProIf_data_t& data) override {
    const auto settings = state_.read();
    if (!settings) return stored(settings.status());
    const std::string_view server = fieldText(data.ipxspx.fileServer);
    const std::string_view object = fieldText(data.ipxspx.objectName);

    int result = checkSocket(data);
    if (!isBinderyName(object)) result |= IpxspxResult::BadObjectName;
    if (!isBinderyName(server)) return result | IpxspxResult::BadFileServer;
    if (server == kDirectAddressing) return result;
    if (!equalsIgnoreCase(server, (*settings)->valueOf("fileServer"))) {
      return result | IpxspxResult::UnknownFileServer;
    }
    return result |
           ((*settings)->find("object." + toUpper(object)) ? IpxspxResult::AlreadyRegistered : 0);
  }

 private:
  StackState state_;
};

}  // namespace

std::unique_ptr<Stack> openIpxspx(const Machine& machine) {
  const StackState state(machine, StackState::kIpxspx);
  return state.isOn() ? std::make_unique<Ipxspx>(state) : nullptr;
}

}  // namespace vyr::standin
