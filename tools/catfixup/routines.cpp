// The fix steps on routines: the fix level's version row with the routine procedures, the
// sequence function and its view, and the ISO week functions.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/text.h"
#include "platform/libvyr.h"
#include "tools/catfixup/catfixup.h"

namespace vyr::catfixup {
namespace {

namespace Section {
// Dynamic serves both the version query and the update of function descriptors, so each prepares
// its text there before it runs. The function cursors use sections 6, 7 and 8, passed as plain
// numbers by repair_week_functions.
enum Value : uint16_t { Dynamic = 3, Immediate = 4, WeekImplementation = 5 };
}  // namespace Section

// Starts at 30, clear of the numbers 10 to 14 in fix_steps.cpp.
enum Statement : uint16_t { VersionQuery = 30, Implementation, Function, FunctionUpdate };

constexpr int32_t current_versionnumber = 7020400;
constexpr size_t kImplementationLengthAt = 664;
// Room for the name after its 2-byte length.
constexpr size_t kImplementationArea = 254;
constexpr size_t kFunctionDescriptorRoom = 1048576;
constexpr char kLibrary[] = ".a";

// Packed so that the bytes follow the 4-byte length, as in a BLOB host variable. It takes over a
// megabyte, which is a reason to keep func_pd in static storage and not on the stack.
struct [[gnu::packed]] FunctionDescriptor {
  uint32_t length;
  char data[kFunctionDescriptorRoom];
};

int32_t versionnumber;
char implementation[128];
char func_name[129];
char func_schema[129];
// With func_pd, this carries a function from fetch to update: fetch_function fills both, then
// rename_function changes func_pd in place and stores it under this id. Another fetch in between
// would lose the change.
int32_t func_id;
FunctionDescriptor func_pd;

// Puts nothing between the pieces, so each must bring the blank that SQL needs after it.
std::string joined(std::initializer_list<const char*> pieces) {
  std::string text;
  for (const char* piece : pieces) text += piece;
  return text;
}

// Runs a statement by EXECUTE IMMEDIATE; sqlcodes in `accepted` count as success.
int create(const std::string& text, std::initializer_list<int32_t> accepted, const char* failure,
           int probe) {
  tools::runSqlText(package, CallType::ExecuteImmediate, Section::Immediate, text.c_str());
  if (ca.sqlcode == 0) return 0;
  // A code other than 0 passes only when the caller lists it, so a warning that is not listed is a
  // failure like an error.
  for (const int32_t code : accepted) {
    if (ca.sqlcode == code) return 0;
  }
  const std::string message = formatText(failure, text.c_str());
  dump_message(message.c_str(), true, probe);
  return ca.sqlcode;
}

std::string procedure(const char* head, const char* external, const char* specific) {
  return joined({head, external, "DYNAMIC RESULT SETS 0 ", specific, "FENCED ", "LANGUAGE C ",
                 "PARAMETER STYLE VYRSQL"});
}

// Stops at the first failure. Each procedure has two forms under one name, so each form has its
// own specific name and entry point: get_routine_sar is GET_SAR with three parameters and
// GET_SAR4PARM with four. Both forms share a failure text and a probe, and the SQL in the message
// tells them apart.
int create_procedures() {
  const char* get = "CATFIXUP: Fail to create procedure get_routine_sar: %s";
  const char* put = "CATFIXUP: Fail to create procedure put_routine_sar: %s";
  const struct {
    std::string text;
    const char* failure;
    int probe;
  } procedures[] = {
      {procedure("CREATE procedure sysfun.get_routine_sar (out sar blob(3M), in type char(2), in "
                 "name varchar(257)) ",
                 "EXTERNAL NAME 'vyrudp!get_routine_sar' ", "SPECIFIC SYSFUN.GET_SAR "),
       get, 210},
      {procedure("CREATE procedure sysfun.get_routine_sar (out sar blob(3M), in type char(2), in "
                 "name varchar(257), in hide_body_flag integer) ",
                 "EXTERNAL NAME 'vyrudp!get_routine_sar_4parm' ", "SPECIFIC SYSFUN.GET_SAR4PARM "),
       get, 210},
      {procedure("CREATE procedure sysfun.put_routine_sar (in sar blob(3M), in owner "
                 "varchar(128), in flag integer) ",
                 "EXTERNAL NAME 'vyrudp!put_routine_sar' ", "SPECIFIC SYSFUN.PUT_SAR "),
       put, 211},
      {procedure("CREATE procedure sysfun.put_routine_sar (in sar blob(3M)) ",
                 "EXTERNAL NAME 'vyrudp!put_routine_sar_1parm' ", "SPECIFIC SYSFUN.PUT_SAR1PARM "),
       put, 211},
  };
  for (const auto& [text, failure, probe] : procedures) {
    // A specific name that is already taken counts as done, so the step can run again on a
    // database that has the procedures.
    if (int rc = create(text, {SqlCode::SpecificNameExists}, failure, probe)) return rc;
  }
  return 0;
}

// The function comes first because the view calls it: for each row of syssequences, the view joins
// what getseqpd returns for that row's seq_desc.
int create_sequences() {
  const std::string function =
      joined({"CREATE function syscat.getseqpd (blob(64k)) ", "returns table (start varchar(33), ",
              "maxvalue varchar(33), ", "minvalue varchar(33), ", "create_time timestamp, ",
              "alter_time timestamp, ", "sourcetypeid integer, ", "precision smallint, ",
              "definer varchar(128), ", "owner varchar(128)) ", "EXTERNAL NAME 'vyrclifn", kLibrary,
              "!CLI_udfGETSEQPD' ", "DETERMINISTIC NO EXTERNAL ACTION LANGUAGE C ",
              "NOT NULL CALL PARAMETER STYLE VYRSQL NO SQL ",
              "NOT FENCED SCRATCHPAD NO FINAL CALL ", "DISALLOW PARALLEL"});
  if (int rc = create(function, {SqlCode::FunctionExists, SqlCode::SpecificNameExists},
                      "CATFIXUP: Fail to create sysfun.getseqpd: %s", 212)) {
    return rc;
  }
  const std::string view = joined(
      {"CREATE view syscat.sequences ", "as select a.seqschema, a.seqname, q.definer, q.owner, ",
       "a.seqid, a.type as seqtype, a.increment, decimal(q.start, 31, 0) as start, ",
       "decimal(q.maxvalue, 31, 0) as maxvalue, decimal(q.minvalue, 31, 0) as minvalue, ",
       "a.cycle, a.cache, a.order, a.datatypeid, q.sourcetypeid, ",
       "q.create_time, q.alter_time, q.precision, a.origin, a.remarks ",
       "from sysqor.syssequences as a, table (syscat.getseqpd(a.seq_desc)) as q"});
  // With ObjectExists accepted, a view of this name that is already there stays as it is; its
  // definition is not compared.
  return create(view, {SqlCode::ObjectExists}, "CATFIXUP: Fail to create syscat.sequences: %s",
                213);
}

// Adds the fix level's version row unless one at or above it is there.
int add_version(bool& versionAdded) {
  // A query without a row leaves this 0, which is how a missing version is recognised below. A
  // value left from an earlier fetch would prevent the insert.
  versionnumber = 0;
  if (tools::runSqlText(package, CallType::Prepare, Section::Dynamic,
                        "SELECT versionnumber from sysqor.sysversions where versionnumber >= ?") !=
      0) {
    dump_message("CATFIXUP: Fail to make a sql prepare.", true, 151);
    return ca.sqlcode;
  }
  // With 7020400 as the parameter, a row of 7020500 satisfies the query and nothing is inserted;
  // if 7020300 is the highest, no row comes and the new one is added.
  const int32_t level = current_versionnumber;
  if (tools::runSql(package, CallType::Open, Section::Dynamic, Statement::VersionQuery,
                    {{SqlType::Integer, sizeof level, const_cast<int32_t*>(&level), nullptr}}) !=
      0) {
    dump_message("CATFIXUP: Fail to make an open scan on sysqor.sysversions.", true, 200);
    return ca.sqlcode;
  }
  tools::runSql(package, CallType::Fetch, Section::Dynamic, Statement::VersionQuery, {},
                {{SqlType::Integer, sizeof versionnumber, &versionnumber, nullptr}});
  // Kept in a variable because the CLOSE that follows sets the sqlca again.
  const int32_t fetched = ca.sqlcode;
  if (tools::runSql(package, CallType::Close, Section::Dynamic, Statement::VersionQuery) != 0 ||
      fetched < 0) {
    dump_message("CATFIXUP: Fail to close sysqor.sysversions for open scan.", true, 209);
    // A failed CLOSE gives its own code; after a successful one the sqlcode is 0, and the code of
    // the failed fetch is returned.
    return ca.sqlcode != 0 ? ca.sqlcode : fetched;
  }
  if (versionnumber != 0) return 0;
  const std::string insert =
      formatText("INSERT INTO SYSQOR.SYSVERSIONS VALUES ( %d ,CURRENT TIMESTAMP, USER)",
                 current_versionnumber);
  if (int rc = create(insert, {}, "CATFIXUP: Fail to  insert to sysqor.sysversions.", 209)) {
    return rc;
  }
  // Set only once the row has been inserted. add_new_for_v71database clears it again when the unit
  // of work fails.
  versionAdded = true;
  return 0;
}

// Sets the implementation name in the internal descriptor of the fetched function, and stores
// the descriptor.
int rename_function(const char* name, int prepareProbe, int executeProbe) {
  const size_t length = std::min(std::strlen(name), kImplementationArea);
  // The name area ends at 664 + 2 + 254 = 920 bytes. A shorter descriptor would be written past
  // its end, and one longer than the buffer was not fetched whole.
  if (func_pd.length < kImplementationLengthAt + 2 + kImplementationArea ||
      func_pd.length > kFunctionDescriptorRoom) {
    dump_message("CATFIXUP: Function descriptor is damaged.", true, executeProbe);
    return kDamaged;
  }
  // Cleared first, so that a shorter name leaves nothing of the old one behind it.
  std::memset(func_pd.data + kImplementationLengthAt + 2, 0, kImplementationArea);
  const auto stored = static_cast<uint16_t>(length);
  // vyrclifn!CLI_udfWEEK_ISO1 has 25 characters: 25 goes into bytes 664 and 665, the name into 666
  // to 690, and zeros remain up to 919.
  std::memcpy(func_pd.data + kImplementationLengthAt, &stored, sizeof stored);
  std::memcpy(func_pd.data + kImplementationLengthAt + 2, name, length);
  // Prepared in the Dynamic section and not in the caller's, whose cursor is still open and may
  // have more rows to give.
  if (tools::runSqlText(package, CallType::Prepare, Section::Dynamic,
                        "UPDATE SYSQOR.SYSFUNCTIONS SET INTERNAL_DESC = ? WHERE FUNCTION_ID = ?") !=
      0) {
    dump_message("CATFIXUP: Fail to prepare sysqor.sysfunctions update.", true, prepareProbe);
    return ca.sqlcode;
  }
  // The descriptor's length word goes back unchanged, because the name is replaced within an area
  // of fixed size.
  if (tools::runSql(package, CallType::Execute, Section::Dynamic, Statement::FunctionUpdate,
                    {{SqlType::Blob, kFunctionDescriptorRoom, &func_pd, nullptr},
                     {SqlType::Integer, sizeof func_id, &func_id, nullptr}}) < 0) {
    dump_message("CATFIXUP: Fail to execute sysqor.sysfunctions update.", true, executeProbe);
    return ca.sqlcode;
  }
  return 0;
}

int32_t fetch_function(uint16_t section) {
  return tools::runSql(package, CallType::Fetch, section, Statement::Function, {},
                       {{SqlType::CString, sizeof func_name, func_name, nullptr},
                        {SqlType::CString, sizeof func_schema, func_schema, nullptr},
                        {SqlType::Integer, sizeof func_id, &func_id, nullptr},
                        {SqlType::Blob, kFunctionDescriptorRoom, &func_pd, nullptr}});
}

// The functions of one wrong implementation get the right one in their descriptors. `probe` is
// the first of the section's probes: open, fetch, close, prepare, execute.
int rename_functions(uint16_t section, const char* name, int probe, bool every) {
  if (tools::runSql(package, CallType::Open, section, Statement::Function) != 0) {
    dump_message("CATFIXUP: Fail to make an open scan on sysqor.sysfunctions.", true, probe);
    return ca.sqlcode;
  }
  int result = 0;
  // With `every` false, one function is renamed and the loop ends without asking for more. With
  // `every` true it goes on until NoRow, so two functions take three fetches.
  for (bool first = true; first || every; first = false) {
    if (fetch_function(section) != 0) {
      // Running out of rows is normal after a rename. On the first fetch it means that the
      // expected function is missing, and NoRow itself becomes the failing result.
      if (ca.sqlcode == SqlCode::NoRow && !first) break;
      dump_message("CATFIXUP: Fail to fetch sysqor.sysfunctions scan.", true, probe + 1);
      result = ca.sqlcode;
      break;
    }
    if ((result = rename_function(name, probe + 3, probe + 4)) != 0) break;
  }
  // The cursor is closed after a failure too, but a close failure is recorded only when nothing
  // failed before it.
  if (tools::runSql(package, CallType::Close, section, Statement::Function) != 0 && result == 0) {
    dump_message("CATFIXUP: Fail to close sysqor.sysfunctions scan.", true, probe + 2);
    result = ca.sqlcode;
  }
  return result;
}

// The first update sets 'vyrclifn.a!CLI_udfWEEK_ISO1' where the implementation is
// 'vyrclifn.a!CLI_udfWEEK1_ISO' and the name is WEEK_ISO. The schema is compared with its two
// trailing blanks, which fill it to 8 characters.
std::string implementation_update(const char* to, const char* from, const char* name) {
  return joined({"update sysqor.sysfunctions ", "set implementation = '", "vyrclifn", kLibrary, to,
                 "' ", "where implementation = '", "vyrclifn", kLibrary, from, "' ", "and name='",
                 name, "' and schema='SYSFUN  '"});
}

// Works in two passes: three cursors lead to the internal descriptors, then three UPDATEs change
// the implementation column. Only the second cursor goes through all its rows; the others take one
// function each. Probes count up from the base, so a failed execute under the second cursor is
// recorded as 604.
int repair_week_functions() {
  if (int rc = rename_functions(6, "vyrclifn!CLI_udfWEEK_ISO1", 500, false)) return rc;
  if (int rc = rename_functions(7, "vyrclifn!CLI_udfWEEK_ISO2", 600, true)) return rc;
  if (int rc = rename_functions(8, "vyrclifn!CLI_udfDAYOFWEEK_ISO2", 700, false)) return rc;
  const struct {
    std::string text;
    int probe;
  } updates[] = {
      {implementation_update("!CLI_udfWEEK_ISO1", "!CLI_udfWEEK1_ISO", "WEEK_ISO"), 310},
      {implementation_update("!CLI_udfWEEK_ISO2", "!CLI_udfWEEK2_ISO", "WEEK_ISO"), 311},
      {implementation_update("!CLI_udfDAYOFWEEK_ISO2", "!CLI_udfDAYOFWEEK2", "DAYOFWEEK_ISO"), 314},
  };
  for (const auto& [text, probe] : updates) {
    // NoRow is accepted, so an update that finds no function with the old implementation does not
    // stop the step.
    if (int rc = create(text, {SqlCode::NoRow}, "CATFIXUP: Fail to update sysfun: %s", probe)) {
      return rc;
    }
  }
  return 0;
}

// Accepts no code but 0, so a function that already exists fails the step, and the ROLLBACK in
// end_step takes back those created before it.
int create_week_functions() {
  const struct {
    const char* head;
    // Ends with the quote that closes the external name; the shared text opens it before vyrclifn.
    // The first row gives 'vyrclifn.a!CLI_udfWEEK_ISO1'.
    const char* name;
    int probe;
  } functions[] = {
      {"create function SYSFUN.WEEK_ISO (date) ", "!CLI_udfWEEK_ISO1'", 320},
      {"create function SYSFUN.WEEK_ISO (timestamp) ", "!CLI_udfWEEK_ISO2'", 321},
      {"create function SYSFUN.WEEK_ISO (varchar(26)) ", "!CLI_udfWEEK_ISO2'", 322},
      {"create function SYSFUN.DAYOFWEEK_ISO (date) ", "!CLI_udfDAYOFWEEK_ISO2'", 330},
      {"create function SYSFUN.DAYOFWEEK_ISO (varchar(26)) ", "!CLI_udfDAYOFWEEK_ISO1'", 331},
      {"create function SYSFUN.DAYOFWEEK_ISO (timestamp) ", "!CLI_udfDAYOFWEEK_ISO1'", 332},
  };
  for (const auto& [head, name, probe] : functions) {
    const std::string text =
        joined({head, "returns integer ", "language c ", "not null call ", "no sql parameter ",
                "style vyrsql ", "not variant ", "no external action ", "not fenced ",
                "external name 'vyrclifn", kLibrary, name});
    if (int rc = create(text, {}, "CATFIXUP: Fail to create sysfun: %s", probe)) return rc;
  }
  return 0;
}

}  // namespace

// The version row, the procedures and the sequence objects share one unit of work, so a failure in
// a later part also takes back the row. Without `createProcedures` that part is passed over and
// the others still run.
int add_new_for_v71database(bool& versionAdded, bool createProcedures) {
  int result = add_version(versionAdded);
  if (result == 0 && createProcedures) result = create_procedures();
  if (result == 0) result = create_sequences();
  const int ended = end_step(result, 111, 110);
  // The row counts as added only after a successful COMMIT, whatever add_version reported.
  if (ended != 0) versionAdded = false;
  return ended;
}

// One fetched implementation decides what is done: the wrong name leads to the repair, a different
// name to no change, and no row to the creation of the six functions. A negative fetch code ends
// in ROLLBACK.
int add_missing_sysfun() {
  if (tools::runSql(package, CallType::Open, Section::WeekImplementation,
                    Statement::Implementation) != 0) {
    dump_message("CATFIXUP: Fail to make an open scan on sysqor.sysfunction.", true, 300);
    return end_step(ca.sqlcode, 391, 390);
  }
  tools::runSql(package, CallType::Fetch, Section::WeekImplementation, Statement::Implementation,
                {}, {{SqlType::CString, sizeof implementation, implementation, nullptr}});
  const int32_t fetched = ca.sqlcode;
  // Empty unless a row came.
  const std::string found = fetched == 0 ? implementation : "";
  if (tools::runSql(package, CallType::Close, Section::WeekImplementation,
                    Statement::Implementation) != 0) {
    dump_message("CATFIXUP: Fail to close sysqor.sysfunctions for open scan.", true, 301);
    return end_step(ca.sqlcode, 391, 390);
  }
  // Looked at only now, so that the cursor is closed on a failed fetch as well.
  if (fetched < 0) return end_step(fetched, 391, 390);
  int result = 0;
  // Reads vyrclifn.a!CLI_udfWEEK1_ISO. It is searched for within the fetched text, so characters
  // around it, such as padding, do not matter.
  const std::string wrong = std::string("vyrclifn") + kLibrary + "!CLI_udfWEEK1_ISO";
  if (fetched == 0 && found.find(wrong) != std::string::npos) result = repair_week_functions();
  if (fetched == SqlCode::NoRow) result = create_week_functions();
  return end_step(result, 391, 390);
}

}  // namespace vyr::catfixup
