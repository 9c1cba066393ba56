// The parameter groups of a profile applied to the current instance: the registry, the
// configuration, and the local APPC and NetBIOS definitions.
#include <cstdlib>
#include <cstring>
#include <string>

#include "cfgapi/core/configuration/parameters.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/reporting/operation.h"
#include "cfgapi/exchange/exchange.h"
#include "cfgapi/exchange/exchange_functions.h"
#include "cfgapi/exchange/parameter_keys.h"
#include "cfgapi/exchange/profile_file.h"
#include "cfgapi/exchange/profile_text.h"
#include "common/field.h"
#include "common/text.h"
#include "platform/libvyr.h"

namespace vyr {
namespace {

// The longest path that cfgImportParms accepts, without the terminator. An empty or longer path
// fails with BadFieldValue before anything is imported.
constexpr size_t kPathLimit = 255;
constexpr size_t kNumberSize = 32;
// A longer registry key is skipped, not cut, but only after its value has been read, so an empty
// value under such a key still ends the import.
constexpr size_t kKeyLimit = 47;
constexpr unsigned short kSatelliteNodeType = 5;
constexpr int kRegistryRecord = 0x4102;
constexpr char kDefaultInstanceVariable[] = "VYRINSTDEF";

// Ties a registry group to the probe numbers of its three log points, so that importRegistry can
// serve both groups.
struct RegistryGroup {
  const char* group;
  int listProbe;
  int valueProbe;
  int applyProbe;
};
// importRegistry recognises this group by its address, so it must be passed by reference; a copy
// would lose the default instance check.
constexpr RegistryGroup kGlobal{CFG_PROGROUP_REGGLOBAL, 32, 34, 38};
constexpr RegistryGroup kLocal{CFG_PROGROUP_REGLOCAL, 40, 42, 48};
constexpr int kConfigListProbe = 50;
constexpr int kBlockProbe = 30;

int noBlock(const ProfileNames& keys, Operation& op) {
  op.trace().logFailure(kBlockProbe, "sqlogblk: rc = ", keys.memoryAnswer);
  return op.fail(Result::NoMemory);
}

// The administration list is asked only when the first list has no match. Either list may be null;
// with both null no name is known.
bool knownInstance(const cfgIntCB& cb, const char* name) {
  cfgInstance* found = nullptr;
  if (cb.getInstanceList()) cb.getInstanceList()->find(name, &found);
  if (!found && cb.getAdminInstList()) cb.getAdminInstList()->find(name, &found);
  return found != nullptr;
}

// Each key is set as soon as its value is read, so a failure part way leaves the earlier keys
// applied. A group with no names has count 0 and succeeds without setting anything.
int importRegistry(const cfgIntCB& cb, const char* path, const RegistryGroup& group,
                   const char* profile, Operation& op) {
  const ProfileNames keys = readProfileNames(path, group.group);
  if (keys.noMemory) return noBlock(keys, op);
  if (keys.count < 0) {
    op.trace().logFailure(group.listProbe, "profile ReadStr: rc = ", Result::BadProfile);
    return op.fail(Result::BadProfile);
  }
  for (const std::string& key : keys.names) {
    // A value is read whole: the registry holds up to its text size.
    ProfileValue value = readProfileValue(path, group.group, key.c_str(), kRegistryTextSize);
    // Count 0, an absent or empty value, is a failure here, whereas importConfiguration stores the
    // empty text.
    if (value.count <= 0) {
      op.trace().logFailure(group.valueProbe, "profile ReadStr: rc = ", Result::BadProfile);
      return op.fail(Result::BadProfile);
    }
    if (key.size() > kKeyLimit) continue;
    // A default instance found in neither list is passed over and the import goes on, so the
    // registry is not pointed at an instance unknown here.
    if (&group == &kGlobal && sqlomcpi(key.c_str(), kDefaultInstanceVariable, 0) == 0 &&
        !knownInstance(cb, value.text.c_str())) {
      continue;
    }
    std::string name = key;
    const int answer = sqloPRegValuePE(RegistryRequest::Set, RegistryId::ByName, name.data(),
                                       value.text.data(), profile, kAnyPartition);
    if (answer) {
      op.trace().logFailure(group.applyProbe, "Add Registry parm: rc = ", answer, kRegistryRecord);
      return op.passOn(answer);
    }
  }
  return 0;
}

// The value of one key put into the scratch mirror's field, as the parameter's kind says.
void storeValue(const ParameterInfo& parameter, cfgDBMCFG& work, const std::string& text) {
  void* field = parameter.address(work);
  // The profile holds authentication as a keyword such as SERVER, so it is converted to its code;
  // atol would make it 0.
  if (parameter.index == ClientParms::authentication) {
    *static_cast<uint16_t*>(field) = static_cast<uint16_t>(cfgAuthStr2Int(text.c_str()));
    return;
  }
  // Conversion stops at the first character that does not fit: "12ab" gives 12, and an empty text
  // gives 0.
  const long number = std::atol(text.c_str());
  switch (parameter.kind) {
    case ParameterKind::U16: *static_cast<uint16_t*>(field) = static_cast<uint16_t>(number); break;
    case ParameterKind::S16: *static_cast<int16_t*>(field) = static_cast<int16_t>(number); break;
    case ParameterKind::U32: *static_cast<uint32_t*>(field) = static_cast<uint32_t>(number); break;
    case ParameterKind::S32: *static_cast<int32_t*>(field) = static_cast<int32_t>(number); break;
    case ParameterKind::F32:
      *static_cast<float*>(field) = static_cast<float>(std::atof(text.c_str()));
      break;
    case ParameterKind::Text: copyText(static_cast<char*>(field), parameter.width + 1, text); break;
  }
}

int importConfiguration(cfgIntCB* cb, const char* path, Operation& op) {
  const ProfileNames keys = readProfileNames(path, CFG_PROGROUP_DBMCFG);
  if (keys.noMemory) return noBlock(keys, op);
  if (keys.count < 0) {
    op.trace().logFailure(kConfigListProbe, "profile ReadStr: rc = ", Result::BadProfile);
    return op.fail(Result::BadProfile);
  }
  cfgInstance* instance = cb->findthisinstance();
  if (!instance) return op.fail(Result::Internal, Reason::InstanceNotFound);
  cfgDBMCFG& mirror = *instance->getcurdbmcfg();
  // The scratch copy starts from this mirror, and parameters absent from the profile keep its
  // values, so a mirror with release 0 is first filled by reading the configuration.
  if (mirror.getrelease() == 0) {
    if (const int rc = cfgReadDBMConfig(cb, op.ca())) return op.passOn(rc);
  }
  cfgDBMCFG work;
  work = &mirror;
  for (const std::string& key : keys.names) {
    for (const ParameterKey& row : parameterKeys()) {
      // A key that has no table row, or whose row is not marked for import, matches nothing and is
      // ignored without an error.
      if (!row.imported || sqlomcpi(key.c_str(), std::string(row.key).c_str(), 0) != 0) continue;
      // The break leaves the row loop with nothing stored, so nname keeps its current value on
      // this node type.
      if (row.parameter == ClientParms::nname && mirror.getnodetype() == kSatelliteNodeType) break;
      const ParameterInfo& parameter = parameterAt(row.parameter);
      // Text needs room for its terminator: a width of 8 reads into 9 bytes. A number gets 32
      // bytes, thus at most 31 characters.
      const size_t size = parameter.kind == ParameterKind::Text ? parameter.width + 1 : kNumberSize;
      const ProfileValue value = readProfileValue(path, CFG_PROGROUP_DBMCFG, key.c_str(), size);
      // A negative count leaves the parameter as it was, while count 0 stores the empty text.
      if (value.count >= 0) storeValue(parameter, work, value.text);
      break;
    }
  }
  cfgImportSet set{};
  work.fillstruct(&set.client);
  work.fillstruct(&set.level1);
  work.fillstruct(&set.level2);
  work.fillstruct(&set.level3);
  work.fillstruct(&set.level4);
  // The configuration is written only after the put has succeeded; a refused set returns here.
  if (const int rc = cfgPutDBMConfig(cb, &set, op.ca())) return op.passOn(rc);
  return op.passOn(cfgWriteDBMConfig(cb, op.ca()));
}

}  // namespace
}  // namespace vyr

