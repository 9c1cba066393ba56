// One call of a server procedure, as the process that runs it sees it: the input variables, the
// output variables to fill, the return code and the sqlca of the call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sqlca.h"
#include "standin/machine/procedure_wire.h"
#include "standin/machine/status.h"

namespace vyr::standin {

// The protocols of the procedures' variables, as bits.
namespace Bit {
enum Value : int32_t { Netbios = 1, Tcpip = 2, Appc = 4, Ipxspx = 8, None = 16 };
}  // namespace Bit

class ServedCall {
 public:
  ServedCall(std::vector<WireVariable> inputs, std::vector<WireVariable> outputs);

  size_t inputCount() const { return inputs_.size(); }
  // Whether the variables are of these types, in this order; output 0 is always the return code.
  bool takes(std::initializer_list<int16_t> inputs, size_t outputs) const;

  // A CHAR up to its NUL, or the value of an INTEGER or SMALLINT. Wrong types read as empty.
  std::string text(size_t at) const;
  std::string_view bytes(size_t at) const { return inputs_[at].bytes; }
  int32_t integer(size_t at) const;
  uint16_t smallint(size_t at) const;

  // Output 1 is the first after the return code. A text is cut to its variable, NULs behind it.
  void setText(size_t at, std::string_view text);
  void setInteger(size_t at, int32_t value);
  void setSmallint(size_t at, uint16_t value);

  // The procedure's outcome: its return code and, for a failure, the sqlca that tells it.
  void finish(int32_t returnCode, const sqlca* failure = nullptr);

  const std::vector<WireVariable>& outputs() const { return outputs_; }
  const sqlca& ca() const { return ca_; }

 private:
  std::vector<WireVariable> inputs_;
  std::vector<WireVariable> outputs_;
  sqlca ca_{};
};

// The sqlca of a call that a procedure could not serve.
sqlca sqlcaOf(const Status& status);

// A procedure returns a Status only for a call that it could not serve at all.
using Procedure = Status (*)(ServedCall& call);

Status queryProtocols(ServedCall& call);
Status getInstanceValues(ServedCall& call);
Status getDefaults(ServedCall& call);
Status updateComm(ServedCall& call);
Status verifyProtocolValues(ServedCall& call);
Status updateInstanceValues(ServedCall& call);
Status updateStack(ServedCall& call);
Status getSyncPointValues(ServedCall& call);
Status updateSyncPointValues(ServedCall& call);
Status textRequest(ServedCall& call);
Status remoteImport(ServedCall& call);

}  // namespace vyr::standin
