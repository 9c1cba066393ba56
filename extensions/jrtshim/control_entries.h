// The control entries at the end of a jrtshim descriptor, counted back from its used-entry count
// n. Texts are VARCHARs: a 16-bit length and that many bytes.
//
//   n-13  dynamic statements only: one character, the statement piece, ',', the identifier
//   n-12  the package identifier: its bytes as decimal numbers separated by ','
//   n-11  SMALLINT  the call type of the final run call
//   n-10  SMALLINT  the section of the first statement
//   n-9   one direction character per host variable: '0' '1' input, '2' '3' output
//   n-8   not read
//   n-7   INTEGER   the number of statements; 1 or more makes a compound statement
//   n-6   INTEGER   1: stop after the first N statements, N being host variable 0
//   n-5   the host-variable count of each statement, decimal, separated by ','
//   n-4   one kind character per statement (StatementKind); '3' first makes it dynamic
//   n-3   a name that a statement of kind '2' takes as its first input
//   n-2   text put before the piece of a dynamic statement
//   n-1   text put after it
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "extensions/common/program_id_order.h"
#include "platform/sqlda.h"

namespace vyr::sqlj {

namespace StatementKind {
enum Value : char {
  ResultLast = '1',     // The first of several variables is registered last.
  TakesName = '2',      // The name entry is the first input.
  Dynamic = '3',        // As the first kind: the group is one dynamic statement.
  CommitInGroup = '4',  // A compound part that commits, with no section and no lists.
};
}  // namespace StatementKind

namespace Direction {
inline constexpr bool isInput(char c) { return c == '0' || c == '1'; }
inline constexpr bool isOutput(char c) { return c == '2' || c == '3'; }
}  // namespace Direction

inline constexpr int kControlEntries = 12;
inline constexpr int kDynamicControlEntries = 13;
inline constexpr size_t kNameCapacity = 256;

struct ProgramId {
  uint8_t bytes[extensions::kProgramIdSize] = {};
  size_t given = 0;  // How many the text held, also beyond those that fit.
};

// What the control entries say. The texts point into the caller's descriptor.
struct ControlEntries {
  bool dynamic = false;
  int hostVariables = 0;  // The entries before the control entries.
  ProgramId id;
  int16_t callType = 0;
  int16_t section = 0;
  std::string_view directions;
  int32_t statementCount = 0;
  int32_t stopAfterFirst = 0;
  std::string_view variableCounts;
  std::string_view kinds;
  std::string_view name;  // At most kNameCapacity - 1 bytes.
  std::string_view before;
  std::string_view after;
  std::string_view dynamicText;
};

// Reads the control entries, or nothing when the descriptor is too short to hold them.
std::optional<ControlEntries> readControlEntries(const sqlda& descriptor);

// Reads decimal byte values separated by ',' (each as strtol would, keeping its low byte) into
// the identifier until it is full, and counts them until the text ends.
ProgramId readProgramId(std::string_view text);

// The dynamic entry's parts: the piece after its first character, up to the first ',', and the
// identifier behind that ','. Nothing when there is no ','.
struct DynamicPiece {
  std::string_view piece;
  ProgramId id;
};
std::optional<DynamicPiece> readDynamicPiece(std::string_view text);

// Walks a list of decimal numbers separated by ','. An exhausted list gives 0.
class NumberList {
 public:
  explicit NumberList(std::string_view text) : rest_(text) {}
  int32_t next();

 private:
  std::string_view rest_;
};

}  // namespace vyr::sqlj