// Runs the global registry, the instance's own registry and then the configuration. The first
// failure stops the sequence, and what was applied before it is not taken back.
int cfgImportDBMConfig(cfgIntCB* cb, const char* path, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::ImportDBMConfig, CFG_SQLCA_CFGIDBM, ca);
  char instance[9] = {};
  cb->getCurrentInstance(instance);
  if (const int rc = vyr::importRegistry(*cb, path, vyr::kGlobal, kGlobalProfile, op)) return rc;
  if (const int rc = vyr::importRegistry(*cb, path, vyr::kLocal, instance, op)) return rc;
  return vyr::importConfiguration(cb, path, op);
}

// Only a flag equal to 1 selects a part. The parts run in a fixed order, and a failure skips the
// later ones without undoing the earlier.
int cfgImportParms(cfgIntCB* cb, cfgImportData* request, sqlca* ca) {
  vyr::Operation op(vyr::ExchangeFunction::ImportParms, CFG_SQLCA_CFGIPARM, ca);
  const size_t length = strnlen(request->path, sizeof request->path);
  if (length == 0 || length > vyr::kPathLimit)
    return op.fail(Result::Internal, Reason::BadFieldValue);
  if (request->importParms == 1) {
    if (const int rc = cfgImportDBMConfig(cb, request->path, ca)) return op.passOn(rc);
  }
  if (request->importLocalAPPC == 1) {
    cfgLocalAppcData local{};
    local.appcData = &request->localAPPC;
    vyr::copyField(local.profileName, request->path);
    if (const int rc = cfgSaveLocalAppc(cb, &local, ca)) return op.passOn(rc);
  }
  if (request->importLocalNetBIOS == 1) {
    cfgLocalNetbiosData local{};
    local.nname = request->netbiosName;
    vyr::copyField(local.profileName, request->path);
    return op.passOn(cfgSaveLocalNetbios(cb, &local, ca));
  }
  return 0;
}
