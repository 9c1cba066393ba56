/*
 * Works out the type, length, name and nullability of each result column of a prepared query. A
 * column with a declared type is read from that declaration; for an expression the tokens of its
 * select item are split at operators, calls and CASE, and the types of the parts are merged on the
 * way back up. Throughout, a text of length 0 means that nothing bounds it, and such lengths
 * spread through merges and concatenations. They are settled last, by running the query or by
 * taking the longest length, so no column leaves with a text length of 0.
 */
#include "standin/sql/describe.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "common/text.h"
#include "platform/sqlda.h"
#include "standin/sql/tokenizer.h"

namespace vyr::standin {
namespace {

constexpr uint32_t kUserLength = 128;
constexpr uint32_t kLongestVarchar = 32700;
constexpr uint32_t kLongestShortLength = UINT16_MAX;
constexpr int kMaxPrecision = 31;
constexpr int kQuotientScale = 15;  // What a double carries behind the point of a small quotient.

constexpr SqlShape kInteger{SqlType::Integer, 4};
constexpr SqlShape kBigint{SqlType::Bigint, 8};
constexpr SqlShape kDouble{SqlType::Float, 8};
// A text whose length nothing bounds; describe measures it.
constexpr SqlShape kText{SqlType::Varchar, 0};

// Packs both numbers into one length: precision in the low byte, scale in the byte above it.
// DECIMAL(5,2) is 5 + 2 * 256 = 517. Because of this, decimal lengths can't be compared or added
// like those of other types.
uint32_t decimalLength(int precision, int scale) {
  return static_cast<uint32_t>(std::clamp(precision, 1, kMaxPrecision) |
                               (std::clamp(scale, 0, precision) << 8));
}

bool isInteger(const SqlShape& s) {
  return s.type == SqlType::Smallint || s.type == SqlType::Integer || s.type == SqlType::Bigint;
}

bool isText(const SqlShape& s) {
  return s.type == SqlType::Varchar || s.type == SqlType::Char || s.type == SqlType::LongVarchar ||
         s.type == SqlType::CString;
}

int scaleOf(const SqlShape& s) { return s.type == SqlType::Decimal ? int(s.length >> 8) : 0; }

// The digits before the point that a number of the shape can have.
int wholeDigits(const SqlShape& s) {
  switch (s.type) {
    case SqlType::Smallint: return 5;
    case SqlType::Integer: return 10;
    case SqlType::Bigint: return 19;
    case SqlType::Decimal: return int(s.length & 0xFF) - scaleOf(s);
    // Never decides a result: unify uses the digits only when all shapes are whole numbers or
    // decimals.
    default: return kMaxPrecision;
  }
}

// The longest text that a value of the shape shows as; 0 when nothing bounds it.
uint32_t textLength(const SqlShape& s) {
  if (isText(s)) return s.length;
  switch (s.type) {
    // The digits of wholeDigits and one for the sign: -32768 takes 6 characters.
    case SqlType::Smallint: return 6;
    case SqlType::Integer: return 11;
    case SqlType::Bigint: return 20;
    // Precision plus a sign and a decimal point: DECIMAL(5,2) shows at most as -123.45, 7
    // characters.
    case SqlType::Decimal: return (s.length & 0xFF) + 2;
    case SqlType::Float: return 24;
    case SqlType::Date: return 10;
    case SqlType::Time: return 8;
    case SqlType::Timestamp: return 26;
    default: return 0;
  }
}

// The type of an arithmetic result of two operands. A product keeps the sum of the scales; a
// quotient keeps kQuotientScale digits behind the point, or more when an operand has more.
SqlShape combine(const SqlShape& a, const SqlShape& b, std::string_view op) {
  // A float on either side makes the result a float, so this test stands before the decimal one.
  if (a.type == SqlType::Float || b.type == SqlType::Float) return kDouble;
  if (a.type == SqlType::Decimal || b.type == SqlType::Decimal) {
    int scale = std::max(scaleOf(a), scaleOf(b));
    if (op == "*") scale = scaleOf(a) + scaleOf(b);
    if (op == "/") scale = std::max(scale, kQuotientScale);
    // The precision is the largest there is, whatever the operands have. DECIMAL(5,2) *
    // DECIMAL(7,3) becomes DECIMAL(31,5), and their quotient DECIMAL(31,15).
    return {SqlType::Decimal, decimalLength(kMaxPrecision, std::min(scale, kMaxPrecision))};
  }
  if (isInteger(a) && isInteger(b)) {
    // Two SMALLINT operands give INTEGER; only a BIGINT operand makes the result a BIGINT.
    return a.type == SqlType::Bigint || b.type == SqlType::Bigint ? kBigint : kInteger;
  }
  return kDouble;
}

// The type that holds each of several results, as of CASE or COALESCE: the widest number when
// all are numbers, else a text as long as the longest of them shown as text.
SqlShape unify(std::span<const SqlShape> shapes) {
  // Happens for a CASE whose results are all NULL, as caseOf leaves those out.
  if (shapes.empty()) return kText;
  const auto all = [&](auto test) { return std::ranges::all_of(shapes, test); };
  const auto any = [&](SqlType::Value type) {
    return std::ranges::any_of(shapes, [&](const SqlShape& s) { return s.type == type; });
  };
  SqlShape widest = shapes[0];
  uint32_t longest = 0;
  bool bounded = true;
  int whole = 0, scale = 0;
  for (const SqlShape& s : shapes) {
    // For decimals this maximum means nothing, since their length is packed. They are merged below
    // from whole and scale instead.
    widest.length = std::max(widest.length, s.length);
    longest = std::max(longest, textLength(s));
    // A single text without a bound makes the whole result unbounded, because the longest known
    // length could then be too short.
    bounded = bounded && textLength(s) > 0;
    whole = std::max(whole, wholeDigits(s));
    scale = std::max(scale, scaleOf(s));
  }
  // Shapes of one type keep that type at the greatest length: CHAR(3) and CHAR(8) give CHAR(8).
  if (all([&](const SqlShape& s) { return s.type == shapes[0].type; }) &&
      shapes[0].type != SqlType::Decimal) {
    return isText(widest) && !bounded ? kText : widest;
  }
  if (all([](const SqlShape& s) {
        return isInteger(s) || s.type == SqlType::Decimal || s.type == SqlType::Float;
      })) {
    if (any(SqlType::Float)) return kDouble;
    if (any(SqlType::Decimal)) {
      // Leaves room for the most digits on each side of the point: DECIMAL(5,2) has 3 before it
      // and DECIMAL(7,0) has 7, so the result is DECIMAL(9,2). INTEGER with DECIMAL(5,2) gives
      // DECIMAL(12,2).
      return {SqlType::Decimal, decimalLength(std::min(whole + scale, kMaxPrecision), scale)};
    }
    return any(SqlType::Bigint) ? kBigint : kInteger;
  }
  // Mixed types, such as INTEGER and VARCHAR(5), become VARCHAR(11), as an INTEGER can take 11
  // characters.
  return {SqlType::Varchar, bounded ? longest : 0};
}

// Finds the type of an expression by recursion: of() splits the tokens and hands calls to
// function() and CASE to caseOf(), which call of() again on shorter spans until single() decides
// on one token. It keeps a reference to the translation and a plain pointer to the connection, so
// both must outlive it.
class Inference {
 public:
  Inference(sqlite3* db, const Translation& translation) : db_(db), translation_(translation) {}

