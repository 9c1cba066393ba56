// The hook as a host calls it, on a real database with a governor, with a scripted child in place
// of the query window on a real loopback socket.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "common/field.h"
#include "common/tokens.h"
#include "platform/libvyr.h"
#include "tests/extensions/qgov/bent_calls.h"
#include "tests/extensions/qgov/hook_support.h"
#include "tests/support/command.h"

namespace vyr::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::vector<std::string> tokens(const QLParms& parms) {
  std::vector<std::string> found;
  for (std::string_view token : tokensOf(parms.ca)) found.emplace_back(token);
  return found;
}

double secondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A process that does `step` after a pause, while the test waits in the hook.
void afterPause(int milliseconds, const std::function<void()>& step) {
  const pid_t child = fork();
  if (child != 0) return;
  usleep(milliseconds * 1000);
  step();
  _exit(0);
}

void reapChildren() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

volatile sig_atomic_t hostHandlerRuns = 0;
void hostHandler(int) { hostHandlerRuns = hostHandlerRuns + 1; }

// The host's side of both kill signals, which a call must leave as it found it: the mask, and
// each handler with its flags and its own mask.
struct HostSignals {
  sigset_t mask;
  struct sigaction actions[2];

  static HostSignals now() {
    HostSignals state{};
    sigprocmask(SIG_BLOCK, nullptr, &state.mask);
    sigaction(SIGINT, nullptr, &state.actions[0]);
    sigaction(SIGTERM, nullptr, &state.actions[1]);
    return state;
  }

  bool operator==(const HostSignals& other) const {
    const auto sameSet = [](const sigset_t& a, const sigset_t& b) {
      for (int signal = 1; signal < NSIG; ++signal) {
        if (sigismember(&a, signal) != sigismember(&b, signal)) return false;
      }
      return true;
    };
    // The C library marks every action that it installs with a flag of its own, which says only
    // how a handler returns; a host that never set one sees it appear.
    constexpr int kLibraryFlag = 0x04000000;
    const auto flags = [&](const struct sigaction& action) {
      return action.sa_flags & ~kLibraryFlag;
    };
    for (int i = 0; i < 2; ++i) {
      if (actions[i].sa_handler != other.actions[i].sa_handler ||
          flags(actions[i]) != flags(other.actions[i]) ||
          !sameSet(actions[i].sa_mask, other.actions[i].sa_mask)) {
        return false;
      }
    }
    return sameSet(mask, other.mask);
  }
};

// A host handler for SIGINT as a host would install it: restarting, and with a mask of its own.
void installHostHandler() {
  struct sigaction action {};
  action.sa_handler = hostHandler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGUSR1);
  sigaction(SIGINT, &action, nullptr);
  hostHandlerRuns = 0;
}

class Hook : public testing::Test {
 protected:
  GovernedDatabase database;
};

TEST_F(Hook, PassesACheapQueryUngoverned) {
  const auto parms = parmsFor(kCheapQuery);
  EXPECT_EQ(runQueryLatch(parms.get()), 0);
  EXPECT_EQ(parms->ca.sqlcode, 0);
  EXPECT_EQ(parms->governed, 0);
  EXPECT_EQ(fieldText(parms->nativeSql), kCheapQuery);
  EXPECT_THAT(database.jobs(), ElementsAre());
}

TEST_F(Hook, RunsACostlyQueryAsAJobWhoseStatementReadsItsRows) {
  const auto parms = parmsFor(kCostlyQuery, kRunModeBackground);
  EXPECT_EQ(runQueryLatch(parms.get()), 0);
  EXPECT_EQ(parms->ca.sqlcode, 0) << tokens(*parms)[0];
  EXPECT_EQ(parms->governed, 1);
  EXPECT_GT(parms->cost, 1000);
  EXPECT_EQ(fieldText(parms->nativeSql), "SELECT * FROM QGOV.RESULT_1");
  EXPECT_EQ(database.rows(parms->nativeSql), database.rows(kCostlyQuery));
  EXPECT_THAT(database.rows(kCostlyQuery), ElementsAre("300"));
  ASSERT_THAT(database.jobs(), ElementsAre(StartsWith("1 D ")));
}

