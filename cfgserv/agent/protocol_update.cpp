// CFGS_REQ_CONFIG: one protocol's parameters of one instance, with the old values put back when a
// later step fails.
#include <cstring>
#include <string>
#include <vector>

#include "cfgserv/agent/agent.h"
#include "cfgserv/agent/instance_visit.h"
#include "common/field.h"

using namespace vyr;

namespace {

// Up to five digits: the adapter is a 16-bit number.
constexpr size_t kAdapterTextSize = 6;
constexpr char kDirectAddressing = '*';

std::vector<sqlfupd> parameterList(uint32_t protocol, cfgsDBMParms& values) {
  switch (protocol) {
    case AgentProtocol::Netbios: return {{ConfigToken::nname, values.nname}};
    case AgentProtocol::Tcpip: return {{ConfigToken::svcename, values.svcename}};
    case AgentProtocol::Appc: return {{ConfigToken::tpname, values.tpname}};
    case AgentProtocol::Ipxspx:
      return {{ConfigToken::nwfsname, values.fileServer},
              {ConfigToken::nwobjname, values.objectName},
              {ConfigToken::nwsocket, values.socket}};
    default: return {};
  }
}

bool failed(int rc, const sqlca& ca) { return rc != 0 || ca.sqlcode != 0; }

bool hasBinderyEntry(const cfgsDBMParms& values) {
  return values.fileServer[0] != '\0' && values.objectName[0] != '\0' &&
         values.fileServer[0] != kDirectAddressing && values.objectName[0] != kDirectAddressing;
}

// One run of the update, with what its undo needs.
class ProtocolUpdate {
 public:
  ProtocolUpdate(Operation& op, const char* instance, uint32_t protocol, cfgsDBMParms& values)
      : op_(op),
        instance_(instance),
        protocol_(protocol),
        values_(values),
        newList_(parameterList(protocol, values)),
        oldList_(parameterList(protocol, old_)) {
    copyField(login_.uid, fieldText(values.binderyUser));
    copyField(login_.pswd, fieldText(values.binderyPassword));
  }
  ProtocolUpdate(const ProtocolUpdate&) = delete;
  ProtocolUpdate& operator=(const ProtocolUpdate&) = delete;
  ~ProtocolUpdate() { std::memset(&login_, 0, sizeof login_); }

  int apply();
  // Puts back what apply() changed: from the adapter, the parameters or the bindery entry on.
  enum class From { Adapter, Parameters, Bindery };
  void undo(From from);

 private:
  int readOldAdapter();
  int storeAdapter();
  int count() const { return static_cast<int>(newList_.size()); }

