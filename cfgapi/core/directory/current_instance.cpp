#include "cfgapi/core/directory/current_instance.h"

namespace vyr {

int findCurrentInstance(const cfgIntCB& cb, Operation& op, cfgInstance** instance) {
  *instance = nullptr;
  char name[kInstanceNameSize] = {};
  if (const int rc = cb.getCurrentInstance(name)) return op.fail(Result::Internal, rc);
  if (!cb.getInstanceList()) return op.fail(Result::Internal, Reason::NoInstanceList);
  if (const int rc = cb.getInstanceList()->find(name, instance)) {
    return op.fail(Result::Internal, rc);
  }
  if (!*instance) return op.fail(Result::Internal, Reason::InstanceNotFound);
  return 0;
}

cfgNode* firstNodeOf(const cfgInstance* instance) {
  return instance && instance->getNodeList() ? instance->getNodeList()->getFirstNode() : nullptr;
}

std::string directoryName(const char* name) {
  std::string text(textOf(name, 8));
  if (const size_t blank = text.find(' ', 1); blank != text.npos) text.resize(blank);
  return text;
}

}  // namespace vyr
