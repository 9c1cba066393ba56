/*
 * Sends the connection, password and bind requests of the configuration interface to a running
 * instance with a database SALES, and runs the example front end as a separate process. The
 * fixture starts the instance, creates the database and looks up its tree record before each test,
 * and stops the instance afterwards. test() and bind() build their requests around that shared
 * record. bind() also keeps one info structure for the whole conversation, so a step sees what the
 * step before it left there, and the order connect, list, file, end matters.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "tests/cfgapi/core/handle.h"

namespace vyr::test {
namespace {

using testing::HasSubstr;

// The passwd entry belongs to the C library and a later lookup may overwrite it, so the name is
// copied into the returned string at once. A user without an entry gives an empty name.
std::string systemUser() {
  const passwd* user = getpwuid(geteuid());
  return user ? user->pw_name : "";
}

class SqlRequests : public testing::Test {
 protected:
  SqlRequests() {
    mustRun({"vyrstart"});
    mustRun({"vyr", "create", "db", "SALES"});
    mustRun({"vyr", "set", "password", "tester"}, "secret\n");
    cfgDBList tree{};
    // A fatal assertion returns from its function and cannot be used in a constructor. A failed
    // build therefore leaves database null, and the tests that need the record assert on it first.
    EXPECT_EQ(handle.request(CFG_REQ_BUILD_INST_DB_TREE, &tree), 0) << handle.text();
    for (cfgNode* n = tree.firstNode; n && !database; n = n->next()) {
      if (n->getDBList()) n->getDBList()->find("SALES", &database);
    }
  }
  ~SqlRequests() override { run({"vyrstop"}); }

  cfgDBConnect test(const char* user, const char* password) const {
    cfgDBConnect record{};
    record.database = database;
    copyField(record.userId, user);
    copyField(record.password, password);
    return record;
  }

  // Only these four fields are set anew. The options, their count and what the service answered
  // (serverTypes, bindFileList) stay as the call before left them.
  long bind(uint32_t action, uint32_t kind = 0, const char* file = "") {
    info.action = action;
    info.listKind = kind;
    info.database = database;
    copyField(info.bindFile, file);
    return handle.request(CFG_REQ_BIND, &info);
  }

  // Destroyed in reverse order, after the destructor body has run vyrstop: the handle closes while
  // its machine still exists.
  ScratchMachine machine;
  Handle handle;
  cfgDatabase* database = nullptr;
  cfgBindInfo info{};
};

TEST_F(SqlRequests, TestsConnectionsAndDescribesTheServer) {
  ASSERT_NE(database, nullptr);
  const std::string traceFile = "home/inst1/sqllib/vyrdump/vyrtrace.live";
  machine.write(traceFile, "");  // Tracing is on while the file is there.
  cfgDBConnect prompt = test("", "");
  ASSERT_EQ(handle.request(CFG_REQ_CONNECT, &prompt), 0) << handle.text();
  EXPECT_STREQ(prompt.userId, "VYR/LINUX 7.1.0");
  // The answer comes back in the field that carried the user: first the server description, then,
  // kServerDescriptionSize bytes on, the upper-cased name. With user and password empty that is
  // the process's own effective user.
  EXPECT_EQ(std::string(prompt.userId + kServerDescriptionSize), toUpper(systemUser()));

  // The refused login stands in the middle to show that it neither fails the request, which
  // returns 0, nor stops the chain: the third cell is still tested.
  cfgDBConnectCell cells[3] = {{test("tester", "secret"), &cells[1]},
                               {test("tester", "wrong"), &cells[2]},
                               {test("tester", "secret"), nullptr}};
  ASSERT_EQ(handle.request(CFG_REQ_TEST_CONNECT_LIST, cells), 0);
  EXPECT_EQ(cells[0].test.result.sqlcode, 0);
  EXPECT_EQ(cells[0].test.result.resultFlag, 1);
  EXPECT_EQ(cells[1].test.result.sqlcode, SqlCode::LoginRefused);
  EXPECT_EQ(cells[1].test.result.resultFlag, 2);
  EXPECT_EQ(cells[2].test.result.resultFlag, 1);

  // A ";" in the password is a part of it, and adds no keyword.
  cfgDBConnect change = test("tester", "secret");
  copyField(change.newPassword, "new;UID=other");
  ASSERT_EQ(handle.request(CFG_REQ_CHANGE_PASSWORD, &change), 0) << handle.text();
  // Only a login with the whole text shows that the password was stored with its semicolon and
  // what follows it.
  cfgDBConnectCell changed{test("tester", "new;UID=other"), nullptr};
  handle.request(CFG_REQ_TEST_CONNECT_LIST, &changed);
  EXPECT_EQ(changed.test.result.sqlcode, 0);

  cfgDBConnect wrong = test("tester", "nothing");
  wrong.mode = 0;
  EXPECT_EQ(handle.request(CFG_REQ_CHANGE_PASSWORD, &wrong), Result::CliError);
  EXPECT_THAT(handle.text(), HasSubstr("[VYR][CLI]"));

  const std::string trace = machine.read(traceFile);
  // This line shows that the trace was really written; without it the search for passwords below
  // would pass on an empty text.
  EXPECT_THAT(trace, HasSubstr("DSN=SALES;UID=tester;"));
  for (const std::string& log : {trace, machine.diagnosticLog()}) {
    for (const char* secret : {"secret", "nothing", "new;UID"}) {
      EXPECT_THAT(log, testing::Not(HasSubstr(secret)));
    }
  }
}

TEST_F(SqlRequests, TheExampleFrontEndRunsThroughItsRequests) {
  // Names under .invalid are reserved never to resolve, so REMOTE1 can be catalogued but its
  // connection has to fail, here with -3998.
  const CommandResult example =
      run({buildPath("examples/cfgfrontend"), "REMOTE1", "nohost.invalid", "50000"});
  EXPECT_EQ(example.status, 0) << example;
  EXPECT_THAT(example.output, HasSubstr("catalogue: 0\n"));
  EXPECT_THAT(example.output, HasSubstr("  database REMOTE1 alias REMOTE1\n"));
  EXPECT_THAT(example.output, HasSubstr("connection SALES: 0 VYR/LINUX 7.1.0 as "));
  EXPECT_THAT(example.output, HasSubstr("connection REMOTE1: -3998\n[VYR][CLI]"));
  EXPECT_THAT(example.output, HasSubstr("refusal: -3000\nCFA3000E"));
  EXPECT_THAT(example.output, HasSubstr("What to do:"));
}

TEST_F(SqlRequests, BindsTheUtilityPackagesStepByStep) {
  ASSERT_NE(database, nullptr);
  EXPECT_EQ(bind(CFG_BIND_LIST, 4), Result::Internal);  // No bind connection yet.
  ASSERT_EQ(bind(CFG_BIND_CONNECT), 0) << handle.text();
  EXPECT_EQ(info.serverTypes, 64u);
  // A second connect is refused but leaves the first connection in use: the lists below work on
  // it.
  EXPECT_EQ(bind(CFG_BIND_CONNECT), Result::BindInProgress);

  for (const uint32_t kind : {1u, 2u, 4u, 16u}) {
    ASSERT_EQ(bind(CFG_BIND_LIST, kind), 0) << kind << handle.text();
    // The words are views, not copies, so they hold only while the bind calls of the inner loop
    // leave info.bindFileList as it is. The first word is the directory and the others are file
    // names: ten words mean nine files.
    const std::vector<std::string_view> words = vyr::words(info.bindFileList);
    ASSERT_GT(words.size(), 1u) << info.bindFileList;
    for (size_t i = 1; i < words.size(); ++i) {
      const std::string path = std::string(words[0]) + "/" + std::string(words[i]);
      EXPECT_EQ(bind(CFG_BIND_FILE, kind, path.c_str()), 0) << path << ": " << handle.text();
    }
    if (kind == 4) {
      EXPECT_EQ(words.size(), 10u) << info.bindFileList;
    }
  }
  EXPECT_LT(bind(CFG_BIND_FILE, 0, "/no/such.bnd"), 0);
  EXPECT_THAT(handle.text(), HasSubstr("such.bnd"));

  cfgBindOptions options;
  // The fill has to come before the single assignments, which it would otherwise overwrite.
  std::memset(&options, 0xFF, sizeof options);
  options.option24 = {0, {}};
  options.option25 = {0, {}};
  options.option26 = {0, {}};
  options.option27 = options.option28 = {0, {}};
  options.option29 = options.option30 = {0, {}};
  options.option7 = 1;
  options.option12 = 0;
  info.options = &options;
  info.optionCount = 3;
  ASSERT_EQ(bind(CFG_BIND_LIST, 8), 0);
  EXPECT_EQ(bind(CFG_BIND_FILE, 0, "x"), Result::Internal);
  EXPECT_THAT(handle.text(), HasSubstr("(reason 34)"));
  // The same options that gave reason 34 with a count of 3 now give 58, so the count is checked
  // before the values.
  info.optionCount = 1;
  EXPECT_EQ(bind(CFG_BIND_FILE, 0, "x"), Result::Internal);
  EXPECT_THAT(handle.text(), HasSubstr("(reason 58)"));
  info.optionCount = 0;

  ASSERT_EQ(bind(CFG_BIND_END), 0) << handle.text();
  // The end leaves the message buffer at its usual size and closes the conversation, so a second
  // end has nothing to end and is refused.
  EXPECT_EQ(handle.cb->getMsgBufLen(), kMessageBufferSize);
  EXPECT_EQ(bind(CFG_BIND_END), Result::Internal);
}

}  // namespace
}  // namespace vyr::test