  SqlShape of(std::span<const Token> tokens) const;

 private:
  SqlShape column(std::string_view name) const;
  SqlShape function(const Token& name, std::span<const Token> arguments) const;
  SqlShape caseOf(std::span<const Token> tokens) const;
  SqlShape single(const Token& token) const;

  sqlite3* db_;
  const Translation& translation_;
};

SqlShape Inference::column(std::string_view name) const {
  // Needed for names inside expressions, for which SQLite reports no declared type. The tables are
  // tried in their order in the translation, and the first that has the column gives the type.
  for (const std::string& table : translation_.tables) {
    const char* declared = nullptr;
    if (sqlite3_table_column_metadata(db_, nullptr, table.c_str(), std::string(name).c_str(),
                                      &declared, nullptr, nullptr, nullptr, nullptr) == SQLITE_OK) {
      return shapeOf(textOf(declared));
    }
  }
  return kText;
}

SqlShape Inference::single(const Token& token) const {
  switch (token.kind) {
    case TokenKind::Number: {
      const std::string_view text = token.text;
      // Tested before the point, as a number such as 1.5E3 has both and is a double.
      if (text.find_first_of("Ee") != std::string_view::npos) return kDouble;
      const size_t point = text.find('.');
      if (point == std::string_view::npos) {
        // A whole number that does not fit 32 bits is a BIGINT: 2147483647 is INTEGER, 2147483648
        // is BIGINT.
        return parseNumber<int32_t>(text) ? kInteger : kBigint;
      }
      // All characters but the point count as digits. 12.50 has 5 characters with the point at 2,
      // so it has 4 digits, 5 - 2 - 1 = 2 of them behind the point: DECIMAL(4,2).
      const int digits = static_cast<int>(text.size() - 1);
      return {SqlType::Decimal, decimalLength(digits, static_cast<int>(text.size() - point - 1))};
    }
    case TokenKind::String:
      // An empty literal gets length 1, because 0 would mark it as a text without a bound.
      return {SqlType::Varchar, static_cast<uint32_t>(std::max<size_t>(unquote(token).size(), 1))};
    case TokenKind::Word:
      if (token.isWord("USER") || token.isWord("SESSION_USER"))
        return {SqlType::Varchar, kUserLength};
      if (token.isWord("CURRENT_TIMESTAMP")) return {SqlType::Timestamp, 26};
      if (token.isWord("CURRENT_DATE")) return {SqlType::Date, 10};
      if (token.isWord("CURRENT_TIME")) return {SqlType::Time, 8};
      // The special words above are tested first, so they never reach the column lookup. A plain
      // name is looked up in upper case, a quoted one as it is written.
      return column(toUpper(token.text));
    case TokenKind::QuotedName: return column(unquote(token));
    default: return kText;
  }
}

// Functions whose result is of their first argument's type and no longer than it.
constexpr std::string_view kLikeFirstArgument[] = {
    "SUM",   "MIN",   "MAX",     "AVG",   "ABS",   "UPPER",  "LOWER",
    "UCASE", "LCASE", "TRIM",    "LTRIM", "RTRIM", "SUBSTR", "SUBSTRING",
    "ROUND", "FLOOR", "CEILING", "CEIL",  "MOD",   "SIGN",   "NULLIF"};
// Functions whose result is one of their arguments.
constexpr std::string_view kOneOfTheArguments[] = {"COALESCE", "VALUE", "IFNULL"};

// The arguments of a call, split at the commas outside parentheses.
std::vector<std::span<const Token>> argumentsOf(std::span<const Token> tokens) {
  std::vector<std::span<const Token>> arguments;
  int depth = 0;
  size_t start = 0;
  // Runs one step past the last token to close the last argument. So even an empty list gives one
  // part, an empty one. The commas inside F(B, C) are at depth 1 and do not split.
  for (size_t i = 0; i <= tokens.size(); ++i) {
    if (i < tokens.size() && tokens[i].isSymbol("(")) ++depth;
    if (i < tokens.size() && tokens[i].isSymbol(")")) --depth;
    if (i == tokens.size() || (depth == 0 && tokens[i].isSymbol(","))) {
      arguments.push_back(tokens.subspan(start, i - start));
      start = i + 1;
    }
  }
  return arguments;
}

bool isOneOf(std::string_view word, std::span<const std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

SqlShape Inference::function(const Token& name, std::span<const Token> arguments) const {
  const std::string f = toUpper(name.text);
  if (f == "COUNT") return kInteger;
  if (f == "COUNT_BIG") return kBigint;
  if (f == "LENGTH" || f == "INTEGER" || f == "INT" || f == "INSTR" || f == "LOCATE")
    return kInteger;
  if (f == "BIGINT") return kBigint;
  if (f == "DOUBLE" || f == "FLOAT" || f == "REAL" || f == "RANDOM") return kDouble;
  if (f == "DATE") return {SqlType::Date, 10};
  if (f == "TIME") return {SqlType::Time, 8};
  if (f == "TIMESTAMP") return {SqlType::Timestamp, 26};
  if (f == "CAST") {
    const auto as = std::ranges::find_if(arguments, [](const Token& t) { return t.isWord("AS"); });
    if (as == arguments.end()) return kText;
    std::string declared;
    for (auto t = as + 1; t != arguments.end(); ++t) declared += t->text;
    return shapeOf(declared);
  }
  const std::vector<std::span<const Token>> parts = argumentsOf(arguments);
  if (isOneOf(f, kOneOfTheArguments)) {
    std::vector<SqlShape> shapes;
    // The arguments can be whole expressions, so each goes through of() before the shapes are
    // merged.
    for (const std::span<const Token> part : parts) shapes.push_back(of(part));
    return unify(shapes);
  }
  // There is always a first part, since argumentsOf returns at least one. For a call without
  // arguments it is empty, and of() then gives an unbounded text.
  const SqlShape first = of(parts.front());
  if (isOneOf(f, kLikeFirstArgument)) return first;
  // Any other function of a text may make it longer: REPLACE, REPEAT, HEX and the like.
  return isText(first) ? kText : first;
}

// CASE ... END: the results that follow THEN and ELSE at its own level.
SqlShape Inference::caseOf(std::span<const Token> tokens) const {
  std::vector<SqlShape> shapes;
  int depth = 0;
  size_t start = 0;  // Of the result in progress; 0 when there is none.
  // Starts behind the CASE that opens the expression, so depth 0 is the level of that CASE.
  for (size_t i = 1; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    // Noted before depth changes. The END of an inner CASE brings depth back to 0, and if the
    // level were read after that, it would be taken for the end of the outer CASE.
    const bool level = depth == 0;
    if (t.isSymbol("(") || t.isWord("CASE")) ++depth;
    if (t.isSymbol(")") || (t.isWord("END") && depth > 0)) --depth;
    if (!level || !(t.isWord("WHEN") || t.isWord("ELSE") || t.isWord("END") || t.isWord("THEN")))
      continue;
    if (start > 0) {
      const std::span<const Token> result = tokens.subspan(start, i - start);
      // A bare NULL has no type and fits any. Were it merged as an unbounded text, CASE WHEN A = 1
      // THEN 5 ELSE NULL END would be a text and not an INTEGER.
      if (!(result.size() == 1 && result[0].isWord("NULL"))) shapes.push_back(of(result));
    }
    // WHEN and END close a result without opening one, so the condition between WHEN and THEN is
    // never typed.
    start = t.isWord("THEN") || t.isWord("ELSE") ? i + 1 : 0;
  }
  return unify(shapes);
}

SqlShape Inference::of(std::span<const Token> tokens) const {
  if (tokens.empty()) return kText;
  if (tokens.size() == 1) return single(tokens[0]);
  // The spelling in two words, such as CURRENT DATE, is joined to CURRENT_DATE, which single()
  // knows.
  if (tokens.size() == 2 && tokens[0].isWord("CURRENT")) {
    Token joined = tokens[1];
    const std::string word = "CURRENT_" + toUpper(tokens[1].text);
    joined.text = word;
    return single(joined);
  }
  // Of a qualified name such as T.C, only the part behind the point is looked up.
  if (tokens.size() == 3 && tokens[1].isSymbol(".")) return single(tokens[2]);
  // Split at the operators outside parentheses and CASE.
  int depth = 0;
  std::optional<SqlShape> result;
  std::string_view op;
  size_t start = 0;
  bool concatenated = false, bounded = true;
  uint32_t length = 0;
  for (size_t i = 0; i <= tokens.size(); ++i) {
    const bool end = i == tokens.size();
    if (!end && (tokens[i].isSymbol("(") || tokens[i].isWord("CASE"))) ++depth;
    if (!end && (tokens[i].isSymbol(")") || tokens[i].isWord("END"))) --depth;
    // i > start means that an operator needs something before it, so a sign at the start of an
    // operand stays with that operand. The depth test leaves operators within parentheses and CASE
    // to the recursion.
    const bool isOp = !end && depth == 0 && i > start && tokens[i].kind == TokenKind::Symbol &&
                      std::string_view("+-*/||").find(tokens[i].text) != std::string_view::npos;
    if (!end && !isOp) continue;
    std::span<const Token> part(tokens.begin() + start, tokens.begin() + i);
    start = i + 1;
    // Stopping here also keeps the recursion finite, as of() would otherwise call itself with the
    // same tokens.
    if (part.size() == tokens.size()) break;  // No operator: a call, CASE or parentheses.
    const SqlShape shape = of(part);
    length += textLength(shape);
    bounded = bounded && textLength(shape) > 0;
    // Operands are merged from left to right, with op still holding the operator before this
    // operand. INTEGER + DECIMAL(5,2) gives DECIMAL(31,2).
    result = result ? combine(*result, shape, op) : shape;
    if (isOp) {
      op = tokens[i].text;
      concatenated = concatenated || op == "||";
    }
  }
  // One || makes the whole expression a text, whatever combine made of the operands. Its length is
  // the sum of the parts as text: VARCHAR(10) || INTEGER has 10 + 11 = 21.
  if (concatenated) return {SqlType::Varchar, bounded ? length : 0};
  if (result) return *result;
  if (tokens.front().isWord("CASE") && tokens.back().isWord("END")) return caseOf(tokens);
  // An expression such as (A + B) * C has already been split at the *, so it does not get here
  // with its first parenthesis.
  if (tokens.front().isSymbol("(") && tokens.back().isSymbol(")")) {
    return of(tokens.subspan(1, tokens.size() - 2));
  }
  if (tokens.front().kind == TokenKind::Word && tokens[1].isSymbol("(") &&
      tokens.back().isSymbol(")")) {
    // The shortest call, F(), has three tokens, so the count of arguments can reach 0 but not wrap
    // below it.
    return function(tokens.front(), tokens.subspan(2, tokens.size() - 3));
  }
  return kText;
}

std::string columnName(sqlite3_stmt* statement, int i, const Translation& translation,
                       bool aligned) {
  // The items may be indexed only when aligned holds; the test must stay in front of the access.
  if (aligned && !translation.items[i].alias.empty()) return translation.items[i].alias;
  // SQLite gives an origin only for a column taken straight from a table. Any other column without
  // an alias is named by its place, counted from 1: the third one is "3".
  if (sqlite3_column_origin_name(statement, i)) return textOf(sqlite3_column_name(statement, i));
  return std::to_string(i + 1);
}

// A text column that nothing bounds gets the length of its longest value: a query without
// markers runs once to find it. With markers its values cannot be known before OPEN, and it is
// as long as a LONG VARCHAR can be. A text longer than 32,700 bytes is a LONG VARCHAR, whose
// length the descriptor holds as an unsigned 16-bit number; a longer one still is a CLOB.
void settleLengths(sqlite3_stmt* statement, std::vector<Column>& columns) {
  std::vector<size_t> open;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (isText(columns[i].shape) && columns[i].shape.length == 0) open.push_back(i);
  }
  // Stepping really executes the statement, so one that could write is never run here. Its open
  // lengths stay 0 and are settled in the last loop.
  if (!open.empty() && sqlite3_bind_parameter_count(statement) == 0 &&
      sqlite3_stmt_readonly(statement)) {
    // Starts at 1, so a query without rows, or with nothing but NULL or empty values, does not
    // leave a length of 0.
    std::vector<uint32_t> longest(columns.size(), 1);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      for (const size_t i : open) {
        const int column = static_cast<int>(i);
        if (sqlite3_column_type(statement, column) == SQLITE_NULL) continue;
        // Called for its effect: it turns a value of another type into text, so that the byte
        // count below is that of the text.
        sqlite3_column_text(statement, column);
        longest[i] = std::max(longest[i], uint32_t(sqlite3_column_bytes(statement, column)));
      }
    }
    // Puts the statement back before its first row, so that a later step starts from the
    // beginning.
    sqlite3_reset(statement);
    // After an error only some of the rows have been seen, so the lengths found so far are dropped
    // and the columns stay open.
    if (rc == SQLITE_DONE) {
      for (const size_t i : open) columns[i].shape.length = longest[i];
    }
  }
  for (Column& column : columns) {
    SqlShape& shape = column.shape;
    if (!isText(shape)) continue;
    // The order of the three tests counts. An open length becomes 32,700 and passes the other two
    // unchanged; 40,000 becomes a LONG VARCHAR and keeps its length; 70,000 passes both limits and
    // ends as a CLOB.
    if (shape.length == 0) shape = {SqlType::LongVarchar, kLongestVarchar};
    if (shape.length > kLongestVarchar) shape.type = SqlType::LongVarchar;
    if (shape.length > kLongestShortLength) shape.type = SqlType::Clob;
  }
}

}  // namespace

