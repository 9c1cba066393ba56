#include "standin/procedures/agent_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "cfgserv/agent/agent.h"
#include "common/process.h"
#include "platform/libvyr/queues.h"
#include "standin/machine/queue.h"

namespace vyr::standin {
namespace {

constexpr auto kAgentTimeLimit = std::chrono::seconds(kStarterWaitSeconds);
constexpr useconds_t kPollMicroseconds = 2000;
constexpr uint32_t kReplyKind = 3;
constexpr uint32_t kHeaderKind = 1;
constexpr uint32_t kDataKind = 2;
constexpr size_t kReplySize = 144;
constexpr size_t kHeaderSize = 20;
constexpr char kAgentProgram[] = "/bin/cfgserv";
constexpr int kTries = 100;

// A queue that this run made, and removes again with all that it holds.
class PrivateQueue {
 public:
  explicit PrivateQueue(char role) {
    const Machine machine = Machine::local();
    for (int i = 0; i < kTries && name_.empty(); ++i) {
      std::string name = "sfa" + std::to_string(getpid()) + role + std::to_string(i);
      if (createQueue(machine, name) == 0) name_ = std::move(name);
    }
  }
  PrivateQueue(const PrivateQueue&) = delete;
  PrivateQueue& operator=(const PrivateQueue&) = delete;
  ~PrivateQueue() {
    if (!name_.empty()) removeQueue(Machine::local(), name_);
  }

  bool made() const { return !name_.empty(); }
  const std::string& name() const { return name_; }

  bool put(const std::string& message) const {
    sqlo_que_desc queue{};
    if (sqloOpenQue(name_.c_str(), QueueMode::Send, &queue) != 0) return false;
    const bool sent = sqlowque(&queue, message.data(), kQueueWriteOption) == 0;
    sqlocque(&queue);
    return sent;
  }

  std::vector<std::string> takeAll() const {
    std::vector<std::string> messages;
    UniqueFd queue;
    if (openQueue(Machine::local(), name_, queue) == 0) takeAllMessages(queue.get(), messages);
    return messages;
  }

 private:
  std::string name_;
};

uint32_t wordAt(const std::string& message, size_t at) {
  uint32_t word = 0;
  if (message.size() >= at + sizeof word) std::memcpy(&word, message.data() + at, sizeof word);
  return word;
}

// Waits for the agent's end; one that does not end in time is ended.
std::optional<int> awaitAgent(pid_t agent) {
  const auto deadline = std::chrono::steady_clock::now() + kAgentTimeLimit;
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(agent, &status, WNOHANG);
    if (ended == agent) return status;
    if (ended < 0 && errno != EINTR) return std::nullopt;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(agent, SIGKILL);
      waitpid(agent, &status, 0);
      return std::nullopt;
    }
    usleep(kPollMicroseconds);
  }
}

Status agentFailed(const std::string& why) { return {SqlCode::ProcedureFailed, {"cfgserv", why}}; }

}  // namespace

Outcome<AgentAnswer> runAgent(const AgentRequest& request) {
  const PrivateQueue reply('r'), data('d');
  if (!reply.made() || !data.made()) return agentFailed("no queue could be made");
  for (const std::string& message : request.dataIn) {
    if (!data.put(message)) return agentFailed("the request could not be queued");
  }
  std::vector<std::string> arguments = {"cfgserv", std::to_string(request.code),
                                        std::to_string(request.number), reply.name()};
  if (request.dataQueue) arguments.push_back(data.name());
  arguments.insert(arguments.end(), request.arguments.begin(), request.arguments.end());
  ChildSetup setup;
  setup.program = Machine::local().productDirectory() + kAgentProgram;
  setup.directory = request.directory;
  const auto agent = startChild(arguments, setup);
  if (!agent) return agentFailed(std::string("it cannot be started: ") + std::strerror(errno));
  const auto status = awaitAgent(*agent);
  if (!status) return agentFailed("it did not end in time");
  const std::vector<std::string> replies = reply.takeAll();
  if (replies.size() != 1 || replies[0].size() != kReplySize ||
      wordAt(replies[0], 4) != kReplyKind) {
    return agentFailed("it sent no single final reply");
  }
  AgentAnswer answer{WIFEXITED(*status) ? WEXITSTATUS(*status) : -1, {}, data.takeAll()};
  std::memcpy(&answer.reply, replies[0].data() + 2 * sizeof(uint32_t), sizeof answer.reply);
  return answer;
}

int agentResult(const AgentAnswer& answer, sqlca& failure) {
  constexpr int kClientError = -3999;
  constexpr int kClientErrorAt = 5;
  failure = answer.reply;
  if (answer.exitStatus == 0) return 0;
  if (std::memcmp(answer.reply.sqlerrp, "cfg", 3) == 0 && answer.reply.sqlcode != 0) {
    return answer.reply.sqlcode;
  }
  failure.sqlerrd[kClientErrorAt] = kClientError;
  return kClientError;
}

std::vector<std::string> recordsOf(const AgentAnswer& answer, uint32_t type, size_t size) {
  std::vector<std::string> records;
  for (size_t i = 0; i < answer.data.size(); ++i) {
    const std::string& header = answer.data[i];
    if (header.size() != kHeaderSize || wordAt(header, 4) != kHeaderKind ||
        wordAt(header, 8) != type) {
      continue;
    }
    const uint32_t messages = wordAt(header, 12);
    for (uint32_t m = 1; m <= messages && i + m < answer.data.size(); ++m) {
      const std::string& message = answer.data[i + m];
      if (wordAt(message, 4) != kDataKind) break;
      for (size_t at = 8; at + size <= message.size(); at += size) {
        records.push_back(message.substr(at, size));
      }
    }
  }
  return records;
}

}  // namespace vyr::standin
