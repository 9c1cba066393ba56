#include "standin/machine/directories.h"

#include <algorithm>
#include <filesystem>

#include "common/text.h"

namespace vyr::standin {
namespace {

constexpr size_t kMaxNameLength = 8;
constexpr char kDatabaseSuffix[] = ".db";

// How the entries of one directory are stored.
template <typename Entry>
struct Directory {
  const char* table;
  const char* selectAll;
  const char* selectOne;
  const char* deleteOne;
  Entry (*read)(const Store::Row&);
  SqlCode::Value missing;
  SqlCode::Value unknownName;
};

NodeEntry readNode(const Store::Row& row) {
  return {.name = row.text(1),
          .kind = static_cast<NodeKind>(row.number(2)),
          .protocol = static_cast<uint8_t>(row.number(3)),
          .address = row.text(4),
          .qualifier = row.text(5),
          .number = static_cast<uint16_t>(row.number(6)),
          .comment = row.text(7),
          .systemName = row.text(8),
          .instanceName = row.text(9),
          .platform = static_cast<uint16_t>(row.number(10))};
}

DcsEntry readDcsColumns(const Store::Row& row, int first) {
  return {row.text(first + 1), row.text(first + 2), row.text(first + 3), row.text(first + 4),
          row.text(first + 5)};
}

DatabaseEntry readDatabase(const Store::Row& row) {
  constexpr int kDcsColumns = 9;
  const bool joined = row.number(kDcsColumns) != 0;
  return {.alias = row.text(1),
          .name = row.text(2),
          .type = static_cast<char>(row.number(3)),
          .node = row.text(4),
          .path = row.text(5),
          .comment = row.text(6),
          .authentication = static_cast<uint16_t>(row.number(7)),
          .principal = row.text(8),
          .dcs = joined ? std::optional(readDcsColumns(row, kDcsColumns)) : std::nullopt};
}

constexpr Directory<NodeEntry> kNodes = {
    "nodes",
    "SELECT * FROM nodes ORDER BY position",
    "SELECT * FROM nodes WHERE name = ?",
    "DELETE FROM nodes WHERE name = ?",
    readNode,
    SqlCode::NoNodeDirectory,
    SqlCode::UnknownNode,
};

constexpr Directory<DatabaseEntry> kDatabases = {
    "databases",
    "SELECT * FROM databases d LEFT JOIN dcs ON dcs.name = d.name ORDER BY d.position",
    "SELECT * FROM databases d LEFT JOIN dcs ON dcs.name = d.name WHERE alias = ?",
    "DELETE FROM databases WHERE alias = ?",
    readDatabase,
    SqlCode::NoDatabaseDirectory,
    SqlCode::UnknownAlias,
};

constexpr Directory<DcsEntry> kDcs = {
    "dcs",
    "SELECT * FROM dcs ORDER BY position",
    "SELECT * FROM dcs WHERE name = ?",
    "DELETE FROM dcs WHERE name = ?",
    [](const Store::Row& row) { return readDcsColumns(row, 0); },
    SqlCode::NoDcsDirectory,
    SqlCode::UnknownDcsEntry,
};

template <typename Entry>
Outcome<std::vector<Entry>> listEntries(const Instance& instance,
                                        const Directory<Entry>& directory) {
  std::vector<Entry> entries;
  bool exists = false;
  const Status status = instance.withStore([&](Store& store) {
    const Status read = store.query("SELECT 1 FROM sqlite_sequence WHERE name = ?",
                                    {directory.table}, [&](const Store::Row&) { exists = true; });
    if (!read.ok()) return read;
    return store.query(directory.selectAll, {},
                       [&](const Store::Row& row) { entries.push_back(directory.read(row)); });
  });
  if (!status.ok()) return status;
  if (!exists) return Status(directory.missing);
  return entries;
}

template <typename Entry>
Outcome<Entry> findEntry(const Instance& instance, const Directory<Entry>& directory,
                         std::string_view name) {
  const std::string key = toUpper(name);
  Outcome<Entry> found = Status(directory.unknownName, {key});
  const Status status = instance.withStore([&](Store& store) {
    return store.query(directory.selectOne, {key},
                       [&](const Store::Row& row) { found = directory.read(row); });
  });
  if (!status.ok()) return status;
  return found;
}

template <typename Entry>
Status removeEntry(const Instance& instance, const Directory<Entry>& directory,
                   std::string_view name) {
  const std::string key = toUpper(name);
  return instance.withStore([&](Store& store) {
    return store.change(directory.deleteOne, {key}, {directory.unknownName, {key}});
  });
}

std::string databaseDirectory(const Instance& instance, const std::string& path) {
  return (path.empty() ? instance.homeDirectory() : path) + "/vyrdata/" + instance.name();
}

}  // namespace

bool isDirectoryName(std::string_view name) {
  const auto allowed = [](char c) {
    return isLetter(c) || isDigit(c) || c == '@' || c == '#' || c == '$' || c == '_';
  };
  return !name.empty() && name.size() <= kMaxNameLength && !isDigit(name.front()) &&
         std::ranges::all_of(name, allowed);
}

Status addNode(const Instance& instance, const NodeEntry& node) {
  const std::string name = toUpper(node.name);
  if (!isDirectoryName(name)) return {SqlCode::BadNodeName, {name}};
  if (node.address.empty()) return {SqlCode::BadNodeAddress, {name}};
  return instance.withStore([&](Store& store) {
    return store.change(
        "INSERT OR IGNORE INTO nodes VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {name, static_cast<int64_t>(node.kind), node.protocol, node.address, node.qualifier,
         node.number, node.comment, node.systemName, node.instanceName, node.platform},
        {SqlCode::DuplicateNode, {name}});
  });
}

