// The query governor's procedures and its job runner, on a real database.
#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include "standin/governor/governor_tables.h"
#include "standin/governor/job_runner.h"
#include "standin/governor/procedures.h"
#include "standin/sql/connection.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using standin::Connection;
using standin::Value;
using standin::governor::callProcedure;
using testing::ElementsAre;
using testing::StartsWith;

// For each A.ID from 1 to 300 exactly one B.ID, 301 - A.ID, fits, so the count is 300. Finding
// that out means considering 300 x 300 = 90,000 pairs.
constexpr char kCrossJoin[] = "SELECT COUNT(*) FROM ITEMS A, ITEMS B WHERE A.ID + B.ID = 301";
constexpr char kKeyLookup[] = "SELECT NAME FROM ITEMS WHERE ID = 7";

std::string systemUser() { return getpwuid(geteuid())->pw_name; }

// Each test gets its own machine, a started manager and a database T with 300 committed rows and
// the governor's tables. Calls go through call(), which leaves its results in the fixture's
// members, so a later call replaces what an earlier one returned.
class Governor : public testing::Test {
 protected:
  void SetUp() override {
    mustRun({"vyrstart"});
    mustRun({"vyr", "create", "db", "T"});
    connection = std::move(*Connection::open("T", std::nullopt));
    run("CREATE TABLE ITEMS (ID INTEGER PRIMARY KEY, NAME VARCHAR(20))");
    for (int i = 1; i <= 300; ++i) run("INSERT INTO ITEMS VALUES (" + std::to_string(i) + ", 'x')");
    // The set-up program below works on the database from a process of its own, so the rows have
    // to be committed first.
    ASSERT_TRUE(connection->commit().ok());
    // These two limits become the public profile: the profile test finds 1000 and 5000 again at
    // indexes 12 and 8.
    mustRun({"vqgsetup", "T", "create", "-t", "1000", "-l", "5000"});
  }

  // A failed assertion here ends just this helper; the calling test goes on with the failure
  // recorded.
  void run(const std::string& text) {
    auto statement = connection->prepare(text);
    ASSERT_TRUE(statement) << text;
    ASSERT_TRUE((*statement)->step());
  }

  // The procedure's sqlcode; its output parameters and rows stay in `parameters` and `rows`.
  int32_t call(const char* name, std::vector<Value> values) {
    parameters = std::move(values);
    const auto result = callProcedure(*connection, name, parameters);
    // On failure the rows are emptied, so a test cannot mistake an earlier call's rows for new
    // ones.
    rows = result ? result->rows : standin::governor::ResultRows{};
    return result ? 0 : result.status().code();
  }

  // Throws if the parameter does not hold an integer, for instance when the procedure left it
  // unset.
  int64_t number(size_t index) const { return std::get<int64_t>(parameters[index]); }

  // Inserts a job of the statement, with the given status letter, and returns its number.
  int64_t insert(const char* statement, const char* status, int64_t queryHash = 0) {
    // The job number has to be drawn first, because the insert takes it as an input. It must also
    // be read at once, since the next call overwrites the parameters.
    EXPECT_EQ(call("vyrqgSTP!vqgGetJobSeqNo", {Value()}), 0);
    const int64_t job = number(0);
    const std::string now = standin::governor::serverTimestamp();
    // The positions not filled below stay default values. The status letter at index 3 decides
    // what becomes of the job: "Q" is queued to run, "E" is held.
    std::vector<Value> values(28);
    values[0] = job;
    values[1] = values[16] = values[17] = now;
    values[3] = std::string(status);
    values[10] = queryHash;
    values[18] = values[22] = systemUser();
    values[23] = values[25] = std::string(statement);
    EXPECT_EQ(call("vyrqgSTP!vqgInsertJob", values), 0);
    return job;
  }

  // Replaces both parameters and rows, so take what is needed from an earlier call before asking
  // for a status.
  std::string statusOf(int64_t job) {
    EXPECT_EQ(call("spReturnJobStatus", {job}), 0);
    return std::get<std::string>(rows.at(0).at(0));
  }

