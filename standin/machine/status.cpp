#include "standin/machine/status.h"

#include <cerrno>
#include <cstring>

namespace vyr::standin {

Status Status::fromErrno(const std::string& path) {
  const int cause = errno;
  const std::vector<std::string> tokens = {std::strerror(cause), path};
  switch (cause) {
    case EACCES:
    case EPERM:
    case EROFS: return {SqlCode::NoPermission, tokens};
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {SqlCode::DiskFull, tokens};
    case ENOMEM: return {SqlCode::NoMemory};
    default: return {SqlCode::StateUnusable, tokens};
  }
}

}  // namespace vyr::standin
