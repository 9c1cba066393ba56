// Moving configuration values between the client library and the current instance's mirrors.
#include "cfgapi/core/configuration/parameters.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/reporting/operation.h"
#include "common/memory_block.h"

using namespace vyr;

namespace {

// The node types whose level blocks apply, from the widest down.
void applyImport(cfgInstance& instance, cfgImportSet& set) {
  // The type is read once, from the mirror and not from the set, before the level 1 block is
  // handed over, because that block has a nodetype field of its own.
  const unsigned short nodeType = instance.getcurdbmcfg()->getnodetype();
  if (blockApplies(ParameterBlock::Level4, nodeType)) instance.setcurdbmcfg(&set.level4);
  if (blockApplies(ParameterBlock::Level3, nodeType)) instance.setcurdbmcfg(&set.level3);
  if (blockApplies(ParameterBlock::Level2, nodeType)) instance.setcurdbmcfg(&set.level2);
  instance.setcurdbmcfg(&set.level1);
  instance.setcurdbmcfg(&set.client);
}

// The mirrors are the current instance's. One that is in neither list of the handle (made after
// the handle opened) has none, and then nothing can be given or changed.
cfgInstance* currentInstance(cfgIntCB* cb, Operation& op) {
  cfgInstance* instance = cb->findthisinstance();
  if (!instance) op.fail(Result::Internal, Reason::InstanceNotFound);
  return instance;
}

}  // namespace

// Fills both mirrors, current values first. A failure in the second call leaves the current mirror
// already read and the defaults as they were set up before.
int cfgReadDBMConfig(cfgIntCB* cb, sqlca* ca) {
  Operation op(Function::ReadDBMConfig, nullptr, ca);
  cfgInstance* instance = cb->findthisinstance();
  if (!instance) {
    ca->sqlcode = Result::Internal;
    op.trace().data(1, "Instance missing in /var/vyr/vx/profiles.reg?");
    return op.passOn(Result::Internal);
  }
  sqlfupd entries[kParameterCount];
  cfgLoadParmTokens(entries);
  cfgLoadParmValues(entries, instance->getcurdbmcfg());
  sqlfxsys(kParameterCount, entries, ca);
  if (ca->sqlcode != 0) return op.passOn(Result::ClientError);
  // The tokens stay as loaded, but the values must be loaded again for the other mirror, or
  // sqlfdsys would work on entries set up for the current values.
  cfgLoadParmValues(entries, instance->getdefdbmcfg());
  sqlfdsys(kParameterCount, entries, ca);
  if (ca->sqlcode != 0) return op.passOn(Result::ClientError);
  return op.succeed();
}

int cfgGetDBMConfig(cfgIntCB* cb, cfgGetClientParms* record, sqlca* ca) {
  Operation op(Function::GetDBMConfig, nullptr, ca);
  // A failure here skips the defaults, so record->defaults is then left untouched.
  if (const int rc = cfgGetCurDBMConfig(cb, record, ca)) return op.passOn(rc);
  return op.passOn(cfgGetDefDBMConfig(cb, record, ca));
}

int cfgGetCurDBMConfig(cfgIntCB* cb, cfgGetClientParms* record, sqlca* ca) {
  Operation op(Function::GetCurDBMConfig, nullptr, ca);
  cfgInstance* instance = currentInstance(cb, op);
  if (!instance) return op.result();
  // Served from the mirror without a call to the client library, so changes that are still pending
  // show up here too.
  instance->getcurdbmcfg()->fillstruct(&record->current);
  return op.succeed();
}

int cfgGetDefDBMConfig(cfgIntCB* cb, cfgGetClientParms* record, sqlca* ca) {
  Operation op(Function::GetDefDBMConfig, nullptr, ca);
  cfgInstance* instance = currentInstance(cb, op);
  if (!instance) return op.result();
  instance->getdefdbmcfg()->fillstruct(&record->defaults);
  return op.succeed();
}

// Changes the mirror only; the values go to the client library when cfgWriteDBMConfig next runs.
int cfgPutDBMConfig(cfgIntCB* cb, cfgImportSet* set, sqlca* ca) {
  Operation op(Function::PutDBMConfig, nullptr, ca);
  cfgInstance* instance = currentInstance(cb, op);
  if (!instance) return op.result();
  applyImport(*instance, *set);
  return op.succeed();
}

int cfgWriteDBMConfig(cfgIntCB* cb, sqlca* ca) {
  Operation op(Function::WriteDBMConfig, nullptr, ca);
  cfgInstance* instance = currentInstance(cb, op);
  if (!instance) return op.result();
  cfgDBMCFGSaveList& changes = *instance->getcurdbmcfg()->getsavelist();
  const int count = changes.getnumberOfEntries();
  if (count == 0) return op.succeed();

  MemoryBlock<sqlfupd> update;
  if (const int rc = allocate(update, count)) return op.passOn(rc);
  int i = 0;
  // Each entry points at the mirror's field. If numdb goes from 8 to 16 and then 32, the second
  // change finds an entry already there, and the single entry sends 32.
  for (const cfgDBMCFGSave* change = changes.getfirst(); change; change = change->getnext()) {
    update[i++] = {static_cast<ConfigToken>(change->gettoken()), change->getvalue()};
  }
  // The narrowing cast loses nothing: the list holds at most one entry per parameter, and the
  // table has 89.
  sqlfusys(static_cast<uint16_t>(count), update.get(), ca);
  if (ca->sqlcode != 0) return op.passOn(Result::ClientError);
  // Reached only after a successful update. After a failure the entries stay, so a later write
  // sends them again.
  changes.removeAll();
  return op.succeed();
}

int cfgUpdDBMConfig(cfgIntCB* cb, cfgUpdClientParms* record, sqlca* ca) {
  Operation op(Function::UpdDBMConfig, nullptr, ca);
  cfgInstance* instance = currentInstance(cb, op);
  if (!instance) return op.result();
  instance->setcurdbmcfg(&record->values);
  // Sends the whole list, including changes left pending by earlier calls. If it fails, the mirror
  // keeps the new values.
  return op.passOn(cfgWriteDBMConfig(cb, ca));
}

// Bypasses the mirrors and needs no instance. No length is passed, so value must have room for the
// parameter: dftdbpath, for example, takes 216 bytes in the mirror, terminator included.
int cfgGetDBMParm(cfgIntCB*, unsigned short token, char* value, sqlca* ca) {
  Operation op(Function::GetDBMParm, nullptr, ca);
  const sqlfupd entry{static_cast<ConfigToken>(token), value};
  sqlfxsys(1, &entry, ca);
  return op.passOn(ca->sqlcode != 0 ? Result::ClientError : Result::Ok);
}
