#include "cfgserv/agent/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/field.h"

namespace vyr {
namespace {

constexpr size_t kInstanceNameLength = 8;
constexpr std::string_view kNullWord = "NULL";  // An empty value of a sync point update.
// How a refused bindery password is named: its value goes nowhere.
constexpr std::string_view kSecretWord = "(bindery password)";
constexpr int kBinderyPasswordAt = 9;

struct ArgumentRange {
  int code;
  int least;
  int most;
  int instanceAt;  // 0: none.
};

// By request code. The parameter queries name an instance only when they have six arguments.
constexpr ArgumentRange kRanges[] = {
    {CFGS_REQ_GET_DBM_PARMS, 5, 6, 5}, {CFGS_REQ_GET_INST_DBM_PARMS, 5, 6, 5},
    {CFGS_REQ_CONFIG, 5, 10, 4},       {CFGS_REQ_GET_SPM, 6, 0, 5},
    {CFGS_REQ_UPD_SPM, 11, 0, 4},      {CFGS_REQ_TEST_CONNECT, 6, 0, 5},
    {CFGS_REQ_REM_IMP, 6, 0, 4},
};

// The least argument count of a configuration, by protocol type; 0 for a type not served.
int leastForProtocol(int protocol) {
  switch (protocol) {
    case AgentProtocol::Netbios: return 7;
    case AgentProtocol::Tcpip: return 6;
    case AgentProtocol::Appc: return 6;
    case AgentProtocol::Ipxspx: return 8;
    case AgentProtocol::None: return 5;
    default: return 0;
  }
}

class Reader {
 public:
  Reader(int argc, char** argv) : argc_(argc), argv_(argv) {}

  template <size_t N>
  bool copy(char (&field)[N], int at) {
    if (at >= argc_) return true;
    if (copyField(field, argv_[at])) return true;
    refused_ = argv_[at];
    return false;
  }
  template <size_t N>
  bool copySecret(char (&field)[N], int at) {
    if (at >= argc_ || copyField(field, argv_[at])) return true;
    refused_ = kSecretWord;
    return false;
  }
  template <size_t N>
  bool copyValue(char (&field)[N], int at) {  // "NULL" stands for the empty value.
    if (at < argc_ && argv_[at] == kNullWord) return copyField(field, "");
    return copy(field, at);
  }
  int number(int at) const { return at < argc_ ? std::atoi(argv_[at]) : 0; }
  std::string_view refused() const { return refused_; }

 private:
  int argc_;
  char** argv_;
  std::string_view refused_;
};

bool readProtocolValues(int protocol, Reader& in, cfgsDBMParms& values) {
  switch (protocol) {
    case AgentProtocol::Netbios:
      values.adapter = static_cast<uint16_t>(in.number(6));
      return in.copy(values.nname, 5);
    case AgentProtocol::Tcpip: return in.copy(values.svcename, 5);
    case AgentProtocol::Appc: return in.copy(values.tpname, 5);
    case AgentProtocol::Ipxspx:
      return in.copy(values.fileServer, 5) && in.copy(values.objectName, 6) &&
             in.copy(values.socket, 7) && in.copy(values.binderyUser, 8) &&
             in.copySecret(values.binderyPassword, kBinderyPasswordAt);
    default: return true;
  }
}

bool readSyncPointValues(Reader& in, cfgsSPMParms& values) {
  values.spmLogFileSize = in.number(9);
  values.spmMaxResync = in.number(10);
  return in.copyValue(values.tpMonName, 5) && in.copyValue(values.tmDatabase, 6) &&
         in.copyValue(values.spmName, 7) && in.copyValue(values.spmLogPath, 8);
}

const ArgumentRange* rangeOf(int code) {
  for (const ArgumentRange& row : kRanges) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// The values of the request after its code, number and instance. False when one does not fit.
bool readValues(Reader& in, bool namesInstance, CommandLine& request) {
  switch (request.code) {
    case CFGS_REQ_GET_DBM_PARMS:
      request.scope = namesInstance ? Scope::AllBut : Scope::Every;
      return in.copy(request.dataQueue, 4);
    case CFGS_REQ_GET_INST_DBM_PARMS:
      request.scope = namesInstance ? Scope::Only : Scope::Every;
      return in.copy(request.dataQueue, 4);
    case CFGS_REQ_CONFIG: return readProtocolValues(request.number, in, request.protocolValues);
    case CFGS_REQ_UPD_SPM: return readSyncPointValues(in, request.syncPointValues);
    case CFGS_REQ_REM_IMP: return in.copy(request.profile, 5);
    default: return in.copy(request.dataQueue, 4);
  }
}

CommandLineCheck checkCommandLine(int argc, char** argv, CommandLine& request) {
  request.code = std::atoi(argv[1]);
  request.number = std::atoi(argv[2]);
  const ArgumentRange* range = rangeOf(request.code);
  if (!range) return {Reason::UnknownRequest, {}, ""};
  const int least = request.code == CFGS_REQ_CONFIG
                        ? std::max(range->least, leastForProtocol(request.number))
                        : range->least;
  if (argc < least || (range->most != 0 && argc > range->most)) {
    return {Reason::BadArgumentCount, {}, ""};
  }

  const bool namesInstance = range->instanceAt < argc;
  if (namesInstance) {
    const std::string_view name = argv[range->instanceAt];
    if (name.empty() || name.size() > kInstanceNameLength)
      return {Reason::BadValue, name, "Bad instance name: "};
    copyField(request.instance, name);
  }
  if (request.code == CFGS_REQ_CONFIG && leastForProtocol(request.number) == 0) {
    return {Reason::UnframedRecordType, {}, ""};
  }
  Reader in(argc, argv);
  if (!readValues(in, namesInstance, request)) {
    return {Reason::BadValue, in.refused(), "Bad argument: "};
  }
  return {};
}

}  // namespace

CommandLineCheck readCommandLine(int argc, char** argv, CommandLine& request) {
  const CommandLineCheck check = checkCommandLine(argc, argv, request);
  // Whether the request was served or refused, the password leaves the arguments.
  if (request.code == CFGS_REQ_CONFIG && request.number == AgentProtocol::Ipxspx &&
      argc > kBinderyPasswordAt) {
    char* password = argv[kBinderyPasswordAt];
    std::memset(password, 0, std::strlen(password));
  }
  return check;
}

}  // namespace vyr
