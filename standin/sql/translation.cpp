/*
 * Rewrites one statement into SQL for SQLite, and notes its kind, its select items and the tables
 * it names. run() first refuses bad tokens in check(), then classifies the statement: COMMIT and
 * ROLLBACK are finished at once, a query has its items collected, and CREATE TABLE has column
 * checks prepared in appendAfter_. A single pass over the tokens then writes out_, with word() and
 * symbol() sharing flags and depths that say what the next name means. Methods that take the token
 * index by reference may move it past further tokens they used.
 */
#include "standin/sql/translation.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "common/text.h"
#include "standin/sql/datetime_functions.h"
#include "standin/sql/tokenizer.h"

namespace vyr::standin {
namespace {

// Words after a table name that are not its correlation name.
constexpr std::string_view kClauseWords[] = {
    "WHERE", "GROUP",   "ORDER",  "HAVING",  "UNION",   "EXCEPT", "INTERSECT", "JOIN",
    "INNER", "LEFT",    "RIGHT",  "FULL",    "CROSS",   "OUTER",  "NATURAL",   "ON",
    "USING", "SET",     "LIMIT",  "FETCH",   "FOR",     "WITH",   "VALUES",    "SELECT",
    "AS",    "OFFSET",  "WINDOW", "DEFAULT", "INDEXED", "NOT",    "RETURNING", "OPTIMIZE",
    "READ",  "DEFAULT", "ADD",    "RENAME",  "DROP",    "ALTER",  "IF",        "LIKE"};

// Words that end a FROM list at its own depth.
constexpr std::string_view kFromEnd[] = {"WHERE",  "GROUP",     "ORDER", "HAVING", "UNION",
                                         "EXCEPT", "INTERSECT", "LIMIT", "FETCH",  "WINDOW",
                                         "FOR",    "OPTIMIZE",  "SET"};

bool isOneOf(const Token& token, std::span<const std::string_view> words) {
  return token.kind == TokenKind::Word &&
         std::ranges::any_of(words, [&](std::string_view w) { return token.isWord(w); });
}

bool isName(const Token& token) {
  return token.kind == TokenKind::Word || token.kind == TokenKind::QuotedName;
}

// A name part as stored: words in upper case, quoted names as written.
std::string partOf(const Token& token) {
  return token.kind == TokenKind::QuotedName ? unquote(token) : toUpper(token.text);
}

// Correlated references get their bare name as an alias, and a "(" after one means a table
// function. After a Plain one, as in INSERT INTO T (C), it opens a column list.
enum class TableUse { Plain, Correlated };

class Translator {
 public:
  Translator(std::string_view text, const NamingContext& context)
      : tokens_(tokenize(text)), context_(context) {}

  Outcome<Translation> run();
  Outcome<Translation> endOfUnit();

 private:
  size_t nextSignificant(size_t i) const {
    while (i < tokens_.size() && tokens_[i].isBlank()) ++i;
    return i;
  }
  const Token* peek(size_t i) const {
    i = nextSignificant(i);
    return i < tokens_.size() ? &tokens_[i] : nullptr;
  }
  Status check() const;
  StatementKind kindOf() const;
  void collectItems();
  void collectValuesRow(size_t i);
  void checkColumns();
  void symbolOrWord(size_t& i);
  size_t table(size_t i, TableUse use);
  bool specialRegister(size_t& i);
  bool datetimeCall(size_t& i);
  void word(size_t& i);
  void noteClause(const Token& t, bool query);
  void symbol(size_t i);
  // Ends the bracket that run() put round a bare VALUES item, and writes nothing when none is
  // open.
  void closeValuesItem() {
    if (valuesWrapped_) out_ += ')';
    valuesWrapped_ = false;
  }

