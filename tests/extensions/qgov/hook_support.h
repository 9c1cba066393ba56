// A database with a governor, a way to run SQL on it, and the bytes of the link's commands.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/query_latch.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {

// The database T with a table ITEMS of 300 rows, and its governor with a threshold of 1000 for
// every user: a scan of ITEMS passes, a cross join of it is governed.
class GovernedDatabase {
 public:
  GovernedDatabase();

  // Runs a statement and commits. Returns the sqlcode.
  int32_t execute(const std::string& statement) const;
  // The rows of a query, each as its values between bars.
  std::vector<std::string> rows(const std::string& statement) const;

  // The governor's jobs as "NUMBER STATUS COST USER TEXT".
  std::vector<std::string> jobs() const;

  // Puts the scripted child in the place of the query window, with this plan.
  void scriptChild(const std::string& plan) const;
  // What the child received, in hex; empty when it has not finished.
  std::string childOutput() const;

  // The file that holds the governor's tables.
  std::string governorFile() const;

  const ScratchMachine& machine() const { return machine_; }

 private:
  ScratchMachine machine_;
};

inline constexpr char kCheapQuery[] = "SELECT NAME FROM ITEMS WHERE ID = 7";
inline constexpr char kCostlyQuery[] =
    "SELECT COUNT(*) FROM ITEMS A, ITEMS B WHERE A.ID + B.ID = 301";

// The name of the user that runs the tests.
std::string systemUser();

std::unique_ptr<QLParms> parmsFor(std::string_view statement, char runMode = kRunModeConfirm);

// The hex of the link's values, as the child sends them.
struct Wire {
  std::string hex;
  Wire& command(uint8_t number);
  Wire& int16(int16_t value);
  Wire& int32(int32_t value);
  Wire& real(double value);
  Wire& boolean(bool value) { return command(value ? 1 : 0); }
  Wire& string(std::string_view text);
};

// Reads the hex that the child received, value by value.
class Reply {
 public:
  explicit Reply(std::string hex);
  uint8_t byte();
  int16_t int16();
  int32_t int32();
  double real();
  std::string string();
  // A unicode string as the client's text.
  std::string text();
  // The sqlcode block's sqlcode; its tokens and message are skipped.
  int32_t sqlcode();
  bool atEnd() const { return at_ == bytes_.size(); }

 private:
  std::string bytes_;
  size_t at_ = 0;
};

}  // namespace vyr::test
