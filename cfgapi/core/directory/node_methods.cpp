// A node's own entry in the node directory.
#include <cstring>

#include "cfgapi/core/directory/current_instance.h"
#include "cfgapi/core/model/model.h"
#include "platform/libvyr.h"

using namespace vyr;

namespace {

constexpr uint16_t kThroughSocks = 1;

// The address record of the node's protocol, as the node directory takes it.
union Address {
  // The members share storage, so just the one that fits the node's protocol may be filled and
  // read.
  sqle_netbios_address netbios;
  sqle_tcpip_address tcpip;
  sqle_cpic_address cpic;
  sqle_ipxspx_address ipxspx;
  sqle_local_address local;
  sqle_npipe_address npipe;
};

}  // namespace

// Builds the directory's node, address and system records from the fields of this node and hands
// them over in one call. A protocol object that is missing is tolerated: its address is then
// passed on unfilled.
int cfgNode::catalog(sqlca* ca) {
  TraceScope trace(kComponent, static_cast<uint16_t>(Function::NodeCatalog));
  sqle_node_record record{};
  record.id = kNodeRecordId;
  copyField(record.comment, fieldText(comment_));
  copyField(record.name, fieldText(name_));
  record.protocol = protocol_;

  Address address{};
  int provisional = 0;
  switch (protocol_) {
    case Protocol::Netbios:
      if (netbios_) netbios_->get(&address.netbios.adapter, address.netbios.nname);
      break;
    case Protocol::Tcpip:
      if (!tcpip_) break;
      uint16_t socks;
      provisional = tcpip_->getSocksSecurity(&socks);
      // Only the directory record says SOCKS; the node itself keeps TCP/IP as its protocol.
      if (socks == kThroughSocks) record.protocol = Protocol::Socks;
      tcpip_->getHostName(address.tcpip.hostName);
      // The directory has one field for both, and the service name takes precedence. Without one,
      // the port goes there as text, for instance "50000", which the tree builder later recognises
      // as a port because it is all digits.
      if (tcpip_->findServiceNameLen() > 0) {
        tcpip_->getServiceName(address.tcpip.serviceName);
      } else {
        char port[15] = {};
        tcpip_->get(address.tcpip.hostName, port);
        copyField(address.tcpip.serviceName, fieldText(port));
      }
      break;
    case Protocol::Cpic:
      if (appc_) appc_->get(address.cpic.symDestName, &address.cpic.security);
      break;
    case Protocol::Ipxspx:
      if (!ipxspx_) break;
      copyField(address.ipxspx.fileServer, textOf(ipxspx_->getFileServer()));
      // A file server of "*" means that the object name field carries the internetwork address.
      if (std::strcmp(ipxspx_->getFileServer(), "*") == 0) {
        ipxspx_->getInterNetworkAddress(address.ipxspx.objectName);
      } else {
        copyField(address.ipxspx.objectName, textOf(ipxspx_->getObjectName()));
      }
      break;
    case Protocol::Local:
      if (local_) local_->get(address.local.instanceName);
      break;
    case Protocol::NamedPipe:
      if (npipe_) npipe_->get(address.npipe.computerName, address.npipe.instanceName);
      break;
    default: break;
  }

  sqle_system_record system{};
  copyField(system.instanceName, fieldText(instName_));
  copyField(system.systemName, fieldText(wkstnName_));
  system.platform = static_cast<uint16_t>(platform_);
  const NodeKind kind = adminNode_ == 1 ? NodeKind::Administration : NodeKind::Ordinary;
  trace.data(1, name_, record.protocol);

  sqlex_catalog_node_dx(&record, &address, kind, &system, ca);
  // A nonzero sqlcode wins; otherwise the code kept from the SOCKS query is returned. Warnings are
  // positive, so the node still counts as catalogued below.
  const int result = ca->sqlcode != 0 ? ca->sqlcode : provisional;
  if (result >= 0) cataloged_ = directoryMark_ = 1;
  return trace.leave(result);
}

int cfgNode::uncatalog(sqlca* ca) {
  TraceScope trace(kComponent, static_cast<uint16_t>(Function::NodeUncatalog));
  sqleuncn_api(directoryName(name_).c_str(), ca);
  int result = Result::Ok;
  if (ca->sqlcode > 0) {
    // The callers in uncatalog.cpp stop on any nonzero result, so a warning ends their work as an
    // error does.
    result = Result::ClientWarning;
  } else if (ca->sqlcode < 0 && ca->sqlcode != SqlCode::UnknownNode &&
             ca->sqlcode != SqlCode::NoNodeDirectory) {
    result = Result::ClientError;
  }
  if (result >= 0) cataloged_ = directoryMark_ = 0;
  return trace.leave(result);
}
