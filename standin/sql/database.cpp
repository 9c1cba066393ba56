/*
 * Creates, drops, finds and opens the SQLite files behind an instance's databases. locateDatabase
 * turns an alias into a file, through locateRemote when the entry is a remote one, and
 * openDatabaseFile gives a connection its settings. createDatabase adds the directory entry as its
 * last step, while dropDatabase deletes the file before the entry. The ".users" file beside a
 * database is what dropDatabase locks to find out whether it is in use.
 */
#include "standin/sql/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/file.h"
#include "common/text.h"
#include "platform/libvyr/directories.h"
#include "standin/machine/addresses.h"
#include "standin/machine/directories.h"
#include "standin/sql/datetime_functions.h"
#include "standin/sql/errors.h"
#include "standin/sql/system_catalog.h"

namespace vyr::standin {
namespace {

constexpr int kLockWaitMilliseconds = 10'000;

// Each table name brings its own double quotes, so SQLite takes the dot as part of the name and
// not as a schema separator.
const std::string kSchema = formatText(
    "CREATE TABLE %s (creator TEXT, name TEXT, token TEXT, options TEXT, grantee TEXT,"
    " bound TEXT, PRIMARY KEY (creator, name));"
    "CREATE TABLE %s (creator TEXT, name TEXT, section INTEGER, cursor TEXT, hold INTEGER,"
    " text TEXT, PRIMARY KEY (creator, name, section));",
    kPackagesTable, kSectionsTable);

// Another connection to the file holds a shared lock on it for as long as it lasts.
std::string lockFile(const std::string& file) { return file + ".users"; }

const char* protocolWord(uint8_t protocol) {
  switch (protocol) {
    case Protocol::Tcpip: return "TCPIP";
    case Protocol::Netbios: return "NETBIOS";
    case Protocol::Ipxspx: return "IPXSPX";
    case Protocol::Local: return "LOCAL";
    default: return "OTHER";
  }
}

// The entry names a node, the node gives an address and the address gives an instance, whose own
// directory is then searched for entry.name.
Outcome<DatabaseLocation> locateRemote(const Instance& instance, const DatabaseEntry& entry) {
  const Outcome<NodeEntry> node = findNode(instance, entry.node);
  if (!node) return Status(SqlCode::UnknownNode, {entry.node});
  const Address address{node->protocol, node->address, node->qualifier};
  const std::optional<Instance> server = instanceAt(instance.machine(), address);
  if (!server) {
    return Status(SqlCode::CommunicationError,
                  {"no instance answers at the address of node " + node->name, "", "",
                   protocolWord(node->protocol), node->address, node->qualifier, "0"});
  }
  const Outcome<DatabaseEntry> served = findDatabase(*server, entry.name);
  // The entry found there must be Indirect. A remote one is not followed, so a lookup passes
  // through one node at most and cannot go round in circles.
  if (!served || served->type != DatabaseType::Indirect) {
    return Status(SqlCode::UnknownAlias, {entry.name});
  }
  const std::string file = databaseFile(*server, served->path, served->name);
  if (access(file.c_str(), F_OK) != 0) return Status(SqlCode::UnknownAlias, {entry.name});
  return DatabaseLocation{entry.alias, served->name, file, *server};
}

}  // namespace

Outcome<sqlite3*> openDatabaseFile(const std::string& file) {
  sqlite3* db = nullptr;
  // Without SQLITE_OPEN_CREATE a missing file is an error and not a new empty database. NOMUTEX
  // means that two threads must not use one connection at the same time.
  constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db, kFlags, nullptr) != SQLITE_OK) {
    // SQLite hands back a handle even when the open fails, unless memory runs out. The error is
    // read from it before it is closed.
    const Status status = db ? sqliteStatus(db) : Status(SqlCode::NoMemory);
    sqlite3_close(db);
    return status;
  }
  sqlite3_busy_timeout(db, kLockWaitMilliseconds);
  // Turns off SQLite's fallback of reading an unknown name in double quotes as a string.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_extended_result_codes(db, 1);
  addDatetimeFunctions(db);
  // foreign_keys and synchronous belong to the connection, so they are set at each open; WAL mode
  // stays with the file.
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;",
               nullptr, nullptr, nullptr);
  return db;
}

