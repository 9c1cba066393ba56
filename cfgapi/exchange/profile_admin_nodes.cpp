// The exported database catalogue. While a profile is being read, the first database catalogue
// also catalogues the administration nodes of the profile, which the profile import provides.
#include <string>

#include "cfgapi/core/directory/current_instance.h"
#include "cfgapi/core/directory/database_catalogue.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/protocols/protocol_bits.h"
#include "cfgapi/exchange/exchange.h"
#include "common/field.h"

using namespace vyr;

namespace {

// The administration node of one instance of the profile's system: found, or catalogued anew.
int adminNodeFor(cfgIntCB* cb, cfgWorkstation& workstation, cfgInstance& instance, sqlca* ca,
                 Operation& op) {
  // Only protocols that both this machine and the instance have count. The branches below try
  // TCP/IP, IPX/SPX and APPC in that order, and the first with data wins: with TCP/IP and APPC in
  // common, TCP/IP is used.
  const uint32_t common = cb->getAvailableProtocols() & instance.getProtocols();
  cfgTCPIP tcpipSearch;
  cfgIPXSPX ipxspxSearch;
  cfgAPPCData appc{};
  void* search = nullptr;
  void* protocolData = nullptr;
  unsigned char code = 0;
  if ((common & ProtocolBit::Tcpip) && instance.getTCPIP()) {
    tcpipSearch.set(instance.getTCPIP()->getTcpipHostName(), nullptr);
    search = &tcpipSearch;
    protocolData = instance.getTCPIP();
    code = Protocol::Tcpip;
  } else if ((common & ProtocolBit::Ipxspx) && instance.getIPXSPX()) {
    ipxspxSearch.set(instance.getIPXSPX()->getFileServer(), instance.getIPXSPX()->getObjectName());
    search = &ipxspxSearch;
    protocolData = instance.getIPXSPX();
    code = Protocol::Ipxspx;
  } else if ((common & ProtocolBit::Appc) && instance.getAPPC()) {
    // getServer answers the link type through a char, while the field is unsigned, hence the local
    // variable and the cast.
    char linkType = 0;
    instance.getAPPC()->getServer(&linkType, appc.linkAddress, appc.partnerExtra1,
                                  appc.partnerExtra2, appc.partnerCpNetId, appc.partnerCpName,
                                  appc.partnerLuNetId, appc.partnerLuName, appc.tcpipServerName,
                                  appc.sessionMode, appc.sessionLimit, appc.maxRuSize, appc.tpName,
                                  &appc.tpNameHex, &appc.quietMode);
    appc.linkType = static_cast<uint8_t>(linkType);
    // For APPC one block serves both as the search key and as the data for a new node.
    search = protocolData = &appc;
    code = Protocol::Cpic;
  } else {
    // An instance with no usable common protocol is skipped as a success, and no node name is set.
    return 0;
  }

  cfgNode* found = nullptr;
  unsigned int isCataloged = 0;
  // With a null or empty node list the search is left out, isCataloged stays 0 and a node is
  // catalogued.
  if (cb->getAdminNodeList() && cb->getAdminNodeList()->getFirstNode()) {
    found = cb->getAdminNodeList()->getFirstNode();
    const int rc = cfgIsAdminNodeCataloged(cb, &found, search, &isCataloged, code, ca);
    // Only negative answers stop here; a positive one goes on to the isCataloged test.
    if (rc < 0) return op.passOn(rc);
  }
  std::string name;
  if (isCataloged && found) {
    name = directoryName(found->getName());
  } else {
    // The four trailing fields start empty. Two are filled below, and nodeName is read after
    // cfgCatalogAdminNode returns.
    cfgCatalogAdminNodeData admin{code, protocolData, instance.getPlatform(), {}, {}, {}, {}};
    copyField(admin.wkstnName, textOf(workstation.getName()));
    copyField(admin.instName, textOf(instance.getName()));
    if (const int rc = cfgCatalogAdminNode(cb, &admin, ca)) return op.passOn(rc);
    name = fieldText(admin.nodeName);
  }
  instance.setAdminNodeName(name.c_str());
  // Every instance overwrites the workstation's node name, so after several instances the last one
  // handled gives it.
  workstation.setNodeName(name.c_str());
  return 0;
}

// The administration nodes of the profile's first system are catalogued, or found catalogued
// already, before its first database; then the profile's own administration nodes follow.
int adminNodesOfProfile(cfgIntCB* cb, const cfgDatabase* entry, Operation& op) {
  if (!entry) {
    cb->setReadProfileInProgress(0);
    return 0;
  }
  sqlca* ca = op.ca();
  // While this refresh fails the flag stays set, so the next database catalogue tries again. Once
  // it is cleared below, later calls skip the whole step, even if a node fails here.
  if (const int rc = cfgRefreshAdminNodeList(cb, nullptr, ca)) return op.passOn(rc);
  cb->setReadProfileInProgress(0);
  // The discover tree is used only when there is no profile tree at all; an empty profile tree
  // still takes precedence.
  cfgWorkstationList* tree = cb->getProfileTree() ? cb->getProfileTree() : cb->getDiscoverTree();
  cfgWorkstation* workstation = tree ? tree->getFirstWorkstation() : nullptr;
  for (cfgInstance* i = workstation ? workstation->getAdminInstance() : nullptr; i;
       i = i->previous()) {
    if (const int rc = adminNodeFor(cb, *workstation, *i, ca, op)) return rc;
  }
  // File types other than an exported profile go to the SFA import.
  const int rc = entry->getFileType() == CFG_PROFILE_EXPORTED ? cfgImportAdminNodesCA(cb, ca)
                                                              : cfgImportAdminNodesSFA(cb, ca);
  return rc ? op.passOn(rc) : 0;
}

}  // namespace

int cfgCatalogDB(cfgIntCB* cb, struct cfgCatalogDB* request, sqlca* ca) {
  Operation op(Function::CatalogDB, CFG_SQLCA_CFGCDB, ca);
  if (!request || !request->data) return op.fail(Result::Internal, Reason::MissingArgument);
  if (cb->getReadProfileInProgress()) {
    // A failure here returns before the database itself is catalogued.
    if (const int rc = adminNodesOfProfile(cb, request->database, op)) return op.passOn(rc);
  }
  return op.passOn(catalogueDatabase(cb, *request, op));
}
