// A response file read into its entries. Comments, blank lines and keywords without a value are
// dropped; of a keyword that may not repeat only the last line counts. After reading, the values
// that limit each other are checked together.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "installer/batch/response/keyword.h"

namespace vyr {

namespace ResponseStatus {
enum : int32_t {
  Valid = 0,
  SomeInvalid = 1,  // an entry is no keyword or has an invalid value, or a cross check failed
  NotOpened = 2,
  ReadError = 3,
  OutOfMemory = 4,
};
}  // namespace ResponseStatus

// The group of keywords whose agent limits CheckAgentKeywords compares.
namespace AgentGroup {
enum : int32_t { Instance = 1, DataLink = 2, ControlServer = 3 };
}  // namespace AgentGroup

// The longest line that the reader takes, without its line end. A longer line is one line all
// the same: it is refused whole, so that nothing in its tail is read as a line of its own.
inline constexpr size_t kLongestResponseLine = 1023;

// A line with its line end; of a longer line only its first kLongestResponseLine bytes.
struct ResponseLine {
  std::string text;
  bool tooLong = false;
};

// Reads the next physical line of the stream; false at its end.
bool readResponseLine(FILE* stream, ResponseLine& line);

class ResponseFile {
 public:
  // Reads the file at `path`; one that does not open gives NotOpened.
  explicit ResponseFile(const char* path);
  // Reads an open stream from its start, and leaves it open. `name` is the path it was opened
  // by, when there is one: relative file names in values start from its folder.
  explicit ResponseFile(FILE* stream, std::string_view name = "");
  ResponseFile(const ResponseFile&) = delete;
  ResponseFile& operator=(const ResponseFile&) = delete;

  int32_t numberOfKeywords() const { return static_cast<int32_t>(entries_.size()); }
  int32_t getStatus() const { return status_; }
  // Null when the index is out of range.
  keyword* getKeyword(int32_t index);
  // The first entry at or after `from` of that name, in any case; -1 or null when none.
  int32_t getKeywordIndex(const char* name, int32_t from) const;
  keyword* getKeyword(const char* name, int32_t from);
  // Empty when the file was handed over as a stream.
  std::string_view getFileName() const { return fileName_; }

  void ParseResponseFile(FILE* stream);
  void CheckAgentKeywords(int32_t group);

 private:
  // Reads every line as an entry, and marks those that a later line of the same name replaces.
  // Returns the number of invalid entries that stay.
  int readEntries(FILE* stream, std::vector<bool>& replaced);
  void dropReplaced(const std::vector<bool>& replaced);
  void checkDirectoryNames();
  void checkBackupTarget();

  int32_t status_ = ResponseStatus::Valid;
  std::vector<keyword> entries_;
  std::string fileName_;
};

}  // namespace vyr
