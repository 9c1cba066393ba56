/*
 * Exercises the ODBC-style call interface against a real database on a scratch machine. The
 * fixture creates the database, a login and the environment and connection handles, while each
 * test opens the connection itself, because the connection string is part of what is tested. From
 * there the tests follow the usual order of handles: connect, allocate a statement, execute and
 * fetch. The last one also uses the embedded SQL runtime, since binding a file works on that
 * runtime's connection and not on a handle.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "platform/libvyr.h"
#include "platform/libvyr/cli_utility.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;

class CliTest : public testing::Test {
 protected:
  // The manager is started before the password is set, and the password goes in through standard
  // input. The environment must exist before a connection can be allocated in it.
  CliTest() {
    mustRun({"vyr", "create", "db", "CLIDB"});
    mustRun({"vyrstart"});
    mustRun({"vyr", "set", "password", "bob"}, "first1\n");
    SQLAllocEnv(&environment);
    SQLAllocConnect(environment, &connection);
  }
  // Releases the handles in the reverse order of allocation. The disconnect also runs when a test
  // has never connected, so its result is not looked at.
  ~CliTest() override {
    SQLDisconnect(connection);
    SQLFreeConnect(connection);
    SQLFreeEnv(environment);
  }

  // The completed connection string is left in out, which a test can inspect after a successful
  // connect.
  SQLRETURN connect(const std::string& text) {
    return SQLDriverConnect(connection, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS, out, sizeof out,
                            &outLength, SQL_DRIVER_NOPROMPT);
  }

  // Takes one diagnostic off the connection, so a second call does not return the same one again.
  // The native code comes back through the parameter and the message text as the result.
  std::string error(SQLINTEGER& native) {
    SQLCHAR state[6] = {}, text[512] = {};
    SQLSMALLINT length = 0;
    SQLError(environment, connection, SQL_NULL_HANDLE, state, &native, text, sizeof text, &length);
    return reinterpret_cast<char*>(text);
  }

  ScratchMachine machine;
  SQLHENV environment = nullptr;
  SQLHDBC connection = nullptr;
  SQLCHAR out[256] = {};
  SQLSMALLINT outLength = 0;
};

TEST_F(CliTest, ConnectionStringsLogInWithTheRightPasswordOnly) {
  SQLINTEGER native = 0;
  EXPECT_EQ(connect("DSN=CLIDB;UID=bob;PWD=wrong;REPAINT=2"), SQL_ERROR);
  EXPECT_THAT(error(native), HasSubstr("VYR30082E"));
  EXPECT_EQ(native, SqlCode::LoginRefused);
  // The one diagnostic was consumed by error() above, so nothing may be left.
  EXPECT_EQ(
      SQLError(environment, connection, SQL_NULL_HANDLE, nullptr, &native, nullptr, 0, nullptr),
      SQL_NO_DATA);
  EXPECT_EQ(connect("DSN=NOSUCH"), SQL_ERROR);
  EXPECT_THAT(error(native), HasSubstr("NOSUCH"));

  ASSERT_EQ(connect("DSN=CLIDB;UID=bob;PWD=first1;NEWPWD=second2"), SQL_SUCCESS);
  // The returned string names the database and the user but leaves out both passwords.
  EXPECT_STREQ(reinterpret_cast<char*>(out), "DSN=CLIDB;UID=bob;");
  sqlca ca{};
  SQLGetSQLCA(nullptr, connection, nullptr, &ca);
  EXPECT_EQ(ca.sqlcode, 0);
  EXPECT_EQ(ca.sqlerrd[3], 1);
  char name[19] = {}, version[19] = {}, user[47] = {};
  SQLSMALLINT length = 0;
  SQLGetInfo(connection, SQL_DBMS_NAME, name, sizeof name, &length);
  SQLGetInfo(connection, SQL_DBMS_VER, version, sizeof version, &length);
  SQLGetInfo(connection, SQL_USER_NAME, user, sizeof user, &length);
  EXPECT_STREQ(name, "VYR/LINUX");
  EXPECT_STREQ(version, "07.01.0000");
  // The user logged in as bob, and the name is reported in capitals.
  EXPECT_STREQ(user, "BOB");
  ASSERT_EQ(SQLDisconnect(connection), SQL_SUCCESS);

  // NEWPWD changed the password for good: the old one is now refused and the new one accepted.
  EXPECT_EQ(connect("DSN=CLIDB;UID=bob;PWD=first1"), SQL_ERROR);
  EXPECT_EQ(connect("DSN=CLIDB;UID=bob;PWD=second2"), SQL_SUCCESS);
}

TEST_F(CliTest, ParametersGoInAndColumnsComeOut) {
  ASSERT_EQ(connect("DSN=CLIDB"), SQL_SUCCESS);
  SQLHSTMT statement = nullptr;
  ASSERT_EQ(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement), SQL_SUCCESS);
  ASSERT_EQ(SQLExecDirect(statement, (SQLCHAR*)"CREATE TABLE items (id INTEGER, name VARCHAR(12))",
                          SQL_NTS),
            SQL_SUCCESS);
  ASSERT_EQ(SQLPrepare(statement, (SQLCHAR*)"INSERT INTO items VALUES (?, ?)", SQL_NTS),
            SQL_SUCCESS);
  int32_t id = 7;
  char text[] = "seven";
  // Binding passes addresses, and the values are read at SQLExecute, so these variables must live
  // until then. SQL_NTS says that the text ends at its zero byte.
  SQLLEN textLength = SQL_NTS;
  SQLBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_LONG, SQL_INTEGER, 0, 0, &id, 0, nullptr);
  SQLBindParameter(statement, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 12, 0, text, 0,
                   &textLength);
  ASSERT_EQ(SQLExecute(statement), SQL_SUCCESS);
  // A fresh statement carries none of the parameter bindings over to the query.
  ASSERT_EQ(SQLFreeHandle(SQL_HANDLE_STMT, statement), SQL_SUCCESS);
  ASSERT_EQ(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement), SQL_SUCCESS);

  ASSERT_EQ(SQLExecDirect(statement, (SQLCHAR*)"SELECT name, id FROM items", SQL_NTS), SQL_SUCCESS);
  SQLSMALLINT columns = 0;
  SQLNumResultCols(statement, &columns);
  EXPECT_EQ(columns, 2);
  // Room for three letters and the terminator. "seven" is cut to "sev", the fetch reports success
  // with information, the indicator gives the full length 5, and the second column still arrives
  // intact.
  char name[4] = {};
  SQLLEN indicator = 0;
  int32_t got = 0;
  SQLBindCol(statement, 1, SQL_C_CHAR, name, sizeof name, &indicator);
  SQLBindCol(statement, 2, SQL_C_LONG, &got, 0, nullptr);
  EXPECT_EQ(SQLFetch(statement), SQL_SUCCESS_WITH_INFO);
  EXPECT_STREQ(name, "sev");
  EXPECT_EQ(indicator, 5);
  EXPECT_EQ(got, 7);
  EXPECT_EQ(SQLFetch(statement), SQL_NO_DATA);

  EXPECT_EQ(SQLExecDirect(statement, (SQLCHAR*)"call nolib!noentry(?)", SQL_NTS), SQL_ERROR);
  SQLINTEGER native = 0;
  SQLGetDiagRec(SQL_HANDLE_STMT, statement, 1, nullptr, &native, nullptr, 0, nullptr);
  EXPECT_EQ(native, SqlCode::UnknownFunction);
  EXPECT_EQ(SQLFreeHandle(SQL_HANDLE_STMT, statement), SQL_SUCCESS);
  // Freeing a handle twice must be recognised and answered with an error code.
  EXPECT_EQ(SQLFreeHandle(SQL_HANDLE_STMT, statement), SQL_INVALID_HANDLE);
}

TEST_F(CliTest, TheUtilityBindFilesAreThereToBeBound) {
  ASSERT_EQ(connect("DSN=CLIDB"), SQL_SUCCESS);
  char list[256] = "/somewhere/BND ";
  sqlopt* options = nullptr;
  // The names are written behind the 15 characters already in the list, so the size passed is the
  // 241 bytes that remain. The 2 asks for room for two options, which come back allocated but
  // unused, and the caller frees them.
  ASSERT_EQ(CLI_utlGetBindFiles(connection, list + std::strlen(list), 256 - std::strlen(list),
                                &options, 2),
            SQL_SUCCESS);
  EXPECT_STREQ(list, "/somewhere/BND vyrclis.bnd vyrclih.bnd");
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->header.allocated, 2U);
  EXPECT_EQ(options->header.used, 0U);
  sqlofmblkEx(options);
  char tiny[8] = "";
  // The two names and the space between them take 23 characters, far more than the eight bytes
  // offered.
  EXPECT_EQ(CLI_utlGetBindFiles(connection, tiny, sizeof tiny, &options, 0), SQL_ERROR);

  // The bind the configuration library does: each utility's file binds into the database.
  char install[kInstallPathSize] = {};
  ASSERT_EQ(sqloipth(install), 0);
  sqlca ca{};
  sqla_program_id program{};
  sqlastrt(&program, nullptr, &ca);
  char name[] = "CLIDB";
  // The size includes the terminator: five letters and a zero make 6.
  sqla_setdata_list database[] = {{SqlType::CString, sizeof name, name, nullptr}};
  sqlaaloc(2, 1, 1, nullptr);
  sqlasetda(2, 0, 1, database, nullptr, nullptr);
  // sqlabndx below takes no connection handle, so this embedded connect determines the database it
  // binds into. List 2 holds the database name.
  sqlacall(CallType::Connect, ConnectForm::To, 2, 0, nullptr);
  sqlastop(nullptr);
  for (const char* file : {"vyrclpcs.bnd", "vyruexpm.bnd", "vyrclis.bnd"}) {
    const std::string path = std::string(install) + "/BND/" + file;
    sqlabndx(path.c_str(), machine.path("bind.msg").c_str(), nullptr, &ca);
    EXPECT_EQ(ca.sqlcode, 0) << file << machine.read("bind.msg");
  }
  sqlastrt(&program, nullptr, &ca);
  sqlacall(CallType::Connect, ConnectForm::Reset, 0, 0, nullptr);
  sqlastop(nullptr);
}

}  // namespace
}  // namespace vyr::test
