// TCP/IP: the system's resolver, the host map and the services file.
#include <arpa/inet.h>
#include <netdb.h>

#include <algorithm>
#include <map>

#include "common/undo.h"
#include "standin/machine/services.h"
#include "standin/machine/shared_file.h"
#include "standin/protoif/stacks/stack.h"

namespace vyr::standin {
namespace {

constexpr int kFirstProposedPort = 50000;
constexpr int kLastPort = 65535;
constexpr size_t kMaxServiceLength = 14;

struct Service {
  explicit Service(const caProIf_data_t& data)
      : name(fieldText(data.tcpip.serviceName)), port(data.tcpip.port) {}

  std::string name;
  int port;
};

int resolve(const Machine& machine, caProIf_tcpip_t& values) {
  const std::string host(fieldText(values.hostName));
  if (machine.findHost(host)) {  // Simulated machines all run on this one.
    copyField(values.ipAddress, "127.0.0.1");
    return 0;
  }
  addrinfo wanted{};
  wanted.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return TcpipResult::HostUnknown;
  const Undo release([&] { freeaddrinfo(found); });
  inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, values.ipAddress,
            sizeof values.ipAddress);
  return 0;
}

bool isServiceName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) { return c > ' ' && c != '#'; });
}

// Port 0 asks about the name alone.
int check(const Services& services, const Service& service) {
  const std::optional<int> known = services.portOf(service.name);
  if (known && (*known == service.port || service.port == 0)) return TcpipResult::EntryExists;
  if (!isServiceName(service.name) || service.port < 1 || service.port > kLastPort) {
    return TcpipResult::BadEntry;
  }
  return (known ? TcpipResult::NameInUse : 0) |
         (services.usesPort(service.port) ? TcpipResult::PortInUse : 0);
}

int appendEntry(std::string& text, const Service& service) {
  const int verdict = check(Services(text), service);
  if (verdict != 0) return verdict;
  if (!text.empty() && !text.ends_with('\n')) text += '\n';
  text += formatText("%s\t%d/tcp\t# Vyr\n", service.name.c_str(), service.port);
  return 0;
}

void eraseEntry(std::string& text, const Service& service) {
  for (const std::string_view line : split(text, '\n')) {
    const std::optional<Services::Line> entry = Services::parseLine(line);
    if (entry && entry->names.front() == service.name && entry->port == service.port) {
      text.erase(line.data() - text.data(), line.size() + 1);
      return;
    }
  }
}

class Tcpip : public Stack {
 public:
  explicit Tcpip(Machine machine) : machine_(std::move(machine)) {}

  int query(caProIf_data_t& data) override {
    caProIf_tcpip_t& values = data.tcpip;
    if (fieldText(values.hostName).empty()) copyField(values.hostName, machine_.hostName());
    const int hostResult = resolve(machine_, values);
    if (fieldText(values.serviceName).empty()) return hostResult;

    const auto services = Services::of(machine_);
    if (!services) return stored(services.status());
    const std::optional<int> port = (*services)->portOf(fieldText(values.serviceName));
    if (port) values.port = *port;
    return hostResult | (port ? 0 : TcpipResult::ServiceUnknown);
  }

  int generate(caProIf_data_t& data) override {
    const auto services = Services::of(machine_);
    if (!services) return stored(services.status());
    const std::string name =
        ("vyrc_" + std::string(fieldText(data.instanceName))).substr(0, kMaxServiceLength);
    const std::optional<int> known = (*services)->portOf(name);
    copyField(data.tcpip.serviceName, name);
    data.tcpip.port = known ? *known : proposePort(**services, name);
    return data.tcpip.port <= kLastPort ? 0 : TcpipResult::PortInUse;
  }

  int verify(const caProIf_data_t& data) override {
    const auto services = Services::of(machine_);
    return services ? check(**services, Service(data)) : stored(services.status());
  }

  int add(const caProIf_data_t& data) override {
    const int result = edit([&](std::string& text) { return appendEntry(text, Service(data)); });
    return result == TcpipResult::EntryExists ? 0 : result;
  }

  int remove(const caProIf_data_t& data) override {
    return edit([&](std::string& text) {
      eraseEntry(text, Service(data));
      return 0;
    });
  }

  int change(const caProIf_data_t& data, const caProIf_data_t& newData) override {
    if (verify(newData) == TcpipResult::EntryExists) return ProtocolResult::NothingToChange;
    return edit([&](std::string& text) {
      Service old(data);
      old.port = Services(text).portOf(old.name).value_or(0);
      eraseEntry(text, old);
      return appendEntry(text, Service(newData));
    });
  }

 private:
  // An installer asks for several services before it adds the first, so each gets its own port.
  int proposePort(const Services& services, const std::string& name) {
    const auto taken = [&](int port) {
      return services.usesPort(port) || proposed_.try_emplace(port, name).first->second != name;
    };
    int port = kFirstProposedPort;
    while (port <= kLastPort && taken(port)) ++port;
    return port;
  }

  // The file is replaced only when `change` returns 0.
  int edit(const std::function<int(std::string&)>& change) {
    int result = 0;
    const Status status = editFile(machine_.servicesFile(), [&](std::string& text) {
      std::string changed = text;
      result = change(changed);
      if (result == 0) text = std::move(changed);
      return Status();
    });
    return status.ok() ? result : stored(status);
  }

  Machine machine_;
  std::map<int, std::string> proposed_;
};

}  // namespace

std::unique_ptr<Stack> openTcpip(const Machine& machine) {
  return std::make_unique<Tcpip>(machine);
}

}  // namespace vyr::standin
