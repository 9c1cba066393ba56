#pragma once

#include <cerrno>

#include "platform/libvyr/system.h"

namespace vyr::standin {

// The system call that has just failed, as the operating-system layer reports it.
inline int lastOsError() {
  switch (errno) {
    case ENOENT: return OsError::NotFound;
    case ENOTDIR:
    case EISDIR:
    case ELOOP:
    case ENAMETOOLONG: return OsError::BadPath;
    case EACCES:
    case EPERM:
    case EROFS: return OsError::AccessDenied;
    case EEXIST: return OsError::AlreadyExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return OsError::DiskFull;
    case ENOMEM: return OsError::NoMemory;
    case EWOULDBLOCK:
    case ETXTBSY: return OsError::InUse;
    case EBADF:
    case EINVAL: return OsError::BadArgument;
    default: return OsError::IoFailure;
  }
}

}  // namespace vyr::standin
