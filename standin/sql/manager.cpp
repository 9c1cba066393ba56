#include "standin/sql/manager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "common/file.h"
#include "standin/machine/partitions.h"

namespace vyr::standin {
namespace {

std::string markFile(const Instance& instance) { return instance.directory() + "/.manager"; }

}  // namespace

bool managerStarted(const Instance& instance) {
  return access(markFile(instance).c_str(), F_OK) == 0;
}

Status startManager(const Instance& instance) {
  const std::string mark = markFile(instance);
  if (openFile(mark, O_WRONLY | O_CREAT | O_EXCL, 0644)) {
    const Status status = startPartitions(instance);
    if (!status.ok()) unlink(mark.c_str());
    return status;
  }
  if (errno == EEXIST) return {SqlCode::ManagerActive};
  return Status::fromErrno(mark);
}

Status stopManager(const Instance& instance) {
  const std::string mark = markFile(instance);
  if (unlink(mark.c_str()) == 0) return stopPartitions(instance);
  if (errno == ENOENT) return {SqlCode::ManagerNotStarted};
  return Status::fromErrno(mark);
}

}  // namespace vyr::standin
