#include "installer/engine/command_line.h"

#include "common/quote.h"

namespace vyr {
namespace {

// Where in a shell line a placeholder stands.
enum class ShellContext { Unquoted, SingleQuoted };

// A word of the template, with the positions of its placeholders.
struct TemplateWord {
  std::string text;
  std::vector<size_t> slots;  // offsets of "%s" in text
};

std::vector<TemplateWord> templateWords(std::string_view line) {
  std::vector<TemplateWord> result;
  for (std::string& word : splitWords(line)) {
    TemplateWord parsed{std::move(word), {}};
    // "%%" is a percent sign that a program-built piece brought along, never a placeholder.
    for (size_t at = parsed.text.find('%'); at != std::string::npos;
         at = parsed.text.find('%', at + 2)) {
      if (parsed.text.compare(at, 2, "%s") == 0) parsed.slots.push_back(at);
    }
    result.push_back(std::move(parsed));
  }
  return result;
}

std::string literal(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    plain += text[i];
    if (text.compare(i, 2, "%%") == 0) ++i;
  }
  return plain;
}

ShellContext contextAt(std::string_view shellText, size_t offset) {
  bool quoted = false;
  for (size_t i = 0; i < offset && i < shellText.size(); ++i) {
    if (!quoted && shellText[i] == '\\') {
      ++i;
    } else if (shellText[i] == '\'') {
      quoted = !quoted;
    }
  }
  return quoted ? ShellContext::SingleQuoted : ShellContext::Unquoted;
}

std::string quoteIn(ShellContext context, const FormatArg& value) {
  const std::string text = value.asText();
  if (context == ShellContext::SingleQuoted) return shellQuotedInside(text);
  return value.isQuoted() ? '\'' + shellQuotedInside(text) + '\'' : shellWord(text);
}

// Which words of a template are shell text: the line after "ksh -c", and every word after the
// user of "./vyriexec USER", which the program joins into one line.
std::vector<bool> shellWords(const std::vector<TemplateWord>& words) {
  std::vector<bool> shell(words.size(), false);
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    const bool ksh = words[i].text.ends_with("ksh") && words[i + 1].text == "-c";
    if (ksh && i + 2 < words.size()) shell[i + 2] = true;
  }
  if (!words.empty() && words[0].text == "./vyriexec") {
    for (size_t i = 2; i < words.size(); ++i) shell[i] = true;
  }
  return shell;
}

// The template with its placeholders filled, in its own spelling: a value that stands between
// the template's double quotes has its quotes and backslashes escaped, as splitWords reads them.
std::string filledTemplate(std::string_view templateText, const std::vector<std::string>& fills) {
  std::string line;
  bool quoted = false;
  auto fill = fills.begin();
  for (size_t i = 0; i < templateText.size(); ++i) {
    const char c = templateText[i];
    if (c == '%' && i + 1 < templateText.size() && templateText[i + 1] == '%') {
      line += '%';
      ++i;
    } else if (c == '%' && i + 1 < templateText.size() && templateText[i + 1] == 's') {
      const std::string value = fill != fills.end() ? *fill++ : "";
      for (const char v : value) {
        if (quoted && (v == '"' || v == '\\')) line += '\\';
        line += v;
      }
      ++i;
    } else {
      line += c;
      if (quoted && c == '\\' && i + 1 < templateText.size()) {
        line += templateText[++i];
      } else if (c == '"') {
        quoted = !quoted;
      }
    }
  }
  return line;
}

// The line as the template spells it, when that reads back as the words; else the words joined.
std::string lineOf(std::string_view templateText, const std::vector<std::string>& fills,
                   const std::vector<std::string>& words) {
  std::string line = filledTemplate(templateText, fills);
  return splitWords(line) == words ? line : joinWords(words);
}

}  // namespace

CommandLine fillCommand(std::string_view templateText, const std::vector<FormatArg>& values,
                        int secret);

std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i];
      }
      words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else if (c == ' ') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::string wordForLine(std::string_view word) {
  if (!word.empty() && word.find_first_of(" \"") == word.npos) return std::string(word);
  std::string quoted = "\"";
  for (const char c : word) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string joinWords(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    line += wordForLine(word);
  }
  return line;
}

CommandLine buildCommand(std::string_view templateText, FormatArgs values, int secret) {
  // Raw pieces go into the template itself; the other values fill what is left.
  std::string text;
  std::vector<FormatArg> kept;
  int keptSecret = -1;
  auto value = values.begin();
  for (size_t i = 0; i < templateText.size(); ++i) {
    if (templateText.compare(i, 2, "%s") == 0 && value != values.end()) {
      if (value->isRaw()) {
        // Its own percent signs are doubled, so that no value inside it becomes a placeholder.
        for (const char c : value->asText()) text += c == '%' ? "%%" : std::string(1, c);
      } else {
        if (value - values.begin() == secret) keptSecret = static_cast<int>(kept.size());
        kept.push_back(*value);
        text += "%s";
      }
      ++value;
      ++i;
    } else {
      text += templateText[i];
    }
  }
  return fillCommand(text, kept, keptSecret);
}

CommandLine fillCommand(std::string_view templateText, const std::vector<FormatArg>& values,
                        int secret) {
  const std::vector<TemplateWord> words = templateWords(templateText);
  const std::vector<bool> shell = shellWords(words);
  CommandLine command;
  std::vector<std::string> shownWords;
  auto value = values.begin();
  int index = 0;
  std::vector<std::string> realFills, maskedFills;
  for (size_t w = 0; w < words.size(); ++w) {
    std::string real;
    std::string masked;
    size_t copied = 0;
    for (const size_t slot : words[w].slots) {
      const std::string fixed =
          literal(std::string_view(words[w].text).substr(copied, slot - copied));
      real += fixed;
      masked += fixed;
      const FormatArg given = value != values.end() ? *value : FormatArg("");
      if (value != values.end()) ++value;
      if (index == secret) {
        command.input = given.asText() + '\n';
        realFills.emplace_back(kSecretFromInput);
        maskedFills.emplace_back(kSecretMask);
      } else {
        const std::string filled =
            shell[w] ? quoteIn(contextAt(words[w].text, slot), given) : given.asText();
        realFills.push_back(filled);
        maskedFills.push_back(filled);
      }
      real += realFills.back();
      masked += maskedFills.back();
      copied = slot + 2;
      ++index;
    }
    const std::string rest = literal(std::string_view(words[w].text).substr(copied));
    real += rest;
    masked += rest;
    command.words.push_back(std::move(real));
    shownWords.push_back(std::move(masked));
  }
  command.text = lineOf(templateText, realFills, command.words);
  command.shown = lineOf(templateText, maskedFills, shownWords);
  return command;
}

}  // namespace vyr
