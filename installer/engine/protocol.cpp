/*
 * Checks, adds and deletes the network addresses of an instance through the caProIf library, for
 * TCP/IP and for IPX/SPX. Each protocol has one record and one control block, shared by all
 * VYRIProtocol objects, while an object keeps its own names and numbers. A method therefore copies
 * the object's values into the shared record before it calls the library, since another object may
 * have used the record last. Initialize has to come first, and VerifyTCP before CreateTCP, because
 * it stores the values and finds out whether the entry is new. Shutdown releases both protocols.
 */
#include "installer/engine/protocol.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "common/field.h"
#include "installer/engine/shell.h"
#include "installer/engine/system.h"
#include "installer/engine/trace.h"
#include "platform/protoif.h"

namespace vyr {
namespace {

// Longer service names are cut to this many characters on their way into the record; service_
// keeps the full text.
constexpr size_t kServiceLimit = 14;
constexpr int kGeneratedAfterRetry = 256;
constexpr int kNoLibrary = -1;  // the TCP/IP library did not start at boot
constexpr long kLastPort = 65535;

// The library refuses a service entry with one answer; the port's own range tells which of
// the two values it refused.
bool isPortNumber(std::string_view port) {
  // The limit of five digits keeps stol from overflowing, and the digit test keeps it from
  // throwing on other text. "70000" gets through to the range check and fails there, as does "0".
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != port.npos) {
    return false;
  }
  const long number = std::stol(std::string(port));
  return number >= 1 && number <= kLastPort;
}

// What the value that the library refused in an IPX/SPX address takes.
const char* ipxRule(int verdict) {
  // The verdict is a set of bits and several may be set at once. The first match wins, so a bad
  // socket is reported ahead of a bad file server.
  if (verdict & IpxspxResult::BadSocket) return "L_RULE_SOCKET";
  if (verdict & IpxspxResult::SocketInUse) return "L_RULE_SOCKET_FREE";
  if (verdict & IpxspxResult::BadObjectName) return "L_RULE_OBJECT_NAME";
  if (verdict & IpxspxResult::BadFileServer) return "L_RULE_FILE_SERVER";
  if (verdict & IpxspxResult::UnknownFileServer) return "L_RULE_KNOWN_FILE_SERVER";
  return "L_RULE_IPX_ADDRESS";
}

// The record and control block of each protocol, shared by every object.
std::unique_ptr<caProIf_data_t> cdtcp;
std::unique_ptr<caProIf_ctl_t> cftcp;
std::unique_ptr<caProIf_data_t> cdipx;
std::unique_ptr<caProIf_ctl_t> cfipx;

struct Stack;
void finish(Stack& stack);

// Binds the record and control block of one protocol to its state, so that start and finish serve
// both protocols with the same code.
struct Stack {
  // A program that ends without shutting the protocols down still terminates them.
  ~Stack() { finish(*this); }

  std::unique_ptr<caProIf_data_t>& data;
  std::unique_ptr<caProIf_ctl_t>& control;
  int running = 1;
  // The library's list links these cells by raw pointers, so they have to live as long as the
  // record that points at them.
  std::vector<std::unique_ptr<caProIf_dbm_cfg_t>> taken;  // addresses in use, chained to data
};

// Both stacks must stay below the four pointers they refer to. Statics are destroyed in reverse
// order of definition, so the destructor of Stack still finds the records alive.
Stack tcp{cdtcp, cftcp, 1, {}};
Stack ipx{cdipx, cfipx, 1, {}};

void start(Stack& stack, ProtocolSelector protocol, const std::string& directory) {
  stack.data = std::make_unique<caProIf_data_t>();
  stack.control = std::make_unique<caProIf_ctl_t>();
  stack.data->protocol = protocol;
  copyField(stack.data->libraryPath, directory);
  // The query is skipped when the initialisation fails. The record and control block remain
  // allocated even then, with running at 0.
  stack.running = caProIfInit(stack.data.get(), stack.control.get()) == 0 &&
                  caProIfQuery(stack.data.get(), stack.control.get()) == 0;
}

// Terminates the library if it was started, then frees the record before the cells it points at. A
// second call finds no record and does nothing, so the destructor is harmless after Shutdown.
void finish(Stack& stack) {
  if (stack.data && stack.running) caProIfTerm(stack.data.get(), stack.control.get());
  stack.data.reset();
  stack.control.reset();
  stack.taken.clear();
}

enum IpxField { Socket, FileServer, ObjectName };

}  // namespace

void VYRIProtocol::Initialize() {
  const TraceCall trace("VYRIProtocol::Initialize()");
  const std::string directory = std::string(VYRIShell().GetCurrentPath()) + "/";
  start(tcp, ProtocolSelector::Tcpip, directory);
  start(ipx, ProtocolSelector::Ipxspx, directory);
  VYRITrace::Integer("isTCPRunning", tcp.running);
  VYRITrace::Integer("isIPXRunning", ipx.running);
}

void VYRIProtocol::Shutdown() {
  finish(tcp);
  finish(ipx);
}

