// The caller's bind options as entries of the client library's option block.
#include <cstring>
#include <vector>

#include "cfgapi/core/bind/bind_tables.h"
#include "cfgapi/core/operations.h"
#include "cfgapi/core/reporting/operation.h"

using namespace vyr;

namespace {

constexpr int32_t kNotSet = -1;

struct Candidate {
  uint32_t type;
  const int32_t* number;      // Set when not kNotSet.
  const int16_t* textLength;  // Set when not 0; the characters follow the length.
};

Candidate number(uint32_t type, const int32_t& value) { return {type, &value, nullptr}; }
template <typename Text>
Candidate text(uint32_t type, const Text& value) {
  return {type, nullptr, &value.length};
}

bool isSet(const Candidate& c) {
  return c.number ? *c.number != kNotSet : (c.textLength && *c.textLength != 0);
}

// The options in the order they are added: those for every database, then those for one kind.
std::vector<Candidate> candidatesOf(const cfgBindOptions& o, uint32_t dcs) {
  std::vector<Candidate> all = {
      number(5, o.option2),   text(31, o.option24),
      number(1, o.option7),   number(41, o.option12),
      number(63, o.option13), text(static_cast<uint32_t>(o.option23), o.option26),
      number(62, o.option14), number(4, o.option15),
      number(25, o.option19), number(65, o.option20)};
  const std::vector<Candidate> others =
      dcs == 0 ? std::vector<Candidate>{text(64, o.option25), number(66, o.option16)}
               : std::vector<Candidate>{
                     number(42, o.option1), number(58, o.option3),  number(57, o.option4),
                     number(56, o.option5), number(55, o.option6),  number(51, o.option8),
                     number(59, o.option9), number(47, o.option10), number(61, o.option11),
                     text(33, o.option27),  text(34, o.option28),   number(46, o.option17),
                     text(44, o.option29),  number(45, o.option18), number(50, o.option21),
                     text(35, o.option30),  number(40, o.option22)};
  all.insert(all.end(), others.begin(), others.end());
  return all;
}

// A text option points to a copy that the block owns, so that the block outlives the record.
uintptr_t valueOf(const Candidate& c) {
  if (c.number) return static_cast<uint32_t>(*c.number);
  const size_t size = sizeof(int16_t) + static_cast<size_t>(*c.textLength);
  void* copy = nullptr;
  if (sqlogmblk(0, size, 0, &copy) != 0) return 0;
  std::memcpy(copy, c.textLength, size);
  return reinterpret_cast<uintptr_t>(copy);
}

}  // namespace

int cfgSetBindOptions(cfgIntCB*, sqlopt* block, cfgBindOptions* options, unsigned long count,
                      unsigned int dcs, sqlca* ca) {
  Operation op(Function::SetBindOptions, CFG_SQLCA_CFGSBOPT, ca);
  if (count < 1) return op.succeed();
  if (!block || !options || block->header.used + count > block->header.allocated) {
    return op.fail(Result::Internal, Reason::BadRequest);
  }
  if (const int32_t grant = options->option23;
      options->option26.length != 0 && grant != 6 && grant != 9 && grant != 10) {
    return op.fail(Result::Internal, Reason::BadValue);
  }
  std::vector<const Candidate*> chosen;
  const std::vector<Candidate> candidates = candidatesOf(*options, dcs);
  for (const Candidate& c : candidates) {
    if (!isSet(c)) continue;
    if (chosen.size() == count) return op.fail(Result::Internal, Reason::BadValue);
    chosen.push_back(&c);
  }
  if (chosen.size() != count) return op.fail(Result::Internal, Reason::TooFewBindOptions);
  // Only a complete set changes the block.
  for (const Candidate* c : chosen) {
    sqloptions& entry = block->option[block->header.used++];
    entry.type = c->type;
    entry.val = valueOf(*c);
  }
  return op.succeed();
}
