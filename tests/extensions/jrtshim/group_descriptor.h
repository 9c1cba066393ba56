// Descriptors for jrtshim, built the way the SQLJ run time lays them out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sqlda.h"

namespace vyr::test {

// The control entries, as values. Texts are sent as VARCHARs.
struct GroupControl {
  std::string dynamicText;  // Sent only when kinds starts with '3'.
  std::string programId;
  int16_t callType = 24;
  int16_t section = 1;
  std::string directions;
  int32_t statementCount = 0;
  int32_t stopAfterFirst = 0;
  std::string variableCounts;
  std::string kinds;
  std::string name;
  std::string before;
  std::string after;
};

// The decimal text of an identifier: each byte as a number, separated by ','.
std::string programIdText(const std::vector<uint8_t>& bytes);

// A level 'D' identifier of a little-endian producer, for package `name`.
std::vector<uint8_t> sampleProgramId(const std::string& name = "SQLJPKG");

struct HostVariable {
  int16_t type;
  int16_t length;
  std::string value;       // Its bytes.
  uint32_t lobLength = 0;  // For a LOB: the long length in the second half.
};

// Owns a descriptor and every buffer that its entries point to.
class GroupDescriptor {
 public:
  GroupDescriptor(const std::vector<HostVariable>& variables, const GroupControl& control);

  sqlda* get() { return reinterpret_cast<sqlda*>(storage_.data()); }
  int16_t* indicator(size_t variable) { return &indicators_[variable]; }
  uint32_t* actualLength(size_t variable) { return &actualLengths_[variable]; }

 private:
  void setText(sqlvar& entry, const std::string& text);
  void setNumber(sqlvar& entry, int16_t type, const void* value, size_t size);

  std::vector<uint64_t> storage_;
  std::vector<std::unique_ptr<char[]>> buffers_;
  std::vector<int16_t> indicators_;
  std::vector<uint32_t> actualLengths_;
};

}  // namespace vyr::test
