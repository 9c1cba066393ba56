// What the SQLJ run time asks of a session beyond single statements: compound statements that
// change all or nothing, and procedure calls.
#include <sqlite3.h>

#include "common/text.h"
#include "standin/sql/errors.h"
#include "standin/sql/session.h"
#include "standin/sql/tokenizer.h"

namespace vyr::standin {
namespace {

constexpr char kProcedureQuery[] = "SELECT BODY FROM SYSQOR.PROCEDURES WHERE NAME = ?";
constexpr char kSavepoint[] = "SAVEPOINT VYR_COMPOUND";
constexpr char kUndoParts[] = "ROLLBACK TO VYR_COMPOUND";
constexpr char kKeepParts[] = "RELEASE VYR_COMPOUND";

}  // namespace

Status Session::runCompound(const std::vector<Call>& parts, int64_t& rows) {
  if (!connection_) return {SqlCode::NoConnection};
  // The unit of work must be open before the savepoint, or the savepoint would be it.
  if (Outcome<std::unique_ptr<Statement>> opened = connection_->prepare("VALUES 0"); !opened) {
    return opened.status();
  }
  sqlite3* db = connection_->db();
  if (sqlite3_exec(db, kSavepoint, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return sqliteStatus(db);
  }
  Status status;
  int64_t total = 0;
  for (const Call& part : parts) {
    int64_t changed = -1;
    status = run(part, changed);
    if (status.code() == SqlCode::NoRow) status = {};  // A part that changes no row is no failure.
    if (status.code() < 0) break;
    total += std::max<int64_t>(changed, 0);
  }
  if (status.code() < 0) {
    sqlite3_exec(db, kUndoParts, nullptr, nullptr, nullptr);
    sqlite3_exec(db, kKeepParts, nullptr, nullptr, nullptr);
    return status;
  }
  sqlite3_exec(db, kKeepParts, nullptr, nullptr, nullptr);
  rows = total;
  return status;
}

Status Session::callProcedure(const std::vector<Value>& arguments, int64_t& rows) {
  if (arguments.empty()) return {SqlCode::WrongArgumentCount, {"CALL"}};
  const std::string name = toUpper(trim(textOf(arguments[0])));
  Outcome<std::unique_ptr<Statement>> lookup = connection_->prepare(kProcedureQuery);
  if (!lookup) return {SqlCode::UndefinedName, {name}};
  if (Status status = (*lookup)->bind({Value(name)}); !status.ok()) return status;
  const Outcome<bool> found = (*lookup)->step();
  if (!found) return found.status();
  if (!*found) return {SqlCode::UndefinedName, {name}};
  const std::string body = textOf((*lookup)->value(0));
  lookup = Status();

  Outcome<std::unique_ptr<Statement>> procedure = connection_->prepare(body);
  if (!procedure) return procedure.status();
  const std::vector<Value> values(arguments.begin() + 1, arguments.end());
  if ((*procedure)->parameterCount() != static_cast<int>(values.size())) {
    return {SqlCode::WrongArgumentCount, {name}};
  }
  if (Status status = (*procedure)->bind(values); !status.ok()) return status;
  return runStatement(**procedure, rows);
}

}  // namespace vyr::standin
