/*
 * Header, key and raw lines alike end in line(), which copies the text and its line end into the
 * caller's buffer; when the next line would not fit, the buffer is first appended to the file. The
 * first failed append stays in result_, and later calls return it without writing. finish() has to
 * come last, because lines still in the buffer reach the file through a flush and the destructor
 * does none.
 */
#include "cfgapi/exchange/group_writer.h"

#include <cstring>

#include "cfgapi/exchange/exchange.h"
#include "cfgapi/exchange/profile_text.h"

namespace vyr {

int GroupWriter::header(std::string_view name, std::string_view qualifier,
                        std::string_view second) {
  std::string text = "[";
  text += name;
  if (!qualifier.empty() || !second.empty()) {
    text += '>';
    text += qualifier;
    if (!second.empty()) {
      text += ':';
      text += second;
    }
  }
  text += ']';
  return line(text);
}

int GroupWriter::text(std::string_view key, std::string_view value) {
  std::string text(key);
  text += '=';
  text += value;
  return line(text);
}

int GroupWriter::number(std::string_view key, long long value) {
  return text(key, std::to_string(value));
}

int GroupWriter::yesNo(std::string_view key, bool yes) {
  return text(key, yes ? CFG_PROVALUE_YES : CFG_PROVALUE_NO);
}

int GroupWriter::line(std::string_view line) {
  if (result_) return result_;
  const size_t size = line.size() + std::strlen(CFG_LINE_END);
  // With 4090 bytes used, a line of 10 would make 4100, over 4096, so the 4090 go out first and
  // the line starts an empty buffer.
  if (used_ + size > kExportBufferSize) {
    if (flush()) return result_;
  }
  if (size > kExportBufferSize) {
    // Longer than any line of a profile; written on its own.
    const std::string whole = std::string(line) + CFG_LINE_END;
    return result_ = cfgWriteToEndOfFile(cb_, file_, whole.data(),
                                         static_cast<uint32_t>(whole.size()), ca_);
  }
  std::memcpy(buffer_ + used_, line.data(), line.size());
  std::memcpy(buffer_ + used_ + line.size(), CFG_LINE_END, std::strlen(CFG_LINE_END));
  used_ += size;
  return 0;
}

int GroupWriter::flush() {
  if (result_ || used_ == 0) return result_;
  result_ = cfgWriteToEndOfFile(cb_, file_, buffer_, static_cast<uint32_t>(used_), ca_);
  used_ = 0;
  return result_;
}

int GroupWriter::finish() {
  if (line("")) return result_;
  return flush();
}

}  // namespace vyr
