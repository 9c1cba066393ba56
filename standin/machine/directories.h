// The node, database and DCS directories of an instance. Names are kept in upper case, and
// entries in the order in which they were added.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/libvyr/configuration.h"
#include "platform/libvyr/directories.h"
#include "standin/machine/machine.h"

namespace vyr::standin {

// protocol    address               qualifier         number
// NetBIOS     workstation name                        adapter
// TCP/IP      host                  service or port   1 for SOCKS
// CPI-C       symbolic destination                    security
// IPX/SPX     file server           object name
// local       instance
// named pipe  computer              instance
struct NodeEntry {
  std::string name{};
  NodeKind kind = NodeKind::Ordinary;
  uint8_t protocol = Protocol::Tcpip;
  std::string address{};
  std::string qualifier{};
  uint16_t number = 0;
  std::string comment{};
  std::string systemName{};
  std::string instanceName{};
  uint16_t platform = 0;
};

struct DcsEntry {
  std::string name{};
  std::string target{};
  std::string library{};
  std::string parameters{};
  std::string comment{};
};

struct DatabaseEntry {
  std::string alias{};  // Default: the name.
  std::string name{};
  char type = DatabaseType::Indirect;
  std::string node{};
  std::string path{};
  std::string comment{};
  uint16_t authentication = Authentication::NotSpecified;
  std::string principal{};
  std::optional<DcsEntry> dcs{};  // When read: the DCS entry of the same database name.
};

// Whether the text can name a node or a database.
bool isDirectoryName(std::string_view name);

Status addNode(const Instance& instance, const NodeEntry& node);
Status removeNode(const Instance& instance, std::string_view name);
Outcome<NodeEntry> findNode(const Instance& instance, std::string_view name);

Status addDatabase(const Instance& instance, const DatabaseEntry& database);
Status removeDatabase(const Instance& instance, std::string_view alias);
Outcome<DatabaseEntry> findDatabase(const Instance& instance, std::string_view alias);

Status addDcsEntry(const Instance& instance, const DcsEntry& entry);
Status removeDcsEntry(const Instance& instance, std::string_view name);
Outcome<DcsEntry> findDcsEntry(const Instance& instance, std::string_view name);

// A directory comes to exist with its first entry. Until then these give
// SqlCode::NoNodeDirectory and SqlCode::NoDatabaseDirectory.
Outcome<std::vector<NodeEntry>> listNodes(const Instance& instance);
Outcome<std::vector<DatabaseEntry>> listDatabases(const Instance& instance);

// The file of a database that lies under `path`. An empty path is the owner's home directory.
std::string databaseFile(const Instance& instance, const std::string& path, std::string_view name);

// The databases whose files lie under `path`, catalogued or not, by name.
Outcome<std::vector<DatabaseEntry>> listDatabasesAt(const Instance& instance,
                                                    const std::string& path);

}  // namespace vyr::standin
