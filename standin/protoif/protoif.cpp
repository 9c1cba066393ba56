// The entries of libprotoif and libinstprotoif. The control block holds the open Stack.
#include "platform/protoif.h"

#include <cstring>

#include "standin/protoif/stacks/stack.h"

using namespace vyr::standin;

namespace {

Stack* stackIn(const caProIf_ctl_t* control) {
  Stack* stack = nullptr;
  if (control) std::memcpy(&stack, control->opaque, sizeof(Stack*));
  return stack;
}

void keep(caProIf_ctl_t* control, Stack* stack) {
  std::memcpy(control->opaque, &stack, sizeof(Stack*));
}

template <typename Call>
int dispatch(caProIf_data_t* data, const caProIf_ctl_t* control, Call call) {
  Stack* stack = stackIn(control);
  return data && stack ? (stack->*call)(*data) : ProtocolResult::BadCall;
}

}  // namespace

int caProIfInit(caProIf_data_t* data, caProIf_ctl_t* control) {
  if (!data || !control) return ProtocolResult::BadCall;
  const Machine machine = Machine::local();
  switch (data->protocol) {
    case ProtocolSelector::Tcpip: keep(control, openTcpip(machine).release()); break;
    case ProtocolSelector::Netbios: keep(control, openNetbios(machine).release()); break;
    case ProtocolSelector::Ipxspx: keep(control, openIpxspx(machine).release()); break;
    case ProtocolSelector::Appc: keep(control, openAppc(machine).release()); break;
    default: return ProtocolResult::BadCall;
  }
  return stackIn(control) ? 0 : ProtocolResult::Unavailable;
}

int caProIfQuery(caProIf_data_t* data, caProIf_ctl_t* control) {
  return dispatch(data, control, &Stack::query);
}

int caProIfGen(caProIf_data_t* data, caProIf_ctl_t* control) {
  return dispatch(data, control, &Stack::generate);
}

int caProIfVerify(caProIf_data_t* data, caProIf_ctl_t* control) {
  return dispatch(data, control, &Stack::verify);
}

int caProIfAdd(caProIf_data_t* data, caProIf_ctl_t* control) {
  return dispatch(data, control, &Stack::add);
}

int caProIfDelete(caProIf_data_t* data, caProIf_ctl_t* control) {
  return dispatch(data, control, &Stack::remove);
}

int caProIfChange(caProIf_data_t* data, caProIf_data_t* newData, caProIf_ctl_t* control) {
  Stack* stack = stackIn(control);
  return data && newData && stack ? stack->change(*data, *newData) : ProtocolResult::BadCall;
}

int caProIfTerm(caProIf_data_t*, caProIf_ctl_t* control) {
  const std::unique_ptr<Stack> stack(stackIn(control));
  if (!stack) return ProtocolResult::BadCall;
  keep(control, nullptr);
  return 0;
}
