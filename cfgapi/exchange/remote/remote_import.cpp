// A profile of this machine, imported into the server instance (code 85). The file travels as
// the procedure's variables, in pieces of at most 32767 bytes.
#include <cstring>
#include <string>
#include <vector>

#include "cfgapi/cfgapi.h"
#include "cfgapi/exchange/remote/procedure_call.h"
#include "cfgapi/exchange/remote/remote_functions.h"
#include "common/field.h"
#include "platform/libvyr.h"

using namespace vyr;

namespace {

constexpr size_t kPieceSize = 32767;
// A descriptor counts its variables in 16 bits, the instance's among them.
constexpr size_t kMostPieces = 32766;
constexpr uint32_t kFilePermissions = 0640;

struct OpenAnswer {
  int answer;
  int result;
};
constexpr OpenAnswer kOpenAnswers[] = {{OsError::BadPath, Result::OpenBadPath},
                                       {OsError::AccessDenied, Result::OpenAccessDenied},
                                       {OsError::InUse, Result::OpenInUse},
                                       {OsError::NotFound, Result::OpenNotFound}};

int openFailure(int answer) {
  for (const OpenAnswer& row : kOpenAnswers) {
    if (row.answer == answer) return row.result;
  }
  return Result::FileFailed;
}

// The file's pieces, each a block of the memory service.
class Pieces {
 public:
  Pieces() = default;
  Pieces(const Pieces&) = delete;
  Pieces& operator=(const Pieces&) = delete;
  ~Pieces() {
    for (void* block : blocks_) sqlofmblkEx(block);
  }

  char* add() {
    void* block = nullptr;
    if (sqlogmblk(0, kPieceSize, 0, &block) != 0) return nullptr;
    blocks_.push_back(block);
    return static_cast<char*>(std::memset(block, 0, kPieceSize));
  }

 private:
  std::vector<void*> blocks_;
};

int sendFile(cfgsRemImpParms& r, sqlo_file file, size_t size, const std::string& path, sqlca* ca,
             Operation& op) {
  if (size / kPieceSize >= kMostPieces) return op.fail(Result::Internal, Reason::BadValue);
  ProcedureCall call("vyrsfadr!cfgsRemImp");
  call.in(r.attach.instanceName, kInstanceLength);
  Pieces pieces;
  for (size_t left = size; left > 0;) {
    const size_t length = std::min(left, kPieceSize);
    char* piece = pieces.add();
    if (!piece) return op.fail(Result::NoMemory);
    size_t read = 0;
    if (const int rc = sqloread(file, piece, length, &read); rc != 0 || read != length) {
      op.trace().logFailure(4, "Read from file failed: rc = ", rc);
      op.trace().logFailure(5, "File: ", path);
      return op.fail(Result::FileFailed);
    }
    call.in(piece, static_cast<int16_t>(length));
    left -= length;
  }
  return procedureResult(call, op, ca);
}

}  // namespace

int cfgsRemoteImport(cfgsIntCB* cb, cfgsRemImpParms* request, sqlca* ca) {
  Operation op(RemoteFunction::RemoteImport, CFG_SQLCA_CFGSSVRV, ca, CallerKind::Remote);
  if (!cb || !request) return op.fail(Result::Internal, Reason::MissingArgument);
  const std::string path(fieldText(request->profilePath));
  sqlo_file file = -1;
  if (const int answer = sqloopenp(path.c_str(), OpenOption::Read, kFilePermissions, &file)) {
    op.trace().logFailure(1, "Open file failed: rc = ", answer);
    op.trace().logFailure(2, "File: ", path);
    return op.fail(openFailure(answer));
  }
  int result = Result::Ok;
  sqlo_file_stats stats{};
  if (const int rc = sqloFileStats(file, &stats)) {
    op.trace().logFailure(3, "Getting file statistics failed: rc = ", rc);
    op.trace().logFailure(2, "File: ", path);
    result = op.fail(Result::FileFailed);
  } else {
    result = sendFile(*request, file, stats.size, path, ca, op);
  }
  if (const int rc = sqloclose_int(file)) {
    op.trace().logFailure(6, "Close file failed: rc = ", rc);
    op.trace().logFailure(2, "File: ", path);
    if (result == Result::Ok) result = op.fail(Result::FileFailed);
  }
  return op.passOn(result);
}
