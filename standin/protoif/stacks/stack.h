#pragma once

#include <memory>

#include "common/field.h"
#include "common/text.h"
#include "platform/protoif.h"
#include "standin/machine/machine.h"

namespace vyr::standin {

// One protocol, from caProIfInit to caProIfTerm. Each call returns the protocol's result bits.
class Stack {
 public:
  virtual ~Stack() = default;

  virtual int query(caProIf_data_t& data) = 0;
  virtual int generate(caProIf_data_t& data) = 0;
  virtual int verify(const caProIf_data_t& data) = 0;
  virtual int add(const caProIf_data_t&) { return ProtocolResult::BadCall; }
  virtual int remove(const caProIf_data_t&) { return ProtocolResult::BadCall; }

  // Most protocols keep a server's address in the configuration alone.
  virtual int change(const caProIf_data_t&, const caProIf_data_t&) {
    return ProtocolResult::NothingToChange;
  }

 protected:
  // The result for a read or write of the protocol's files. A failure is logged.
  static int stored(const Status& status);
};

// Null when the machine lacks the protocol.
std::unique_ptr<Stack> openTcpip(const Machine& machine);
std::unique_ptr<Stack> openNetbios(const Machine& machine);
std::unique_ptr<Stack> openIpxspx(const Machine& machine);
std::unique_ptr<Stack> openAppc(const Machine& machine);

// Whether a cell of the record's chain of values in use has `value` in the given field.
template <size_t N>
bool isInUse(const caProIf_data_t& data, char (caProIf_dbm_cfg_t::*field)[N],
             std::string_view value) {
  for (const caProIf_dbm_cfg_t* cell = data.nameList; cell; cell = cell->next) {
    if (equalsIgnoreCase(fieldText(cell->*field), value)) return true;
  }
  return false;
}

}  // namespace vyr::standin