// Answers 1 until Initialize has run, because that is the starting value of running.
int VYRIProtocol::IsTCPRunning() { return tcp.running; }
int VYRIProtocol::IsIPXRunning() { return ipx.running; }

void VYRIProtocol::Register(std::string_view instance) {
  instance_ = instance;
  DeselectTCP();
  DeselectIPX();
}

// Also marks the entry as new again, which holds until VerifyTCP finds that it exists.
void VYRIProtocol::DeselectTCP() {
  service_.clear();
  port_.clear();
  selectedTcp_ = 0;
  newTcp_ = 1;
}

void VYRIProtocol::DeselectIPX() {
  socket_.clear();
  fileServer_.clear();
  objectName_.clear();
  registeredIpx_ = 0;
  selectedIpx_ = 0;
}

void VYRIProtocol::emptyField(const char* labelKey) { verifyMessage = EmptyFieldMessage(labelKey); }

// When there is no record or the library fails, the previous name is returned unchanged. The
// pointer belongs to service_ and is valid until that string changes.
const char* VYRIProtocol::GenerateServiceName() {
  if (!tcp.data) return service_.c_str();
  copyField(tcp.data->instanceName, instance_);
  if (caProIfGen(tcp.data.get(), tcp.control.get()) == 0) {
    service_ = fieldText(tcp.data->tcpip.serviceName);
  }
  return service_.c_str();
}

const char* VYRIProtocol::GeneratePortNumber() {
  if (!tcp.data) return port_.c_str();
  copyField(tcp.data->instanceName, instance_);
  if (caProIfGen(tcp.data.get(), tcp.control.get()) == 0) {
    port_ = std::to_string(static_cast<unsigned>(tcp.data->tcpip.port));
  }
  return port_.c_str();
}

// Returns 1 when the values can be used, and also when TCP/IP is not selected. The checks do not
// stop at the first failure: each one overwrites verifyMessage, so the last that fails is shown.
// An empty port thus hides a refusal by the library.
int VYRIProtocol::VerifyTCP(std::string_view service, std::string_view port) {
  if (!selectedTcp_) return 1;
  if (!tcp.data) {
    verifyMessage = RefusalMessage("VYI1701E", "L_RULE_TCPIP_MISSING");
    return 0;
  }
  int result = 1;
  copyField(tcp.data->instanceName, instance_);
  service_ = service;
  port_ = port;
  copyField(tcp.data->tcpip.serviceName, service.substr(0, kServiceLimit));
  tcp.data->tcpip.port = std::atoi(port_.c_str());
  const int verdict = caProIfVerify(tcp.data.get(), tcp.control.get());
  // The rule is chosen from the port as typed: with "70000" the port is blamed, with "5000" the
  // service name must be what was refused.
  if (verdict & TcpipResult::BadEntry) {
    verifyMessage =
        RefusalMessage("VYI1701E", isPortNumber(port) ? "L_RULE_SERVICE_NAME" : "L_RULE_PORT");
    result = 0;
  }
  if (verdict & (TcpipResult::NameInUse | TcpipResult::PortInUse)) {
    const bool name = verdict & TcpipResult::NameInUse, number = verdict & TcpipResult::PortInUse;
    verifyMessage = RefusalMessage("VYI1702E", name && number ? "L_RULE_SERVICE_AND_PORT_FREE"
                                               : name         ? "L_RULE_SERVICE_NAME_FREE"
                                                              : "L_RULE_PORT_FREE");
    result = 0;
  }
  if (service_.empty()) {
    emptyField("MSPPT_I_L_SERVICE");
    result = 0;
  }
  if (port_.empty()) {
    emptyField("MSPPT_I_L_PORTNUM");
    result = 0;
  }
  newTcp_ = !(verdict & TcpipResult::EntryExists);
  // A new entry is accepted only where services come from local files. An entry that already
  // exists passes with any name service.
  if (newTcp_ && VYRISystem::SecurityServices() != NameService::LocalFiles) {
    verifyMessage = "VYI1722E";
    result = 0;
  }
  return result;
}

int VYRIProtocol::VerifyTCP(std::string_view instance, std::string_view service,
                            std::string_view port) {
  instance_ = instance;
  return VerifyTCP(service, port);
}

// Returns 1 also when there is nothing to add, because TCP/IP is not selected or the entry exists.
// addResult_ tells more: kNoLibrary without a record, 0 when nothing was needed, otherwise the
// library's answer.
int VYRIProtocol::CreateTCP() {
  addResult_ = kNoLibrary;
  if (!tcp.data) return 0;
  addResult_ = 0;
  copyField(tcp.data->instanceName, instance_);
  if (!selectedTcp_ || !newTcp_) return 1;
  copyField(tcp.data->tcpip.serviceName, std::string_view(service_).substr(0, kServiceLimit));
  tcp.data->tcpip.port = std::atoi(port_.c_str());
  addResult_ = caProIfAdd(tcp.data.get(), tcp.control.get());
  createdTcp_ = addResult_ == 0;
  return createdTcp_;
}