  // Declared first and so destroyed last: the connection closes while the machine's files still
  // exist.
  ScratchMachine machine;
  std::unique_ptr<Connection> connection;
  std::vector<Value> parameters;
  standin::governor::ResultRows rows;
};

TEST_F(Governor, CostsACrossJoinFarMoreThanAKeyLookup) {
  ASSERT_EQ(call("vyrqgSTP!vqgCalculateCost", {std::string(kKeyLookup), Value()}), 0);
  const int64_t lookup = number(1);
  ASSERT_EQ(call("vyrqgSTP!vqgCalculateCost", {std::string(kCrossJoin), Value()}), 0);
  const int64_t join = number(1);
  EXPECT_LT(lookup, 20);
  EXPECT_GT(join, 1000 * lookup);
  // A statement that cannot be compiled gives its own sqlcode instead of a cost.
  EXPECT_EQ(call("vyrqgSTP!vqgCalculateCost", {std::string("SELECT * FROM NOWHERE"), Value()}),
            SqlCode::UndefinedName);
}

TEST_F(Governor, GivesEveryUserAProfileOfTheirOwnOrPublic) {
  // The vector is passed by value, so the second call starts from the same inputs and not from the
  // first one's answers.
  std::vector<Value> profile(17);
  profile[1] = systemUser();
  ASSERT_EQ(call("spGetEffectiveUserProfile", profile), 0);
  // "N" says that the user has no profile of their own and gets the public limits; after the
  // set-up command below it is "Y", with 20 in place of 1000.
  EXPECT_EQ(std::get<std::string>(parameters[2]), "N");
  EXPECT_EQ(std::get<double>(parameters[12]), 1000);
  EXPECT_EQ(std::get<double>(parameters[8]), 5000);
  mustRun({"vqgsetup", "T", "user", systemUser(), "-t", "20", "-hold"});
  ASSERT_EQ(call("spGetEffectiveUserProfile", profile), 0);
  EXPECT_EQ(std::get<std::string>(parameters[2]), "Y");
  EXPECT_EQ(std::get<double>(parameters[12]), 20);
  EXPECT_EQ(call("vqgValidateUser", {std::string("ANYONE")}), 0);
  EXPECT_EQ(call("vqgNoSuchProcedure", {}), SqlCode::UnknownFunction);
  EXPECT_EQ(call("vqgValidateUser", {}), SqlCode::WrongArgumentCount);
}

