// Attaching to an instance of another machine of the host map, and running the procedures of
// that machine in a process of its own.
#include "platform/libvyr/remote_server.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/field.h"
#include "common/file.h"
#include "common/process.h"
#include "common/text.h"
#include "common/tokens.h"
#include "platform/libvyr/system.h"
#include "standin/libvyr/reporting.h"
#include "standin/machine/configuration.h"
#include "standin/machine/directories.h"
#include "standin/machine/logins.h"
#include "standin/machine/procedure_wire.h"
#include "standin/machine/services.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

constexpr char kProcedureLibrary[] = "vyrsfadr";
constexpr char kProcedureProgram[] = "/bin/vyrsfadr";
// A server's level and product, where it is not the current one.
constexpr char kServerSettings[] = "/server.settings";
constexpr char kDefaultVersion[] = "07";
constexpr char kDefaultProduct[] = "VYR/SRV 7 PLATFORM 18";

// The server instance that this process is attached to.
struct Attachment {
  std::string root;
  std::string instance;
};
std::optional<Attachment> attached;

// The instance of the server whose service is the node's service, by name or by port.
Outcome<Instance> serverInstance(const Machine& server, const std::string& service) {
  const auto list = readSettings(server.instanceListFile());
  if (!list) return list.status();
  const auto services = Services::of(server);
  const auto portOf = [&](const std::string& name) -> std::optional<int> {
    if (isDigits(name) && !name.empty()) return std::atoi(name.c_str());
    return services ? (*services)->portOf(name) : std::nullopt;
  };
  const std::optional<int> wanted = portOf(service);
  for (const Setting& entry : (*list)->all()) {
    const auto instance = server.findInstance(entry.name);
    if (!instance) continue;
    const auto configuration = Configuration::read(*instance);
    if (!configuration) continue;
    const std::string own = configuration->value(ConfigToken::svcename);
    if (own.empty()) continue;
    if (equalsIgnoreCase(own, service) || (wanted && portOf(own) == wanted)) return *instance;
  }
  return Status(SqlCode::CommunicationError, {service});
}

Outcome<Instance> nodeInstance(std::string_view nodeName) {
  const Machine here = Machine::local();
  const auto current = here.currentInstance();
  if (!current) return current.status();
  const auto node = findNode(*current, nodeName);
  if (!node) return node.status();
  if (node->protocol == Protocol::Local) return here.findInstance(node->address);
  if (node->protocol != Protocol::Tcpip) {
    return Status(SqlCode::CommunicationError, {std::string(nodeName)});
  }
  const auto server = here.findHost(node->address);
  if (!server) return Status(SqlCode::CommunicationError, {node->address});
  return serverInstance(*server, node->qualifier);
}

void describeServer(const Instance& instance, const std::string& user, sqlca* ca) {
  const Machine& server = instance.machine();
  const auto settings = readSettings(server.stateDirectory() + kServerSettings);
  std::string version = settings ? (*settings)->valueOf("VERSION") : "";
  std::string product = settings ? (*settings)->valueOf("PRODUCT") : "";
  if (version.size() != 2 || !isDigits(version)) version = kDefaultVersion;
  if (product.empty()) product = kDefaultProduct;
  const std::string signature = "VYR" + version + "010";
  report(ca, {});
  padField(ca->sqlerrp, signature);
  for (const std::string& token :
       {toUpper(server.hostName()), instance.name(), toUpper(user), signature, product}) {
    appendToken(*ca, token);
  }
}

