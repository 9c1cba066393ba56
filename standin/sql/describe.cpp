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

constexpr uint32_t kUnknownTextLength = 254;
constexpr uint32_t kUserLength = 128;
constexpr int kMaxPrecision = 31;

constexpr SqlShape kInteger{SqlType::Integer, 4};
constexpr SqlShape kBigint{SqlType::Bigint, 8};
constexpr SqlShape kDouble{SqlType::Float, 8};
constexpr SqlShape kText{SqlType::Varchar, kUnknownTextLength};

uint32_t decimalLength(int precision, int scale) {
  return static_cast<uint32_t>(std::clamp(precision, 1, kMaxPrecision) |
                               (std::clamp(scale, 0, precision) << 8));
}

bool isInteger(const SqlShape& s) {
  return s.type == SqlType::Smallint || s.type == SqlType::Integer || s.type == SqlType::Bigint;
}

// The type of an arithmetic result of two operands.
SqlShape combine(const SqlShape& a, const SqlShape& b) {
  if (a.type == SqlType::Float || b.type == SqlType::Float) return kDouble;
  if (a.type == SqlType::Decimal || b.type == SqlType::Decimal) {
    const int scale = std::max(a.type == SqlType::Decimal ? int(a.length >> 8) : 0,
                               b.type == SqlType::Decimal ? int(b.length >> 8) : 0);
    return {SqlType::Decimal, decimalLength(kMaxPrecision, scale)};
  }
  if (isInteger(a) && isInteger(b)) {
    return a.type == SqlType::Bigint || b.type == SqlType::Bigint ? kBigint : kInteger;
  }
  return kDouble;
}

class Inference {
 public:
  Inference(sqlite3* db, const Translation& translation) : db_(db), translation_(translation) {}

  SqlShape of(std::span<const Token> tokens) const;

 private:
  SqlShape column(std::string_view name) const;
  SqlShape function(const Token& name, std::span<const Token> arguments) const;
  SqlShape single(const Token& token) const;

  sqlite3* db_;
  const Translation& translation_;
};

SqlShape Inference::column(std::string_view name) const {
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
      if (text.find_first_of("Ee") != std::string_view::npos) return kDouble;
      const size_t point = text.find('.');
      if (point == std::string_view::npos) {
        return parseNumber<int32_t>(text) ? kInteger : kBigint;
      }
      const int digits = static_cast<int>(text.size() - 1);
      return {SqlType::Decimal, decimalLength(digits, static_cast<int>(text.size() - point - 1))};
    }
    case TokenKind::String:
      return {SqlType::Varchar, static_cast<uint32_t>(std::max<size_t>(unquote(token).size(), 1))};
    case TokenKind::Word:
      if (token.isWord("USER") || token.isWord("SESSION_USER"))
        return {SqlType::Varchar, kUserLength};
      if (token.isWord("CURRENT_TIMESTAMP")) return {SqlType::Timestamp, 26};
      if (token.isWord("CURRENT_DATE")) return {SqlType::Date, 10};
      if (token.isWord("CURRENT_TIME")) return {SqlType::Time, 8};
      return column(toUpper(token.text));
    case TokenKind::QuotedName: return column(unquote(token));
    default: return kText;
  }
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
  // SUM, MIN, MAX, AVG, ABS, COALESCE, UPPER, TRIM, SUBSTR and the like: as their first argument.
  const auto comma =
      std::ranges::find_if(arguments, [](const Token& t) { return t.isSymbol(","); });
  return of(std::span(arguments.begin(), comma));
}

SqlShape Inference::of(std::span<const Token> tokens) const {
  if (tokens.empty()) return kText;
  if (tokens.size() == 1) return single(tokens[0]);
  if (tokens.size() == 2 && tokens[0].isWord("CURRENT")) {
    Token joined = tokens[1];
    const std::string word = "CURRENT_" + toUpper(tokens[1].text);
    joined.text = word;
    return single(joined);
  }
  if (tokens.size() == 3 && tokens[1].isSymbol(".")) return single(tokens[2]);
  // Split at the operators outside parentheses.
  int depth = 0;
  std::optional<SqlShape> result;
  size_t start = 0;
  bool concatenated = false;
  for (size_t i = 0; i <= tokens.size(); ++i) {
    const bool end = i == tokens.size();
    if (!end && tokens[i].isSymbol("(")) ++depth;
    if (!end && tokens[i].isSymbol(")")) --depth;
    const bool op = !end && depth == 0 && i > start && tokens[i].kind == TokenKind::Symbol &&
                    std::string_view("+-*/||").find(tokens[i].text) != std::string_view::npos;
    if (!end && !op) continue;
    if (op && tokens[i].text == "||") concatenated = true;
    std::span<const Token> part(tokens.begin() + start, tokens.begin() + i);
    start = i + 1;
    if (part.size() == tokens.size()) break;  // No operator: a call or parentheses.
    const SqlShape shape = of(part);
    result = result ? combine(*result, shape) : shape;
  }
  if (concatenated) return kText;
  if (result) return *result;
  if (tokens.front().isSymbol("(") && tokens.back().isSymbol(")")) {
    return of(tokens.subspan(1, tokens.size() - 2));
  }
  if (tokens.front().kind == TokenKind::Word && tokens[1].isSymbol("(") &&
      tokens.back().isSymbol(")")) {
    return function(tokens.front(), tokens.subspan(2, tokens.size() - 3));
  }
  return kText;
}