TEST_F(Governor, RunsAQueuedJobIntoATableThatItsStatementReads) {
  const int64_t job = insert(kCrossJoin, "Q");  // This starts a runner in the background,
  ASSERT_TRUE(standin::governor::runQueuedJobs("T").ok());  // which may take the job first.
  // Polls up to 300 times with 10 ms between, about three seconds, because the background runner
  // may still be at work on the job when runQueuedJobs returns.
  for (int i = 0; i < 300 && statusOf(job) != "D"; ++i) usleep(10'000);
  EXPECT_EQ(statusOf(job), "D");
  ASSERT_EQ(call("spReturnResultSelect", {job}), 0);
  ASSERT_EQ(rows.size(), 1u);
  const std::string select = std::get<std::string>(rows[0][1]);
  // The database is new for this test and this is its first job, so the table's name can be
  // spelled out.
  EXPECT_EQ(select, "SELECT * FROM QGOV.RESULT_1");
  ASSERT_TRUE(connection->rollback().ok());  // A fresh unit of work sees the new table.
  auto result = connection->prepare(select);
  ASSERT_TRUE(result);
  ASSERT_EQ(*(*result)->step(), true);
  EXPECT_EQ(std::get<int64_t>((*result)->value(0)), 300);

  // After this update the job's result is no longer offered: the same call succeeds but returns no
  // rows.
  ASSERT_EQ(call("spUpdateJobStatus2", {job}), 0);
  ASSERT_EQ(call("spReturnResultSelect", {job}), 0);
  EXPECT_THAT(rows, ElementsAre());
}

TEST_F(Governor, HoldsAndCancelsJobs) {
  const int64_t held = insert(kCrossJoin, "E");
  const int64_t cancelled = insert(kCrossJoin, "Q");
  ASSERT_EQ(call("vyrqgSTP!vqgCancelJob", {cancelled}), 0);
  // A run of the queue must pass over both jobs, the held one and the cancelled one.
  ASSERT_TRUE(standin::governor::runQueuedJobs("T").ok());
  EXPECT_EQ(statusOf(held), "E");
  EXPECT_EQ(statusOf(cancelled), "C");
  EXPECT_EQ(call("vyrqgSTP!vqgCancelJob", {cancelled}), SqlCode::JobNotCancellable);
  // The explicit type makes the value an integer of the width that the other job numbers have.
  EXPECT_EQ(call("spReturnJobStatus", {int64_t{99}}), SqlCode::UnknownJob);
  // Nothing here runs the queue again; releasing the job must be enough to get it run.
  mustRun({"vqgsetup", "T", "release", std::to_string(held)});
  for (int i = 0; i < 300 && statusOf(held) != "D"; ++i) usleep(10'000);
  EXPECT_EQ(statusOf(held), "D");
}

TEST_F(Governor, ListsTheJobsOfAQueryHash) {
  const std::vector<Value> hashOf = {int64_t{0}, Value(), std::string(kCrossJoin), Value()};
  ASSERT_EQ(call("vyrqgSTP!vqgComputeHash", hashOf), 0);
  const int64_t hash = number(3);
  // The hash exists as soon as it is computed, but no job carries it yet, and that is an error
  // rather than an empty result.
  EXPECT_EQ(call("spReturnJTBasedOnQTH", {hash}), SqlCode::NoRow);
  // Held, so that no runner changes the status between the insert and the check for "E".
  const int64_t job = insert(kCrossJoin, "E", hash);
  ASSERT_EQ(call("spReturnJTBasedOnQTH", {hash}), 0);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].size(), 41u);
  EXPECT_EQ(std::get<int64_t>(rows[0][0]), job);
  EXPECT_EQ(std::get<std::string>(rows[0][3]), "E");
  EXPECT_EQ(std::get<std::string>(rows[0][40]), kCrossJoin);
  EXPECT_GT(std::get<double>(rows[0][24]), 1000);  // The cost, in the row's double.
}

// The installers' form sets up a governor server's database: made when it is missing, its tables
// kept by a second set-up and made anew with -o.
TEST_F(Governor, SetsUpAServersDatabaseAsTheInstallersAskIt) {
  const std::vector<std::string> setUp = {"vqgsetup", "-D", "QG",        "-t", "QGTS", "-r",
                                          "QGRES",    "-l", "/tmp/qgts", "-s", "100"};
  mustRun(setUp);
  // Succeeds only if the set-up above really made the database QG, which did not exist before.
  mustRun({"vqgsetup", "QG", "user", "someone", "-t", "5"});

  // This job is the marker: it survives a set-up that keeps the tables and is gone after one that
  // makes them anew.
  const int64_t job = insert(kKeyLookup, "E");
  mustRun({"vqgsetup", "-D", "T", "-g", "NG", "-n", "0", "-t", "S", "-r", "R", "-l", "/tmp/t"});
  EXPECT_EQ(statusOf(job), "E");
  mustRun({"vqgsetup", "-D", "T", "-t", "S", "-r", "R", "-l", "/tmp/t", "-o"});
  EXPECT_EQ(call("spReturnJobStatus", {job}), SqlCode::UnknownJob);

  // The first line has -g without -n, the second lacks -l, and the third gives a word where -s
  // takes a number.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"vqgsetup", "-D", "T", "-g", "NG", "-t", "S", "-r", "R", "-l",
                                 "/t"},
        {"vqgsetup", "-D", "T", "-t", "S", "-r", "R"},
        {"vqgsetup", "-D", "T", "-t", "S", "-r", "R", "-l", "/t", "-s", "many"}}) {
    // The qualification is needed because the fixture's own run(), which executes SQL, hides the
    // function that starts programs.
    EXPECT_NE(test::run(bad).status, 0) << bad.size();
  }
}

}  // namespace
}  // namespace vyr::test
