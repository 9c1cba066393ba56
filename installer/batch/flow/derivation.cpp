// The selections that follow from the response values: which accounts, services and features the
// values ask for.
#include "installer/batch/flow/installer.h"
#include "installer/batch/flow/response_values.h"
#include "installer/engine/ids.h"
#include "installer/engine/trace.h"

namespace vyr {
namespace {

using enum TypePanelID;

// The response codes of the configuration values of each account, which name their owner: from
// its first configuration value to the last code before the next account's.
struct OwnedRange {
  TypeResponseCode first, last;
  TypeResponseCode owner;
  const char* ownerKeyword;
};
constexpr OwnedRange kOwnedRanges[] = {
    {ResponseCode::InstanceConfig, ResponseCode::AdminUser - 1, ResponseCode::OwnerUser,
     "VYR.USER_NAME"},
    {ResponseCode::AdminConfig, ResponseCode::DataLinkUser - 1, ResponseCode::AdminUser,
     "ADMIN.USER_NAME"},
};

// The panel operations that the derivation reads as sentences.
struct Panels {
  VYRIDefinition& values;

  bool given(TypePanelID panel) const { return !values.GetValue(panel).empty(); }
  bool anyGiven(std::initializer_list<TypePanelID> panels) const {
    for (TypePanelID panel : panels)
      if (given(panel)) return true;
    return false;
  }
  void choose(TypePanelID panel, bool chosen) const {
    if (chosen) {
      values.SelectApplyValue(panel);
    } else {
      values.DeselectApplyValue(panel);
    }
  }
  // The radio that leaves an id to the system is chosen when the id is not given.
  void idsBySystem(TypePanelID uid, TypePanelID uidBySystem, TypePanelID gid,
                   TypePanelID gidBySystem) const {
    choose(uidBySystem, !given(uid));
    choose(gidBySystem, !given(gid));
  }
  // A service of an account is set up when its value is given and the protocol runs. The
  // account is registered with its first protocol only: registering it again for the second
  // would drop the first.
  bool service(TypePanelID value, bool running, VYRIProtocol& protocol, const std::string& owner,
               bool ipx) const {
    if (!given(value) || !running) return false;
    if (!protocol.IsSelectedTCP() && !protocol.IsSelectedIPX()) protocol.Register(owner);
    if (ipx) {
      protocol.SelectIPX();
    } else {
      protocol.SelectTCP();
    }
    return true;
  }
};

void deriveInstance(const Panels& p, const std::string& authentication) {
  VYRIDefinition& v = p.values;
  const std::string user = v.GetValue(OwnerName);
  if (p.anyGiven({AgentDaemonPort, LoggerPort})) {
    v.SetApplyValue(AgentDaemonName, "vwd");
    v.SetApplyValue(LoggerName, "vwlogger");
  }
  p.idsBySystem(OwnerUid, OwnerUidBySystem, OwnerGid, OwnerGidBySystem);
  VYRIProtocol& protocol = VYRIControl::Instance.protocol;
  p.choose(InstanceTcpBox,
           p.service(InstanceService, VYRIProtocol::IsTCPRunning(), protocol, user, false));
  const bool ipx = p.service(InstanceSocket, VYRIProtocol::IsIPXRunning(), protocol, user, true);
  if (ipx) p.choose(InstanceRegisterBox, p.given(InstanceIpxUser));
  p.choose(InstanceIpxBox, ipx);
  for (const AuthenticationChoice& row : kAuthentications)
    if (authentication == row.name) v.SelectApplyValue(row.radio);
}

void deriveFeatures(const Panels& p) {
  const bool user = p.given(OwnerName);
  if (user && p.anyGiven({DfsServerService, DfsServerPort}))
    p.values.SelectApplyValue(DfsServerChosen);
  if (user && p.anyGiven({DfsClientService, DfsClientPort, DfsClientAlias, DfsClientServer}))
    p.values.SelectApplyValue(DfsClientChosen);
  const bool control = user && p.given(ControlDbName);
  p.choose(ControlDbYes, control);
  p.choose(ControlDbNo, !control);
  const bool agent = user && p.given(AgentCodePage);
  p.choose(AgentYes, agent);
  p.choose(AgentNo, !agent);
  const bool target = user && p.anyGiven({TargetHost, TargetNode, TargetService, TargetDatabase});
  p.choose(TargetYes, target);
  p.choose(TargetNo, !target);
  const bool governorValues =
      p.anyGiven({GovernorDatabase, GovernorNodeGroup, GovernorNodeNumber, GovernorTableSpace,
                  GovernorPath, GovernorResultSpace, GovernorContainer});
  p.choose(GovernorAgentYes, user && !governorValues);
  p.choose(GovernorServerYes, user && governorValues);
  p.service(GovernorServiceName, VYRIProtocol::IsTCPRunning(), VYRIControl::QGW.protocol,
            p.values.GetValue(OwnerName), false);
}

void deriveOtherAccounts(const Panels& p) {
  VYRIDefinition& v = p.values;
  p.idsBySystem(FencedUid, FencedUidBySystem, FencedGid, FencedGidBySystem);
  p.choose(AdminRadio, p.given(AdminName));
  p.idsBySystem(AdminUid, AdminUidBySystem, AdminGid, AdminGidBySystem);
  const bool adminIpx = p.service(AdminSocket, VYRIProtocol::IsIPXRunning(),
                                  VYRIControl::AdminServer.protocol, v.GetValue(AdminName), true);
  if (adminIpx) p.choose(AdminRegisterBox, p.given(AdminIpxUser));
  p.choose(AdminIpxBox, adminIpx);
  p.choose(DataLinkRadio, p.given(DataLinkName));
  p.idsBySystem(DataLinkUid, DataLinkUidBySystem, DataLinkGid, DataLinkGidBySystem);
  p.choose(DataLinkTcpBox,
           p.service(DataLinkService, VYRIProtocol::IsTCPRunning(), VYRIControl::DataLink.protocol,
                     v.GetValue(DataLinkName), false));
  v.SetApplyValue(BackupDirectory, v.GetValue(ResponseBackupDirectory));
}

}  // namespace

void VYRInstaller::deriveSelections() {
  const TraceCall trace("VYRInstaller::deriveSelections()");
  const Panels panels{*this};
  deriveInstance(panels, authentication_);
  deriveFeatures(panels);
  deriveOtherAccounts(panels);
}

// A configuration value goes to the account that its group names; without that account the
// commands would take the value for the account, so the run stops before it starts.
void VYRInstaller::checkOwnersOfParameters() {
  for (const ResponseRow& row : responseProperty()) {
    if (row.code == 0 || row.status != 1) continue;
    for (const OwnedRange& range : kOwnedRanges) {
      if (row.code < range.first || row.code > range.last) continue;
      if (GetResponseStatus(range.owner) == 1) continue;
      const std::string text = ExpandString("L_NEEDS_OWNER", {range.ownerKeyword});
      reportLine(text.c_str(), row.line);
    }
  }
}

}  // namespace vyr