Status createDatabase(const Instance& instance, std::string_view name, bool oldLevel) {
  if (!isDirectoryName(name)) return {SqlCode::BadDatabaseName, {std::string(name)}};
  const std::string upper = toUpper(name);
  if (Outcome<DatabaseEntry> known = findDatabase(instance, upper); known) {
    return {SqlCode::DuplicateAlias, {upper}};
  }
  const std::string file = databaseFile(instance, "", upper);
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
  // O_EXCL lets one of two simultaneous creators win, and it means that the cleanup below removes
  // only a file made here. A directory that could not be created shows up here as well.
  if (!openFile(file, O_WRONLY | O_CREAT | O_EXCL, 0600)) {
    if (errno == EEXIST) return {SqlCode::DuplicateAlias, {upper}};
    return Status::fromErrno(file);
  }
  Outcome<sqlite3*> db = openDatabaseFile(file);
  Status status = db ? Status() : db.status();
  if (db) {
    if (sqlite3_exec(*db, kSchema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      status = sqliteStatus(*db);
    }
    if (status.ok()) status = createSystemCatalog(*db, file, oldLevel);
    sqlite3_close(*db);
  }
  if (status.ok()) {
    status = addDatabase(instance, {.alias = upper, .name = upper, .type = DatabaseType::Indirect});
  }
  if (!status.ok()) {
    unlink(file.c_str());
    std::filesystem::remove(file + "-wal", error);
    std::filesystem::remove(file + "-shm", error);
  }
  return status;
}

Status dropDatabase(const Instance& instance, std::string_view name) {
  const std::string upper = toUpper(name);
  const std::string file = databaseFile(instance, "", upper);
  if (access(file.c_str(), F_OK) != 0) return {SqlCode::UnknownAlias, {upper}};
  const UniqueFd lock = openFile(lockFile(file), O_RDWR | O_CREAT, 0600);
  // An flock belongs to the open file and not to the process, so a connection within this same
  // process blocks the drop too.
  if (lock && flock(lock.get(), LOCK_EX | LOCK_NB) != 0) return {SqlCode::DatabaseInUse, {upper}};
  if (unlink(file.c_str()) != 0) return Status::fromErrno(file);
  std::error_code error;
  for (const char* suffix : {"-wal", "-shm", ".users"})
    std::filesystem::remove(file + suffix, error);
  const Status removed = removeDatabase(instance, upper);
  // With the file deleted, a missing entry or directory is no error.
  const bool gone =
      removed.code() == SqlCode::UnknownAlias || removed.code() == SqlCode::NoDatabaseDirectory;
  return gone ? Status() : removed;
}

Outcome<DatabaseLocation> locateDatabase(const Instance& instance, std::string_view alias) {
  const std::string upper = toUpper(alias);
  if (upper.empty() || !isDirectoryName(upper)) return Status(SqlCode::BadAlias, {upper});
  const Outcome<DatabaseEntry> entry = findDatabase(instance, upper);
  if (!entry) {
    // An instance without a database directory knows no alias, so callers see one code for both
    // cases.
    if (entry.status().code() == SqlCode::NoDatabaseDirectory) {
      return Status(SqlCode::UnknownAlias, {upper});
    }
    return entry.status();
  }
  if (entry->type == DatabaseType::Remote) return locateRemote(instance, *entry);
  const std::string file = databaseFile(instance, entry->path, entry->name);
  if (access(file.c_str(), F_OK) != 0) return Status(SqlCode::UnknownAlias, {upper});
  return DatabaseLocation{entry->alias, entry->name, file};
}

}  // namespace vyr::standin
