// The agent's starter, as a test plays it: two queues, the agent's run, and what came back.
#pragma once

#include <string>
#include <vector>

#include "platform/libvyr.h"
#include "tests/support/command.h"

namespace vyr::test {

inline constexpr char kReplyQueue[] = "reply1";
inline constexpr char kDataQueue[] = "data1";

// Creates both queues; removes them and all they hold on the way out.
class AgentQueues {
 public:
  AgentQueues();
  AgentQueues(const AgentQueues&) = delete;
  AgentQueues& operator=(const AgentQueues&) = delete;
  ~AgentQueues();

  // Every message that is waiting, each with its length word.
  static std::vector<std::string> take(const char* queue);
  static void put(const char* queue, const std::string& message);
};

// A queue message: its length word, kind and the words or bytes behind them.
std::string message(uint32_t kind, const std::string& body);
std::string words(std::initializer_list<uint32_t> values);

// The sqlca of the one final reply; fails the test when there is none or more than one.
sqlca finalReply();
// The tokens of an sqlca, separated by blanks.
std::string tokensOf(const sqlca& ca);

// A configuration parameter of the current instance, as "vyr get dbm cfg" shows it.
std::string parameter(const std::string& name);

}  // namespace vyr::test