// The job keeps the whole of a statement that is longer than half the block's field: cut, it
// would be another statement, or none.
TEST_F(Hook, RunsALongQueryAsAJobWhole) {
  const std::string statement =
      std::string(kCostlyQuery) + " AND A.NAME <> '" + std::string(40000, 'x') + "'";
  const auto parms = parmsFor(statement, kRunModeBackground);
  runQueryLatch(parms.get());
  ASSERT_EQ(parms->ca.sqlcode, 0) << tokens(*parms)[0];
  EXPECT_THAT(database.rows(parms->nativeSql), ElementsAre("300"));
  const CommandResult stored = shell("sqlite3 '" + database.governorFile() +
                                     "' 'SELECT length(statement), length(native_sql) FROM jobs'");
  EXPECT_EQ(stored.output, formatText("%zu|%zu\n", statement.size(), statement.size()));
}

TEST_F(Hook, ReadsAHeldJobOnceWhenItHasADestination) {
  mustRun({"vqgsetup", "T", "user", systemUser(), "-t", "1000", "-l", "10", "-hold"});
  const auto parms = parmsFor(kCostlyQuery, kRunModeBackground);
  copyField(parms->resultDestination, "ELSEWHERE");
  EXPECT_LT(secondsOf([&] { runQueryLatch(parms.get()); }), 2);
  EXPECT_EQ(parms->ca.sqlcode, SqlCode::JobNotFinished);
  EXPECT_THAT(tokens(*parms), ElementsAre("1"));
  EXPECT_THAT(database.jobs(), ElementsAre(StartsWith("1 E ")));
}

TEST_F(Hook, EndsTheWaitWhenItsTimeIsUp) {
  mustRun({"vqgsetup", "T", "user", systemUser(), "-t", "1000", "-l", "10", "-hold"});
  const auto parms = parmsFor(kCostlyQuery, kRunModeBackground);
  parms->waitTimeout = 7;
  const double seconds = secondsOf([&] { runQueryLatch(parms.get()); });
  EXPECT_GE(seconds, 7);
  EXPECT_LT(seconds, 9);
  EXPECT_EQ(parms->ca.sqlcode, SqlCode::JobNotFinished);
}

TEST_F(Hook, CancelsTheJobWhenAKillSignalComesDuringTheWait) {
  mustRun({"vqgsetup", "T", "user", systemUser(), "-t", "1000", "-l", "10", "-hold"});
  const int kills[] = {SIGINT, SIGTERM};
  for (int job = 1; job <= 2; ++job) {
    const int kill = kills[job - 1];
    SCOPED_TRACE(strsignal(kill));
    signal(kill, hostHandler);
    hostHandlerRuns = 0;
    const auto parms = parmsFor(kCostlyQuery, kRunModeBackground);
    parms->cancelOnSignal = 1;
    parms->publicResult = 1;
    const pid_t us = getpid();
    afterPause(1000, [us, kill] { ::kill(us, kill); });
    EXPECT_LT(secondsOf([&] { runQueryLatch(parms.get()); }), 4);
    reapChildren();
    EXPECT_EQ(parms->ca.sqlcode, SqlCode::JobCancelled);
    EXPECT_THAT(tokens(*parms), ElementsAre(std::to_string(job)));
    EXPECT_EQ(hostHandlerRuns, 1);
    EXPECT_EQ(signal(kill, SIG_DFL), hostHandler);
  }
  EXPECT_THAT(database.jobs(), ElementsAre(StartsWith("1 C "), StartsWith("2 C ")));
  const CommandResult published =
      shell("sqlite3 '" + database.governorFile() + "' 'SELECT DISTINCT public FROM jobs'");
  EXPECT_EQ(published.output, "PUBLIC\n");  // As a value, not as null.
}

TEST_F(Hook, EndsAWaitWhoseStatusReadsKeepFailing) {
  mustRun({"vqgsetup", "T", "user", systemUser(), "-t", "1000", "-l", "10", "-hold"});
  const auto parms = parmsFor(kCostlyQuery, kRunModeBackground);
  const std::string governor = database.governorFile();
  afterPause(1000, [&] { std::filesystem::remove(governor); });
  EXPECT_LT(secondsOf([&] { runQueryLatch(parms.get()); }), 20);
  reapChildren();
  EXPECT_EQ(parms->ca.sqlcode, SqlCode::GovernorNotSetUp);
}

TEST_F(Hook, LeavesTheSqlcaOfAFailedConnect) {
  mustRun({"vyrstop"});
  const auto parms = parmsFor(kCheapQuery);
  runQueryLatch(parms.get());
  EXPECT_LT(parms->ca.sqlcode, 0);
}

