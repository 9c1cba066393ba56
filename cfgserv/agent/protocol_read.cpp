// CFGS_REQ_GET_DBM_PARMS and CFGS_REQ_GET_INST_DBM_PARMS: the communication parameters of the
// server's instances, as queue records.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cfgserv/agent/agent.h"
#include "cfgserv/agent/instance_visit.h"
#include "cfgserv/agent/queue_output.h"
#include "cfgserv/wrappers/wrappers.h"
#include "common/field.h"
#include "common/memory_block.h"

using namespace vyr;

namespace {

// The parameters of one instance that the records are made from.
struct InstanceParameters {
  char nname[9];
  char fileServer[49];
  char objectName[49];
  char socket[5];
  char tpname[65];
  char svcename[15];
};

// The records of one run, an area for each requested type.
struct RecordAreas {
  MemoryBlock<char> block;
  cfgsNETBIOS* netbios = nullptr;
  cfgsIPXSPX* ipxspx = nullptr;
  cfgsAPPC* appc = nullptr;
  cfgsTCPIP* tcpip = nullptr;
  int netbiosCount = 0, ipxspxCount = 0, appcCount = 0, tcpipCount = 0;
};

// Up to five digits: the update stores a 16-bit number as text.
constexpr size_t kAdapterTextSize = 6;

bool wantsTcpip(uint32_t protocols) {
  return protocols & (AgentProtocol::Tcpip | AgentProtocol::TcpipWithoutPort);
}

int allocateAreas(Operation& op, uint32_t protocols, size_t instances, RecordAreas& areas) {
  const size_t netbios = protocols & AgentProtocol::Netbios ? instances * sizeof(cfgsNETBIOS) : 0;
  const size_t ipxspx = protocols & AgentProtocol::Ipxspx ? instances * sizeof(cfgsIPXSPX) : 0;
  const size_t appc = protocols & AgentProtocol::Appc ? instances * sizeof(cfgsAPPC) : 0;
  const size_t tcpip = wantsTcpip(protocols) ? instances * sizeof(cfgsTCPIP) : 0;
  const size_t total = netbios + ipxspx + appc + tcpip;
  if (total == 0) return op.fail(Result::Internal, Reason::UnframedRecordType);
  if (allocate(areas.block, total) != 0) {
    op.trace().logFailure(40, "sqlogmblk: size = ", total);
    return op.fail(Result::NoMemory);
  }
  char* next = areas.block.get();
  areas.netbios = reinterpret_cast<cfgsNETBIOS*>(next);
  areas.ipxspx = reinterpret_cast<cfgsIPXSPX*>(next += netbios);
  areas.appc = reinterpret_cast<cfgsAPPC*>(next += ipxspx);
  areas.tcpip = reinterpret_cast<cfgsTCPIP*>(next += appc);
  return 0;
}

int listInstances(Operation& op, int scope, std::string_view named,
                  std::vector<std::string>& names) {
  if (scope == Scope::Only) {
    names.emplace_back(named);
    return 0;
  }
  const int count = sqloPRegProfilePE(RegistryRequest::Count, nullptr, kAnyPartition);
  if (count < 1) {
    op.trace().logFailure(41, "Invalid number of instances: ", count);
    return op.fail(Result::Internal, Reason::BadInstanceCount);
  }
  for (int i = 0; i < count; ++i) {
    char name[kInstanceNameSize] = {};
    const RegistryRequest request = i == 0 ? RegistryRequest::First : RegistryRequest::Next;
    if (const int rc = sqloPRegProfilePE(request, name, kAnyPartition)) {
      op.trace().logFailure(42, "Get instance failed: rc = ", rc);
      return op.fail(Result::Internal, Reason::InstanceNameUnreadable);
    }
    if (scope != Scope::AllBut || fieldText(name) != named) names.emplace_back(fieldText(name));
  }
  return 0;
}

int adapterNumber(Operation& op, uint16_t& adapter) {
  char text[kAdapterTextSize] = {};
  const int rc = sqloLookupVariableEx("VYRNBADAPTERS", text, sizeof text, nullptr, kAnyPartition,
                                      kAllRegistryLevels);
  if (rc != 0 && rc != RegistryResult::NotSet) {
    op.trace().logFailure(43, "Lookup adapter number failed: rc = ", rc);
    return op.failLookup("VYRNBADAPTERS", rc, Reason::AdapterLookupFailed);
  }
  adapter = rc == 0 ? static_cast<uint16_t>(std::atoi(text)) : 0;
  return 0;
}

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

int tcpipRecord(Operation& op, const char* instance, bool lookUpPort, std::string_view service,
                cfgsTCPIP& record) {
  service = service.substr(0, service.find(' '));
  const std::string name(service);
  int result = Result::ServiceUnknown;
  char port[16] = {};
  if (lookUpPort) {
    result = cfgsGetPortNumber(instance, name.c_str(), record.hostName, port, op.ca());
    if (result != Result::Ok && result != Result::ServiceUnknown) return op.passOn(result);
  }
  if (result == Result::Ok) {
    copyField(record.serviceName, name);
    record.port = std::atoi(port);
  } else if (allDigits(service)) {
    record.port = std::atoi(name.c_str());
  } else {
    copyField(record.serviceName, name);
  }
  return 0;
}

// The records of the current instance.
int readInstance(Operation& op, const char* instance, uint32_t protocols, RecordAreas& areas) {
  InstanceParameters p{};
  const sqlfupd list[] = {
      {ConfigToken::nname, p.nname},          {ConfigToken::nwfsname, p.fileServer},
      {ConfigToken::nwobjname, p.objectName}, {ConfigToken::nwsocket, p.socket},
      {ConfigToken::tpname, p.tpname},        {ConfigToken::svcename, p.svcename}};
  if (sqlfxsys(std::size(list), list, op.ca()) != 0 || op.ca()->sqlcode != 0) {
    return op.passOn(Result::ClientError);
  }
  if ((protocols & AgentProtocol::Netbios) && !fieldText(p.nname).empty()) {
    cfgsNETBIOS& record = areas.netbios[areas.netbiosCount++];
    copyField(record.workstationName, fieldText(p.nname));
    if (const int rc = adapterNumber(op, record.adapter)) return rc;
  }
  if ((protocols & AgentProtocol::Appc) && !fieldText(p.tpname).empty()) {
    copyField(areas.appc[areas.appcCount++].tpName, fieldText(p.tpname));
  }
  if ((protocols & AgentProtocol::Ipxspx) && !fieldText(p.fileServer).empty() &&
      !fieldText(p.objectName).empty() && !fieldText(p.socket).empty()) {
    cfgsIPXSPX& record = areas.ipxspx[areas.ipxspxCount++];
    copyField(record.fileServer, fieldText(p.fileServer));
    copyField(record.objectName, fieldText(p.objectName));
    copyField(record.socket, fieldText(p.socket));
  }
  const std::string_view service = fieldText(p.svcename);
  if (wantsTcpip(protocols) && !service.empty() && service.front() != ' ') {
    const bool lookUp = protocols & AgentProtocol::Tcpip;
    if (const int rc = tcpipRecord(op, instance, lookUp, service, areas.tcpip[areas.tcpipCount])) {
      return rc;
    }
    ++areas.tcpipCount;
  }
  return 0;
}

int sendRecords(Operation& op, const char* dataQueue, uint32_t protocols, int instances,
                RecordAreas& areas) {
  DataQueue queue(op, dataQueue);
  if (const int rc = queue.open()) return rc;
  struct Batch {
    uint32_t bit;
    CFG_QUE_TYPE type;
    int count;
    void* records;
  };
  const Batch batches[] = {
      {AgentProtocol::Netbios, QueueRecord::Netbios, areas.netbiosCount, areas.netbios},
      {AgentProtocol::Appc, QueueRecord::Appc, areas.appcCount, areas.appc},
      {AgentProtocol::Ipxspx, QueueRecord::Ipxspx, areas.ipxspxCount, areas.ipxspx},
      {AgentProtocol::Tcpip | AgentProtocol::TcpipWithoutPort, QueueRecord::Tcpip, areas.tcpipCount,
       areas.tcpip},
  };
  for (const Batch& batch : batches) {
    if (!(protocols & batch.bit)) continue;
    if (const int rc = queue.write(batch.type, batch.count, instances, batch.records)) return rc;
  }
  return queue.close();
}

}  // namespace

