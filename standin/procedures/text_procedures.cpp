// The procedures that move whole texts and files: the sync point values, the connection tests
// and the import of a profile.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "cfgapi/cfgapi.h"
#include "common/field.h"
#include "common/file.h"
#include "platform/sqlda.h"
#include "standin/machine/machine.h"
#include "standin/procedures/agent_run.h"
#include "standin/procedures/procedure.h"

namespace vyr::standin {
namespace {

constexpr int kGetSyncPointAgentRequest = 82;
constexpr int kSetSyncPointAgentRequest = 83;
constexpr int kTestAgentRequest = 84;
constexpr int kImportAgentRequest = 85;
constexpr unsigned long kGetSyncPointCode = 80, kSetSyncPointCode = 81, kTestCode = 84;
constexpr uint32_t kSyncPointRecord = 3, kTextRecord = 5;
constexpr size_t kAnswerSize = 4097;
constexpr char kNullWord[] = "NULL";  // How the agent is given an empty value.
// The agent takes a profile's name of at most this many characters, in its own directory.
constexpr char kProfileName[] = "import.prf";
static_assert(sizeof kProfileName - 1 <= 15);
constexpr size_t kLongestLogPath = 226;
constexpr int kInternalError = -3000;
constexpr char kBadValueReason[] = "58";

Status badCall() { return {SqlCode::BadArgument, {"sqlda"}}; }

std::string valueWord(std::string_view text) {
  return text.empty() ? kNullWord : std::string(text);
}

// The instance's values, as the agent reads them.
Outcome<cfgsSPMParms> readSyncPoint(const std::string& instance, ServedCall& call, bool& failed) {
  const auto answer = runAgent({kGetSyncPointAgentRequest, 0, true, {instance}});
  if (!answer) return answer.status();
  sqlca failure{};
  failed = false;
  if (const int rc = agentResult(*answer, failure)) {
    call.finish(rc, &failure);
    failed = true;
    return cfgsSPMParms{};
  }
  cfgsSPMParms values{};
  const auto records = recordsOf(*answer, kSyncPointRecord, sizeof values);
  if (records.empty()) return Status(SqlCode::ProcedureFailed, {"cfgserv", "no record"});
  std::memcpy(&values, records[0].data(), sizeof values);
  return values;
}

Status writeSyncPoint(const std::string& instance, const cfgsSPMParms& v, ServedCall& call) {
  // Older servers keep the path in fewer characters than the agent takes: so do we, for all.
  if (fieldText(v.spmLogPath).size() > kLongestLogPath) {
    sqlca refused{};
    cfgPrepareSqlca(nullptr, 0, &refused, kInternalError, "vyrsfadr", 1, kBadValueReason);
    call.finish(kInternalError, &refused);
    return {};
  }
  const auto answer =
      runAgent({kSetSyncPointAgentRequest,
                0,
                false,
                {instance, valueWord(fieldText(v.tpMonName)), valueWord(fieldText(v.tmDatabase)),
                 valueWord(fieldText(v.spmName)), valueWord(fieldText(v.spmLogPath)),
                 std::to_string(v.spmLogFileSize), std::to_string(v.spmMaxResync)}});
  if (!answer) return answer.status();
  sqlca failure{};
  call.finish(agentResult(*answer, failure), &failure);
  return {};
}

std::string message(uint32_t kind, std::string_view body) {
  std::string text(8, '\0');
  const uint32_t words[] = {static_cast<uint32_t>(body.size() + 4), kind};
  std::memcpy(text.data(), words, sizeof words);
  return text + std::string(body);
}

// The results of the tests that the request text asks for, as the agent answers them.
Status testConnections(const std::string& instance, const std::string& text, ServedCall& call) {
  // The header announces one data message with the text, or none for an empty text.
  const uint32_t words[] = {kTextRecord, text.empty() ? 0u : 1u, 1};
  std::vector<std::string> dataIn = {
      message(1, {reinterpret_cast<const char*>(words), sizeof words})};
  if (!text.empty()) dataIn.push_back(message(2, text + '\0'));
  const auto answer = runAgent({kTestAgentRequest, 0, true, {instance}, dataIn});
  if (!answer) return answer.status();
  sqlca failure{};
  if (const int rc = agentResult(*answer, failure)) {
    call.finish(rc, &failure);
    return {};
  }
  const auto results = recordsOf(*answer, kTextRecord, 1);
  std::string answerText;
  for (const std::string& byte : results) answerText += byte;
  call.setText(1, answerText.substr(0, answerText.find('\0')));
  call.finish(0);
  return {};
}

}  // namespace

Status getSyncPointValues(ServedCall& call) {
  constexpr int16_t C = SqlType::Char;
  if (!call.takes({C}, 6)) return badCall();
  bool failed = false;
  const auto values = readSyncPoint(call.text(0), call, failed);
  if (!values) return values.status();
  if (failed) return {};
  call.setText(1, fieldText(values->tpMonName));
  call.setText(2, fieldText(values->tmDatabase));
  call.setText(3, fieldText(values->spmName));
  call.setText(4, fieldText(values->spmLogPath));
  call.setInteger(5, values->spmLogFileSize);
  call.setInteger(6, values->spmMaxResync);
  call.finish(0);
  return {};
}

Status updateSyncPointValues(ServedCall& call) {
  constexpr int16_t C = SqlType::Char, I = SqlType::Integer;
  if (!call.takes({C, C, C, C, C, I, I}, 0)) return badCall();
  cfgsSPMParms values{};
  copyField(values.tpMonName, call.text(1));
  copyField(values.tmDatabase, call.text(2));
  copyField(values.spmName, call.text(3));
  copyField(values.spmLogPath, call.text(4));
  values.spmLogFileSize = call.integer(5);
  values.spmMaxResync = call.integer(6);
  return writeSyncPoint(call.text(0), values, call);
}

Status textRequest(ServedCall& call) {
  constexpr int16_t C = SqlType::Char;
  const std::string instance = call.text(0);
  const auto code = static_cast<unsigned long>(std::atol(call.text(1).c_str()));
  if (code == kGetSyncPointCode && call.takes({C, C}, 1)) {
    bool failed = false;
    const auto values = readSyncPoint(instance, call, failed);
    if (!values) return values.status();
    if (failed) return {};
    struct cfgsUpdSPMParms record {};
    record.values = *values;
    char text[kAnswerSize + 3] = {};
    if (cfgWriteToBuffer(kGetSyncPointCode, text, &record) != 0) {
      return {SqlCode::ValueTooLong, {"spm_log_path"}};
    }
    call.setText(1, text);
    call.finish(0);
    return {};
  }
  if (code == kSetSyncPointCode && call.takes({C, C, C}, 0)) {
    struct cfgsUpdSPMParms record {};
    std::string text = call.text(2);
    cfgReadFromBuffer(kSetSyncPointCode, text.data(), &record);
    return writeSyncPoint(instance, record.values, call);
  }
  if (code == kTestCode && call.takes({C, C, C}, 1)) {
    return testConnections(instance, call.text(2), call);
  }
  return {SqlCode::UnknownProcedure, {"cfgdDARIIntp " + call.text(1)}};
}

Status remoteImport(ServedCall& call) {
  if (call.inputCount() < 1) return badCall();
  std::string contents;
  for (size_t at = 1; at < call.inputCount(); ++at) contents += call.bytes(at);
  // The profile waits for the agent in a directory that no one else can reach or foresee.
  std::string directory = Machine::local().root() + "/tmp/vyrsfaXXXXXX";
  std::filesystem::create_directories(Machine::local().root() + "/tmp");
  if (!mkdtemp(directory.data())) return Status::fromErrno(directory);
  const std::string file = directory + '/' + kProfileName;
  Status status;
  if (!replaceFile(file, contents, 0600)) {
    status = Status::fromErrno(file);
  } else {
    const auto answer =
        runAgent({kImportAgentRequest, 0, false, {call.text(0), kProfileName}, {}, directory});
    if (!answer) {
      status = answer.status();
    } else {
      sqlca failure{};
      call.finish(agentResult(*answer, failure), &failure);
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
  return status;
}

}  // namespace vyr::standin
