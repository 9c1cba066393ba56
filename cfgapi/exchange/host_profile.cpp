// The reader of a host data-source profile: databases of host systems, reached through a gateway.
#include <memory>
#include <string>

#include "cfgapi/core/protocols/protocol_bits.h"
#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/exchange/exchange.h"
#include "cfgapi/exchange/exchange_functions.h"
#include "cfgapi/exchange/field_widths.h"
#include "cfgapi/exchange/keywords.h"
#include "cfgapi/exchange/profile_file.h"
#include "cfgapi/exchange/profile_text.h"
#include "common/text.h"

namespace vyr {
namespace {

constexpr unsigned short kHostAuthentication = 2;  // The gateway checks the user.
constexpr size_t kTypeSize = 11;
constexpr size_t kYesSize = 4;
constexpr size_t kHexSize = 5;
constexpr unsigned short kProgramSecurity = 2;
constexpr int kOtherStack = 0x40000000;
constexpr int kIntegratedStack = 2;
constexpr int kDirectConnection = 1;
constexpr int kGatewayConnection = 2;
constexpr int kNativeSna = 1;
constexpr int kSnaOverTcpip = 2;
constexpr char kDcsType = 'D';

// One accepted pair of connection type and product name, with the stack kind that is passed on to
// cfgAPPC::setType.
struct Product {
  const char* connection;
  const char* product;
  int kind;
};
// These products need the partner LU, mode and transaction program spelled out in the group; those
// of the next table need a symbolic destination name instead.
constexpr Product kDirectProducts[] = {
    {CFG_TYPE_DIRECT, "Rumba", kIntegratedStack},
    {CFG_TYPE_DIRECT, "HGW Integrated APPC Support", kIntegratedStack},
};
constexpr Product kSymDestProducts[] = {
    {CFG_TYPE_DIRECT, "Other_SNA_Stack", kOtherStack},
    {CFG_TYPE_SNAGATEWAY, "Microsoft_SNA_Server", kOtherStack},
    {CFG_TYPE_SNAGATEWAY, "Other_SNA_Gateway", kIntegratedStack},
};

// Both names must match the same row, ignoring case, so "rumba" is found with the direct type and
// not with the gateway type. The result points into the constant table, or is null when no row
// fits.
template <size_t N>
const Product* findProduct(const Product (&products)[N], const std::string& connection,
                           const std::string& product) {
  for (const Product& row : products) {
    if (equalsIgnoreCase(connection, row.connection) && equalsIgnoreCase(product, row.product)) {
      return &row;
    }
  }
  return nullptr;
}

// A direct connection through an SNA stack of the product's own kind: its partner and mode.
int readDirectConnection(const char* path, const char* group, int kind, cfgAPPC& appc) {
  auto read = [&](const char* key, size_t size) {
    return readProfileValue(path, group, key, size);
  };
  // need() notes an absent key here and still returns its text, so several keys can be read in a
  // row and tested once. The texts must not be used before missing has been tested.
  bool missing = false;
  auto need = [&](const char* key, size_t size) {
    const ProfileValue value = read(key, size);
    if (value.count == 0) missing = true;
    return value.text;
  };
  const std::string protocol = need(CFG_HOST_PROTOCOL, kFileContentSize);
  if (missing) return Result::BadProfile;
  // One of link and server is filled, by the protocol; the other stays empty and is passed to
  // setServer that way.
  int snaProtocol = 0;
  std::string link, server;
  if (equalsIgnoreCase(protocol, "NativeSNA")) {
    link = need(CFG_HOST_LINKADDRESS, kLinkAddressSize);
    snaProtocol = kNativeSna;
  } else if (equalsIgnoreCase(protocol, "SNA_Over_MPTN")) {
    server = need(CFG_HOST_TCPIPSERVNAME, kPortSize);
    snaProtocol = kSnaOverTcpip;
  } else {
    return Result::BadProfile;
  }
  const std::string luNetId = need(CFG_HOST_PARTNERLUNETID, kShortNameSize);
  const std::string partnerLu = need(CFG_HOST_PARTNERLUNAME, kShortNameSize);
  const std::string mode = need(CFG_HOST_SESSIONMODE, kShortNameSize);
  // The session limit, the RU size and the quiet mode go through read(), so a group without them
  // is still accepted.
  const std::string limit = read(CFG_HOST_SESSIONLIMIT, kLimitSize).text;
  const std::string maxRu = read(CFG_HOST_MAXRU, kLimitSize).text;
  const std::string tpName = need(CFG_HOST_TPNAME, kTpNameSize);
  // The key itself is required, but a value other than yes is no error and simply gives 0.
  const std::string hex = need(CFG_HOST_TPNAMEHEX, kHexSize);
  const bool quiet = read(CFG_HOST_QUIET_MODE, kYesSize).text == CFG_PROVALUE_YES;
  // This test comes before the first setter, so a group with a missing key leaves appc unchanged.
  if (missing) return Result::BadProfile;
  appc.setProtocol(snaProtocol);
  // The profile names one partner, so its net id and LU name are passed twice, once for the
  // control point and once for the LU.
  appc.setServer(static_cast<char>(snaProtocol), link.c_str(), "", "", luNetId.c_str(),
                 partnerLu.c_str(), luNetId.c_str(), partnerLu.c_str(), server.c_str(),
                 mode.c_str(), limit.c_str(), maxRu.c_str(), tpName.c_str(),
                 hex == CFG_PROVALUE_YES ? 1 : 0, quiet ? 1 : 0);
  appc.setSecurity(kProgramSecurity);
  appc.setType(kDirectConnection, kind);
  return 0;
}

// The APPC connection of a data source, by its connection type and SNA product.
int readAppcConnection(const char* path, const char* group, const std::string& connectionType,
                       const std::string& productName, cfgAPPC& appc) {
  auto read = [&](const char* key, size_t size) {
    return readProfileValue(path, group, key, size);
  };
  bool missing = false;
  auto need = [&](const char* key, size_t size) {
    const ProfileValue value = read(key, size);
    if (value.count == 0) missing = true;
    return value.text;
  };
  const ProfileValue connection{1, connectionType};
  const ProfileValue product{1, productName};
  // The local names are optional and are the same for both kinds of product, so they are read
  // ahead of the branches and stored after one of them has succeeded.
  const std::string cpNetId = read(CFG_HOST_LOCALCPNETID, kShortNameSize).text;
  const std::string cpName = read(CFG_HOST_LOCALCPNAME, kShortNameSize).text;
  const std::string luName = read(CFG_HOST_LOCALLUNAME, kShortNameSize).text;
  const std::string xidBlock = read(CFG_HOST_LOCALXIDBLK, kShortNameSize).text;
  const std::string xidNumber = read(CFG_HOST_LOCALXIDNUM, kShortNameSize).text;
  const bool defaultLu = read(CFG_HOST_LOCALLUDEFAULT, kYesSize).text == CFG_PROVALUE_YES;
  // No pair stands in both tables, so the order of the two searches does not matter.
  if (const Product* row = findProduct(kSymDestProducts, connection.text, product.text)) {
    const std::string symDest = need(CFG_HOST_SYMDESTNAME, kShortNameSize);
    if (missing) return Result::BadProfile;
    appc.set(symDest.c_str(), kProgramSecurity);
    const bool gateway = equalsIgnoreCase(connection.text, CFG_TYPE_SNAGATEWAY);
    // Microsoft_SNA_Server with the gateway type gives kGatewayConnection and kOtherStack;
    // Other_SNA_Stack with the direct type gives kDirectConnection and the same kind. The other
    // branch sets its type inside readDirectConnection.
    appc.setType(gateway ? kGatewayConnection : kDirectConnection, row->kind);
  } else if (const Product* direct = findProduct(kDirectProducts, connection.text, product.text)) {
    if (const int rc = readDirectConnection(path, group, direct->kind, appc)) return rc;
  } else {
    return Result::BadProfile;
  }
  // No separate net id is read for the local LU, so that of the control point is passed again
  // ahead of the LU name.
  appc.setLocal(cpNetId.c_str(), cpName.c_str(), cpNetId.c_str(), luName.c_str(), xidBlock.c_str(),
                xidNumber.c_str(), defaultLu ? 1 : 0, 1);
  return 0;
}

}  // namespace
}  // namespace vyr

