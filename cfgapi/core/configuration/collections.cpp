// Gathering one kind of value from every registered instance, for the protocol-interface
// library's names in use.
#include <cstring>
#include <span>

#include "cfgapi/core/operations.h"
#include "cfgapi/core/reporting/operation.h"
#include "common/memory_block.h"

using namespace vyr;

namespace {

// What differs between the three public calls; collect and readEach do the rest. All tokens are
// read in one request per instance, field gives the place in the cell for each token's value, and
// keeps decides after the read whether the cell joins the chain.
struct Collection {
  Function function;
  const char* id;
  const char* enumerationFailure;  // Null: none is logged.
  std::initializer_list<ConfigToken> tokens;
  void* (*field)(caProIf_dbm_cfg_t& cell, ConfigToken token);
  bool (*keeps)(const caProIf_dbm_cfg_t& cell);
};

using InstanceName = std::array<char, kInstanceNameSize>;

// A block of `size` bytes that the memory service refused.
int noMemory(Operation& op, int rc, int probe, size_t size) {
  // Each call uses two probe numbers, the given one and the next: 24 takes 24 and 25, 27 takes 27
  // and 28. Probe 26 lies between them and belongs to the enumeration.
  op.trace().logResult(probe, rc);
  op.trace().logFailure(probe + 1, "sqlogmblk: size = ", static_cast<int32_t>(size));
  return op.fail(Result::NoMemory);
}

// Makes `name` the instance in force. On failure: the records, and the operation's result.
int switchTo(const char* name, sqlca* ca, Operation& op, bool report) {
  // Either the return code or the sqlcode can signal failure, so both must be 0. With report false
  // the operation's result is left alone and the caller decides what to report.
  const int rc = sqlesins(name, ca);
  if (rc == 0 && ca->sqlcode == 0) return 0;
  op.trace().logResult(20, ca->sqlcode);
  op.trace().logFailure(21, "Switch instance failed: sqlcode = ", ca->sqlcode);
  op.trace().logDetail(22, "Instance: ", textOf(name));
  if (!report) return Result::ClientError;
  return ca->sqlcode != 0 ? op.passOn(Result::ClientError)
                          : op.fail(Result::Internal, Reason::InstanceSwitchFailed);
}

// Reads the values of each instance in turn; the cells that keep them form the chain.
int readEach(const Collection& collection, caProIf_dbm_cfg_t* cells, const InstanceName* names,
             int count, sqlca* ca, Operation& op) {
  // A cell is used up only when it is kept. With three instances of which the second has no value,
  // cells 0 and 1 hold the first and third, and cell 2 stays unused. The caller guarantees at
  // least one cell.
  int result = Result::Ok;
  caProIf_dbm_cfg_t* current = &cells[0];
  caProIf_dbm_cfg_t* joined = nullptr;
  for (int i = 0; i < count && result == Result::Ok; ++i) {
    if ((result = switchTo(names[i].data(), ca, op, true)) != 0) break;
    // Rebuilt on each pass, because the entries point into the current cell, which moves on when
    // one is kept.
    std::vector<sqlfupd> entries;
    for (const ConfigToken token : collection.tokens) {
      entries.push_back({token, collection.field(*current, token)});
    }
    sqlfxsys(static_cast<uint16_t>(entries.size()), entries.data(), ca);
    // The cell is cleared for the next instance, so that a partly filled set of values can't mix
    // with the values read next.
    if (!collection.keeps(*current)) {
      *current = {};
      continue;
    }
    // The link is made only once the new cell is kept, so the chain never leads to a rejected one.
    if (joined) joined->next = current;
    joined = current++;
  }
  return result;
}

// Remembers the instance in force, lists all names, visits each instance and then switches back.
// The names are gathered before the first switch, so the enumeration never runs across a change of
// instance.
int collect(const Collection& collection, cfgIntCB* cb, int* size, caProIf_dbm_cfg_t** chain,
            sqlca* ca) {
  Operation op(collection.function, collection.id, ca);
  if (chain) *chain = nullptr;
  char home[kInstanceNameSize] = {};
  cb->getCurrentInstance(home);
  cfgStripBlanks(home, kInstanceNameSize - 1);

  const int count = sqloPRegProfilePE(RegistryRequest::Count, nullptr, kAnyPartition);
  if (count < 1) {
    op.trace().logFailure(23, "Invalid number of instances: ", count);
    return op.fail(Result::Internal, Reason::BadInstanceCount);
  }
  // Room for every registered instance, so it can exceed what the chain uses. It is set before any
  // reading and keeps its value if a later step fails.
  if (size) *size = count * static_cast<int>(sizeof(caProIf_dbm_cfg_t));
  MemoryBlock<caProIf_dbm_cfg_t> cells;
  MemoryBlock<InstanceName> names;
  if (const int rc = allocate(cells, count)) {
    return noMemory(op, rc, 24, count * sizeof(caProIf_dbm_cfg_t));
  }
  if (const int rc = allocate(names, count)) {
    return noMemory(op, rc, 27, count * sizeof(InstanceName));
  }

  // Next continues from the request before it, so the loop has to begin with First.
  for (int i = 0; i < count; ++i) {
    const RegistryRequest request = i == 0 ? RegistryRequest::First : RegistryRequest::Next;
    if (const int rc = sqloPRegProfilePE(request, names[i].data(), kAnyPartition)) {
      if (collection.enumerationFailure)
        op.trace().logFailure(26, collection.enumerationFailure, rc);
      return op.fail(Result::Internal, Reason::InstanceNameUnreadable);
    }
  }

  int result = readEach(collection, cells.get(), names.get(), count, ca, op);
  // The way back runs even after a failed read, and reports into its own sqlca so as not to
  // overwrite the read's error in ca.
  sqlca own{};
  const int back = switchTo(home, &own, op, false);
  // A failed return counts only when the reading went well; otherwise the first error stands.
  if (result == Result::Ok && back != 0) {
    if (own.sqlcode != 0) {
      *ca = own;
      result = op.passOn(Result::ClientError);
    } else {
      result = op.fail(Result::Internal, Reason::InstanceSwitchFailed);
    }
  }
  if (result != Result::Ok) return op.passOn(result);
  // Handed over on success only; every earlier return leaves the chain null. The cells are one
  // block, and if no instance qualified, the chain is a single cleared cell and not null.
  if (chain) *chain = cells.release();
  return op.succeed();
}

bool filled(const char* text) { return text[0] != '\0'; }

}  // namespace

