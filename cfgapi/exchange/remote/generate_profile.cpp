// The profile of one system, written by the discovery service (code 24). It needs no attach.
#include "cfgapi/cfgapi.h"
#include "cfgapi/exchange/remote/remote_functions.h"
#include "common/field.h"
#include "common/trace.h"
#include "platform/libvyr.h"

using namespace vyr;

int cfgsGenerateProfile(cfgsIntCB*, cfgsGenProfile* request, sqlca* ca) {
  TraceScope trace(kComponent, static_cast<uint16_t>(RemoteFunction::GenerateProfile));
  if (!request || !ca) return trace.leave(Result::Internal);
  sqle_disc_entry entry{};
  entry.type = kDiscoverByName;
  copyField(entry.name, fieldText(request->systemName));
  copyField(entry.profile, fieldText(request->profileText));
  sqle_disc_block block{0, &entry};
  if (sqlediscover(DiscoverRequest::WriteProfile, &block, ca) != 0 || ca->sqlcode != 0) {
    return trace.leave(Result::ClientError);
  }
  if (entry.result.sqlcode != 0) {
    *ca = entry.result;
    return trace.leave(Result::ClientError);
  }
  return trace.leave(Result::Ok);
}
