/* colpeer FILE CURSOR UPDATE COUNT
 *
 * Refreshes a table row by row, as colregen does, with nothing between it and SQLite: it steps
 * CURSOR, whose last column is the row's ROWID, runs UPDATE (one parameter, that ROWID) for each
 * row, and commits after every COUNT + 1 updates and at the end. */
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>

static int failed(sqlite3* db, const char* step) {
  fprintf(stderr, "colpeer: %s: %s\n", step, sqlite3_errmsg(db));
  sqlite3_close(db);
  return 1;
}

static int refresh(sqlite3* db, sqlite3_stmt* cursor, sqlite3_stmt* update, long count) {
  const int rowid = sqlite3_column_count(cursor) - 1;
  long since = 0;
  int rc;
  while ((rc = sqlite3_step(cursor)) == SQLITE_ROW) {
    sqlite3_bind_int64(update, 1, sqlite3_column_int64(cursor, rowid));
    if (sqlite3_step(update) != SQLITE_DONE) return 0;
    sqlite3_reset(update);
    if (since == count) {
      since = 0;
      if (sqlite3_exec(db, "COMMIT; BEGIN", NULL, NULL, NULL) != SQLITE_OK) return 0;
    } else {
      ++since;
    }
  }
  return rc == SQLITE_DONE;
}

int main(int argc, char** argv) {
  if (argc != 5 || atol(argv[4]) < 1) {
    fputs("usage: colpeer FILE CURSOR UPDATE COUNT\n", stderr);
    return 2;
  }
  sqlite3* db = NULL;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, NULL) != SQLITE_OK) {
    return failed(db, "open");
  }
  sqlite3_stmt* cursor = NULL;
  sqlite3_stmt* update = NULL;
  if (sqlite3_exec(db, "BEGIN", NULL, NULL, NULL) != SQLITE_OK) return failed(db, "begin");
  if (sqlite3_prepare_v2(db, argv[2], -1, &cursor, NULL) != SQLITE_OK) return failed(db, "cursor");
  if (sqlite3_prepare_v2(db, argv[3], -1, &update, NULL) != SQLITE_OK) return failed(db, "update");
  const int done = refresh(db, cursor, update, atol(argv[4]));
  sqlite3_finalize(cursor);
  sqlite3_finalize(update);
  if (!done) return failed(db, "refresh");
  if (sqlite3_exec(db, "COMMIT", NULL, NULL, NULL) != SQLITE_OK) return failed(db, "commit");
  sqlite3_close(db);
  return 0;
}