// Checks the application and version in the file's header, then takes each remaining group as one
// data source. The group's server type picks a pseudo workstation, which gets a new instance with
// its own database list, and cfgAddHostDatabase fills both. The first bad group ends the call;
// workstations that earlier groups built for other platforms stay in the tree.
int cfgBldHostProfile(cfgIntCB* cb, const char* path, cfgWorkstationList* tree, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::BldHostProfile, CFG_SQLCA_CFGBHPRO, ca);
  const vyr::ProfileValue application =
      vyr::readProfileValue(path, CFG_FILE_HEADER, CFG_FILE_APPLICATION, vyr::kFileContentSize);
  if (application.count == 0 || application.text != CFG_HOST_APPLICATION) {
    return op.fail(Result::BadProfile);
  }
  const vyr::ProfileValue version =
      vyr::readProfileValue(path, CFG_FILE_HEADER, CFG_FILE_VERSION, vyr::kFileContentSize);
  // The version is compared as text, character by character, and not as a number.
  if (version.count == 0 || version.text < CFG_VERSION_2_4) return op.fail(Result::BadProfile);
  // With a null group the names returned are those of the file's groups, which the loop below then
  // reads one by one.
  const vyr::ProfileNames groups = vyr::readProfileNames(path, nullptr);
  if (groups.noMemory) {
    op.trace().logFailure(1, "sqlogmblk: rc = ", groups.memoryAnswer);
    return op.fail(Result::NoMemory);
  }
  if (groups.count <= 0) return op.fail(Result::BadProfile);
  for (const std::string& group : groups.names) {
    // These two groups describe the file and hold no data source, so they must be passed over
    // before the server type is demanded.
    if (vyr::equalsIgnoreCase(group, CFG_FILE_HEADER) ||
        vyr::equalsIgnoreCase(group, CFG_HOST_DEFINITIONS)) {
      continue;
    }
    const vyr::ProfileValue serverType =
        vyr::readProfileValue(path, group.c_str(), CFG_HOST_SERVERTYPE, vyr::kFileContentSize);
    vyr::HostPlatform host{};
    // The type is put in upper case for the lookup, so its case in the profile does not matter. An
    // absent or unknown type rejects the file.
    if (serverType.count == 0 || !vyr::findHostPlatform(vyr::toUpper(serverType.text), &host)) {
      return op.fail(Result::BadProfile);
    }
    const std::string pseudo(host.workstation);
    cfgWorkstation* workstation = nullptr;
    tree->find(pseudo.c_str(), nullptr, &workstation);
    // Groups of one platform share a workstation: two groups with the same server type give one
    // workstation with two instances. A new one is added just for the first of them.
    if (!workstation && !(workstation = tree->add())) return op.fail(Result::NoMemory);
    cfgInstanceList* instances = workstation->getInstanceList();
    if (!instances) {
      instances = new (std::nothrow) cfgInstanceList;
      if (!instances) {
        tree->removeByEntryPointer(workstation);
        return op.fail(Result::NoMemory);
      }
    }
    workstation->set(pseudo.c_str(), instances);
    // Each group gets its own instance because the gateway's address is stored in the instance,
    // not in the database.
    cfgInstance* instance = instances->add();
    auto* databases = instance ? new (std::nothrow) cfgDatabaseList : nullptr;
    // Stays as it is when either the instance or its database list could not be allocated.
    int rc = Result::NoMemory;
    if (databases) {
      // The list has to be attached before the next call, which refuses an instance whose
      // getDBList() is null.
      instance->setRemote(CFG_UNKNOWN_STRING, 0, vyr::kHostAuthentication, 0, host.platform,
                          workstation, databases, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr);
      rc = cfgAddHostDatabase(cb, path, group.c_str(), instance, databases, host.platform, ca);
    }
    if (rc) {
      // The platform's data sources go together, those of earlier groups and files too.
      tree->removeByEntryPointer(workstation);
      // Without a list the failure arose here and is reported here. Otherwise cfgAddHostDatabase
      // has already reported it in ca, and the code is just passed on.
      return rc == Result::NoMemory && !databases ? op.fail(rc) : op.passOn(rc);
    }
  }
  return 0;
}

