// The statements that SQLite has no form for: a table's check-pending state, generated columns
// that are computed later, and updates positioned on a cursor.
//
//   SET INTEGRITY FOR t OFF                          the table is check-pending
//   SET INTEGRITY FOR t IMMEDIATE CHECKED [FORCE GENERATED]
//   ALTER TABLE t ADD [COLUMN] c TYPE GENERATED ALWAYS AS (expression)
//                                                    c is added, and stays null until computed
//   SELECT ... FROM t ... FOR UPDATE [OF ...]        the cursor also reads each row's ROWID
//   UPDATE t SET (c, ...) = (DEFAULT, ...) | c = DEFAULT ... WHERE CURRENT OF cursor
//                                                    DEFAULT is c's expression or default value
#pragma once

#include <string>
#include <string_view>

#include "standin/sql/translation.h"

struct sqlite3;

namespace vyr::standin {

class Connection;

// A statement as it is to be prepared.
struct CursorForms {
  std::string text;
  std::string positionedOn;  // The cursor of WHERE CURRENT OF; its row's ROWID is the last input.
  bool readsRowid = false;   // A cursor for update: its last column is ROWID.
};

Outcome<CursorForms> rewriteCursorForms(sqlite3* db, std::string_view text,
                                        const NamingContext& naming);

// Runs a SET INTEGRITY, ALTER TABLE ... GENERATED, CREATE PROCEDURE or CREATE FUNCTION
// statement, or creates the view of the sequences; false for any other statement.
Outcome<bool> runServiceStatement(Connection& connection, std::string_view text);

}  // namespace vyr::standin