  Operation& op_;
  const char* instance_;
  uint32_t protocol_;
  cfgsDBMParms& values_;
  cfgsDBMParms old_{};
  std::vector<sqlfupd> newList_, oldList_;
  sqle_reg_nwbindery login_{};
  char oldAdapter_[kAdapterTextSize] = {};
  bool adapterWasSet_ = false;
  bool deregistered_ = false;
  bool registered_ = false;
};

int ProtocolUpdate::readOldAdapter() {
  const int rc = sqloLookupVariableEx("VYRNBADAPTERS", oldAdapter_, sizeof oldAdapter_, nullptr,
                                      kAnyPartition, kAllRegistryLevels);
  adapterWasSet_ = rc == 0;
  if (rc == 0 || rc == RegistryResult::NotSet) return 0;
  op_.trace().logFailure(70, "Lookup adapter number failed: rc = ", rc);
  return op_.failLookup("VYRNBADAPTERS", rc, Reason::AdapterLookupFailed);
}

int ProtocolUpdate::storeAdapter() {
  std::string text = std::to_string(values_.adapter);
  const int rc = sqloPRegValuePE(RegistryRequest::Set, RegistryId::NetbiosAdapters, nullptr,
                                 text.data(), instance_, kAnyPartition);
  if (rc == 0) return 0;
  op_.trace().logFailure(71, "Add adapter number failed: rc = ", rc);
  return op_.failLookup("VYRNBADAPTERS", rc, Reason::AdapterStoreFailed);
}

int ProtocolUpdate::apply() {
  sqlca* ca = op_.ca();
  if (protocol_ == AgentProtocol::None) return 0;
  if (failed(sqlfxsys(count(), oldList_.data(), ca), *ca)) return op_.passOn(Result::ClientError);
  if (protocol_ == AgentProtocol::Netbios) {
    if (const int rc = readOldAdapter()) return rc;
  }
  if (protocol_ == AgentProtocol::Ipxspx && hasBinderyEntry(old_)) {
    if (failed(sqledreg_api(RegisterLocation::NwBindery, &login_, ca), *ca)) {
      return op_.passOn(Result::ClientError);
    }
    deregistered_ = true;
  }
  if (failed(sqlfusys(count(), newList_.data(), ca), *ca)) {
    undo(From::Bindery);
    return op_.passOn(Result::ClientError);
  }
  if (protocol_ == AgentProtocol::Netbios) {
    if (const int rc = storeAdapter()) {
      undo(From::Parameters);
      return rc;
    }
  }
  if (protocol_ == AgentProtocol::Ipxspx && values_.fileServer[0] != kDirectAddressing) {
    const int rc = sqleregs_api(RegisterLocation::NwBindery, &login_, ca);
    if (rc != 0 || (ca->sqlcode != 0 && ca->sqlcode != SqlCode::AlreadyRegistered)) {
      undo(From::Parameters);
      return op_.passOn(Result::ClientError);
    }
    registered_ = ca->sqlcode == 0;
  }
  return 0;
}

void ProtocolUpdate::undo(From from) {
  sqlca separate{};
  if (from == From::Adapter && protocol_ == AgentProtocol::Netbios) {
    const RegistryRequest request = adapterWasSet_ ? RegistryRequest::Set : RegistryRequest::Remove;
    if (const int rc = sqloPRegValuePE(request, RegistryId::NetbiosAdapters, nullptr, oldAdapter_,
                                       instance_, kAnyPartition)) {
      op_.trace().logFailure(72,
                             adapterWasSet_ ? "Add adapter number failed: rc = "
                                            : "Remove adapter number failed: rc = ",
                             rc);
    }
  }
  if (from != From::Bindery && protocol_ != AgentProtocol::None) {
    // The new entry goes before the values that name it.
    if (registered_ &&
        failed(sqledreg_api(RegisterLocation::NwBindery, &login_, &separate), separate)) {
      op_.trace().logFailure(73, "Deregister failed: sqlcode = ", separate.sqlcode);
    }
    registered_ = false;
    if (failed(sqlfusys(count(), oldList_.data(), &separate), separate)) {
      op_.trace().logFailure(74, "Restore values failed: sqlcode = ", separate.sqlcode);
    }
  }
  if (deregistered_ &&
      failed(sqleregs_api(RegisterLocation::NwBindery, &login_, &separate), separate)) {
    op_.trace().logFailure(75, "Register failed: sqlcode = ", separate.sqlcode);
  }
  deregistered_ = false;
}

}  // namespace

int cfgsConfig(const char* instance, uint32_t protocol, cfgsDBMParms* values, sqlca* ca) {
  Operation op(Function::ServerConfig, CFG_SQLCA_CFGSCFG, ca, CallerKind::Remote);
  op.trace().data(1, textOf(instance), protocol,
                  std::string_view(reinterpret_cast<const char*>(values),
                                   offsetof(cfgsDBMParms, binderyPassword)));
  char admin[kInstanceNameSize] = {};
  if (const int rc = lookupAdminServer(op, admin)) return rc;
  switch (protocol) {
    case AgentProtocol::Netbios:
    case AgentProtocol::Tcpip:
    case AgentProtocol::Appc:
    case AgentProtocol::Ipxspx:
    case AgentProtocol::None: break;
    default: return op.fail(Result::Internal, Reason::UnframedRecordType);
  }
  InstanceVisit visit(op, admin);
  if (const int rc = visit.enter(instance)) return rc;
  ProtocolUpdate update(op, instance, protocol, *values);
  if (const int rc = update.apply()) return rc;

  sqlca separate{};
  const Switch outcome = visit.leaveInto(&separate);
  if (outcome == Switch::Done) return op.succeed();
  if (outcome == Switch::Refused) std::memcpy(ca, &separate, sizeof separate);
  const int rc = switchFailure(op, outcome);
  update.undo(ProtocolUpdate::From::Adapter);
  return rc;  // The visit tries the switch once more on the way out.
}
