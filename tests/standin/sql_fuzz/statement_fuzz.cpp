// Any text through the statement reader of the stand-in: the scanner, the translation and the
// bind file parser must answer every input, and the scanner must agree with itself line by line.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/libvyr/statement_scanner.h"
#include "standin/sql/bind_file.h"
#include "standin/sql/translation.h"

using namespace vyr::standin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Outcome<Translation> translation = translate(text, {"FUZZ", "FUZZ"});
  if (translation && translation->sql.size() > 4 * text.size() + 1024) std::abort();

  std::vector<std::string> messages;
  (void)parseBindFile(text, messages);

  int32_t state = ScanState::Plain;
  sqla_scan_result found{};
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    sqlascan(text.data() + start, end - start, &state, &found);
    if (found.end > end - start || found.comment > end - start) std::abort();
    start = end + 1;
  }
  return 0;
}
