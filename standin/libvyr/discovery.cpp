// Discovery over the host map: a machine answers with a server profile written from its state.
#include <unistd.h>

#include <cstring>
#include <string>

#include "common/field.h"
#include "common/file.h"
#include "common/text.h"
#include "platform/libvyr.h"
#include "standin/libvyr/reporting.h"
#include "standin/machine/configuration.h"
#include "standin/machine/directories.h"
#include "standin/machine/registry.h"
#include "standin/machine/services.h"
#include "standin/machine/settings_file.h"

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

void describeInstance(ProfileText& profile, const Machine& machine, const Instance& instance,
                      bool admin) {
  const auto configuration = Configuration::read(instance);
  if (!configuration) return;
  const auto comm = lookUpVariable(instance, "VYRCOMM");
  profile.group(std::string(admin ? "ADMINST>" : "INST>") + instance.name());
  profile.key("VYRCOMM", comm && *comm ? **comm : "TCPIP");
  profile.key("NodeType", configuration->value(ConfigToken::nodetype));
  profile.key("Authentication",
              authenticationWord(configuration->value(ConfigToken::authentication)));
  const std::string service = configuration->value(ConfigToken::svcename);
  std::string port = isDigits(service) ? service : "";
  if (const auto services = Services::of(machine); services && !service.empty()) {
    if (const auto found = (*services)->portOf(service)) port = std::to_string(*found);
  }
  profile.key("hostname", machine.hostName());
  profile.key("portNumber", port);
  profile.end();
  if (admin) return;
  if (const auto databases = listDatabases(instance)) {
    for (const DatabaseEntry& database : *databases) {
      profile.group("DB>" + instance.name() + ':' + database.alias);
      profile.key("DBName", database.name);
      profile.key("Comment", database.comment);
      const bool local = database.type == DatabaseType::Indirect;
      profile.key("Dir_entry_type", local ? "INDIRECT" : "REMOTE");
      if (local)
        profile.key("Drive", database.path.empty() ? instance.homeDirectory() : database.path);
      if (!local) profile.key("NodeName", database.node);
      profile.end();
    }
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
  const auto instances = readSettings(machine.instanceListFile());
  if (!instances) return profile.text();
  for (const Setting& entry : (*instances)->all()) {
    const auto instance = machine.findInstance(entry.name);
    if (instance) describeInstance(profile, machine, *instance, entry.name == adminServer);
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
    if (!node || node->protocol != Protocol::Tcpip) return std::nullopt;
    return here.findHost(node->address);
  }
  if (!entry.address) return std::nullopt;
  switch (entry.address->protocol) {
    case Protocol::Tcpip: return here.findHost(fieldText(entry.address->hostName));
    case Protocol::Local: return here;
    default: return std::nullopt;
  }
}

void refuse(sqle_disc_entry& entry, std::string_view what) {
  report(&entry.result, Status(SqlCode::NoDiscoveryAnswer, {std::string(what)}));
}

int searched(sqle_disc_block& block, sqlca* ca) {
  const Machine here = Machine::local();
  const auto hosts = readSettings(here.hostMapFile());
  sqle_disc_entry* previous = nullptr;
  if (!hosts) return report(ca, Status());
  for (const Setting& host : (*hosts)->all()) {
    void* cell = nullptr;
    void* area = nullptr;
    if (sqlogmblk(0, sizeof(sqle_disc_entry), 0, &cell) ||
        sqlogmblk(0, sizeof(sqle_disc_address), 0, &area)) {
      if (cell) sqlofmblkEx(cell);
      return report(ca, Status(SqlCode::NoMemory));
    }
    std::memset(cell, 0, sizeof(sqle_disc_entry));
    std::memset(area, 0, sizeof(sqle_disc_address));
    auto* entry = static_cast<sqle_disc_entry*>(cell);
    entry->address = static_cast<sqle_disc_address*>(area);
    entry->address->protocol = Protocol::Tcpip;
    copyField(entry->address->hostName, toUpper(host.name));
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
        const std::string what = entry->type == kDiscoverByName || !entry->address
                                     ? std::string(fieldText(entry->name))
                                     : std::string(fieldText(entry->address->hostName));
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
