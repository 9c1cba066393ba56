#include "standin/machine/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/field.h"
#include "common/file.h"
#include "common/undo.h"

namespace vyr::standin {
namespace {

constexpr int kLockWaitMilliseconds = 60'000;

void bind(sqlite3_stmt* statement, Store::Arguments arguments) {
  int index = 0;
  for (const Store::Argument& argument : arguments) {
    if (const auto* text = std::get_if<std::string_view>(&argument)) {
      sqlite3_bind_text64(statement, ++index, text->empty() ? "" : text->data(), text->size(),
                          SQLITE_STATIC, SQLITE_UTF8);
    } else {
      sqlite3_bind_int64(statement, ++index, std::get<int64_t>(argument));
    }
  }
}

}  // namespace

int64_t Store::Row::number(int column) const { return sqlite3_column_int64(statement_, column); }

double Store::Row::real(int column) const { return sqlite3_column_double(statement_, column); }

bool Store::Row::isNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::string Store::Row::text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  return std::string(textOf(reinterpret_cast<const char*>(text)));
}

Status Store::create(const std::string& path, const char* schema) {
  if (!openFile(path, O_WRONLY | O_CREAT | O_EXCL)) return Status::fromErrno(path);
  Store store(path, 0);
  if (Status status = store.connect(); !status.ok()) return status;
  return store.transaction([&] {
    const int rc = sqlite3_exec(store.connection_, schema, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Status() : store.lastError();
  });
}

Outcome<std::shared_ptr<Store>> Store::open(const std::string& path) {
  static std::shared_ptr<Store> last;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return Status::fromErrno(path);
  if (last && last->path_ == path && last->inode_ == info.st_ino) return last;

  const std::shared_ptr<Store> store(new Store(path, info.st_ino));
  if (Status status = store->connect(); !status.ok()) return status;
  return last = store;
}

Store::~Store() {
  for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(connection_);
}

Status Store::connect() {
  constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path_.c_str(), &connection_, kFlags, nullptr) != SQLITE_OK) {
    return lastError();
  }
  sqlite3_busy_timeout(connection_, kLockWaitMilliseconds);
  return execute("PRAGMA synchronous = OFF");
}

Status Store::query(const char* sql, Arguments arguments,
                    const std::function<void(const Row&)>& visit) {
  sqlite3_stmt*& statement = statements_[sql];
  if (!statement && sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr) != SQLITE_OK) {
    return lastError();
  }
  const Undo reset([&] { sqlite3_reset(statement); });
  bind(statement, arguments);

  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) visit(Row(statement));
  return rc == SQLITE_DONE ? Status() : lastError();
}

Status Store::execute(const char* sql, Arguments arguments) {
  return query(sql, arguments, [](const Row&) {});
}

Status Store::change(const char* sql, Arguments arguments, Status otherwise) {
  if (Status status = execute(sql, arguments); !status.ok()) return status;
  return sqlite3_changes(connection_) > 0 ? Status() : std::move(otherwise);
}

Status Store::transaction(const std::function<Status()>& work) {
  Status status = execute("BEGIN IMMEDIATE");
  if (status.ok()) status = work();
  if (status.ok()) status = execute("COMMIT");
  if (!sqlite3_get_autocommit(connection_)) (void)execute("ROLLBACK");
  return status;
}

Status Store::lastError() const {
  const std::vector<std::string> tokens = {sqlite3_errmsg(connection_), path_};
  switch (sqlite3_errcode(connection_)) {
    case SQLITE_NOMEM: return {SqlCode::NoMemory};
    case SQLITE_FULL: return {SqlCode::DiskFull, tokens};
    case SQLITE_PERM:
    case SQLITE_READONLY: return {SqlCode::NoPermission, tokens};
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: errno = sqlite3_system_errno(connection_); return Status::fromErrno(path_);
    default: return {SqlCode::StateUnusable, tokens};
  }
}

}  // namespace vyr::standin