SqlShape shapeOf(std::string_view declared) {
  const std::string text = toUpper(trim(declared));
  const size_t open = text.find('(');
  // Without a parenthesis, open is npos and substr takes the whole text.
  const std::string base(trim(std::string_view(text).substr(0, open)));
  int first = 0, second = 0;
  bool hasFirst = false;
  if (open != std::string::npos) {
    // For DECIMAL(5,2) the pieces are "5" and "2)", and trimming also takes off the closing
    // parenthesis. A piece that is no number counts as 0.
    const std::vector<std::string_view> numbers =
        split(std::string_view(text).substr(open + 1), ',');
    if (!numbers.empty()) {
      hasFirst = true;
      first = parseNumber<int>(trim(numbers[0], " )")).value_or(0);
    }
    if (numbers.size() > 1) second = parseNumber<int>(trim(numbers[1], " )")).value_or(0);
  }
  // Gives the default when the length is missing, unreadable or not above 0.
  const auto length = [&](uint32_t otherwise) {
    return hasFirst && first > 0 ? uint32_t(first) : otherwise;
  };
  if (base == "SMALLINT") return {SqlType::Smallint, 2};
  if (base == "INTEGER" || base == "INT") return kInteger;
  if (base == "BIGINT") return kBigint;
  if (base == "REAL") return {SqlType::Float, 4};
  // FLOAT(24) is still a 4-byte number, while FLOAT(25) and a plain FLOAT are doubles.
  if (base == "FLOAT") return hasFirst && first <= 24 ? SqlShape{SqlType::Float, 4} : kDouble;
  if (base == "DOUBLE" || base == "DOUBLE PRECISION") return kDouble;
  if (base == "DECIMAL" || base == "DEC" || base == "NUMERIC" || base == "NUM") {
    // A plain DECIMAL is DECIMAL(5,0).
    return {SqlType::Decimal, decimalLength(hasFirst ? first : 5, second)};
  }
  if (base == "CHAR" || base == "CHARACTER") return {SqlType::Char, length(1)};
  // Without a length this is 0, an unbounded text whose length describe finds out later.
  if (base == "VARCHAR" || base == "CHARACTER VARYING" || base == "CHAR VARYING")
    return {SqlType::Varchar, length(0)};
  if (base == "LONG VARCHAR") return {SqlType::LongVarchar, kLongestVarchar};
  if (base == "DATE") return {SqlType::Date, 10};
  if (base == "TIME") return {SqlType::Time, 8};
  if (base == "TIMESTAMP") return {SqlType::Timestamp, 26};
  if (base == "BLOB") return {SqlType::Blob, length(1 << 20)};
  if (base == "CLOB") return {SqlType::Clob, length(1 << 20)};
  return kText;
}