std::string columnName(sqlite3_stmt* statement, int i, const Translation& translation,
                       bool aligned) {
  if (aligned && !translation.items[i].alias.empty()) return translation.items[i].alias;
  if (sqlite3_column_origin_name(statement, i)) return textOf(sqlite3_column_name(statement, i));
  return std::to_string(i + 1);
}

}  // namespace

SqlShape shapeOf(std::string_view declared) {
  const std::string text = toUpper(trim(declared));
  const size_t open = text.find('(');
  const std::string base(trim(std::string_view(text).substr(0, open)));
  int first = 0, second = 0;
  bool hasFirst = false;
  if (open != std::string::npos) {
    const std::vector<std::string_view> numbers =
        split(std::string_view(text).substr(open + 1), ',');
    if (!numbers.empty()) {
      hasFirst = true;
      first = parseNumber<int>(trim(numbers[0], " )")).value_or(0);
    }
    if (numbers.size() > 1) second = parseNumber<int>(trim(numbers[1], " )")).value_or(0);
  }
  const auto length = [&](uint32_t otherwise) {
    return hasFirst && first > 0 ? uint32_t(first) : otherwise;
  };
  if (base == "SMALLINT") return {SqlType::Smallint, 2};
  if (base == "INTEGER" || base == "INT") return kInteger;
  if (base == "BIGINT") return kBigint;
  if (base == "REAL") return {SqlType::Float, 4};
  if (base == "FLOAT") return hasFirst && first <= 24 ? SqlShape{SqlType::Float, 4} : kDouble;
  if (base == "DOUBLE" || base == "DOUBLE PRECISION") return kDouble;
  if (base == "DECIMAL" || base == "DEC" || base == "NUMERIC" || base == "NUM") {
    return {SqlType::Decimal, decimalLength(hasFirst ? first : 5, second)};
  }
  if (base == "CHAR" || base == "CHARACTER") return {SqlType::Char, length(1)};
  if (base == "VARCHAR" || base == "CHARACTER VARYING" || base == "CHAR VARYING")
    return {SqlType::Varchar, length(kUnknownTextLength)};
  if (base == "LONG VARCHAR" || base == "TEXT") return {SqlType::LongVarchar, 32700};
  if (base == "DATE") return {SqlType::Date, 10};
  if (base == "TIME") return {SqlType::Time, 8};
  if (base == "TIMESTAMP") return {SqlType::Timestamp, 26};
  if (base == "BLOB") return {SqlType::Blob, length(1 << 20)};
  if (base == "CLOB") return {SqlType::Clob, length(1 << 20)};
  return kText;
}

std::vector<Column> describe(sqlite3* db, sqlite3_stmt* statement, const Translation& translation) {
  const int count = sqlite3_column_count(statement);
  const bool aligned = static_cast<int>(translation.items.size()) == count;
  const Inference inference(db, translation);
  std::vector<Column> columns;
  for (int i = 0; i < count; ++i) {
    Column column;
    column.name = columnName(statement, i, translation, aligned);
    if (const char* declared = sqlite3_column_decltype(statement, i)) {
      column.shape = shapeOf(declared);
    } else if (aligned) {
      const std::vector<Token> tokens = significant(translation.items[i].text);
      std::span<const Token> expression(tokens);
      if (!translation.items[i].alias.empty() && expression.size() >= 2) {
        expression = expression.first(expression.size() -
                                      (expression[expression.size() - 2].isWord("AS") ? 2 : 1));
      }
      column.shape = inference.of(expression);
      column.nullable = expression.empty() || !expression[0].isWord("COUNT");
    } else {
      column.shape = kText;
    }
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
  return columns;
}

}  // namespace vyr::standin