bool sendAll(int socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

std::vector<WireVariable> variablesOf(const sqlda* descriptor, bool withBytes) {
  std::vector<WireVariable> variables;
  if (!descriptor) return variables;
  for (int i = 0; i < descriptor->sqld; ++i) {
    const sqlvar& v = descriptor->sqlvar[i];
    WireVariable wire{SqlType::withoutIndicator(v.sqltype), v.sqllen, {}};
    const auto size = wireSize(wire.type, wire.length);
    if (withBytes && size && v.sqldata) wire.bytes.assign(v.sqldata, *size);
    variables.push_back(std::move(wire));
  }
  return variables;
}

bool wellFormed(const sqlda* descriptor) {
  if (!descriptor) return true;
  if (descriptor->sqld < 0 || descriptor->sqld > descriptor->sqln) return false;
  for (int i = 0; i < descriptor->sqld; ++i) {
    const sqlvar& v = descriptor->sqlvar[i];
    if (!wireSize(SqlType::withoutIndicator(v.sqltype), v.sqllen) || !v.sqldata) return false;
  }
  return true;
}

// Runs the procedure in a process of the server, and hands its answer back.
Status runOnServer(const std::string& procedure, const sqlda* input, sqlda* output, sqlca* ca) {
  const Machine server(attached->root);
  std::vector<WireVariable> answers = variablesOf(output, false);
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
    return Status::fromErrno("socketpair");
  }
  UniqueFd ours(pair[0]), theirs(pair[1]);
  const std::string bin = server.productDirectory() + "/bin";
  ChildSetup setup;
  setup.program = server.productDirectory() + kProcedureProgram;
  setup.environment = {"VYR_ROOT=" + server.root(), "VYRINSTANCE=" + attached->instance,
                       "PATH=" + bin + ':' + std::string(textOf(std::getenv("PATH")))};
  setup.input = setup.output = theirs.get();
  const auto child = startChild({kProcedureLibrary, procedure}, setup);
  if (!child) return {SqlCode::ProcedureFailed, {procedure, std::strerror(errno)}};
  theirs = UniqueFd();
  const bool sent = sendAll(ours.get(), encodeRequest(variablesOf(input, true), answers));
  shutdown(ours.get(), SHUT_WR);
  const auto text = readToEnd(ours.get());
  const auto status = waitForChild(*child);
  sqlca answer{};
  if (!sent || !text || !status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0 ||
      !decodeAnswer(*text, answer, answers)) {
    return {SqlCode::ProcedureFailed, {procedure, "no complete answer"}};
  }
  for (size_t i = 0; i < answers.size(); ++i) {
    std::memcpy(output->sqlvar[i].sqldata, answers[i].bytes.data(), answers[i].bytes.size());
    if (output->sqlvar[i].sqlind) *output->sqlvar[i].sqlind = 0;
  }
  *ca = answer;
  return {};
}

}  // namespace

int sqleatin_api(const char* node, const char* user, const char* password, sqlca* ca) {
  attached.reset();
  if (!ca) return OsError::BadArgument;
  if (!node || !user || !password) return reportAndLog(ca, badArgument("node"));
  const auto instance = nodeInstance(toUpper(node));
  if (!instance) return reportAndLog(ca, instance.status());
  if (const Status login = checkLogin(*instance, user, password); !login.ok()) {
    return reportAndLog(ca, login);
  }
  attached = Attachment{instance->machine().root(), instance->name()};
  describeServer(*instance, user, ca);
  return 0;
}

int sqleInstanceDari(const char* procedure, int, sqlda* input, sqlda* output, sqlca* ca) {
  if (!ca) return OsError::BadArgument;
  if (!procedure) return reportAndLog(ca, badArgument("procedure"));
  if (!attached) return reportAndLog(ca, {SqlCode::NotAttached});
  const std::string_view name(procedure);
  const size_t bang = name.find('!');
  if (bang == name.npos || name.substr(0, bang) != kProcedureLibrary || bang + 1 == name.size()) {
    return reportAndLog(ca, {SqlCode::UnknownProcedure, {std::string(name)}});
  }
  if (!wellFormed(input) || !wellFormed(output)) return reportAndLog(ca, badArgument("sqlda"));
  const Status status = runOnServer(std::string(name.substr(bang + 1)), input, output, ca);
  if (!status.ok()) return reportAndLog(ca, status);
  return 0;
}
