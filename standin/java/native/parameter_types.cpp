#include "standin/java/native/parameter_types.h"

#include "common/text.h"
#include "standin/sql/tokenizer.h"

namespace vyr::standin {
namespace {

bool isComparison(const Token& token) {
  for (const char* op : {"=", "<", ">", "<=", ">=", "<>", "!="}) {
    if (token.isSymbol(op)) return true;
  }
  return false;
}

// The column name that ends just before `at` (a, or t.a), or nothing.
std::optional<std::string> columnBefore(const std::vector<Token>& tokens, size_t at) {
  if (at == 0 || !tokens[at - 1].is(TokenKind::Word)) return std::nullopt;
  return std::string(tokens[at - 1].text);
}

std::optional<std::string> columnAfter(const std::vector<Token>& tokens, size_t at) {
  if (at >= tokens.size() || !tokens[at].is(TokenKind::Word)) return std::nullopt;
  if (at + 2 < tokens.size() && tokens[at + 1].isSymbol("."))
    return std::string(tokens[at + 2].text);
  return std::string(tokens[at].text);
}

// The tables that the statement names after FROM, INTO, UPDATE or JOIN.
std::vector<std::string> tablesOf(const std::vector<Token>& tokens) {
  std::vector<std::string> tables;
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (!(t.isWord("FROM") || t.isWord("INTO") || t.isWord("UPDATE") || t.isWord("JOIN"))) continue;
    if (!tokens[i + 1].is(TokenKind::Word)) continue;
    std::string name(tokens[i + 1].text);
    if (i + 3 < tokens.size() && tokens[i + 2].isSymbol("."))
      name += "." + std::string(tokens[i + 3].text);
    tables.push_back(name);
  }
  return tables;
}

std::optional<SqlShape> columnShape(Connection& connection, ShapeCache& cache,
                                    const std::vector<std::string>& tables,
                                    const std::string& column) {
  for (const std::string& table : tables) {
    const auto known = cache.find(table + " " + column);
    if (known != cache.end()) {
      if (known->second) return known->second;
      continue;
    }
    Outcome<std::unique_ptr<Statement>> probe =
        connection.prepare("SELECT " + column + " FROM " + table);
    std::optional<SqlShape>& shape = cache[table + " " + column];
    if (probe && (*probe)->columns().size() == 1) shape = (*probe)->columns()[0].shape;
    if (shape) return shape;
  }
  return std::nullopt;
}

// Which column each marker of an INSERT's VALUES list goes to.
std::vector<std::optional<std::string>> insertColumns(const std::vector<Token>& tokens) {
  std::vector<std::optional<std::string>> byMarker;
  if (tokens.empty() || !tokens[0].isWord("INSERT")) return byMarker;
  std::vector<std::string> columns;
  size_t i = 0;
  while (i < tokens.size() && !tokens[i].isSymbol("(") && !tokens[i].isWord("VALUES")) ++i;
  if (i < tokens.size() && tokens[i].isSymbol("(")) {
    for (++i; i < tokens.size() && !tokens[i].isSymbol(")"); ++i) {
      if (tokens[i].is(TokenKind::Word)) columns.emplace_back(tokens[i].text);
    }
  }
  while (i < tokens.size() && !tokens[i].isWord("VALUES")) ++i;
  size_t item = 0;
  int depth = 0;
  for (++i; i < tokens.size(); ++i) {
    if (tokens[i].isSymbol("(")) ++depth;
    if (tokens[i].isSymbol(")")) --depth;
    if (depth == 1 && tokens[i].isSymbol(",")) ++item;
    if (tokens[i].is(TokenKind::Marker)) {
      const bool alone = tokens[i - 1].isSymbol("(") || tokens[i - 1].isSymbol(",");
      byMarker.push_back(alone && item < columns.size() ? std::optional(columns[item])
                                                        : std::nullopt);
    }
  }
  return byMarker;
}

}  // namespace

std::vector<std::optional<SqlShape>> parameterTypes(Connection& connection, ShapeCache& cache,
                                                    std::string_view sql) {
  const std::vector<Token> tokens = significant(sql);
  const std::vector<std::string> tables = tablesOf(tokens);
  const std::vector<std::optional<std::string>> inserted = insertColumns(tokens);
  std::vector<std::optional<SqlShape>> shapes;
  size_t marker = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].is(TokenKind::Marker)) continue;
    std::optional<std::string> column;
    if (marker < inserted.size()) column = inserted[marker];
    if (!column && i > 0 && isComparison(tokens[i - 1])) column = columnBefore(tokens, i - 1);
    if (!column && i + 1 < tokens.size() && isComparison(tokens[i + 1])) {
      column = columnAfter(tokens, i + 2);
    }
    shapes.push_back(column ? columnShape(connection, cache, tables, *column) : std::nullopt);
    ++marker;
  }
  return shapes;
}

}  // namespace vyr::standin