  // Views into the caller's text, which must outlive the translator, as must the context below.
  std::vector<Token> tokens_;
  const NamingContext& context_;
  std::string out_;
  Translation result_;
  int depth_ = 0;
  bool expectTable_ = false;
  TableUse use_ = TableUse::Plain;
  // Bracket depth of each FROM list still open, the innermost last. A comma at that depth brings
  // another table.
  std::vector<int> fromDepths_;
  std::set<std::string> cteNames_;
  bool expectCte_ = false;
  int cteDepth_ = -1;
  // Depth of the VALUES list being written, or -1 outside one.
  int valuesDepth_ = -1;
  bool valuesItemStart_ = false;
  bool valuesWrapped_ = false;
  // One entry for each open "(", true where it was left out of the output, so that its ")" is left
  // out too.
  std::vector<bool> droppedParens_;
  // A query may begin here: at the start, after UNION, EXCEPT or INTERSECT, with or without ALL,
  // or after a "(" in such a place.
  bool atQueryStart_ = true;
  bool afterIndex_ = false;
  bool afterOn_ = false;                       // The last significant token was ON.
  std::map<size_t, std::string> appendAfter_;  // Text that follows a token in the output.
  std::vector<std::pair<int, size_t>> casts_;  // Open CASTs: depth inside, place of the word.
};

// The later passes rely on this one: after it no open or junk token is left, and nothing but
// blanks follows the first semicolon. A second semicolon is refused too.
Status Translator::check() const {
  bool ended = false;
  for (const Token& token : tokens_) {
    if (token.kind == TokenKind::Unterminated) {
      if (token.text.starts_with("/*")) return {SqlCode::UnexpectedToken, {"END-OF-STATEMENT"}};
      return {SqlCode::UnterminatedString, {std::string(token.text.substr(0, 20))}};
    }
    if (token.kind == TokenKind::Junk) {
      return {SqlCode::UnexpectedToken,
              {formatText("X'%02X'", static_cast<unsigned char>(token.text[0]))}};
    }
    if (token.isBlank()) continue;
    // SQLite reads a bracketed name as a quoted one; the product has no such names.
    if (token.isSymbol("[") || token.isSymbol("]")) {
      return {SqlCode::UnexpectedToken, {std::string(token.text)}};
    }
    if (ended) return {SqlCode::UnexpectedToken, {std::string(token.text.substr(0, 30))}};
    ended = token.kind == TokenKind::Semicolon;
  }
  return {};
}

StatementKind Translator::kindOf() const {
  const Token* first = peek(0);
  if (!first) return StatementKind::Other;
  if (first->isSymbol("(") || first->isWord("SELECT") || first->isWord("VALUES") ||
      first->isWord("WITH")) {
    return StatementKind::Query;
  }
  if (first->isWord("COMMIT")) return StatementKind::Commit;
  if (first->isWord("ROLLBACK")) return StatementKind::Rollback;
  if (first->isWord("CONNECT")) return StatementKind::Connect;
  if (first->isWord("UPDATE") || first->isWord("DELETE") || first->isWord("INSERT")) {
    return StatementKind::Change;
  }
  return StatementKind::Other;
}

// The select list of the first SELECT at the outermost query level, split at its commas.
void Translator::collectItems() {
  size_t i = 0;
  int depth = 0;
  for (; i < tokens_.size(); ++i) {
    const Token& t = tokens_[i];
    if (t.isSymbol("(")) ++depth;
    if (t.isSymbol(")")) --depth;
    // Depth 1 is let through for a query in brackets, as in (SELECT A FROM T).
    if (t.isWord("SELECT") && depth <= 1) break;
    if (t.isWord("VALUES") && depth <= 1) {
      collectValuesRow(i + 1);
      return;
    }
  }
  if (i == tokens_.size()) return;
  const int level = depth;
  SelectItem item;
  std::vector<const Token*> words;
  const auto finish = [&] {
    const std::string text(trim(item.text));
    item.text = text;
    // The last two words at the item's own depth decide the alias. COUNT(*) N ends in ")" and N,
    // so N is the alias; in A.B a dot comes before B, so there is none.
    if (words.size() >= 2 && isName(*words.back())) {
      const Token* before = words[words.size() - 2];
      const bool hasAs = before->isWord("AS");
      const bool plain = hasAs || isName(*before) || before->isSymbol(")") ||
                         before->kind == TokenKind::Number || before->kind == TokenKind::String;
      // CASE ... END ends in a word that names nothing.
      const bool caseEnd = !hasAs && words.back()->isWord("END");
      // CURRENT DATE is a register, not a column CURRENT with the alias DATE.
      if (plain && !caseEnd && !before->isWord("CURRENT")) {
        item.alias = partOf(*words.back());
      }
    }
    result_.items.push_back(item);
    item = {};
    words.clear();
  };
  for (++i; i < tokens_.size(); ++i) {
    const Token& t = tokens_[i];
    if (t.isSymbol("(")) ++depth;
    // In a bracketed query the ")" that closes it ends the list.
    if (t.isSymbol(")") && --depth < level) break;
    if (depth == level &&
        (t.isWord("FROM") || t.kind == TokenKind::Semicolon || isOneOf(t, kFromEnd))) {
      break;
    }
    if (depth == level && t.isSymbol(",")) {
      finish();
      continue;
    }
    if (depth == level && words.empty() && (t.isWord("DISTINCT") || t.isWord("ALL"))) continue;
    item.text += t.text;
    if (!t.isBlank() && depth == level) words.push_back(&t);
  }
  if (!trim(item.text).empty()) finish();
}

// The first row of VALUES, one item a value: "VALUES 1, 2" is two rows, "VALUES (1, 2)" one.
void Translator::collectValuesRow(size_t i) {
  i = nextSignificant(i);
  if (i >= tokens_.size()) return;
  const bool row = tokens_[i].isSymbol("(");
  int depth = 0;
  SelectItem item;
  for (size_t j = row ? i + 1 : i; j < tokens_.size(); ++j) {
    const Token& t = tokens_[j];
    if (t.isSymbol("(")) ++depth;
    if (t.isSymbol(")") && --depth < 0) break;
    if (depth == 0 && (t.isSymbol(",") || t.kind == TokenKind::Semicolon)) {
      result_.items.push_back({std::string(trim(item.text)), ""});
      item = {};
      // A bare value is a whole row, so its first comma ends the work; in a bracketed row the
      // comma starts the next item.
      if (!row || t.kind == TokenKind::Semicolon) return;
      continue;
    }
    item.text += t.text;
  }
  result_.items.push_back({std::string(trim(item.text)), ""});
}

// What a DATE, TIME or TIMESTAMP value must look like, and the conditions on its digits. `%1`
// stands for the column.
struct DatetimeRule {
  std::string_view type;
  std::string_view form;
  std::string_view range;
};
// The digits are compared as text, which works because the form fixes their places. A date goes
// through julianday() and back, so 30 February returns as a day in March and is refused. IS makes
// a NULL from julianday() false, where = would give NULL, which a CHECK lets pass. TIME allows
// 24.00.00 but not 24.00.01, since 240001 is above 240000. It tests minutes and seconds apart,
// since 23.75.00 gives 237500 and would get by. TIMESTAMP stops at hour 23.
constexpr DatetimeRule kDatetimeRules[] = {
    {"DATE", "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]",
     "substr(%1, 1, 4) <> '0000' AND date(julianday(%1)) IS %1"},
    {"TIME", "[0-9][0-9].[0-9][0-9].[0-9][0-9]",
     "substr(%1, 1, 2) || substr(%1, 4, 2) || substr(%1, 7, 2) <= '240000' AND "
     "substr(%1, 4, 2) <= '59' AND substr(%1, 7, 2) <= '59'"},
    {"TIMESTAMP",
     "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]-[0-9][0-9].[0-9][0-9].[0-9][0-9]."
     "[0-9][0-9][0-9][0-9][0-9][0-9]",
     "substr(%1, 1, 4) <> '0000' AND date(julianday(substr(%1, 1, 10))) IS substr(%1, 1, 10) AND "
     "substr(%1, 12, 2) <= '23' AND substr(%1, 15, 2) <= '59' AND substr(%1, 18, 2) <= '59'"},
};

std::string withColumn(std::string_view pattern, const std::string& column) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    if (pattern.substr(at).starts_with("%1")) {
      text += column;
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

// A named check that SQLite reports by its name when a value breaks it.
std::string namedCheck(std::string_view what, const std::string& column,
                       const std::string& condition) {
  // NULL passes the check, which leaves it to NOT NULL to refuse one.
  const std::string name = quoteName(column);
  return " CONSTRAINT " + quoteName(std::string(what) + " of " + column) + " CHECK (" + name +
         " IS NULL OR (" + condition + "))";
}

// The checks that hold a column to its type, or nothing. `length` is what its type gives.
std::string checksOf(const Token& type, const std::string& column, const std::string& length) {
  const std::string name = quoteName(column);
  for (const DatetimeRule& rule : kDatetimeRules) {
    if (!type.isWord(rule.type)) continue;
    return namedCheck("form", column,
                      "typeof(" + name + ") = 'text' AND " + name + " GLOB '" +
                          std::string(rule.form) + "'") +
           namedCheck("range", column, withColumn(rule.range, name));
  }
  if (length.empty()) return "";
  // The cast to BLOB makes length() count bytes, not characters: é takes 2 in a UTF-8 database.
  return namedCheck("length", column, "length(CAST(" + name + " AS BLOB)) <= " + length);
}

// SQLite keeps any value in any column; the product refuses a text longer than the column's
// CHAR, VARCHAR or LONG VARCHAR length, and a DATE, TIME or TIMESTAMP that is none. The columns
// of CREATE TABLE get checks that say so, each named for what it checks and its column.
void Translator::checkColumns() {
  size_t i = nextSignificant(0);
  if (i >= tokens_.size() || !tokens_[i].isWord("CREATE")) return;
  i = nextSignificant(i + 1);
  if (i >= tokens_.size() || !tokens_[i].isWord("TABLE")) return;
  while (i < tokens_.size() && !tokens_[i].isSymbol("(")) ++i;
  int depth = 0;
  bool columnStart = true;
  for (; i < tokens_.size(); ++i) {
    const Token& t = tokens_[i];
    if (t.isBlank()) continue;
    if (t.isSymbol("(")) {
      // The first "(" opens the column list. Deeper ones belong to a type or constraint, so the
      // comma in DECIMAL(5, 2) starts no column.
      columnStart = ++depth == 1;
      continue;
    }
    if (t.isSymbol(")")) {
      --depth;
      continue;
    }
    if (depth == 1 && t.isSymbol(",")) {
      columnStart = true;
      continue;
    }
    if (depth != 1 || !columnStart) continue;
    columnStart = false;
    constexpr std::string_view kTableConstraints[] = {"PRIMARY", "UNIQUE", "CHECK", "FOREIGN",
                                                      "CONSTRAINT"};
    if (!isName(t) || isOneOf(t, kTableConstraints)) continue;
    const size_t type = nextSignificant(i + 1);
    if (type >= tokens_.size()) return;
    const std::string column = partOf(t);
    if (tokens_[type].isWord("LONG")) {
      const size_t second = nextSignificant(type + 1);
      if (second < tokens_.size() && tokens_[second].isWord("VARCHAR")) {
        // The text is held until the main loop has written this token, since a column constraint
        // must follow the whole type.
        appendAfter_[second] = checksOf(tokens_[second], column, "32700");
      }
      continue;
    }
    const Token& typeWord = tokens_[type];
    const bool fixed = typeWord.isWord("CHAR") || typeWord.isWord("CHARACTER");
    if (!fixed && !typeWord.isWord("VARCHAR")) {
      if (std::string checks = checksOf(typeWord, column, ""); !checks.empty()) {
        appendAfter_[type] = std::move(checks);
      }
      continue;
    }
    size_t last = type;
    // CHAR with no length is CHAR(1). VARCHAR with none gets no check.
    std::string length = fixed ? "1" : "";
    const size_t open = nextSignificant(type + 1);
    if (open < tokens_.size() && tokens_[open].isSymbol("(")) {
      const size_t number = nextSignificant(open + 1);
      const size_t close = nextSignificant(number + 1);
      // close is tested before number is used: if number ran off the end, so did close. Anything
      // but one number in the brackets leaves the column without a check.
      if (close >= tokens_.size() || tokens_[number].kind != TokenKind::Number ||
          !tokens_[close].isSymbol(")"))
        continue;
      length = std::string(tokens_[number].text);
      // For CHAR(10) the check goes after the ")"; after the word CHAR it would split the type.
      last = close;
    }
    if (!length.empty()) appendAfter_[last] = checksOf(typeWord, column, length);
  }
}

// One token of the main loop that is a name or a symbol.
void Translator::symbolOrWord(size_t& i) {
  if (isName(tokens_[i])) {
    word(i);
  } else {
    symbol(i);
  }
}

// A table reference at token i: one or two name parts. Returns the last token used.
size_t Translator::table(size_t i, TableUse use) {
  expectTable_ = false;
  const Token& first = tokens_[i];
  const Token* dot = peek(i + 1);
  // With the schema A, T is taken as A.T; B.T keeps its own schema.
  std::string schema = context_.schema;
  std::string name = partOf(first);
  size_t last = i;
  if (dot && dot->isSymbol(".")) {
    const size_t after = nextSignificant(nextSignificant(i + 1) + 1);
    if (after < tokens_.size() && isName(tokens_[after])) {
      schema = name;
      name = partOf(tokens_[after]);
      last = after;
    }
  } else if (first.kind == TokenKind::Word &&
             (cteNames_.contains(name) || name.starts_with("SQLITE_") ||
              name.starts_with("PRAGMA_"))) {
    // Names from WITH and SQLite's own tables have no schema here, so they go out as written. This
    // holds for an unquoted name of one part.
    out_ += first.text;
    return i;
  } else if (dot && dot->isSymbol("(") && use == TableUse::Correlated) {
    out_ += first.text;  // A table function.
    return i;
  }
  // Names are added in the order met, repeats included, and index names too.
  result_.tables.push_back(tableName(schema, name));
  out_ += quoteName(result_.tables.back());
  const Token* next = peek(last + 1);
  const bool named = next && (next->kind == TokenKind::QuotedName || next->isWord("AS") ||
                              (next->kind == TokenKind::Word && !isOneOf(*next, kClauseWords)));
  // With the schema A, FROM T becomes FROM "A.T" AS "T"; without the alias, a column written T.C
  // would name no table that SQLite knows. A correlation name in the statement takes its place.
  if (use == TableUse::Correlated && !named) out_ += " AS " + quoteName(name);
  return last;
}

// The name of the stand-in's function for DATE, TIME or TIMESTAMP, or null.
const char* datetimeFunction(const Token* t) {
  if (!t) return nullptr;
  if (t->isWord("DATE")) return kDateFunction;
  if (t->isWord("TIME")) return kTimeFunction;
  if (t->isWord("TIMESTAMP")) return kTimestampFunction;
  return nullptr;
}

// DATE, TIME and TIMESTAMP, called or cast to, are the stand-in's functions: SQLite's own answer
// NULL, or a number, for a text that is none.
bool Translator::datetimeCall(size_t& i) {
  const Token& t = tokens_[i];
  // After a dot the word is a column, as in T.DATE.
  if (!out_.empty() && out_.back() == '.') return false;
  const Token* next = peek(i + 1);
  if (const char* function = datetimeFunction(&t); function && next && next->isSymbol("(")) {
    out_ += function;
    return true;
  }
  // CAST(x AS DATE): the CAST written becomes the function, and AS DATE goes.
  if (!t.isWord("AS") || casts_.empty() || casts_.back().first != depth_) return false;
  const size_t type = nextSignificant(i + 1);
  const char* function = datetimeFunction(peek(type));
  if (!function || !peek(type + 1) || !peek(type + 1)->isSymbol(")")) return false;
  // 4 is the length of CAST. For CAST(X AS DATE), out_ now ends in CAST(X and a blank, and the
  // word at its start is replaced. A nested CAST lies further on in out_, so changing its length
  // does not move the place kept for the outer one.
  out_.replace(casts_.back().second, 4, function);
  i = type;
  return true;
}

bool Translator::specialRegister(size_t& i) {
  const Token& t = tokens_[i];
  const Token* next = peek(i + 1);
  if (next && (next->isSymbol(".") || next->isSymbol("("))) return false;
  if (!out_.empty() && out_.back() == '.') return false;
  std::string_view what;
  size_t last = i;
  if (t.isWord("CURRENT") && next && next->kind == TokenKind::Word) {
    what = next->text;
    last = nextSignificant(i + 1);
  } else if (t.isWord("CURRENT_TIMESTAMP") || t.isWord("CURRENT_DATE") ||
             t.isWord("CURRENT_TIME")) {
    what = t.text.substr(8);
  } else if (t.isWord("USER") || t.isWord("SESSION_USER")) {
    what = "USER";
  } else {
    return false;
  }
  if (equalsIgnoreCase(what, "TIMESTAMP")) {
    // %f gives seconds with three decimals, as in 45.123; from place 4 on that is 123, and 000
    // fills it to the six digits that the TIMESTAMP check wants.
    out_ +=
        "(strftime('%Y-%m-%d-%H.%M.%S','now','localtime')||'.'||substr(strftime('%f','now'),4)||'"
        "000')";
  } else if (equalsIgnoreCase(what, "DATE")) {
    out_ += "strftime('%Y-%m-%d','now','localtime')";
  } else if (equalsIgnoreCase(what, "TIME")) {
    out_ += "strftime('%H.%M.%S','now','localtime')";
  } else if (equalsIgnoreCase(what, "USER")) {
    out_ += quoteString(context_.user);
  } else if (equalsIgnoreCase(what, "SCHEMA") || equalsIgnoreCase(what, "SQLID")) {
    out_ += quoteString(context_.schema);
  } else {
    // Nothing has been written yet for an unknown register, so word() can go on with the token as
    // a plain word.
    return false;
  }
  i = last;
  return true;
}

void Translator::word(size_t& i) {
  const Token& t = tokens_[i];
  // Comes before the register and function tests, so a table called USER is not turned into a
  // string.
  if (expectTable_ && isName(t)) {
    // In DROP TABLE IF EXISTS T these words go out and the table is still awaited.
    if (t.isWord("IF") || t.isWord("NOT") || t.isWord("EXISTS") || t.isWord("ONLY")) {
      out_ += t.text;
      return;
    }
    i = table(i, use_);
    return;
  }
  if (t.kind == TokenKind::QuotedName) {
    out_ += t.text;
    return;
  }
  if (expectCte_ && depth_ == cteDepth_ && !t.isWord("RECURSIVE")) {
    // Noted so that table() gives this name no schema.
    cteNames_.insert(partOf(t));
    expectCte_ = false;
  }
  if (specialRegister(i)) return;
  if (datetimeCall(i)) return;
  const bool query = t.isWord("SELECT") || t.isWord("VALUES") || t.isWord("WITH");
  atQueryStart_ = t.isWord("UNION") || t.isWord("EXCEPT") || t.isWord("INTERSECT") ||
                  (t.isWord("ALL") && atQueryStart_);
  // The list ends here, so the commas of ORDER BY A, B bring no tables.
  if (!fromDepths_.empty() && fromDepths_.back() == depth_ && isOneOf(t, kFromEnd)) {
    fromDepths_.pop_back();
  }
  if (valuesDepth_ == depth_ && isOneOf(t, kFromEnd)) {
    closeValuesItem();
    valuesDepth_ = -1;
  }
  // FOR UPDATE, FOR READ ONLY and isolation clauses change nothing here.
  if (t.isWord("FOR") ||
      (t.isWord("WITH") && peek(i + 1) &&
       isOneOf(*peek(i + 1), std::array<std::string_view, 4>{"UR", "CS", "RS", "RR"}))) {
    const Token* next = peek(i + 1);
    if (t.isWord("WITH") ||
        (next && (next->isWord("UPDATE") || next->isWord("READ") || next->isWord("FETCH")))) {
      // Ends the main loop too, which drops the rest of the statement.
      i = tokens_.size();
      return;
    }
  }
  if (t.isWord("CAST") && peek(i + 1) && peek(i + 1)->isSymbol("(")) {
    // The bracket is not open yet, hence depth_ + 1, and out_.size() is where CAST will start.
    casts_.push_back({depth_ + 1, out_.size()});
  }
  for (const char c : t.text) out_ += toUpper(c);
  noteClause(t, query);
}

// What a keyword makes of the names that follow it.
void Translator::noteClause(const Token& t, bool query) {
  if (t.isWord("FROM")) {
    expectTable_ = true;
    use_ = TableUse::Correlated;
    fromDepths_.push_back(depth_);
  } else if (t.isWord("JOIN") || (t.isWord("UPDATE") && !afterOn_)) {  // Not ON UPDATE.
    // In ON UPDATE CASCADE the word CASCADE would otherwise be read as a table.
    expectTable_ = true;
    use_ = TableUse::Correlated;
  } else if (t.isWord("INTO") || t.isWord("TABLE") || t.isWord("VIEW") || t.isWord("REFERENCES")) {
    expectTable_ = true;
    use_ = TableUse::Plain;
  } else if (t.isWord("INDEX")) {
    expectTable_ = true;
    use_ = TableUse::Plain;
    afterIndex_ = true;
  } else if (t.isWord("ON") && afterIndex_) {
    expectTable_ = true;
    use_ = TableUse::Plain;
    afterIndex_ = false;
  } else if (t.isWord("WITH") && query) {
    expectCte_ = true;
    cteDepth_ = depth_;
  } else if (t.isWord("VALUES")) {
    valuesDepth_ = depth_;
    // run() opens the first item, once its first token shows whether a bracket is needed.
    valuesItemStart_ = true;
  }
}

void Translator::symbol(size_t i) {
  const Token& t = tokens_[i];
  if (t.isSymbol("(")) {
    const Token* next = peek(i + 1);
    const bool query = next && (next->isWord("SELECT") || next->isWord("VALUES") ||
                                next->isWord("WITH") || next->isSymbol("("));
    // SQLite takes no brackets round a whole query or a side of UNION, so they go: (SELECT 1)
    // UNION (SELECT 2) loses both pairs. Others, such as those of IN (SELECT 1), stay.
    const bool drop = atQueryStart_ && depth_ == static_cast<int>(droppedParens_.size()) && query;
    droppedParens_.push_back(drop);
    ++depth_;
    if (!drop) out_ += '(';
    return;
  }
  if (t.isSymbol(")")) {
    // The VALUES, FROM and CAST depths were stored from inside the bracket, so they are compared
    // before depth_ goes down.
    if (valuesDepth_ == depth_) {
      closeValuesItem();
      valuesDepth_ = -1;
    }
    if (!fromDepths_.empty() && fromDepths_.back() == depth_) fromDepths_.pop_back();
    if (!casts_.empty() && casts_.back().first == depth_) casts_.pop_back();
    --depth_;
    const bool dropped = !droppedParens_.empty() && droppedParens_.back();
    if (!droppedParens_.empty()) droppedParens_.pop_back();
    if (!dropped) out_ += ')';
    if (depth_ == cteDepth_ && peek(i + 1) && peek(i + 1)->isSymbol(",")) expectCte_ = true;
    return;
  }
  if (t.isSymbol(",")) {
    if (valuesDepth_ == depth_) {
      // VALUES 1, 2 becomes VALUES (1), (2), as SQLite wants each row in brackets.
      closeValuesItem();
      valuesItemStart_ = true;
    }
    out_ += ',';
    if (!fromDepths_.empty() && fromDepths_.back() == depth_) {
      expectTable_ = true;
      use_ = TableUse::Correlated;
    }
    return;
  }
  out_ += t.text;
}

// COMMIT [WORK] and ROLLBACK [WORK].
Outcome<Translation> Translator::endOfUnit() {
  // Tokens lie end to end, so the first and last give the whole text back. kindOf() found a word,
  // so words is not empty.
  const std::vector<Token> words = significant(std::string_view(
      tokens_.front().text.data(),
      tokens_.back().text.data() + tokens_.back().text.size() - tokens_.front().text.data()));
  const size_t count = words.size() - (words.back().kind == TokenKind::Semicolon ? 1 : 0);
  if (count > 2 || (count == 2 && !words[1].isWord("WORK"))) {
    return Status(SqlCode::UnexpectedToken, {std::string(words[count == 2 ? 1 : 2].text)});
  }
  result_.sql = result_.kind == StatementKind::Commit ? "COMMIT" : "ROLLBACK";
  return std::move(result_);
}

Outcome<Translation> Translator::run() {
  if (Status status = check(); !status.ok()) return status;
  out_.reserve(tokens_.empty() ? 0 : tokens_.back().text.data() - tokens_.front().text.data() + 64);
  result_.kind = kindOf();
  if (result_.kind == StatementKind::Commit || result_.kind == StatementKind::Rollback) {
    return endOfUnit();
  }
  if (result_.kind == StatementKind::Query) collectItems();
  if (result_.kind == StatementKind::Other) checkColumns();
  for (size_t i = 0; i < tokens_.size(); ++i) {
    const Token& t = tokens_[i];
    if (t.isBlank()) {
      // A line comment becomes a blank, as text added after it, such as the ")" for VALUES 1 -- x,
      // would become part of it.
      out_ += t.kind == TokenKind::Comment && t.text.starts_with("--") ? " " : t.text;
      continue;
    }
    if (t.kind == TokenKind::Semicolon) break;
    if (valuesItemStart_ && valuesDepth_ == depth_) {
      valuesItemStart_ = false;
      if (!t.isSymbol("(")) {
        out_ += '(';
        valuesWrapped_ = true;
      }
    }
    if (!appendAfter_.empty()) {
      const auto after = appendAfter_.find(i);
      if (after != appendAfter_.end()) {
        symbolOrWord(i);
        out_ += after->second;
        afterOn_ = false;
        continue;
      }
    }
    const bool on = t.isWord("ON");
    if (isName(t)) {
      word(i);
    } else if (t.kind == TokenKind::Symbol) {
      // symbol() reads the flag, so it is changed after the call. It lasts through a run of "(",
      // so both pairs of ((SELECT 1)) go.
      const bool start = atQueryStart_;
      symbol(i);
      atQueryStart_ = start && t.isSymbol("(");
    } else {
      atQueryStart_ = false;
      out_ += t.text;
    }
    afterOn_ = on;
  }
  // The last item may have had no comma or clause word after it to close it.
  closeValuesItem();
  result_.sql = std::move(out_);
  return std::move(result_);
}

}  // namespace

// The dot is part of one SQLite name: A and T make A.T, which table() then quotes whole.
std::string tableName(std::string_view schema, std::string_view name) {
  return std::string(schema) + '.' + std::string(name);
}

// A translator serves one text, as its flags and depths are not reset after a run.
Outcome<Translation> translate(std::string_view text, const NamingContext& context) {
  return Translator(text, context).run();
}

}  // namespace vyr::standin