Wire insertRequest(std::string_view status) {
  Wire wire;
  wire.command(41).string("2026-01-01-00.00.00.000000").string("S").string(status).string("N");
  wire.string("x").int32(7).real(3).real(0).string("N").int32(1).int16(2).int16(3);
  wire.string("2026-01-01-00.00.00.000000").string("2026-01-01-00.00.00.000001").string("here");
  return wire.boolean(true).string("PUBLIC").string("");
}

TEST_F(Hook, AnswersTheBlocksFieldsOverTheLink) {
  Wire plan;
  for (uint8_t command : {1, 2, 3, 4, 5, 6, 7, 8, 19, 20, 100}) plan.command(command);
  database.scriptChild("send " + plan.hex + "\n");
  const auto parms = parmsFor(kCostlyQuery);
  copyField(parms->authId, "ABC");
  parms->optionFlag = 1;
  copyField(parms->optionText, "option");
  parms->optionChar = 'x';
  parms->waitTimeout = 300;
  parms->publicResult = 1;
  copyField(parms->resultDestination, "DEST");
  EXPECT_EQ(runQueryLatch(parms.get()), 0);
  EXPECT_EQ(parms->ca.sqlcode, 0);
  EXPECT_EQ(parms->governed, 1);

  const std::string output = database.childOutput();
  Reply reply(output);
  EXPECT_EQ(reply.byte(), 1);
  EXPECT_EQ(reply.text(), "option");
  EXPECT_THAT(output, HasSubstr("00000006004100420043"));  // "ABC", two bytes a character
  reply.string();
  EXPECT_EQ(reply.text(), kCostlyQuery);
  EXPECT_EQ(reply.byte(), 'x');
  EXPECT_EQ(reply.byte(), kRunModeConfirm);
  EXPECT_THAT(output, HasSubstr("0000012c"));
  EXPECT_EQ(reply.int32(), 300);
  EXPECT_EQ(reply.byte(), 1);
  EXPECT_EQ(reply.text(), "T");
  EXPECT_EQ(reply.text(), "DEST");
  EXPECT_EQ(reply.byte(), 1);
  EXPECT_TRUE(reply.atEnd());
}

TEST_F(Hook, CallsTheGovernorForTheChild) {
  mustRun({"vqgsetup", "T", "destination", "DEST"});
  Wire plan;
  plan.command(14).command(11).command(16).command(12).int32(1).command(17);
  const Wire insert = insertRequest("E");
  plan.hex += insert.hex;
  plan.command(18).command(15).command(42).int32(1).string("DEST2").command(43).int32(1);
  plan.command(44).int32(1).command(45).int32(1).command(18).command(44).int32(99);
  plan.command(99).int32(-551).string("T").command(1);
  database.scriptChild("send " + plan.hex + "\n");
  const auto parms = parmsFor(kCostlyQuery);
  runQueryLatch(parms.get());
  EXPECT_EQ(parms->ca.sqlcode, -551);
  EXPECT_THAT(tokens(*parms), ElementsAre("T"));
  EXPECT_EQ(parms->ca.sqlerrml, 1);

  Reply reply(database.childOutput());
  EXPECT_EQ(reply.byte(), 0);  // Not held.
  for (int i = 0; i < 3; ++i) reply.int16();
  reply.real();
  EXPECT_EQ(reply.real(), 1000);
  reply.int32();
  reply.int32();
  EXPECT_EQ(reply.byte(), 0);
  EXPECT_EQ(reply.sqlcode(), 0);
  const int32_t queryHash = reply.int32();
  EXPECT_EQ(reply.sqlcode(), 0);
  EXPECT_EQ(reply.int32(), 1);  // The job number.
  EXPECT_EQ(reply.sqlcode(), 0);
  reply.int32();  // The security hash.
  EXPECT_EQ(reply.sqlcode(), 0);
  EXPECT_EQ(reply.string().size(), 26u);
  EXPECT_EQ(reply.sqlcode(), 0);  // Inserted.
  EXPECT_EQ(reply.sqlcode(), 0);
  EXPECT_EQ(reply.string(), "E");
  reply.string();
  EXPECT_EQ(reply.sqlcode(), 0);
  EXPECT_EQ(reply.byte(), 1);
  EXPECT_EQ(reply.string(), "DEST");
  EXPECT_EQ(reply.byte(), 0);
  EXPECT_EQ(reply.sqlcode(), 0);               // The destination changed.
  EXPECT_EQ(reply.sqlcode(), SqlCode::NoRow);  // No result yet: as the call's sqlcode says,
  EXPECT_EQ(reply.byte(), 1);                  // the read is not negative,
  EXPECT_EQ(reply.string(), "");               // but there is no table.
  EXPECT_EQ(reply.sqlcode(), 0);               // Cancelled.
  EXPECT_EQ(reply.sqlcode(), 0);               // Result dropped.
  EXPECT_EQ(reply.sqlcode(), 0);
  EXPECT_EQ(reply.string(), "C");
  reply.string();
  EXPECT_LT(reply.sqlcode(), 0);  // No job 99.
  EXPECT_EQ(reply.byte(), 1);     // The exception's ack; the link ends there.
  EXPECT_TRUE(reply.atEnd());

  Wire listing;
  listing.command(13).int32(queryHash).command(13).int32(queryHash + 1).command(100);
  database.scriptChild("send " + listing.hex + "\n");
  const auto again = parmsFor(kCostlyQuery);
  runQueryLatch(again.get());
  Reply rows(database.childOutput());
  EXPECT_EQ(rows.sqlcode(), 0);
  EXPECT_EQ(rows.byte(), 1);
  EXPECT_EQ(rows.int32(), 1);
  EXPECT_EQ(rows.string(), "C");
  EXPECT_EQ(rows.string(), "N");
  EXPECT_EQ(rows.string(), "x");
  rows.int32();
  for (int i = 0; i < 5; ++i) rows.string();
  rows.int32();
  EXPECT_GT(rows.real(), 1000);  // The cost, as the governor sees it.
  EXPECT_EQ(rows.string(), "DEST2");
  rows.string();
  rows.string();
  EXPECT_EQ(rows.string(), kCostlyQuery);
  EXPECT_EQ(rows.byte(), 0);
  EXPECT_EQ(rows.sqlcode(), SqlCode::NoRow);  // Another hash: no jobs.
  EXPECT_EQ(rows.byte(), 0);
  EXPECT_EQ(rows.byte(), 1);
  EXPECT_TRUE(rows.atEnd());
}

