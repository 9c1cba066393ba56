// A command line: the words that run and the text that the log shows. A value fills a %s of a
// template and always reaches the program as one literal word, whatever it holds: where the word
// goes straight to the program it is taken as it is; where it lands in a shell line (the line of
// "ksh -c", or the line that vyriexec runs) it is quoted for that shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "installer/engine/text_format.h"

namespace vyr {

// A secret never goes on a command line, where every local user can read it while the program
// runs: the program reads it from its standard input where its line has this word.
constexpr std::string_view kSecretFromInput = "-";
// What the log and the trace show in the secret's place; it tells nothing of its length.
constexpr std::string_view kSecretMask = "********";

struct CommandLine {
  std::vector<std::string> words;
  std::string text;   // as it runs; a word that needs it is shown quoted
  std::string shown;  // the same, with the secret's place masked: for the log and the trace
  std::string input;  // the secret and a line end, for the program's standard input

  bool empty() const { return words.empty(); }
};

// Fills a template's %s with the values in order. A raw value (FormatArg::Raw) becomes part of the
// template, but whatever it holds is never a placeholder. The value at `secret` (or -1) goes to
// `input`; its placeholder takes kSecretFromInput, and kSecretMask in `shown`. Values beyond the
// template's placeholders are ignored, missing ones are empty.
CommandLine buildCommand(std::string_view templateText, FormatArgs values, int secret = -1);

// Splits a line into words at blanks. A double quote opens a quoted word, in which a backslash
// takes the next character literally; a quote within a word ends that word.
std::vector<std::string> splitWords(std::string_view line);

// The word as the splitter reads it back: unchanged when it is plain, else double-quoted.
std::string wordForLine(std::string_view word);

// Joins words into a line that splitWords reads back the same.
std::string joinWords(const std::vector<std::string>& words);

}  // namespace vyr