int cfgGetDBMParms(int scope, uint32_t protocols, const char* dataQueue, const char* instance,
                   sqlca* ca) {
  Operation op(Function::GetDBMParms, CFG_SQLCA_CFGSGDBM, ca, CallerKind::Remote);
  const std::string_view named = textOf(instance);
  if ((scope != Scope::Every && scope != Scope::Only && scope != Scope::AllBut) ||
      (scope != Scope::Every && named.empty())) {
    return op.fail(Result::Internal, Reason::BadValue);
  }
  char admin[kInstanceNameSize] = {};
  if (const int rc = lookupAdminServer(op, admin)) return rc;
  std::vector<std::string> names;
  if (const int rc = listInstances(op, scope, named, names)) return rc;
  RecordAreas areas;
  if (const int rc = allocateAreas(op, protocols, std::max<size_t>(names.size(), 1), areas))
    return rc;

  InstanceVisit visit(op, admin);
  for (const std::string& name : names) {
    if (const int rc = visit.enter(name.c_str())) return rc;
    if (const int rc = readInstance(op, name.c_str(), protocols, areas)) return rc;
  }
  if (const int rc = visit.leave()) return rc;
  const int rc = sendRecords(op, dataQueue, protocols, static_cast<int>(names.size()), areas);
  return rc ? rc : op.succeed();
}
