#include "common/field.h"
#include "platform/libvyr/directories.h"
#include "standin/libvyr/reporting.h"
#include "standin/libvyr/scan_table.h"
#include "standin/machine/directories.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

constexpr uint16_t kThroughSocks = 1;

ScanTable<NodeEntry, sqle_node_entry> scans;

template <typename Address>
const Address& as(const void* address) {
  return *static_cast<const Address*>(address);
}

// An unknown protocol leaves the address empty, which the directory refuses.
void readAddress(const void* address, NodeEntry& node) {
  switch (node.protocol) {
    case Protocol::Netbios:
      node.address = fieldText(as<sqle_netbios_address>(address).nname);
      node.number = as<sqle_netbios_address>(address).adapter;
      break;
    case Protocol::Socks:
      node.protocol = Protocol::Tcpip;
      node.number = kThroughSocks;
      [[fallthrough]];
    case Protocol::Tcpip:
      node.address = fieldText(as<sqle_tcpip_address>(address).hostName);
      node.qualifier = fieldText(as<sqle_tcpip_address>(address).serviceName);
      break;
    case Protocol::Cpic:
      node.address = fieldText(as<sqle_cpic_address>(address).symDestName);
      node.number = as<sqle_cpic_address>(address).security;
      break;
    case Protocol::Ipxspx:
      node.address = fieldText(as<sqle_ipxspx_address>(address).fileServer);
      node.qualifier = fieldText(as<sqle_ipxspx_address>(address).objectName);
      break;
    case Protocol::Local:
      node.address = fieldText(as<sqle_local_address>(address).instanceName);
      break;
    case Protocol::NamedPipe:
      node.address = fieldText(as<sqle_npipe_address>(address).computerName);
      node.qualifier = fieldText(as<sqle_npipe_address>(address).instanceName);
      break;
  }
}

void render(const NodeEntry& node, sqle_node_entry& entry) {
  const auto address = [&](uint8_t protocol) {
    return node.protocol == protocol ? std::string_view(node.address) : "";
  };
  const auto qualifier = [&](uint8_t protocol) {
    return node.protocol == protocol ? std::string_view(node.qualifier) : "";
  };
  padField(entry.name, node.name);
  padField(entry.comment, node.comment);
  padField(entry.nname, address(Protocol::Netbios));
  padField(entry.symDestName, address(Protocol::Cpic));
  padField(entry.hostName, address(Protocol::Tcpip));
  padField(entry.serviceName, qualifier(Protocol::Tcpip));
  padField(entry.fileServer, address(Protocol::Ipxspx));
  padField(entry.objectName, qualifier(Protocol::Ipxspx));
  padField(entry.computerName, address(Protocol::NamedPipe));
  padField(entry.instanceName, node.protocol == Protocol::Local ? address(Protocol::Local)
                                                                : qualifier(Protocol::NamedPipe));
  padField(entry.systemName, node.systemName);
  padField(entry.remoteInstanceName, node.instanceName);
  (node.protocol == Protocol::Netbios ? entry.adapter : entry.security) = node.number;
  entry.protocol = node.protocol;
  entry.mark = kCatalogedMark;
  entry.platform = node.platform;
}

Status openScan(uint16_t* scan, NodeKind kind, uint16_t* count) {
  if (!scan || !count) return badArgument("scan");
  *scan = scans.kEmptyScan;
  *count = 0;
  Outcome<std::vector<NodeEntry>> nodes = withCurrentInstance(listNodes);
  if (!nodes) return nodes.status();
  if (nodes->empty()) return {SqlCode::NodeDirectoryEmpty};
  std::erase_if(*nodes, [&](const NodeEntry& node) { return node.kind != kind; });
  if (nodes->empty()) return {SqlCode::NoNodesOfKind};
  return scans.open(std::move(*nodes), scan, count);
}

}  // namespace

int sqlex_catalog_node_dx(const sqle_node_record* record, const void* address, NodeKind kind,
                          const sqle_system_record* system, sqlca* ca) {
  if (!record || record->id != kNodeRecordId) return reportAndLog(ca, badArgument("node"));
  NodeEntry node{.kind = kind, .protocol = record->protocol};
  node.name = fieldText(record->name);
  node.comment = fieldText(record->comment);
  if (address) readAddress(address, node);
  if (system) {
    node.systemName = fieldText(system->systemName);
    node.instanceName = fieldText(system->instanceName);
    node.platform = system->platform;
  }
  const Status status = withCurrentInstance([&](const Instance& at) { return addNode(at, node); });
  // Callers find a free name by trying one after another.
  return status.code() == SqlCode::DuplicateNode ? report(ca, status) : reportAndLog(ca, status);
}

int sqleuncn_api(const char* name, sqlca* ca) {
  return reportAndLog(
      ca, withCurrentInstance([&](const Instance& at) { return removeNode(at, textOf(name)); }));
}

int sqlenops_dx(uint16_t* scan, NodeKind kind, uint16_t* count, sqlca* ca) {
  const Status status = openScan(scan, kind, count);
  const bool justEmpty =
      status.code() == SqlCode::NoNodeDirectory || status.code() == SqlCode::NoNodesOfKind;
  return justEmpty ? report(ca, status) : reportAndLog(ca, status);
}

int sqlengne_dx(uint16_t scan, const sqle_node_entry** entry, sqlca* ca) {
  return reportAndLog(ca, scans.next(scan, entry, render));
}

int sqlencls_dx(uint16_t scan, sqlca* ca) { return reportAndLog(ca, scans.close(scan)); }
