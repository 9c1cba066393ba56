// The refresh: the generated columns' names from the catalog, then one positioned update a row,
// inside the catalog service mode, with a COMMIT after every (commit count + 1)-th update.
#include <cstdio>
#include <string>
#include <string_view>

#include "colregen_package.h"
#include "common/quote.h"
#include "platform/libvyr.h"
#include "tools/colregen/colregen.h"
#include "tools/common/embedded_sql.h"

namespace vyr::colregen {
namespace {

constexpr size_t kTextRoom = 32000;  // With the NUL.

namespace Section {
enum Value : uint16_t { Columns = 1, Rows = 2, Update = 3 };
}  // namespace Section

enum Statement : uint16_t { ColumnNames = 2, RowCursor, PositionedUpdate, EndOfUnit };

const tools::SqlPackage package = {&kPackageIdentity.program, &kPackageIdentity.runTime, &ca};

int failed(const char* text) {
  std::fputs(text, stdout);
  std::printf("sqlcode = %d\n", ca.sqlcode);
  return kFailed;
}

// The generated columns, each quoted, separated by ", ". Returns 0 or a failure.
int column_list(std::string& list, int& count) {
  const tools::HostVariables names = {
      {SqlType::Char, sizeof options.schema, options.schema, nullptr},
      {SqlType::Char, sizeof options.table, options.table, nullptr}};
  if (tools::runSql(package, CallType::Open, Section::Columns, Statement::ColumnNames, names) < 0) {
    return failed("colregen: Error in OPEN\n");
  }
  char name[129];
  int result = 0;
  count = 0;
  while (tools::runSql(package, CallType::Fetch, Section::Columns, Statement::ColumnNames, {},
                       {{SqlType::CString, sizeof name, name, nullptr}}) <= 0) {
    if (ca.sqlcode < 0) {
      result = failed("colregen: Error in SELECT\n");
      break;
    }
    list += (list.empty() ? "" : ", ") + sqlName(name);
    ++count;
  }
  if (tools::runSql(package, CallType::Close, Section::Columns, Statement::ColumnNames) < 0 &&
      result == 0) {
    result = failed("colregen: Error in OPEN\n");
  }
  return result;
}

int serviceRequest(uint16_t request) { return tools::serviceRequest(package, request); }

int32_t commit() { return tools::runSql(package, CallType::Commit, 0, Statement::EndOfUnit); }

// Fetches and updates every row. Returns 0 or a failure.
int update_rows() {
  char row[2];
  for (int32_t counter = 0;;) {
    tools::runSql(package, CallType::Fetch, Section::Rows, Statement::RowCursor, {},
                  {{SqlType::CString, sizeof row, row, nullptr}});
    if (ca.sqlcode < 0) return failed("colregen: Error in FETCH \n");
    if (ca.sqlcode == SqlCode::NoRow) {
      return commit() == 0 ? 0 : failed("colregen: Error in COMMIT2 \n");
    }
    if (tools::runSql(package, CallType::Execute, Section::Update, Statement::PositionedUpdate) <
        0) {
      return failed("colregen: Error in UPDATE \n");
    }
    if (counter == options.commitCount) {
      counter = 0;
      if (commit() != 0) return failed("colregen: Error in COMMIT1 \n");
    } else {
      ++counter;
    }
  }
}

int refresh(const std::string& cursorText, const std::string& updateText) {
  int result = 0;
  // A refused request still leaves the mode, as if it had been entered.
  if (const int rc = serviceRequest(RDS_REQ_SET_SERVICE)) {
    std::printf("colregen: DB request error 1 : rc = %d \n", rc);
    result = rc;
  } else if (tools::runSqlText(package, CallType::Prepare, Section::Rows, cursorText.c_str()) !=
             0) {
    result = failed("colregen: Error in PREPARE curs \n");
  } else if (tools::runSqlText(package, CallType::Prepare, Section::Update, updateText.c_str()) !=
             0) {
    result = failed("colregen: Error in PREPARE upd \n");
  } else if (tools::runSql(package, CallType::Open, Section::Rows, Statement::RowCursor) != 0) {
    result = failed("colregen: Error in OPEN C2 \n");
  } else {
    result = update_rows();
  }
  if (const int rc = serviceRequest(RDS_REQ_UNSET_SERVICE)) {
    std::printf("colregen: DB request error 2 : rc = %d \n", rc);
    if (result == 0) result = rc;
  }
  return result;
}

int run() {
  std::string list;
  int count = 0;
  if (const int rc = column_list(list, count)) return rc;
  if (count == 0) {
    std::printf(
        "\n\t\"%s\".\"%s\" not found or has no generated columns!\n\tNote that table and schema "
        "name are case-sensitive...\n",
        options.schema, options.table);
    return kFailed;
  }
  const std::string target = sqlName(options.schema) + '.' + sqlName(options.table);
  const std::string cursorText = "SELECT '0' FROM " + target + " FOR UPDATE OF " + list;
  std::string updateText = "UPDATE " + target + " SET (" + list + ") = ";
  if (count == 1) {
    updateText += "DEFAULT WHERE CURRENT OF C2";
  } else {
    updateText += "(DEFAULT, DEFAULT";
    for (int i = 2; i < count; ++i) updateText += ", DEFAULT";
    updateText += ") WHERE CURRENT OF C2";
  }
  if (cursorText.size() >= kTextRoom || updateText.size() >= kTextRoom) {
    std::printf("colregen: the statements for \"%s\".\"%s\" would be longer than %zu bytes\n",
                options.schema, options.table, kTextRoom - 1);
    return kFailed;
  }
  std::printf("\n\t Updating \"%s\".\"%s\"(%s)\n", options.schema, options.table, list.c_str());
  return refresh(cursorText, updateText);
}

}  // namespace

int update_generated_columns() {
  int result = run();
  if (result != 0) {
    if (tools::runSql(package, CallType::Rollback, 0, Statement::EndOfUnit) != 0) {
      failed("colregen: Error in ROLLBACK\n");
    }
    return result;
  }
  if (commit() != 0) return failed("colregen: Error in COMMIT\n");
  std::fputs("\n Columns generated.\n", stdout);
  return 0;
}

}  // namespace vyr::colregen
