// The statement reader: SQL text, control lines, and the tool's own CONNECT and COMMIT lines.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "common/text.h"
#include "platform/libvyr.h"
#include "tools/qrybench/qrybench.h"

namespace vyr::qrybench {
namespace {

constexpr size_t kControlWidth = 255;
constexpr size_t kCommentColumn = 11;
constexpr size_t kNameWidth = 8;
constexpr size_t kUserWidth = 1024;

// The current line and where its unread part begins. Several statements on one line are taken
// from it in place, one after another: copying out what is left for each would cost the square of
// the line's length.
struct Line {
  std::string text;
  size_t at = 0;

  std::string_view rest() const { return std::string_view(text).substr(at); }
  bool empty() const { return at >= text.size(); }
  void clear() {
    text.clear();
    at = 0;
  }
};

Line input_ln;
bool inputDone = false;  // The input has no more lines.
int32_t scanState = ScanState::Plain;

// A line, read as the file mode's pattern reads it: leading white space and empty lines are
// skipped, and in file mode the white space behind the line too, so that the end shows at once.
bool readLine(Line& into) {
  // Cleared also when nothing more comes: a line left behind would be read again.
  into.clear();
  std::string& line = into.text;
  int c = 0;
  while ((c = getc_unlocked(instream)) != EOF && std::strchr(" \t\n\r\f\v", c)) {
  }
  if (c == EOF) return false;
  line.assign(1, static_cast<char>(c));
  while ((c = getc_unlocked(instream)) != EOF && c != '\n') line += static_cast<char>(c);
  if (fileinput) {
    while ((c = getc_unlocked(instream)) != EOF && std::strchr(" \t\n\r\f\v", c)) {
    }
    if (c != EOF) std::ungetc(c, instream);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool atEnd() {
  if (!fileinput) return false;
  const int c = getc_unlocked(instream);
  if (c == EOF) return true;
  std::ungetc(c, instream);
  return false;
}

// Leading decimal digits with an optional sign; a word without digits is 0.
int32_t numberOf(std::string_view word) {
  return static_cast<int32_t>(std::atol(std::string(word).c_str()));
}

void control_line(std::string_view line, comm_line_opt& options, stmt_info& current) {
  const std::string upper = toUpper(line.substr(0, kControlWidth));
  echo("%s\n", upper.c_str());
  const std::vector<std::string_view> w = words(upper);
  for (size_t i = 0; i < w.size(); ++i) {
    const auto value = [&] { return i + 1 < w.size() ? w[++i] : std::string_view(); };
    if (w[i] == "--#SET") continue;
    if (w[i] == "ROWS_OUT")
      current.rows_out = std::max(numberOf(value()), -1);
    else if (w[i] == "ROWS_FETCH")
      current.rows_fetch = std::max(numberOf(value()), -1);
    else if (w[i].starts_with("PAUSE")) {
      std::fflush(outstream);  // What ran so far can be read while the run waits.
      std::fputs("\nqrybench is paused.\n", stderr);
      std::fputs("\nPress ENTER to continue.\n", stderr);
      char answer[4000];
      if (!std::fgets(answer, sizeof answer, stdin)) clearerr(stdin);
    } else if (w[i] == "TIMESTAMP") {
      get_time_stamp();
    } else if (w[i] == "SLEEP") {
      const int seconds = numberOf(value());
      if (seconds >= 1) {
        std::fflush(outstream);
        std::fprintf(stderr, "\nSleeping for %d seconds.\n\n", seconds);
        sleep(static_cast<unsigned>(seconds));
      } else {
        std::fputs("\nSleep value must be greater then zero.\n\n", stderr);
      }
    } else if (w[i] == "AUTOCOMMIT") {
      const std::string_view v = value();
      if (v == "OFF" || v == "ON") {
        options.autocommit = v == "ON";
      } else {
        std::fputs("SYNTAX ERROR!!! AUTOCOMMIT option reset to default of ON\n", stderr);
        options.autocommit = 1;
      }
    }
  }
}

// A CONNECT line: checked here, so that a wrong one is not sent.
void connect_line(std::string_view line) {
  const std::string_view text = line.substr(0, line.find(';'));
  const std::vector<std::string_view> w = words(text);
  std::string shown;
  for (size_t i = 0; i < w.size(); ++i) {
    if (i > 0 && equalsIgnoreCase(w[i - 1], "USING")) break;
    shown += (i ? " " : "") + toUpper(w[i]);
  }
  echo("%s\n", shown.c_str());
  const auto word = [&](size_t i) { return i < w.size() ? toUpper(w[i]) : std::string(); };
  if (word(0) != "CONNECT") return refuse({w[0], "START-OF-STATEMENT", "CONNECT"});
  if (w.size() == 1) return connect_to(ConnectForm::Plain);
  if (word(1) == "RESET") return connect_to(ConnectForm::Reset);
  if (word(1) != "TO") return refuse({w[1], "CONNECT", "END-OF-STATEMENT"});
  if (w.size() < 3) return refuse({"END-OF-STATEMENT", "TO", "<identifier>"});
  dbname = std::string(w[2]).substr(0, kNameWidth);
  if (w.size() == 3) return connect_to(ConnectForm::To);
  if (word(3) != "USER") return refuse({w[3], "<identifier>", "USER"});
  if (w.size() < 5) return refuse({"END-OF-STATEMENT", "USER", "<identifier>"});
  if (word(5) != "USING")
    return refuse({w.size() > 5 ? w[5] : "END-OF-STATEMENT", "<identifier>", "USING"});
  if (w.size() < 7) return refuse({"END-OF-STATEMENT", "USING", "<identifier>"});
  userid = std::string(w[4]).substr(0, kUserWidth);
  passwd = std::string(w[6]).substr(0, kNameWidth);
  connect_to(ConnectForm::ToUserUsing);
}

void commit_line(std::string_view line) {
  const std::string text = toUpper(line.substr(0, line.find(';')));
  echo("%s\n", text.c_str());
  const std::vector<std::string_view> w = words(text);
  if (w[0] != "COMMIT") return refuse({w[0], "COMMIT", "END-OF-STATEMENT"});
  if (w.size() == 1 || (w.size() == 2 && w[1] == "WORK")) return commit();
  refuse({w[1], "COMMIT", "END-OF-STATEMENT"});
}

// The text from where its first word begins: past white space and comments.
std::string_view skipComments(std::string_view text) {
  while (true) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    size_t end = std::string_view::npos;
    if (text.starts_with("/*"))
      end = text.find("*/", 2);
    else if (text.starts_with("--"))
      end = text.find('\n');
    else
      return text;
    if (end == std::string_view::npos) return {};
    text.remove_prefix(end + (text[0] == '/' ? 2 : 1));
  }
}

StmtKind kindOf(std::string_view text) {
  const std::string_view body = skipComments(text);
  if (body.starts_with('(')) return STMT_QUERY;
  // The word ends where its letters do, so that "VALUES(1)" is a query too.
  size_t letters = 0;
  while (letters < body.size() && isLetter(body[letters])) ++letters;
  const std::string first = toUpper(body.substr(0, letters));
  return first == "SELECT" || first == "VALUES" || first == "WITH" ? STMT_QUERY : STMT_OTHER;
}

// Adds one line of SQL text; true when it ended the statement. What the line holds after the
// statement's ";" stays in input_ln for the next statement.
bool addText(std::string_view line, std::string& text, stmt_info& current) {
  sqla_scan_result found{};
  sqlascan(line.data(), line.size(), &scanState, &found);
  const bool ends = found.end < found.comment;
  const std::string_view part = line.substr(0, ends ? found.end : found.comment);
  // A lone ";" is no statement: it gets no number and shows nothing.
  const bool shown = !trim(text).empty() || !trim(part).empty();
  if (fileinput && trim(text).empty() && shown) echo("\nStatement # %d :\n", current.stmt_no);
  text += part;
  if (!ends) text += "  ";
  if (fileinput && shown) {
    echoText(part);
    echoText(" ");
  }
  if (!ends) return false;
  const std::string_view rest = line.substr(found.end + 1);
  int32_t restState = ScanState::Plain;
  sqla_scan_result restScan{};
  sqlascan(rest.data(), rest.size(), &restState, &restScan);
  // White space or a comment after the ";" is no statement.
  if (!trim(rest.substr(0, std::min(restScan.comment, restScan.end))).empty() ||
      restScan.end < restScan.comment) {
    input_ln.at = static_cast<size_t>(rest.data() - input_ln.text.data());
  }
  return true;
}

// A statement as its lines are gathered.
struct Gathering {
  std::string text;
  bool complete = false;  // Its ";" was read.
  bool gathered = false;  // It has SQL text.
};

enum class Next { Line, NoMore, Quit };

// The next line into input_ln, unless one waits there. At the prompt, "quit" ends the input
// and "help" shows the help screen.
Next nextLine() {
  while (input_ln.empty()) {
    if (!fileinput) {
      std::fputs("QRYBENCH> ", outstream);
      std::fflush(outstream);
      clearerr(instream);
    }
    if (inputDone || !readLine(input_ln)) {
      inputDone = true;
      return Next::NoMore;
    }
    const std::string_view line = input_ln.rest();
    if (!fileinput && (line.starts_with("quit") || line.starts_with("QUIT"))) {
      input_ln.clear();
      inputDone = true;
      return Next::Quit;
    }
    if (!fileinput && (line.starts_with("help") || line.starts_with("HELP"))) {
      online_help();
      input_ln.clear();
    }
  }
  return Next::Line;
}

// One line: a control line, a block mark, a comment, the tool's own CONNECT or COMMIT, or SQL
// text. A block mark is returned as its kind. Every line is told by how it begins, also one in
// the middle of a statement, unless a string, a quoted name or a comment is open.
std::optional<int> takeLine(std::string_view line, Gathering& g, comm_line_opt& options,
                            stmt_info& current, ctrl_flags& flags) {
  if (scanState != ScanState::Plain) {
    // Inside a string, a quoted name or a comment that an earlier line opened.
  } else if (line.starts_with("--#SET")) {
    control_line(line, options, current);
    return std::nullopt;
  } else if (line.starts_with("--#BGBLK")) {
    flags.in_block = 1;
    return STMT_BLOCK_BEGIN;
  } else if (line.starts_with("--#EOBLK")) {
    flags.in_block = 0;
    return STMT_BLOCK_END;
  } else if (line.starts_with("--#COMMENT")) {
    const std::string_view comment = line.substr(std::min(kCommentColumn, line.size()));
    echo("%.*s\n", static_cast<int>(comment.size()), comment.data());
    return std::nullopt;
  } else if (line.starts_with("--")) {
    return std::nullopt;
  } else if (line.starts_with("connect") || line.starts_with("CONNECT")) {
    connect_line(line);
    if (connect_check() != 0) return STMT_FAILED;
    return std::nullopt;
  } else if (line.starts_with("commit") || line.starts_with("COMMIT")) {
    commit_line(line);
    if (connect_check() != 0) return STMT_FAILED;
    return std::nullopt;
  }
  g.complete = addText(line, g.text, current);
  g.gathered = true;
  return std::nullopt;
}

// Reads lines until a statement is complete or the input ends. Returns a block mark's kind.
std::optional<int> gather(Gathering& g, comm_line_opt& options, stmt_info& current,
                          ctrl_flags& flags) {
  while (!g.complete) {
    const Next next = nextLine();
    // "quit" ends the run; a statement still being typed does not run.
    if (next == Next::Quit) {
      flags.eof = 1;
      return STMT_END;
    }
    if (next == Next::NoMore) return std::nullopt;
    // The line is taken whole, unless a statement ends in it with more to come.
    const std::string_view line = input_ln.rest();
    input_ln.at = input_ln.text.size();
    if (const std::optional<int> mark = takeLine(line, g, options, current, flags)) return mark;
    if (fileinput && atEnd() && input_ln.empty()) inputDone = true;
    if (inputDone && input_ln.empty()) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

int Get_SQL_stmt(comm_line_opt& options, stmt_info& current, ctrl_flags& flags) {
  bool dashes = true;
  while (true) {
    Gathering g;
    scanState = ScanState::Plain;
    if (std::exchange(dashes, true)) echoText("\n---------------------------------------------\n");
    if (const std::optional<int> mark = gather(g, options, current, flags)) return *mark;
    if (inputDone && input_ln.empty()) flags.eof = 1;
    const std::string_view body = trim(g.text);
    if (body.empty() && g.complete && !flags.eof) {
      dashes = false;  // A lone ";" ends no run.
      continue;
    }
    if (fileinput) {
      echoText("\n");
    } else if (g.gathered) {
      echo("\nStatement # %d :\n", current.stmt_no);
      echo("%s\n", g.text.c_str());
    }
    if (body.empty()) return STMT_END;
    if (body.size() > kMaxStatement) {
      echo("\nThe statement is longer than %zu characters and was not run.\n", kMaxStatement);
      return STMT_REFUSED;
    }
    current.text = std::string(body);
    return kindOf(current.text);
  }
}

}  // namespace vyr::qrybench
