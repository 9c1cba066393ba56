// Discovery over the host map: a machine answers with a server profile written from its state.
#include <unistd.h>

#include <cstring>
#include <string>

#include "common/field.h"
#include "common/file.h"
#include "common/text.h"
#include "platform/libvyr.h"
#include "standin/libvyr/reporting.h"
#include "standin/machine/addresses.h"
#include "standin/machine/configuration.h"
#include "standin/machine/directories.h"
#include "standin/machine/registry.h"
#include "standin/machine/services.h"
#include "standin/machine/settings_file.h"
#include "standin/machine/stack_state.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

constexpr char kProfileDirectory[] = "/tmp/";
constexpr char kApplication[] = "VYR/UNIX 7.1.0";
constexpr int kPlatform = 18;
constexpr char kAdminServerVariable[] = "VYRADMINSERVER";
constexpr std::string_view kAuthenticationWords[] = {"SERVER",
                                                     "CLIENT",
                                                     "DCS",
                                                     "DCE",
                                                     "SERVER_ENCRYPT",
                                                     "DCS_ENCRYPT",
                                                     "DCE_SERVER_ENCRYPT",
                                                     "KERBEROS",
                                                     "KRB_SERVER_ENCRYPT"};

std::string authenticationWord(const std::string& code) {
  const auto value = parseNumber<size_t>(code);
  return value && *value < std::size(kAuthenticationWords)
             ? std::string(kAuthenticationWords[*value])
             : "NOTSPEC";
}

