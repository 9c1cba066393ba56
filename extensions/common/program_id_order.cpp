#include "extensions/common/program_id_order.h"

#include <array>
#include <utility>

namespace vyr::extensions {
namespace {

// The first byte of each 16-bit field that a layout swaps. A 'B' identifier is 40 bytes long.
struct LayoutRule {
  char letter;
  size_t size;
  std::array<size_t, 5> fields;
  size_t fieldCount;
};

constexpr LayoutRule kRules[] = {
    {'D', kProgramIdSize, {0, 2, 4, 6, 32}, 5},
    {'B', 40, {0, 2, 4, 6, 0}, 4},
    {'C', kProgramIdSize, {0, 2, 4, 6, 8}, 5},
};

// A letter at byte 3 is in this machine's order; at byte 2, in the other.
constexpr size_t kLetterHere = 3;
constexpr size_t kLetterSwapped = 2;

}  // namespace

ProgramIdLayout recognizeProgramId(const uint8_t* id) {
  for (const LayoutRule& rule : kRules) {
    if (id[kLetterHere] == rule.letter) return {rule.letter, rule.size, false};
    if (id[kLetterSwapped] == rule.letter) return {rule.letter, rule.size, true};
  }
  return {};
}

ProgramIdLayout putProgramIdInMachineOrder(uint8_t* id) {
  const ProgramIdLayout layout = recognizeProgramId(id);
  if (!layout.swapped) return layout;
  for (const LayoutRule& rule : kRules) {
    if (rule.letter != layout.letter) continue;
    for (size_t i = 0; i < rule.fieldCount; ++i)
      std::swap(id[rule.fields[i]], id[rule.fields[i] + 1]);
  }
  return layout;
}

}  // namespace vyr::extensions
