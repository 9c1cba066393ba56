/*
 * Drives the embedded SQL runtime as a precompiled program would, through program identifiers,
 * numbered sections and host variable lists. The fixture's call() wraps one statement in the
 * start, the list set-up, the call and the stop, and returns the sqlcode. Sections mean something
 * only after a bind file with the same package name and token has been bound, so the early tests
 * cover connecting and binding, and BoundTest adds a bound package and a filled table for the
 * rest. Text and variable lists last for one call, while a descriptor that was registered
 * separately stays in use over several calls.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "common/field.h"
#include "common/tokens.h"
#include "platform/libvyr.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Numbers of the variable lists for input and output; call() passes them on to the runtime to say
// which list to use.
constexpr uint16_t kIn = 2;
constexpr uint16_t kOut = 3;

// A program of the test's own, with its package.
sqla_program_id programNamed(const char* name, const char* token) {
  sqla_program_id id{};
  id.length = 42;
  // Six characters are copied without a terminator.
  std::memcpy(id.levels, "ADAJAH", 6);
  padField(id.packageName, name);
  padField(id.consistencyToken, token);
  padField(id.options, "111112");
  id.creatorLength = 8;
  padField(id.creator, "NULLID");
  return id;
}

// Sections 1 to 3 can be bound into an empty database. Sections 4 to 7 use the table numbers, so
// binding them fails until it exists. The tests address the sections by number: 1 for prepared
// queries, 2 for immediate statements, 4 and 5 for cursors, 6 and 7 for static statements with
// variables.
const char kBindFile[] = R"(VYR BIND 1
package EMBTEST
creator NULLID
token tok00001
section 1 cursor C1 dynamic
section 2 dynamic
section 3 statement VALUES USER
section 4 cursor C4 hold SELECT n FROM numbers WHERE n > ? ORDER BY n
section 5 cursor C5 SELECT n FROM numbers ORDER BY n
section 6 statement SELECT n, label FROM numbers WHERE n = ?
section 7 statement INSERT INTO numbers VALUES (?, ?)
)";

class EmbeddedSqlTest : public testing::Test {
 protected:
  EmbeddedSqlTest() {
    mustRun({"vyr", "create", "db", "EMB"});
    mustRun({"vyrstart"});
  }
  // Resets the connection while the machine still exists; members are destroyed after this body
  // has run.
  ~EmbeddedSqlTest() override { call(CallType::Connect, ConnectForm::Reset); }

  // Runs one statement from start to stop. Whatever stands in text and lists is handed over first
  // and cleared afterwards, so a test must fill them again before the next call that needs them.
  int call(uint16_t type, uint16_t section = 0, uint16_t in = 0, uint16_t out = 0) {
    sqlastrt(&program, nullptr, &ca);
    if (!text.empty()) sqlastls(0, text.c_str(), nullptr);
    for (const auto& [list, variables] : lists) {
      sqlaaloc(list, static_cast<uint16_t>(variables.size()), 0, nullptr);
      sqlasetda(list, 0, static_cast<uint16_t>(variables.size()), variables.data(), nullptr,
                nullptr);
    }
    sqlacall(type, section, in, out, nullptr);
    sqlastop(nullptr);
    // Without this, a statement text or a list from one call would reach the next one, such as a
    // commit that has no variables.
    text.clear();
    lists.clear();
    return ca.sqlcode;
  }

  // The name buffer has nine bytes, so an alias may have at most eight characters. It is a member
  // because the list holds its address until call() has run.
  int connect(const char* database = "EMB") {
    std::strcpy(name, database);
    lists[kIn] = {{SqlType::CString, sizeof name, name, nullptr}};
    return call(CallType::Connect, ConnectForm::To, kIn);
  }

  // Section 2 is dynamic and has no cursor, and through it any statement text can be run once the
  // package is bound.
  int immediate(const std::string& statement) {
    text = statement;
    return call(CallType::ExecuteImmediate, 2);
  }

  int bind(const std::string& contents) {
    const std::string path = machine.write("test.bnd", contents);
    // The comma runs the bind first and then returns the sqlcode it left in ca. What the bind
    // reports is written to test.msg.
    return sqlabndx(path.c_str(), machine.path("test.msg").c_str(), nullptr, &ca), ca.sqlcode;
  }

  ScratchMachine machine;
  // Not constant: a test replaces it to act as another build of the same program.
  sqla_program_id program = programNamed("EMBTEST", "tok00001");
  sqlca ca{};
  std::string text;
  std::map<uint16_t, std::vector<sqla_setdata_list>> lists;
  char name[9] = {};
};

TEST_F(EmbeddedSqlTest, AConnectNeedsAStartedManagerAndLeavesTheAliasAsItsFourthToken) {
  // Commit, rollback and reset succeed even without a connection.
  EXPECT_EQ(call(CallType::Commit), 0);
  EXPECT_EQ(call(CallType::Rollback), 0);
  EXPECT_EQ(call(CallType::Connect, ConnectForm::Reset), 0);
  mustRun({"vyrstop"});
  EXPECT_EQ(connect(), SqlCode::ManagerNotStarted);
  // A separate sqlca, so that starting the manager does not disturb the one that the fixture's
  // calls use.
  sqlca started{};
  sqlestar_api(&started);
  EXPECT_EQ(started.sqlcode, 0);
  sqlestar_api(&started);
  EXPECT_EQ(started.sqlcode, SqlCode::ManagerActive);
  EXPECT_EQ(connect("NOSUCH"), SqlCode::UnknownAlias);
  ASSERT_EQ(connect(), 0);
  // Stops the test before it reads a fourth token that is not there.
  ASSERT_GE(tokensOf(ca).size(), 4U);
  EXPECT_EQ(tokensOf(ca)[3], "EMB");
  // A plain connect names no database and reports the current one in the same token.
  EXPECT_EQ(call(CallType::Connect, ConnectForm::Plain), 0);
  EXPECT_EQ(tokensOf(ca)[3], "EMB");
}

TEST_F(EmbeddedSqlTest, LoginsAreCheckedAgainstTheirPasswords) {
  mustRun({"vyr", "set", "password", "alice"}, "right1\n");
  char user[] = "alice", right[] = "right1", wrong[] = "wrong1";
  std::strcpy(name, "EMB");
  // The wrong password comes first, so the refusal cannot profit from an earlier login, and ca
  // holds the successful login after the loop.
  for (char* password : {wrong, right}) {
    lists[kIn] = {{SqlType::CString, sizeof name, name, nullptr},
                  {SqlType::CString, sizeof user, user, nullptr},
                  {SqlType::CString, 7, password, nullptr}};
    call(CallType::Connect, ConnectForm::ToUserUsing, kIn);
    EXPECT_EQ(ca.sqlcode, password == wrong ? SqlCode::LoginRefused : SqlCode::Ok);
  }
  EXPECT_EQ(tokensOf(ca)[1], "ALICE");
}

TEST_F(EmbeddedSqlTest, SectionsNeedTheirPackageBoundFromTheSameBuild) {
  ASSERT_EQ(connect(), 0);
  EXPECT_EQ(immediate("VALUES 1"), SqlCode::UnknownPackage);
  EXPECT_EQ(bind("not a bind file"), SqlCode::BadBindFile);
  EXPECT_THAT(machine.read("test.msg"), HasSubstr("line 1: this is not a bind file"));
  // Even creating the table needs the package, because the statement goes through section 2.
  EXPECT_EQ(immediate("CREATE TABLE numbers (n INTEGER, label VARCHAR(10))"),
            SqlCode::UnknownPackage);
  // The table does not exist yet, so the bind stops at section 4, the first that reads from it,
  // with -204.
  EXPECT_EQ(bind(kBindFile), SqlCode::UndefinedName) << machine.read("test.msg");
  EXPECT_THAT(machine.read("test.msg"), HasSubstr("section 4: sqlcode -204"));

  // Binds the text up to "section 4", that is, the header and sections 1 to 3. This breaks the
  // circle: section 2 can then create the table that the full bind needs.
  ASSERT_EQ(bind(std::string(kBindFile, std::strstr(kBindFile, "section 4") - kBindFile)), 0);
  EXPECT_THAT(machine.read("test.msg"), HasSubstr("completed successfully"));
  EXPECT_EQ(immediate("CREATE TABLE numbers (n INTEGER, label VARCHAR(10))"), 0);
  ASSERT_EQ(bind(kBindFile), 0) << machine.read("test.msg");
  // Same package name, but a token from another build: the package is found and still refused.
  program = programNamed("EMBTEST", "tok00002");
  EXPECT_EQ(immediate("VALUES 1"), SqlCode::TimestampConflict);
}

// Leaves a bound package and three rows: (1, 'one'), (2, NULL) and (3, 'three'). The steps depend
// on each other: the partial bind makes section 2 usable, section 2 creates the table, and the
// full bind needs that table. Their results are not checked here, so a failure shows up in the
// tests.
class BoundTest : public EmbeddedSqlTest {
 protected:
  BoundTest() {
    connect();
    bind(std::string(kBindFile, std::strstr(kBindFile, "section 4") - kBindFile));
    immediate("CREATE TABLE numbers (n INTEGER, label VARCHAR(10))");
    immediate("INSERT INTO numbers VALUES (1, 'one'), (2, NULL), (3, 'three')");
    bind(kBindFile);
  }

  // Fetches until the sqlcode is not zero, be it the end of the rows or an error, so the caller
  // should look at ca. The list is set anew each time because call() clears it.
  std::vector<int32_t> fetchAll(uint16_t section) {
    std::vector<int32_t> found;
    int32_t n = 0;
    while (true) {
      lists[kOut] = {{SqlType::Integer, 4, &n, nullptr}};
      if (call(CallType::Fetch, section, 0, kOut) != 0) break;
      found.push_back(n);
    }
    return found;
  }
};

TEST_F(BoundTest, OnlyAHeldCursorSurvivesCommit) {
  // The input of section 4, whose condition is n > ?: with 1 it leaves the rows 2 and 3.
  int32_t above = 1;
  lists[kIn] = {{SqlType::Integer, 4, &above, nullptr}};
  ASSERT_EQ(call(CallType::Open, 4, kIn), 0);
  ASSERT_EQ(call(CallType::Open, 5), 0);
  EXPECT_EQ(call(CallType::Commit), 0);
  EXPECT_THAT(fetchAll(4), ElementsAre(2, 3));
  // Shows that the fetching ended at the end of the rows and not with an error.
  EXPECT_EQ(ca.sqlcode, SqlCode::NoRow);
  EXPECT_EQ(call(CallType::Fetch, 5), SqlCode::CursorNotOpen);
  EXPECT_EQ(call(CallType::Close, 4), 0);
  EXPECT_EQ(call(CallType::Close, 4), SqlCode::CursorNotOpen);
}

TEST_F(BoundTest, HostVariablesCarryNullsThroughTheirIndicators) {
  int32_t n = 2, got = 0;
  char label[11] = "x";
  int16_t indicator = 0;
  lists[kIn] = {{SqlType::Integer, 4, &n, nullptr}};
  lists[kOut] = {{SqlType::Integer, 4, &got, nullptr},
                 {SqlType::withIndicator(SqlType::CString), sizeof label, label, &indicator}};
  EXPECT_EQ(call(CallType::Execute, 6, kIn, kOut), 0);
  // Row 2 has a NULL label, which is reported as -1 in the indicator.
  EXPECT_EQ(indicator, -1);
  lists[kIn] = {{SqlType::Integer, 4, &n, nullptr}};
  lists[kOut] = {{SqlType::Integer, 4, &got, nullptr},
                 {SqlType::CString, sizeof label, label, nullptr}};
  // The same NULL without an indicator has nowhere to be reported, so it becomes an error.
  EXPECT_EQ(call(CallType::Execute, 6, kIn, kOut), SqlCode::NoIndicator);

  int32_t id = 4;
  char text[] = "four";
  // A negative indicator on input sends NULL, whatever the text holds, so "four" must not be
  // stored. Reading row 4 back below confirms it.
  int16_t nullText = -1;
  lists[kIn] = {{SqlType::Integer, 4, &id, nullptr},
                {SqlType::withIndicator(SqlType::CString), sizeof text, text, &nullText}};
  EXPECT_EQ(call(CallType::Execute, 7, kIn), 0);
  // The number of rows changed.
  EXPECT_EQ(ca.sqlerrd[2], 1);
  n = 4;
  char small[3] = {};
  lists[kIn] = {{SqlType::Integer, 4, &n, nullptr}};
  lists[kOut] = {{SqlType::Integer, 4, &got, nullptr},
                 {SqlType::withIndicator(SqlType::CString), sizeof label, label, &indicator}};
  EXPECT_EQ(call(CallType::Execute, 6, kIn, kOut), 0);
  EXPECT_EQ(indicator, -1);

  immediate("UPDATE numbers SET label = 'eleven' WHERE n = 1");
  n = 1;
  lists[kIn] = {{SqlType::Integer, 4, &n, nullptr}};
  lists[kOut] = {{SqlType::Integer, 4, &got, nullptr},
                 {SqlType::withIndicator(SqlType::CString), sizeof small, small, &indicator}};
  // Three bytes hold "el" and the terminator. The indicator gives the full length of "eleven", 6,
  // from which a program can tell how much room it needs.
  EXPECT_EQ(call(CallType::Execute, 6, kIn, kOut), SqlCode::ValueCut);
  EXPECT_STREQ(small, "el");
  EXPECT_EQ(indicator, 6);
}

TEST_F(BoundTest, ChangesOfNoRowAndErrorsOfOpenAreReported) {
  EXPECT_EQ(immediate("UPDATE numbers SET n = 0 WHERE n = 99"), SqlCode::NoRow);
  // The value has 11 characters and the column takes 10.
  EXPECT_EQ(immediate("INSERT INTO numbers VALUES (5, 'elevenchars')"), SqlCode::ValueTooLong);
  EXPECT_EQ(immediate("DELETE FROM numbers WHERE n = 99"), SqlCode::NoRow);
  EXPECT_EQ(immediate("SELECT * FROM numbers"), SqlCode::QueryNotAllowed);
  // Double quotes make names, not strings, so an unknown one must be an error and not be taken as
  // text.
  EXPECT_EQ(immediate("SELECT * FROM \"nosuch\""), SqlCode::UndefinedName);
  EXPECT_EQ(immediate("SELECT \"N\" FROM numbers WHERE \"nosuch\" = 1"), SqlCode::UnknownColumn);
  EXPECT_EQ(immediate("ROLLBACK WORK"), 0);
  EXPECT_EQ(immediate("COMMIT"), 0);
  EXPECT_EQ(immediate("COMMIT NOW"), SqlCode::UnexpectedToken);
  EXPECT_EQ(immediate("VALUES 1 +"), SqlCode::UnexpectedToken);

  // 9999999999 fits a BIGINT but not the 32-bit variable that the fetch is given, whose largest
  // value is 2147483647.
  text = "SELECT CAST(9999999999 AS BIGINT) FROM numbers";
  sqlda* descriptor = static_cast<sqlda*>(calloc(1, sqldaSize(1)));
  // The caller states how many entries the descriptor has room for; Prepare relies on it.
  descriptor->sqln = 1;
  // Registered directly and not through lists, so it stays in use for the following calls.
  sqlausda(kDescriptorList, descriptor, nullptr);
  ASSERT_EQ(call(CallType::Prepare, 1, 0, kDescriptorList), 0);
  int32_t small = 0;
  // Prepare has described the column as it is. Changing the entry to a 4-byte integer asks for a
  // conversion, which must fail on the fetch and not on the open.
  descriptor->sqlvar[0].sqltype = SqlType::Integer;
  descriptor->sqlvar[0].sqllen = 4;
  descriptor->sqlvar[0].sqldata = reinterpret_cast<char*>(&small);
  ASSERT_EQ(call(CallType::Open, 1), 0);
  EXPECT_EQ(call(CallType::Fetch, 1, 0, kDescriptorList), SqlCode::Overflow);
  EXPECT_EQ(call(CallType::Close, 1), 0);

  // SQLite finds this overflow in the first step, which OPEN takes.
  text = "SELECT abs(-9223372036854775807 - 1) FROM numbers";
  ASSERT_EQ(call(CallType::Prepare, 1, 0, kDescriptorList), 0);
  EXPECT_EQ(call(CallType::Open, 1), SqlCode::Overflow);
  // The fetch repeats the overflow and does not answer that the cursor is not open.
  EXPECT_EQ(call(CallType::Fetch, 1, 0, kDescriptorList), SqlCode::Overflow);
  free(descriptor);
}

// The type, length and name that a query's columns are described with.
TEST_F(BoundTest, DescribeGivesTheProductsTypes) {
  immediate(
      "CREATE TABLE typed (s SMALLINT NOT NULL, i INTEGER, b BIGINT, r REAL, d DOUBLE, "
      "p DECIMAL(7,3), c CHAR(5), v VARCHAR(9), dt DATE, tm TIME, ts TIMESTAMP)");
  struct Expected {
    int16_t type;
    int16_t length;
    std::string name;
  };
  // Prepares the query, copies type, length and name out of the descriptor, then frees it, so the
  // result does not depend on it. Twenty entries are enough for the widest query here, with 11
  // columns.
  const auto describe = [&](const std::string& query) {
    text = query;
    sqlda* descriptor = static_cast<sqlda*>(calloc(1, sqldaSize(20)));
    descriptor->sqln = 20;
    sqlausda(kDescriptorList, descriptor, nullptr);
    call(CallType::Prepare, 1, 0, kDescriptorList);
    std::vector<Expected> found;
    for (int i = 0; i < descriptor->sqld; ++i) {
      const sqlvar& v = descriptor->sqlvar[i];
      // The name is built from its length, without relying on a terminator.
      found.push_back({v.sqltype, v.sqllen, std::string(v.sqlname.data, v.sqlname.length)});
    }
    free(descriptor);
    return found;
  };
  const auto matches = [](const std::vector<Expected>& found,
                          const std::vector<Expected>& expected) {
    // Ends the comparison if the counts differ, so the loop cannot read past the shorter list.
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].type, expected[i].type) << expected[i].name;
      EXPECT_EQ(found[i].length, expected[i].length) << expected[i].name;
      EXPECT_EQ(found[i].name, expected[i].name);
    }
  };
  // An odd type is the nullable form of the even one below it: s is NOT NULL and gives 500, while
  // i gives 497. A decimal's length packs the precision in the low byte and the scale in the high
  // one, so DECIMAL(7,3) is 7 + 3 x 256 = 775. REAL and DOUBLE share a type and differ in length.
  matches(describe("SELECT * FROM typed"), {{500, 2, "S"},
                                            {497, 4, "I"},
                                            {493, 8, "B"},
                                            {481, 4, "R"},
                                            {481, 8, "D"},
                                            {485, 7 | 3 << 8, "P"},
                                            {453, 5, "C"},
                                            {449, 9, "V"},
                                            {385, 10, "DT"},
                                            {389, 8, "TM"},
                                            {393, 26, "TS"}});
  // The condition excludes all rows, so the types must come from the statement and not from
  // values. A column without a name gets its position as one, and the alias is turned to capitals.
  // COUNT cannot be NULL and so has the even type 496.
  matches(describe("SELECT COUNT(*), MAX(p), SUM(i) AS total, 1.5, 'ab', CURRENT TIMESTAMP, i + 1 "
                   "FROM typed WHERE 1 = 0"),
          {{496, 4, "1"},
           {485, 7 | 3 << 8, "2"},
           {497, 4, "TOTAL"},
           {485, 2 | 1 << 8, "4"},
           {449, 2, "5"},
           {393, 26, "6"},
           {497, 4, "7"}});
  matches(describe("VALUES (1, 2.5E0)"), {{497, 4, "1"}, {481, 8, "2"}});

  // A descriptor too small for the result is told so, and a fetch fills only its entries.
  text = "VALUES (1, 2, 3)";
  sqlda* small = static_cast<sqlda*>(calloc(1, sqldaSize(1)));
  small->sqln = 1;
  sqlausda(kDescriptorList, small, nullptr);
  EXPECT_EQ(call(CallType::Prepare, 1, 0, kDescriptorList), SqlCode::DescriptorTooSmall);
  // The number of columns is given in full although there is room for one, so a program can
  // allocate enough and prepare again.
  EXPECT_EQ(small->sqld, 3);
  int32_t first = 0;
  // Fills in the single entry; the fetch must stop there and leave the other two columns out.
  small->sqlvar[0] = {SqlType::Integer, 4, reinterpret_cast<char*>(&first), nullptr, {}};
  ASSERT_EQ(call(CallType::Open, 1), 0);
  EXPECT_EQ(call(CallType::Fetch, 1, 0, kDescriptorList), 0);
  EXPECT_EQ(first, 1);
  free(small);
}

}  // namespace
}  // namespace vyr::test
