#include "tests/extensions/qgov/hook_support.h"

#include <pwd.h>
#include <unistd.h>

#include <bit>
#include <cstring>
#include <filesystem>

#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr.h"
#include "platform/libvyr/cli.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

constexpr int kItems = 300;

struct Session {
  Session() {
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &connection);
    SQLConnect(connection, reinterpret_cast<SQLCHAR*>(const_cast<char*>("T")), SQL_NTS, nullptr, 0,
               nullptr, 0);
    SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
  }
  ~Session() {
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    SQLEndTran(SQL_HANDLE_DBC, connection, SQL_COMMIT);
    SQLDisconnect(connection);
    SQLFreeHandle(SQL_HANDLE_DBC, connection);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
  }
  int32_t run(const std::string& text) {
    SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS);
    sqlca ca{};
    SQLGetSQLCA(env, connection, statement, &ca);
    return ca.sqlcode;
  }

  SQLHENV env = nullptr;
  SQLHDBC connection = nullptr;
  SQLHSTMT statement = nullptr;
};

int hexValue(char c) { return isDigit(c) ? c - '0' : toUpper(c) - 'A' + 10; }

}  // namespace

GovernedDatabase::GovernedDatabase() {
  mustRun({"vyrstart"});
  mustRun({"vyr", "create", "db", "T"});
  execute("CREATE TABLE ITEMS (ID INTEGER PRIMARY KEY, NAME VARCHAR(20))");
  std::string insert = "INSERT INTO ITEMS VALUES ";
  for (int i = 1; i <= kItems; ++i)
    insert += formatText("%s(%d, 'item %d')", i > 1 ? ", " : "", i, i);
  execute(insert);
  mustRun({"vqgsetup", "T", "create", "-t", "1000"});
  mustRun({"vyrset", "VYRDBDFT=T"});  // The hook's connection goes to the default database.
}

int32_t GovernedDatabase::execute(const std::string& statement) const {
  return Session().run(statement);
}

std::vector<std::string> GovernedDatabase::rows(const std::string& statement) const {
  Session session;
  std::vector<std::string> found;
  if (session.run(statement) < 0) return found;
  SQLSMALLINT columns = 0;
  SQLNumResultCols(session.statement, &columns);
  while (SQLFetch(session.statement) == SQL_SUCCESS) {
    std::string line;
    for (SQLUSMALLINT column = 1; column <= columns; ++column) {
      char value[256] = {};
      SQLLEN indicator = 0;
      SQLGetData(session.statement, column, SQL_C_CHAR, value, sizeof value, &indicator);
      line += (column > 1 ? "|" : "") + std::string(indicator == SQL_NULL_DATA ? "-" : value);
    }
    found.push_back(line);
  }
  return found;
}

std::vector<std::string> GovernedDatabase::jobs() const {
  const std::string listing = mustRun({"vqgsetup", "T", "jobs"});
  std::vector<std::string> lines;
  for (std::string_view line : split(listing, '\n')) lines.emplace_back(line);
  return lines;
}

void GovernedDatabase::scriptChild(const std::string& plan) const {
  const std::string child = machine_.path("opt/RIVave/V7.1/bin/vyrql");
  std::filesystem::remove(child);
  std::filesystem::create_symlink(sourcePath("tests/extensions/qgov/scripted_child.py"), child);
  setenv("QGOV_CHILD_PLAN", machine_.write("plan", plan).c_str(), 1);
  setenv("QGOV_CHILD_OUTPUT", machine_.path("child-output").c_str(), 1);
  setenv("QGOV_HOST_PID", std::to_string(getpid()).c_str(), 1);
  std::filesystem::remove(machine_.path("child-output"));
}

std::string GovernedDatabase::governorFile() const {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(machine_.root())) {
    if (entry.path().string().ends_with(".governor")) return entry.path();
  }
  return "";
}

std::string GovernedDatabase::childOutput() const {
  for (int i = 0; i < 500 && machine_.read("child-output").empty() &&
                  !std::filesystem::exists(machine_.path("child-output"));
       ++i) {
    usleep(10'000);
  }
  return machine_.read("child-output");
}

std::string systemUser() { return getpwuid(geteuid())->pw_name; }

std::unique_ptr<QLParms> parmsFor(std::string_view statement, char runMode) {
  auto parms = std::make_unique<QLParms>();
  std::memset(parms.get(), 0, sizeof *parms);
  copyField(parms->databaseAlias, "T");
  copyField(parms->authId, toUpper(systemUser()));
  copyField(parms->statementText, statement);
  parms->runMode = runMode;
  parms->codePage = static_cast<int32_t>(sqloGetCodePage());
  return parms;
}

Wire& Wire::command(uint8_t number) {
  hex += formatText("%02x", number);
  return *this;
}

Wire& Wire::int16(int16_t value) {
  hex += formatText("%04x", static_cast<uint16_t>(value));
  return *this;
}

Wire& Wire::int32(int32_t value) {
  hex += formatText("%08x", static_cast<uint32_t>(value));
  return *this;
}

Wire& Wire::real(double value) {
  hex += formatText("%016llx", static_cast<unsigned long long>(std::bit_cast<uint64_t>(value)));
  return *this;
}

Wire& Wire::string(std::string_view text) {
  int32(static_cast<int32_t>(text.size()));
  for (char c : text) command(static_cast<uint8_t>(c));
  return *this;
}

Reply::Reply(std::string hex) {
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes_ += static_cast<char>(hexValue(hex[i]) << 4 | hexValue(hex[i + 1]));
  }
}

uint8_t Reply::byte() { return at_ < bytes_.size() ? static_cast<uint8_t>(bytes_[at_++]) : 0xEE; }

int16_t Reply::int16() {
  const uint16_t high = byte();
  return static_cast<int16_t>(high << 8 | byte());
}

int32_t Reply::int32() {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | byte();
  return static_cast<int32_t>(value);
}

double Reply::real() {
  uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = value << 8 | byte();
  return std::bit_cast<double>(value);
}

std::string Reply::string() {
  const int32_t length = int32();
  std::string text;
  for (int32_t i = 0; i < length && at_ < bytes_.size(); ++i) text += static_cast<char>(byte());
  return text;
}

std::string Reply::text() {
  const std::string wide = string();
  std::string text(wide.size() * 2 + 1, '\0');
  size_t written = 0;
  sqloConvertText(CodePage::Ucs2, sqloGetCodePage(), wide.data(), wide.size(), text.data(),
                  text.size(), &written);
  text.resize(written);
  return text;
}

int32_t Reply::sqlcode() {
  const int32_t sqlcode = int32();
  if (sqlcode < 0) {
    string();
    string();
  }
  return sqlcode;
}

}  // namespace vyr::test