std::vector<Column> describe(sqlite3* db, sqlite3_stmt* statement, const Translation& translation) {
  const int count = sqlite3_column_count(statement);
  // Items and columns are matched by position, which makes sense only when there are equally many.
  // Otherwise the items are not used at all.
  const bool aligned = static_cast<int>(translation.items.size()) == count;
  const Inference inference(db, translation);
  std::vector<Column> columns;
  for (int i = 0; i < count; ++i) {
    Column column;
    column.name = columnName(statement, i, translation, aligned);
    // SQLite returns a null pointer here for an expression, which sends it on to the inference
    // from its tokens.
    if (const char* declared = sqlite3_column_decltype(statement, i)) {
      column.shape = shapeOf(declared);
    } else if (aligned) {
      const std::vector<Token> tokens = significant(translation.items[i].text);
      std::span<const Token> expression(tokens);
      // Takes the alias off, so that it is not read as part of the expression: two tokens for A +
      // B AS C, one for A + B C. The size test keeps the index of the last but one token valid.
      if (!translation.items[i].alias.empty() && expression.size() >= 2) {
        expression = expression.first(expression.size() -
                                      (expression[expression.size() - 2].isWord("AS") ? 2 : 1));
      }
      column.shape = inference.of(expression);
      // COUNT gives 0 and not NULL when there are no rows, so an expression that starts with it is
      // not nullable.
      column.nullable = expression.empty() || !expression[0].isWord("COUNT");
    } else {
      column.shape = kText;
    }
    // Both are null for an expression, which then keeps the nullability set above. SQLite has
    // these calls only when built with column metadata enabled.
    const char* table = sqlite3_column_table_name(statement, i);
    const char* origin = sqlite3_column_origin_name(statement, i);
    int notNull = 0;
    if (table && origin &&
        sqlite3_table_column_metadata(db, sqlite3_column_database_name(statement, i), table, origin,
                                      nullptr, nullptr, &notNull, nullptr, nullptr) == SQLITE_OK) {
      column.nullable = notNull == 0;
    }
    columns.push_back(std::move(column));
  }
  // Comes after the loop, so that one run of the query measures all open columns together.
  settleLengths(statement, columns);
  return columns;
}

}  // namespace vyr::standin