// Reads and checks the whole group before it adds a database to the list, so a rejected group
// leaves no half-filled entry. The unique_ptrs free what was built when a check fails.
int cfgAddHostDatabase(cfgIntCB*, const char* path, const char* group, cfgInstance* instance,
                       cfgDatabaseList* databases, int platform, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::AddHostDatabase, CFG_SQLCA_CFGADDHD, ca);
  auto read = [&](const char* key, size_t size) {
    return vyr::readProfileValue(path, group, key, size);
  };
  // Owned here until the database and the instance take them over.
  std::unique_ptr<cfgDCS> dcs(new (std::nothrow) cfgDCS);
  if (!dcs) return op.fail(Result::NoMemory);
  // Exactly one of these two is filled, chosen by the product; the end of the function tells by
  // tcpip which one the instance gets.
  std::unique_ptr<cfgTCPIP> tcpip;
  std::unique_ptr<cfgAPPC> appc;
  const vyr::ProfileValue alias = read(CFG_HOST_ALIAS, vyr::kShortNameSize);
  const std::string description = read(CFG_HOST_DESCRIPTION, vyr::kCommentSize).text;
  const vyr::ProfileValue connection = read(CFG_HOST_CONNECTIONTYPE, vyr::kTypeSize);
  const vyr::ProfileValue product = read(CFG_HOST_PRODUCT, vyr::kFileContentSize);
  const vyr::ProfileValue target = read(CFG_HOST_TDBORLOCATION, vyr::kTargetSize);
  // The description is the one value read so far that may be missing.
  if (alias.count == 0 || connection.count == 0 || product.count == 0 || target.count == 0) {
    return op.fail(Result::BadProfile);
  }
  if (vyr::equalsIgnoreCase(product.text, CFG_HOST_TCPIP_PRODUCT)) {
    tcpip.reset(new (std::nothrow) cfgTCPIP);
    if (!tcpip) return op.fail(Result::NoMemory);
    const vyr::ProfileValue host = read(CFG_HOSTNAME, vyr::kHostSize);
    const vyr::ProfileValue port = read(CFG_PORTNUMBER, vyr::kPortSize);
    if (host.count == 0 || port.count == 0) return op.fail(Result::BadProfile);
    tcpip->set(host.text.c_str(), port.text.c_str());
  } else {
    appc.reset(new (std::nothrow) cfgAPPC);
    if (!appc) return op.fail(Result::NoMemory);
    // readAppcConnection returns a bare code and reports nothing, so the failure is recorded here.
    if (const int rc = vyr::readAppcConnection(path, group, connection.text, product.text, *appc)) {
      return op.fail(rc);
    }
  }
  dcs->set(target.text.c_str(), CFG_EMPTY_STRING, CFG_EMPTY_STRING);
  if (!instance->getDBList()) return op.fail(Result::Internal, Reason::MissingArgument);
  // This is the last step that can fail; after it the records are released to their new owners.
  cfgDatabase* database = databases->add();
  if (!database) return op.fail(Result::NoMemory);
  database->setServerType(platform);
  database->set(group, alias.text.c_str(), description.c_str(), "", vyr::kDcsType, 0, 1, 0, nullptr,
                dcs.release(), nullptr, instance);
  database->setFileType(CFG_PROFILE_HOST);
  if (tcpip) {
    instance->setTCPIP(tcpip.release());
    // The protocol bit goes with the record: the import reads it through getProtocols() when it
    // catalogues the instance's databases.
    instance->addProtocol(vyr::ProtocolBit::Tcpip);
  } else {
    instance->setAPPC(appc.release());
    instance->addProtocol(vyr::ProtocolBit::Appc);
  }
  return 0;
}