Status addDatabase(const Instance& instance, const DatabaseEntry& database) {
  const std::string name = toUpper(database.name);
  const std::string alias = database.alias.empty() ? name : toUpper(database.alias);
  const std::string node = toUpper(database.node);
  if (!isDirectoryName(name)) return {SqlCode::BadDatabaseName, {name}};
  if (!isDirectoryName(alias)) return {SqlCode::BadAlias, {alias}};
  if (database.type < DatabaseType::Indirect || database.type > DatabaseType::Ldap) {
    return {SqlCode::BadDatabaseType, {alias}};
  }
  if (database.type == DatabaseType::Remote && !isDirectoryName(node)) {
    return {SqlCode::BadNodeName, {node}};
  }
  return instance.withStore([&](Store& store) {
    return store.change("INSERT OR IGNORE INTO databases VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {alias, name, database.type, node, database.path, database.comment,
                         database.authentication, database.principal},
                        {SqlCode::DuplicateAlias, {alias}});
  });
}

Status addDcsEntry(const Instance& instance, const DcsEntry& entry) {
  const std::string name = toUpper(entry.name);
  if (!isDirectoryName(name)) return {SqlCode::BadDatabaseName, {name}};
  const std::string& target = entry.target.empty() ? name : entry.target;
  return instance.withStore([&](Store& store) {
    return store.change("INSERT OR IGNORE INTO dcs VALUES (NULL, ?, ?, ?, ?, ?)",
                        {name, target, entry.library, entry.parameters, entry.comment},
                        {SqlCode::DuplicateDcsEntry, {name}});
  });
}

Status removeNode(const Instance& instance, std::string_view name) {
  return removeEntry(instance, kNodes, name);
}

Status removeDatabase(const Instance& instance, std::string_view alias) {
  return removeEntry(instance, kDatabases, alias);
}

Status removeDcsEntry(const Instance& instance, std::string_view name) {
  return removeEntry(instance, kDcs, name);
}

Outcome<NodeEntry> findNode(const Instance& instance, std::string_view name) {
  return findEntry(instance, kNodes, name);
}

Outcome<DatabaseEntry> findDatabase(const Instance& instance, std::string_view alias) {
  return findEntry(instance, kDatabases, alias);
}

Outcome<DcsEntry> findDcsEntry(const Instance& instance, std::string_view name) {
  return findEntry(instance, kDcs, name);
}

Outcome<std::vector<NodeEntry>> listNodes(const Instance& instance) {
  return listEntries(instance, kNodes);
}

Outcome<std::vector<DatabaseEntry>> listDatabases(const Instance& instance) {
  return listEntries(instance, kDatabases);
}

std::string databaseFile(const Instance& instance, const std::string& path, std::string_view name) {
  return databaseDirectory(instance, path) + '/' + toUpper(name) + kDatabaseSuffix;
}

Outcome<std::vector<DatabaseEntry>> listDatabasesAt(const Instance& instance,
                                                    const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!path.empty() && !fs::is_directory(path, error)) return Status(SqlCode::NoDatabaseDirectory);

  std::vector<DatabaseEntry> found;
  for (fs::directory_iterator file(databaseDirectory(instance, path), error), end; file != end;
       file.increment(error)) {
    const std::string name = file->path().stem();
    if (file->path().extension() == kDatabaseSuffix && isDirectoryName(name)) {
      found.push_back({.alias = name, .name = name, .path = path});
    }
  }
  std::ranges::sort(found, {}, &DatabaseEntry::name);
  return found;
}

}  // namespace vyr::standin