int cfgGetNnames(cfgIntCB* cb, int* size, caProIf_dbm_cfg_t** chain, sqlca* ca) {
  // Static, so that the array behind the token list lives as long as the collection that refers to
  // it.
  static const Collection collection{
      Function::GetNnames,
      CFG_SQLCA_CFGGNNME,
      nullptr,
      {ConfigToken::nname},
      [](caProIf_dbm_cfg_t& cell, ConfigToken) -> void* { return cell.nname; },
      [](const caProIf_dbm_cfg_t& cell) { return filled(cell.nname); }};
  return collect(collection, cb, size, chain, ca);
}

int cfgGetFS_Obj_Soc(cfgIntCB* cb, int* size, caProIf_dbm_cfg_t** chain, sqlca* ca) {
  static const Collection collection{
      Function::GetFS_Obj_Soc,
      CFG_SQLCA_CFGGIPX,
      "Get instance name failed: rc = ",
      {ConfigToken::nwfsname, ConfigToken::nwobjname, ConfigToken::nwsocket},
      [](caProIf_dbm_cfg_t& cell, ConfigToken token) -> void* {
        if (token == ConfigToken::nwfsname) return cell.fileServer;
        if (token == ConfigToken::nwobjname) return cell.objectName;
        return cell.socket;
      },
      [](const caProIf_dbm_cfg_t& cell) {
        // The three names count only together: an instance that lacks one of them is left out.
        return filled(cell.fileServer) && filled(cell.objectName) && filled(cell.socket);
      }};
  return collect(collection, cb, size, chain, ca);
}

int cfgGetTPNames(cfgIntCB* cb, int* size, caProIf_dbm_cfg_t** chain, sqlca* ca) {
  static const Collection collection{
      Function::GetTPNames,
      CFG_SQLCA_CFGGTPN,
      "Get instance failed: rc = ",
      {ConfigToken::tpname},
      [](caProIf_dbm_cfg_t& cell, ConfigToken) -> void* { return cell.tpName; },
      [](const caProIf_dbm_cfg_t& cell) { return filled(cell.tpName); }};
  return collect(collection, cb, size, chain, ca);
}
