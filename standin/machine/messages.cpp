/*
 * Turns a message number into text. findMessage reads the pattern from a catalog file and puts the
 * tokens in; messageFor does so for a Status and falls back to a plain line with the code when
 * there is no catalog or no such message. wrapLines stands apart and works on finished text.
 */
#include "standin/machine/messages.h"

#include <dlfcn.h>
#include <nl_types.h>

#include <climits>
#include <filesystem>

#include "common/text.h"
#include "common/undo.h"
#include "platform/libvyr/texts.h"

namespace vyr::standin {
namespace {

namespace fs = std::filesystem;

// For a program, the loader knows only the name that it was called by.
fs::path findCatalogDirectory() {
  Dl_info module{};
  dladdr(reinterpret_cast<void*>(findCatalogDirectory), &module);
  const bool inLibrary = module.dli_fname && fs::path(module.dli_fname).extension() == ".so";
  std::error_code ignored;
  const fs::path file = fs::canonical(inLibrary ? module.dli_fname : "/proc/self/exe", ignored);
  // Drops the file name, then the directory above it: /opt/x/lib/a.so gives /opt/x/msg.
  return file.parent_path().parent_path() / "msg";
}

std::optional<std::string> readPattern(std::string_view catalog, int number) {
  static const fs::path directory = findCatalogDirectory();
  const nl_catd opened = catopen((directory / catalog).c_str(), 0);
  if (opened == reinterpret_cast<nl_catd>(-1)) return std::nullopt;
  // Runs after the return value is built, so the pattern is copied before its catalog is closed.
  const Undo close([&] { catclose(opened); });
  const char* pattern = catgets(opened, NL_SETD, number, nullptr);
  return pattern ? std::optional<std::string>(pattern) : std::nullopt;
}

std::string substitute(std::string_view pattern, std::span<const std::string_view> tokens) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && isDigit(pattern[i + 1])) {
      // "%1" gives index 0. "%0" wraps to a huge index and, like a number beyond the tokens, adds
      // nothing. Only one digit is read: "%10" is the first token and a "0".
      const size_t index = pattern[++i] - '1';
      if (index < tokens.size()) text += tokens[index];
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace

std::optional<std::string> findMessage(std::string_view catalog, int32_t code,
                                       std::span<const std::string_view> tokens) {
  // The one value whose std::abs overflows. Otherwise codes -104 and 104 share message 104.
  if (code == INT32_MIN) return std::nullopt;
  const std::optional<std::string> pattern = readPattern(catalog, std::abs(code));
  return pattern ? std::optional(substitute(*pattern, tokens)) : std::nullopt;
}

std::string messageFor(const Status& status) {
  const std::vector<std::string_view> tokens(status.tokens().begin(), status.tokens().end());
  return findMessage(kSqlTextCatalog, status.code(), tokens)
      .value_or(formatText("Failed with sqlcode %d.", status.code()));
}

std::string wrapLines(std::string text, size_t width) {
  size_t lineStart = 0;
  size_t lastBlank = text.npos;
  for (size_t i = 0; width > 0 && i < text.size(); ++i) {
    if (text[i] == ' ' || text[i] == '\n') lastBlank = i;
    // With width 5, "aaa bbb" reaches the limit at index 5 and breaks at the blank at 3. A word
    // longer than the width runs on to the next blank.
    if (lastBlank != text.npos && (text[i] == '\n' || i - lineStart >= width)) {
      text[lastBlank] = '\n';
      lineStart = std::exchange(lastBlank, text.npos) + 1;
    }
  }
  return text;
}

}  // namespace vyr::standin
