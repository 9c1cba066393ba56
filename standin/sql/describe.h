// What a query's columns are: the product's types, lengths and names.
#pragma once

#include <string>
#include <vector>

#include "standin/sql/translation.h"
#include "standin/sql/values.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vyr::standin {

struct Column {
  SqlShape shape;
  bool nullable = true;
  std::string name;
};

// A declared type, such as "VARCHAR(20)" or "DECIMAL(5,2)". Unknown types are VARCHAR.
SqlShape shapeOf(std::string_view declared);

std::vector<Column> describe(sqlite3* db, sqlite3_stmt* statement, const Translation& translation);

}  // namespace vyr::standin
