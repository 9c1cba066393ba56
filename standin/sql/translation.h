// Statement translation: the product's SQL as SQLite runs it. The forms that the tool set sends
// are translated, ordinary SQL passes through, and what cannot be run is refused with the
// sqlcode that the product gives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/machine/status.h"

namespace vyr::standin {

enum class StatementKind { Query, Change, Commit, Rollback, Connect, Other };

// One item of a query's select list, as written.
struct SelectItem {
  std::string text;   // The expression, in the product's SQL.
  std::string alias;  // The name that AS or a trailing name gives, in its stored case.
};

struct Translation {
  std::string sql;  // For SQLite.
  StatementKind kind = StatementKind::Other;
  std::vector<SelectItem> items;    // Of the first select list of a query.
  std::vector<std::string> tables;  // The stored names of the tables it refers to.
};

// How the names of a statement are read. Unqualified tables belong to `schema`.
struct NamingContext {
  std::string schema;
  std::string user;
};

// Tables are stored as "SCHEMA.NAME"; a name that the statement leaves unqualified gets the
// context's schema, and a query may still refer to it by its bare name.
Outcome<Translation> translate(std::string_view text, const NamingContext& context);

// The product's name for a table that SQLite names: "SCHEMA.NAME" as it is.
std::string tableName(std::string_view schema, std::string_view name);

}  // namespace vyr::standin