// A row without a result must not show the one of the row before it.
TEST_F(Hook, ListsEachJobWithOnlyItsOwnValues) {
  const auto done = parmsFor(kCostlyQuery, kRunModeBackground);
  runQueryLatch(done.get());
  ASSERT_EQ(done->ca.sqlcode, 0);
  Wire held = Wire().command(11).command(16).command(12).int32(2);
  held.hex += insertRequest("E").command(100).hex;
  database.scriptChild("send " + held.hex + "\n");
  runQueryLatch(parmsFor(kCostlyQuery).get());
  Reply inserted(database.childOutput());
  ASSERT_EQ(inserted.sqlcode(), 0);
  const int32_t queryHash = inserted.int32();

  database.scriptChild("send " + Wire().command(13).int32(queryHash).command(100).hex + "\n");
  runQueryLatch(parmsFor(kCostlyQuery).get());
  Reply rows(database.childOutput());
  ASSERT_EQ(rows.sqlcode(), 0);
  std::vector<std::string> resultTables;
  while (rows.byte() == 1) {
    rows.int32();
    for (int i = 0; i < 3; ++i) rows.string();
    rows.int32();
    for (int i = 0; i < 5; ++i) rows.string();
    rows.int32();
    rows.real();
    rows.string();
    resultTables.push_back(rows.string());
    rows.string();
    rows.string();
  }
  EXPECT_THAT(resultTables, ElementsAre("QGOV.RESULT_1", ""));
}

struct BadLink {
  const char* name;
  std::string plan;
  const char* step;
};

TEST_F(Hook, EndsTheLinkOnWhatItCannotRead) {
  const auto hex = [](const Wire& wire) { return wire.hex; };
  const BadLink cases[] = {
      {"unknown command", "send 09\n", "Unknown command:"},
      {"closed at once", "close\n", "tcpipRecv.command"},
      {"cut request", "send 0c0000\nclose\n", "GET_SECURITY_HASH"},
      {"negative length", "send " + hex(Wire().command(42).int32(1).int32(-5)) + "\n",
       "SET_RESULT_DESTINATION"},
      {"huge length",
       "send " + hex(Wire().command(42).int32(1).int32(0x7fffffff)) + "616263\nclose\n",
       "SET_RESULT_DESTINATION"},
      {"cut insert", "send " + insertRequest("Q").hex.substr(0, 60) + "\nclose\n", "INSERT_JOB"},
      {"cut exception", "send 63ffff\nclose\n", "EXCEPTION_THROWN"},
  };
  for (const BadLink& bad : cases) {
    SCOPED_TRACE(bad.name);
    database.scriptChild(bad.plan);
    const auto parms = parmsFor(kCostlyQuery);
    EXPECT_EQ(runQueryLatch(parms.get()), 0);
    EXPECT_EQ(parms->ca.sqlcode, SqlCode::CommunicationError);
    const std::vector<std::string> found = tokens(*parms);
    ASSERT_EQ(found.size(), 7u);
    EXPECT_THAT(
        std::vector(found.begin() + 1, found.end()),
        ElementsAre("", "", "TPC/IP", "SOCKETS", "TCP/IP", std::string("vqgQL.") + bad.step));
    database.childOutput();
  }
  EXPECT_THAT(database.jobs(), ElementsAre());
}

