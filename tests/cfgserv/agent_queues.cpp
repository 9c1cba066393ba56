#include "tests/cfgserv/agent_queues.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "standin/machine/queue.h"

namespace vyr::test {

AgentQueues::AgentQueues() {
  for (const char* queue : {kReplyQueue, kDataQueue}) mustRun({"vyrqueue", "create", queue});
}

AgentQueues::~AgentQueues() {
  for (const char* queue : {kReplyQueue, kDataQueue}) run({"vyrqueue", "remove", queue});
}

std::vector<std::string> AgentQueues::take(const char* queue) {
  std::vector<std::string> messages;
  UniqueFd handle;
  EXPECT_EQ(standin::openQueue(standin::Machine::local(), queue, handle), 0) << queue;
  EXPECT_EQ(standin::takeAllMessages(handle.get(), messages), 0) << queue;
  return messages;
}

void AgentQueues::put(const char* queue, const std::string& message) {
  sqlo_que_desc handle{};
  ASSERT_EQ(sqloOpenQue(queue, QueueMode::Send, &handle), 0);
  ASSERT_EQ(sqlowque(&handle, message.data(), kQueueWriteOption), 0);
  sqlocque(&handle);
}

std::string words(std::initializer_list<uint32_t> values) {
  std::string bytes;
  for (const uint32_t value : values) bytes.append(reinterpret_cast<const char*>(&value), 4);
  return bytes;
}

std::string message(uint32_t kind, const std::string& body) {
  return words({static_cast<uint32_t>(body.size() + 4), kind}) + body;
}

sqlca finalReply() {
  const std::vector<std::string> replies = AgentQueues::take(kReplyQueue);
  sqlca ca{};
  EXPECT_EQ(replies.size(), 1u);
  if (replies.size() != 1) return ca;
  EXPECT_EQ(replies[0].size(), 144u);
  EXPECT_EQ(replies[0].substr(0, 8), words({140, 3}));
  std::memcpy(&ca, replies[0].data() + 8, std::min(sizeof ca, replies[0].size() - 8));
  return ca;
}

std::string tokensOf(const sqlca& ca) {
  std::string tokens(ca.sqlerrmc, std::clamp<int>(ca.sqlerrml, 0, sizeof ca.sqlerrmc));
  if (!tokens.empty() && tokens.back() == kTokenSeparator) tokens.pop_back();
  std::replace(tokens.begin(), tokens.end(), kTokenSeparator, ' ');
  return tokens;
}

std::string parameter(const std::string& name) {
  const std::string shown = mustRun({"vyr", "get", "dbm", "cfg"});
  const std::string key = "(" + name + ") = ";
  const size_t at = shown.find(key);
  if (at == shown.npos) return "?";
  const size_t begin = at + key.size();
  return shown.substr(begin, shown.find('\n', begin) - begin);
}

}  // namespace vyr::test
