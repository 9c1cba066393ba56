// One run of the server configuration agent, as its starter does it: two private queues, the
// agent started without a shell and waited for with a time limit, and what it answered.
#pragma once

#include <string>
#include <vector>

#include "platform/sqlca.h"
#include "standin/machine/status.h"

namespace vyr::standin {

struct AgentRequest {
  int code;
  int number;
  bool dataQueue;                      // The data queue's name follows the reply queue's.
  std::vector<std::string> arguments;  // What follows the queue names.
  std::vector<std::string> dataIn{};   // Messages that wait on the data queue at the start.
  std::string directory{};             // Where the agent runs; default: here.
};

struct AgentAnswer {
  int exitStatus;
  sqlca reply;
  std::vector<std::string> data;  // The messages left on the data queue, each whole.
};

// A run that sent no final reply, or sent more than one, or did not end in time, is a failure.
// The queues are removed in every case.
Outcome<AgentAnswer> runAgent(const AgentRequest& request);

// The return code of a procedure served by the agent: 0 when the agent succeeded, its own result
// when it reported one, and -3999 when it passed on a failure of its client library. `failure`
// receives the reply's sqlca, marked in the last case.
int agentResult(const AgentAnswer& answer, sqlca& failure);

// A data queue's records of one type: the data messages that follow the header of that type.
std::vector<std::string> recordsOf(const AgentAnswer& answer, uint32_t type, size_t size);

}  // namespace vyr::standin