TEST_F(Hook, ReadsARequestThatComesAByteAtATime) {
  database.scriptChild("trickle " + Wire().command(7).command(12).int32(5).command(100).hex + "\n");
  const auto parms = parmsFor(kCostlyQuery);
  parms->waitTimeout = 300;
  runQueryLatch(parms.get());
  EXPECT_EQ(parms->ca.sqlcode, 0);
  Reply reply(database.childOutput());
  EXPECT_EQ(reply.int32(), 300);
  EXPECT_EQ(reply.sqlcode(), 0);
  reply.int32();
  EXPECT_EQ(reply.byte(), 1);
  EXPECT_TRUE(reply.atEnd());
}

int openSockets() {
  int sockets = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    sockets += std::filesystem::read_symlink(entry.path(), error).string().starts_with("socket:");
  }
  return sockets;
}

TEST_F(Hook, ReportsAChildThatCannotStartOrNeverConnects) {
  const int sockets = openSockets();
  std::filesystem::remove(database.machine().path("opt/RIVave/V7.1/bin/vyrql"));
  const auto missing = parmsFor(kCostlyQuery);
  runQueryLatch(missing.get());
  EXPECT_EQ(missing->ca.sqlcode, SqlCode::GuiNotStarted);
  EXPECT_THAT(tokens(*missing), ElementsAre("Cannot create GUI process"));

  database.scriptChild("noconnect\n");
  const auto silent = parmsFor(kCostlyQuery);
  const double seconds = secondsOf([&] { runQueryLatch(silent.get()); });
  EXPECT_GE(seconds, 10);
  EXPECT_LT(seconds, 12);
  EXPECT_EQ(silent->ca.sqlcode, SqlCode::GuiNotConnected);
  EXPECT_THAT(tokens(*silent), ElementsAre("SQLQuery", "1"));
  EXPECT_EQ(openSockets(), sockets);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);  // No child of ours is left, not even a zombie.
}

// A link that stops after its job was inserted: the job number, the security hash, the insert.
std::string insertedJob() {
  Wire plan = Wire().command(16).command(12).int32(1);
  return plan.hex + insertRequest("E").hex;
}
constexpr int kInsertedJobReplies = 8 + 8 + 4;

// The signal comes while the hook is stuck sending replies to a child that reads no more and
// keeps the link open.
TEST_F(Hook, CancelsTheChildsJobWhenASignalComesDuringAStuckSend) {
  Wire statementTexts;
  for (int i = 0; i < 10; ++i) statementTexts.command(4);  // 120,004 bytes each
  const std::string released = database.machine().path("released");
  database.scriptChild("send " + insertedJob() + "\nread " + std::to_string(kInsertedJobReplies) +
                       "\nsend " + statementTexts.hex + "\npause 1\nsignal INT\nhold " + released +
                       "\n");
  installHostHandler();
  std::string statement = kCostlyQuery;
  statement.resize(60000, ' ');
  const auto parms = parmsFor(statement);
  parms->cancelOnSignal = 1;
  const HostSignals before = HostSignals::now();
  // The child holds the link for a minute: a hook that waits for it is far too late.
  EXPECT_LT(secondsOf([&] { runQueryLatch(parms.get()); }), 10);
  database.machine().write("released", "");
  EXPECT_EQ(parms->ca.sqlcode, SqlCode::JobCancelled);
  EXPECT_THAT(tokens(*parms), ElementsAre("1"));
  EXPECT_EQ(hostHandlerRuns, 1);
  EXPECT_TRUE(HostSignals::now() == before);
  EXPECT_THAT(database.jobs(), ElementsAre(StartsWith("1 C ")));
  database.childOutput();
  signal(SIGINT, SIG_DFL);
}

