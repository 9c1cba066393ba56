/*
 * Turns the text of a bind file into a BindFile and back. parseBindFile walks the lines once: the
 * first line that is neither blank nor a "#" line must be the header, and each such line after it
 * is a name field or goes to parseSection. Complaints about single lines gather in `messages`
 * while the walk goes on, and any entry there fails the whole parse. formatBindFile writes the
 * form that parseBindFile reads.
 */
#include "standin/sql/bind_file.h"

#include <set>

#include "common/text.h"

namespace vyr::standin {
namespace {

constexpr size_t kNameWidth = 8;

// `words` must be views into `line` itself, since the text of a static section is cut out by
// pointer distance. For "section 4 cursor C4 hold SELECT 1", `next` moves from 2 to 4 and then to
// 5, and the text starts at SELECT with its inner spacing kept.
bool parseSection(std::vector<std::string_view> words, std::string_view line, Section& section) {
  if (words.size() < 3) return false;
  const std::optional<int> number = parseNumber<int>(words[1]);
  if (!number || *number < 1) return false;
  section.number = *number;
  size_t next = 2;
  if (words[next] == "cursor") {
    if (words.size() < next + 3) return false;
    section.cursor = toUpper(words[next + 1]);
    next += 2;
    if (words[next] == "hold") {
      section.hold = true;
      if (++next >= words.size()) return false;
    }
  } else if (words[next] == "statement") {
    if (++next >= words.size()) return false;
  }
  // Only as the last word does it make the section dynamic; with more words behind it, it begins a
  // static text.
  if (words[next] == "dynamic" && next + 1 == words.size()) {
    section.dynamic = true;
    return true;
  }
  // Without a cursor the word "statement" is required, so "section 3 VALUES USER" is refused.
  if (words[2] != "statement" && section.cursor.empty()) return false;
  section.text = std::string(trim(line.substr(words[next].data() - line.data())));
  return true;
}

}  // namespace

// `messages` has to be empty on entry, as its size decides the result.
Outcome<BindFile> parseBindFile(std::string_view text, std::vector<std::string>& messages) {
  BindFile file;
  std::set<int> numbers;
  size_t lineNumber = 0;
  bool header = false;
  for (std::string_view line : split(text, '\n')) {
    ++lineNumber;
    line = trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    const std::vector<std::string_view> words = vyr::words(line);
    const auto bad = [&](std::string_view why) {
      messages.push_back(formatText("line %zu: %.*s", lineNumber, int(why.size()), why.data()));
    };
    if (!header) {
      header = line == kBindFileHeader;
      if (!header) {
        bad("this is not a bind file");
        return Status(SqlCode::BadBindFile, {"1"});
      }
      continue;
    }
    std::string* field = words[0] == "package"   ? &file.package
                         : words[0] == "creator" ? &file.creator
                         : words[0] == "token"   ? &file.token
                         : words[0] == "options" ? &file.options
                                                 : nullptr;
    if (field) {
      if (words.size() != 2 || words[1].size() > kNameWidth)
        bad("the value is missing or too long");
      else
        *field = words[1];
      continue;
    }
    Section section;
    if (words[0] != "section" || !parseSection(words, line, section)) {
      bad("the line is not a section");
    } else if (!numbers.insert(section.number).second) {
      bad("the section number is taken");
    } else {
      file.sections.push_back(std::move(section));
    }
  }
  if (!header) messages.push_back("line 1: this is not a bind file");
  // Skipped without a header, so an empty file gets one message and not two.
  if (header && (file.package.empty() || file.token.empty())) {
    messages.push_back("the package name or its token is missing");
  }
  if (!messages.empty()) return Status(SqlCode::BadBindFile, {std::to_string(messages.size())});
  if (file.creator.empty()) file.creator = "NULLID";
  file.package = toUpper(file.package);
  file.creator = toUpper(file.creator);
  return file;
}

std::string formatBindFile(const BindFile& file) {
  std::string text = std::string(kBindFileHeader) + "\n";
  text += "package " + file.package + "\ncreator " + file.creator + "\ntoken " + file.token + "\n";
  if (!file.options.empty()) text += "options " + file.options + "\n";
  // The words go out in the order parseSection expects: cursor, hold, then dynamic or the text.
  for (const Section& s : file.sections) {
    text += "section " + std::to_string(s.number);
    if (!s.cursor.empty())
      text += " cursor " + s.cursor + (s.hold ? " hold" : "");
    else if (!s.dynamic)
      text += " statement";
    text += s.dynamic ? std::string(" dynamic") : " " + s.text;
    text += "\n";
  }
  return text;
}

}  // namespace vyr::standin