int VYRIProtocol::RemoveTCP() {
  if (!tcp.data) return 0;
  copyField(tcp.data->instanceName, instance_);
  // Only an entry that this run added is deleted.
  if (!selectedTcp_ || !newTcp_ || !createdTcp_) return 1;
  copyField(tcp.data->tcpip.serviceName, std::string_view(service_).substr(0, kServiceLimit));
  tcp.data->tcpip.port = std::atoi(port_.c_str());
  const bool removed = caProIfDelete(tcp.data.get(), tcp.control.get()) == 0;
  // A second call then finds nothing to delete and returns 1. After a failed deletion the mark
  // stays, so the removal can be tried again.
  if (removed) createdTcp_ = false;
  return removed;
}

bool VYRIProtocol::generateIpx(std::string* member, int field) {
  if (!ipx.data) return false;
  copyField(ipx.data->instanceName, instance_);
  int rc = caProIfGen(ipx.data.get(), ipx.control.get());
  // A failed generation is tried once more, and an answer of kGeneratedAfterRetry to that second
  // call counts as success. Any other answer keeps the first error, and the member is left
  // untouched.
  if (rc != 0) rc = caProIfGen(ipx.data.get(), ipx.control.get()) == kGeneratedAfterRetry ? 0 : rc;
  if (rc != 0) return false;
  switch (field) {
    case Socket: *member = fieldText(ipx.data->ipxspx.socket); break;
    case FileServer: *member = fieldText(ipx.data->ipxspx.fileServer); break;
    default: *member = fieldText(ipx.data->ipxspx.objectName); break;
  }
  return true;
}

const char* VYRIProtocol::GenerateSocketName() {
  generateIpx(&socket_, Socket);
  return socket_.c_str();
}
const char* VYRIProtocol::GenerateFileServer() {
  generateIpx(&fileServer_, FileServer);
  return fileServer_.c_str();
}
const char* VYRIProtocol::GenerateObjectName() {
  generateIpx(&objectName_, ObjectName);
  return objectName_.c_str();
}

// Follows the pattern of VerifyTCP: unselected passes, and the last failing check sets the
// message. The user name is required only when the address is to be registered.
int VYRIProtocol::VerifyIPX(std::string_view socket, std::string_view server,
                            std::string_view object, int doRegister, std::string_view user,
                            std::string_view password) {
  if (!selectedIpx_) return 1;
  if (!ipx.data) {
    verifyMessage = RefusalMessage("VYI1711E", "L_RULE_IPX_MISSING");
    return 0;
  }
  int result = 1;
  socket_ = socket;
  fileServer_ = server;
  objectName_ = object;
  ipxUser_ = user;
  ipxPassword_ = password;
  caProIf_data_t& data = *ipx.data;
  copyField(data.instanceName, instance_);
  copyField(data.ipxspx.socket, socket);
  copyField(data.ipxspx.fileServer, server);
  copyField(data.ipxspx.objectName, object);
  copyField(data.ipxspx.userId, user);
  copyField(data.ipxspx.password, password);
  const int verdict = caProIfVerify(ipx.data.get(), ipx.control.get());
  if (verdict & IpxspxResult::LoginRefused) {
    verifyMessage = "VYI1715E";
    result = 0;
  }
  constexpr int kBadAddress = 0x2 | 0x4 | 0x40 | 0x80 | 0x200 | 0x400 | 0x800;
  // ipxRule turns the refused bits into a rule and falls back to the general address rule for a
  // bit it has no own rule for.
  if (verdict & kBadAddress) {
    verifyMessage = RefusalMessage("VYI1711E", ipxRule(verdict));
    result = 0;
  }
  if (socket.empty()) {
    emptyField("MSPPI_I_L_SOCKET");
    result = 0;
  }
  if (server.empty()) {
    emptyField("MSPPI_I_L_SERVER");
    result = 0;
  }
  if (object.empty()) {
    emptyField("MSPPI_I_L_OBJECT");
    result = 0;
  }
  if (user.empty() && doRegister) {
    emptyField("MSPPI_I_L_UNAME");
    result = 0;
  }
  // Registration is left to do only when it was asked for and the library does not report it as
  // done already.
  registeredIpx_ = doRegister && !(verdict & IpxspxResult::AlreadyRegistered);
  // The shared record outlives this call, so the password is blanked in it, while the object's
  // copy stays in ipxPassword_. A return added between the copy and this line would skip the step.
  copyField(data.ipxspx.password, "");
  return result;
}

// Puts an address at the head of the list of names in use: after A and then B the list reads B, A.
void VYRIProtocol::DisableSocketName(std::string_view socket, std::string_view server,
                                     std::string_view object) {
  if (!ipx.data) return;
  auto cell = std::make_unique<caProIf_dbm_cfg_t>();
  copyField(cell->fileServer, server);
  copyField(cell->objectName, object);
  copyField(cell->socket, socket);
  cell->next = ipx.data->nameList;
  ipx.data->nameList = cell.get();
  // The raw pointer is taken before the move. Moving the owner, or growing the vector later, does
  // not move the cell itself, so the links stay valid.
  ipx.taken.push_back(std::move(cell));
}

}  // namespace vyr