// The signal comes while commands that arrived with the insert are still to be served: none of
// them is, and the job is cancelled.
TEST_F(Hook, CancelsTheChildsJobWhenASignalComesBetweenCommandsReadAtOnce) {
  Wire more;
  for (int i = 0; i < 50; ++i) more.command(1);
  more.command(100);
  // The signal waits, blocked, until the insert unblocks it: by then every command has come.
  database.scriptChild("signal INT\nsend " + insertedJob() + more.hex + "\n");
  installHostHandler();
  sigset_t both, unblocked;
  sigemptyset(&both);
  sigaddset(&both, SIGINT);
  sigaddset(&both, SIGTERM);
  sigprocmask(SIG_BLOCK, &both, &unblocked);
  const auto parms = parmsFor(kCostlyQuery);
  parms->cancelOnSignal = 1;
  const HostSignals before = HostSignals::now();
  EXPECT_EQ(runQueryLatch(parms.get()), 0);
  EXPECT_TRUE(HostSignals::now() == before);
  sigprocmask(SIG_SETMASK, &unblocked, nullptr);
  EXPECT_EQ(parms->ca.sqlcode, SqlCode::JobCancelled);
  EXPECT_THAT(tokens(*parms), ElementsAre("1"));
  EXPECT_EQ(hostHandlerRuns, 1);
  EXPECT_THAT(database.jobs(), ElementsAre(StartsWith("1 C ")));
  EXPECT_EQ(database.childOutput().size(), 2u * kInsertedJobReplies);
  signal(SIGINT, SIG_DFL);
}

TEST_F(Hook, SendsNoStatusTextWhenTheGovernorHasNone) {
  const std::string plan = insertedJob() + Wire().command(18).command(18).command(100).hex;
  database.scriptChild("send " + plan + "\n");
  nullStatusTextAt(2);
  const auto parms = parmsFor(kCostlyQuery);
  runQueryLatch(parms.get());
  nullStatusTextAt(0);
  EXPECT_EQ(parms->ca.sqlcode, 0);
  Reply reply(database.childOutput());
  for (int numbered = 0; numbered < 2; ++numbered) {  // The job number and the security hash.
    EXPECT_EQ(reply.sqlcode(), 0);
    reply.int32();
  }
  EXPECT_EQ(reply.sqlcode(), 0);  // Inserted.
  for (const char* text : {"Queued", ""}) {
    EXPECT_EQ(reply.sqlcode(), 0);
    EXPECT_EQ(reply.string(), "E");
    EXPECT_EQ(reply.string(), text);
  }
}

TEST_F(Hook, LogsBothTextsWhenTheInstallPathCannotBeHad) {
  installPathMissing = true;
  const auto parms = parmsFor(kCostlyQuery);
  runQueryLatch(parms.get());
  installPathMissing = false;
  EXPECT_EQ(parms->ca.sqlcode, SqlCode::GuiNotStarted);
  EXPECT_THAT(tokens(*parms), ElementsAre("Cannot create GUI process"));
  const std::string log = database.machine().diagnosticLog();
  EXPECT_THAT(log, HasSubstr("sqloipth failed. RC:"));
  EXPECT_THAT(log, HasSubstr("Cannot create GUI process. RC:"));
}

TEST_F(Hook, CancelsTheChildsJobOnSigInt) {
  Wire plan = Wire().command(16).command(12).int32(1);
  plan.hex += insertRequest("E").hex;
  database.scriptChild("send " + plan.hex + "\nread 18\nsignal INT\n");
  signal(SIGINT, SIG_DFL);
  sigset_t both, before, after;
  sigemptyset(&both);
  sigaddset(&both, SIGINT);
  sigaddset(&both, SIGTERM);
  sigprocmask(SIG_BLOCK, &both, &before);  // Until the job exists, nothing interrupts the call.
  const auto parms = parmsFor(kCostlyQuery);
  parms->cancelOnSignal = 1;
  EXPECT_EQ(runQueryLatch(parms.get()), 0);
  sigprocmask(SIG_SETMASK, &before, &after);
  EXPECT_TRUE(sigismember(&after, SIGINT));
  EXPECT_EQ(parms->ca.sqlcode, SqlCode::JobCancelled);
  EXPECT_THAT(tokens(*parms), ElementsAre("1"));
  EXPECT_THAT(database.jobs(), ElementsAre(StartsWith("1 C ")));
  EXPECT_EQ(signal(SIGINT, SIG_DFL), SIG_DFL);
  database.childOutput();
}

}  // namespace
}  // namespace vyr::test