class ProfileText {
 public:
  void group(std::string_view name) { text_ += '[' + std::string(name) + "]\r\n"; }
  void key(std::string_view name, std::string_view value) {
    text_ += std::string(name) + '=' + std::string(value) + "\r\n";
  }
  void end() { text_ += "\r\n"; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

std::string systemNameOf(const Machine& machine) {
  const auto registry = readSettings(machine.globalRegistryFile());
  std::string name = registry ? (*registry)->valueOf("VYRSYSTEM") : "";
  return name.empty() ? toUpper(machine.hostName()) : name;
}

bool names(std::string_view list, std::string_view word) {
  return toUpper(list).find(word) != std::string::npos;
}

std::string stackValue(const Machine& machine, std::string_view stack, const std::string& key) {
  const StackState state(machine, stack);
  const auto settings =
      state.isOn() ? state.read()
                   : Outcome<std::shared_ptr<const Settings>>(Status(SqlCode::StateUnusable));
  return settings ? (*settings)->valueOf(key) : "";
}

// The keys by which each protocol that the instance's VYRCOMM names reaches it.
void describeProtocols(ProfileText& profile, const Instance& instance,
                       const Configuration& configuration, std::string_view comm) {
  const Machine& machine = instance.machine();
  if (names(comm, "TCPIP")) {
    const auto port = portOf(instance);
    profile.key("hostname", machine.hostName());
    profile.key("portNumber", port ? std::to_string(*port) : "");
  }
  if (names(comm, "NETBIOS")) profile.key("nname", configuration.value(ConfigToken::nname));
  if (names(comm, "IPXSPX")) {
    profile.key("FileServer", configuration.value(ConfigToken::nwfsname));
    profile.key("ObjectName", configuration.value(ConfigToken::nwobjname));
    profile.key("internetwork_address", internetworkAddressOf(instance));
  }
  if (names(comm, "APPC")) {
    const auto local = [&](const char* key) {
      return stackValue(machine, StackState::kAppc, std::string("local.") + key);
    };
    profile.key("TPName", configuration.value(ConfigToken::tpname));
    profile.key("TPName_Hex", "No");
    profile.key("CP_NetID", local("cpNetId"));
    profile.key("CP_Name", local("cpName"));
    profile.key("LU_NetID", local("luNetId"));
    profile.key("LU_Name", local("luName"));
    profile.key("LinkAddress", local("linkAddress"));
    profile.key("QuietMode", "No");
  }
}

// A node as a node group holds it.
void describeNode(ProfileText& profile, const NodeEntry& node) {
  profile.key("VYRSYSTEM", node.systemName);
  profile.key("Instance", node.instanceName);
  profile.key("Comment", node.comment);
  switch (node.protocol) {
    case Protocol::Tcpip:
      profile.key("Protocol", "TCPIP");
      profile.key("Hostname", node.address);
      profile.key("Portnumber", node.qualifier);
      profile.key("Security", std::to_string(node.number));
      break;
    case Protocol::Netbios:
      profile.key("Protocol", "NETBIOS");
      profile.key("Nname", node.address);
      profile.key("Adapter", std::to_string(node.number));
      break;
    case Protocol::Ipxspx:
      profile.key("Protocol", "IPXSPX");
      profile.key("Fileserver", node.address);
      profile.key("Objectname", node.qualifier);
      break;
    case Protocol::Cpic:
      profile.key("Protocol", "APPC");
      profile.key("SymDestName", node.address);
      profile.key("Security", node.number == 0 ? "none" : node.number == 1 ? "same" : "program");
      break;
    case Protocol::Local:
      profile.key("Protocol", "LOCAL");
      profile.key("instance_name", node.address);
      break;
    case Protocol::NamedPipe:
      profile.key("Protocol", "NPIPE");
      profile.key("computer_name", node.address);
      profile.key("npipe_instance", node.qualifier);
      break;
    default: break;
  }
}

void describeDatabase(ProfileText& profile, const Instance& instance,
                      const DatabaseEntry& database) {
  profile.group("DB>" + instance.name() + ':' + database.alias);
  profile.key("DBName", database.name);
  profile.key("Comment", database.comment);
  profile.key("Authentication", authenticationWord(std::to_string(database.authentication)));
  const bool local = database.type == DatabaseType::Indirect;
  profile.key("Dir_entry_type", local ? "INDIRECT" : database.dcs ? "DCS" : "REMOTE");
  if (local) profile.key("Drive", database.path.empty() ? instance.homeDirectory() : database.path);
  if (!local) profile.key("NodeName", database.node);
  if (database.dcs) {
    profile.key("TargetDatabase", database.dcs->target);
    profile.key("ApplicationRequestor", database.dcs->library);
    profile.key("ARParameters", database.dcs->parameters);
    if (const auto node = findNode(instance, database.node);
        node && node->protocol == Protocol::Tcpip) {
      profile.key("Protocol", "TCPIP");
      profile.key("Hostname", node->address);
      profile.key("Portnumber", node->qualifier);
    }
  }
  profile.end();
}

void describeInstance(ProfileText& profile, const Instance& instance, bool admin) {
  const auto configuration = Configuration::read(instance);
  if (!configuration) return;
  const auto variable = lookUpVariable(instance, "VYRCOMM");
  const std::string comm = variable && *variable && !(*variable)->empty() ? **variable : "TCPIP";
  profile.group(std::string(admin ? "ADMINST>" : "INST>") + instance.name());
  profile.key("VYRCOMM", comm);
  profile.key("NodeType", configuration->value(ConfigToken::nodetype));
  profile.key("Authentication",
              authenticationWord(configuration->value(ConfigToken::authentication)));
  describeProtocols(profile, instance, *configuration, comm);
  profile.end();
  if (admin) return;
  if (const auto nodes = listNodes(instance)) {
    for (const NodeEntry& node : *nodes) {
      const bool ordinary = node.kind == NodeKind::Ordinary;
      profile.group(std::string(ordinary ? "NODE>" : "ADMINNODE>") + instance.name() + ':' +
                    node.name);
      describeNode(profile, node);
      profile.end();
    }
  }
  if (const auto databases = listDatabases(instance)) {
    for (const DatabaseEntry& database : *databases) describeDatabase(profile, instance, database);
  }
}

// The server profile of a machine, from its live state.
std::string serverProfile(const Machine& machine) {
  ProfileText profile;
  profile.group("FILE_DESCRIPTION");
  profile.key("APPLICATION", kApplication);
  profile.key("FILE_CONTENT", "Vyr Server Definitions");
  profile.key("FILE_TYPE", "GeneralServer");
  profile.key("FILE_FORMAT_VERSION", "1.0");
  profile.key("Platform", std::to_string(kPlatform));
  profile.key("VYRSYSTEM", systemNameOf(machine));
  profile.end();
  const auto registry = readSettings(machine.globalRegistryFile());
  const std::string adminServer = registry ? (*registry)->valueOf(kAdminServerVariable) : "";
  for (const Instance& instance : instancesOf(machine)) {
    describeInstance(profile, instance, instance.name() == adminServer);
  }
  return profile.text();
}

// Writes the answer of a machine; the entry receives the directory and the file's name.
bool answer(const Machine& machine, sqle_disc_entry& entry) {
  const std::string name =
      "vyrdisc" + std::to_string(getpid()) + '_' + toUpper(machine.hostName()) + ".prf";
  if (!replaceFile(kProfileDirectory + name, serverProfile(machine), 0600)) return false;
  return copyField(entry.profile, std::string(kProfileDirectory) + ' ' + name);
}

// The machine that an entry names: by an administration node of this machine, or by address.
std::optional<Machine> machineOf(const sqle_disc_entry& entry) {
  const Machine here = Machine::local();
  if (entry.type == kDiscoverByName) {
    const auto instance = here.currentInstance();
    if (!instance) return std::nullopt;
    const auto node = findNode(*instance, fieldText(entry.name));
    if (!node) return std::nullopt;
    return machineAt(here, {node->protocol, node->address, node->qualifier});
  }
  if (!entry.address) return std::nullopt;
  const sqle_disc_address& area = *entry.address;
  switch (area.protocol) {
    case Protocol::Tcpip:
      return machineAt(here, {Protocol::Tcpip, std::string(fieldText(area.hostName))});
    case Protocol::Netbios:
      return machineAt(here, {Protocol::Netbios, std::string(fieldText(area.netbios.nname))});
    case Protocol::Ipxspx:
      return machineAt(here, {Protocol::Ipxspx, std::string(fieldText(area.ipxspx.fileServer)),
                              std::string(fieldText(area.ipxspx.objectName))});
    case Protocol::Local: return here;
    default: return std::nullopt;
  }
}

// What an entry asked for, for a refusal's text.
std::string askedFor(const sqle_disc_entry& entry) {
  if (entry.type == kDiscoverByName || !entry.address) return std::string(fieldText(entry.name));
  switch (entry.address->protocol) {
    case Protocol::Netbios: return std::string(fieldText(entry.address->netbios.nname));
    case Protocol::Ipxspx: return std::string(fieldText(entry.address->ipxspx.objectName));
    default: return std::string(fieldText(entry.address->hostName));
  }
}

void refuse(sqle_disc_entry& entry, std::string_view what) {
  report(&entry.result, Status(SqlCode::NoDiscoveryAnswer, {std::string(what)}));
}

// The address by which a searched machine answers: the first protocol of the searcher's
// discover_comm that reaches it. TCP/IP reaches every machine of the host map, NetBIOS one that
// has it on and an instance with a workstation name.
bool reach(const Setting& host, std::string_view comm, sqle_disc_address& area) {
  const Machine machine(host.value);
  for (const std::string_view word : split(comm, ',')) {
    const std::string protocol = toUpper(trim(word));
    if (protocol == "TCPIP") {
      area.protocol = Protocol::Tcpip;
      return copyField(area.hostName, toUpper(host.name));
    }
    if (protocol != "NETBIOS" || !StackState(machine, StackState::kNetbios).isOn()) continue;
    for (const Instance& instance : instancesOf(machine)) {
      const auto configuration = Configuration::read(instance);
      const std::string name = configuration ? configuration->value(ConfigToken::nname) : "";
      if (name.empty()) continue;
      area.protocol = Protocol::Netbios;
      area.netbios.adapter =
          parseNumber<uint16_t>(stackValue(machine, StackState::kNetbios, "adapter")).value_or(0);
      return copyField(area.netbios.nname, name);
    }
  }
  return false;
}

std::string searchedProtocols(const Machine& here) {
  const auto instance = here.currentInstance();
  const auto configuration = instance ? Configuration::read(*instance) : Configuration();
  const std::string comm = configuration ? configuration->value(ConfigToken::discover_comm) : "";
  return comm.empty() ? "TCPIP" : comm;
}

int searched(sqle_disc_block& block, sqlca* ca) {
  const Machine here = Machine::local();
  const auto hosts = readSettings(here.hostMapFile());
  sqle_disc_entry* previous = nullptr;
  if (!hosts) return report(ca, Status());
  const std::string comm = searchedProtocols(here);
  for (const Setting& host : (*hosts)->all()) {
    sqle_disc_address address{};
    if (!reach(host, comm, address)) continue;
    void* cell = nullptr;
    void* area = nullptr;
    if (sqlogmblk(0, sizeof(sqle_disc_entry), 0, &cell) ||
        sqlogmblk(0, sizeof(sqle_disc_address), 0, &area)) {
      if (cell) sqlofmblkEx(cell);
      return report(ca, Status(SqlCode::NoMemory));
    }
    std::memset(cell, 0, sizeof(sqle_disc_entry));
    auto* entry = static_cast<sqle_disc_entry*>(cell);
    entry->address = static_cast<sqle_disc_address*>(area);
    *entry->address = address;
    copyField(entry->name, host.name.substr(0, sizeof entry->name - 1));
    (previous ? previous->next : block.first) = entry;
    previous = entry;
  }
  return report(ca, Status());
}

}  // namespace

int sqlediscover(DiscoverRequest request, sqle_disc_block* block, sqlca* ca) {
  if (!block || !ca) return report(ca, Status(SqlCode::BadArgument, {"block"}));
  switch (request) {
    case DiscoverRequest::Directed:
      for (sqle_disc_entry* entry = block->first; entry; entry = entry->next) {
        const auto machine = machineOf(*entry);
        const std::string what = askedFor(*entry);
        if (!machine) {
          refuse(*entry, what);
        } else if (!answer(*machine, *entry)) {
          report(&entry->result, Status::fromErrno(kProfileDirectory));
        }
      }
      return report(ca, Status());
    case DiscoverRequest::Searched: return searched(*block, ca);
    case DiscoverRequest::WriteProfile: {
      sqle_disc_entry* entry = block->first;
      if (!entry) return report(ca, Status(SqlCode::BadArgument, {"entry"}));
      const auto machine = Machine::local().findHost(fieldText(entry->name));
      if (!machine)
        return report(ca,
                      Status(SqlCode::NoDiscoveryAnswer, {std::string(fieldText(entry->name))}));
      const std::string_view text = fieldText(entry->profile);
      const size_t blank = text.find(' ');
      const std::string path =
          blank == std::string_view::npos
              ? std::string(text)
              : std::string(text.substr(0, blank)) + std::string(text.substr(blank + 1));
      if (!replaceFile(path, serverProfile(*machine), 0600))
        return report(ca, Status::fromErrno(path));
      return report(ca, Status());
    }
  }
  return report(ca, Status(SqlCode::BadArgument, {"request"}));
}
