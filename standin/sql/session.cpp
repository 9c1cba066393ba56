/*
 * Carries out a program's SQL calls on the process's one session. start notes the program and its
 * sqlca, call runs one call or a collected compound, and report writes the outcome into the sqlca.
 * run sends each call on by its type; all but connect, commit and rollback need a connection and a
 * package that checkPackage accepts. Section states hold statements and cursor flags, lists hold
 * host variables, and both are keyed by the package's name and a number. forgetPackages empties
 * the packages and section states, so no pointer into them may be kept across a connect or bind.
 */
#include "standin/sql/session.h"

#include <algorithm>
#include <cstring>

#include "common/field.h"
#include "common/file.h"
#include "common/text.h"
#include "common/tokens.h"
#include "platform/libvyr/system.h"
#include "standin/sql/errors.h"
#include "standin/sql/locators.h"
#include "standin/sql/service_statements.h"
#include "standin/sql/tokenizer.h"

namespace vyr::standin {
namespace {

constexpr char kCodePage[] = "1208";
constexpr char kServerSignature[] = "VYR07010";
constexpr int32_t kOnePhaseCommit = 1;
constexpr size_t kAliasWidth = 8;

// A descriptor with LOBs is doubled: the second half holds their lengths.
HostVariable descriptorVariable(const sqlda& descriptor, int i) {
  const sqlvar& v = descriptor.sqlvar[i];
  const int base = SqlType::withoutIndicator(v.sqltype);
  const bool lob = base == SqlType::Blob || base == SqlType::Clob || base == SqlType::Dbclob;
  if (!lob || descriptor.sqldaid[kSqldaDoubledAt] != kSqldaDoubled) {
    // sqllen is signed in the descriptor but stands for an unsigned length: a stored -25536 is
    // read as 40000.
    return {v.sqltype, static_cast<uint16_t>(v.sqllen), v.sqldata, v.sqlind, nullptr};
  }
  // The second half starts at sqln / 2: with sqln 6, the length of variable 1 is in entry 4.
  const auto& second = reinterpret_cast<const sqlvar2&>(descriptor.sqlvar[descriptor.sqln / 2 + i]);
  return {v.sqltype, second.sqllonglen, v.sqldata, v.sqlind, second.sqldatalen};
}

// A list with LOBs has twice the entries that it uses; what is never set is their second half,
// whose lengths came with the variables.
bool isSecondHalf(const HostVariable& variable) { return variable.type == 0 && !variable.data; }

// A LONG VARCHAR may be longer than 32,767 bytes: its length is read as unsigned.
int16_t sqllenOf(const SqlShape& shape) {
  // The counterpart of the unsigned reading in descriptorVariable: a LONG VARCHAR of 40000 is
  // stored as -25536, while other types stop at 32767.
  const uint32_t most = shape.type == SqlType::LongVarchar ? UINT16_MAX : INT16_MAX;
  return static_cast<int16_t>(static_cast<uint16_t>(std::min(shape.length, most)));
}

bool isCall(std::string_view text) {
  const std::vector<Token> tokens = significant(text);
  return !tokens.empty() && tokens[0].isWord("CALL");
}

std::string nameOf(const sqla_program_id& program) {
  return std::string(paddedText(program.creator)) + "." +
         std::string(paddedText(program.packageName));
}

}  // namespace

namespace {
Session theSession;  // The process's own; made before main, so that no call pays for a guard.
}  // namespace

Session& Session::get() { return theSession; }

void Session::start(const sqla_program_id* program, sqlca* ca) {
  // A program's identifier is static data: the same address with the same token is the same.
  if (program != program_ || !program ||
      std::memcmp(program->consistencyToken, seen_.consistencyToken,
                  sizeof seen_.consistencyToken) != 0) {
    program_ = program;
    // A copy, so that the token can still be compared when other contents turn up at the same
    // address.
    if (program) seen_ = *program;
    key_ = program ? nameOf(*program) : "";
    // Both belong to the former program. With lastSection_ kept, state() would give the new
    // program the old one's section of the same number.
    checked_ = false;
    lastSection_ = nullptr;
  }
  ca_ = ca;
  compound_.clear();
}

void Session::stop() { compound_.clear(); }

// The return value tells only whether there is an sqlca to write to. An SQL error is reported
// inside it, and the function still returns 0.
int Session::report(const Status& status, int64_t rows) {
  if (!ca_) return OsError::BadArgument;
  fillSqlca(*ca_, status);
  // A count of -1 means that the call has none, and leaves the field as fillSqlca made it.
  if (rows >= 0) ca_->sqlerrd[2] = static_cast<int32_t>(rows);
  // connectTokens is what gives an Ok status tokens, so this marks the answer to a connect.
  if (connection_ && status.ok() && !status.tokens().empty()) ca_->sqlerrd[3] = kOnePhaseCommit;
  return 0;
}

const std::string& Session::packageKey() const { return key_; }

// Section states own prepared statements, and lastSection_ points at one of them, so it must be
// cleared with them. The lists of host variables stay.
void Session::forgetPackages() {
  sections_.clear();
  packages_.clear();
  checked_ = false;
  lastSection_ = nullptr;
}

Status Session::allocate(uint16_t list, uint16_t count, uint16_t statement) {
  List& entry = lists_[{packageKey(), list}];
  // The same statement asking again for a list of the same size keeps the variables set before,
  // and ListKept says so. Statement 0 never matches and always gets a cleared list.
  if (entry.statement == statement && entry.variables.size() == count && statement != 0) {
    return {SqlCode::ListKept};
  }
  entry.statement = statement;
  entry.variables.assign(count, HostVariable{});
  return {};
}

Status Session::setVariable(uint16_t list, uint16_t index, const HostVariable& variable) {
  const auto found = lists_.find({packageKey(), list});
  if (found == lists_.end() || index >= found->second.variables.size()) {
    return {SqlCode::BadArgument, {"list"}};
  }
  // The entry holds pointers into the program's memory. Input values are read through them when a
  // statement runs, not here.
  found->second.variables[index] = variable;
  return {};
}

int Session::call(const Call& call) {
  // Stays -1 unless a statement reports a count, which report then leaves out.
  int64_t rows = -1;
  Status status;
  if (!compound_.empty()) {
    // Moved out and cleared before anything runs, so that the parts are gone even when one fails.
    // The call passed in is not run in this case.
    const std::vector<Call> parts = std::move(compound_);
    compound_.clear();
    status = runCompound(parts, rows);
  } else {
    status = run(call, rows);
  }
  return report(status, rows);
}

Status Session::run(const Call& call, int64_t& rows) {
  // These three come before the tests below: a connect needs no connection yet, and ending a unit
  // of work without one is no error.
  switch (call.type) {
    case CallType::Connect: return connect(call);
    case CallType::Commit: return endUnitOfWork(true);
    case CallType::Rollback: return endUnitOfWork(false);
    default: break;
  }
  if (!connection_) return {SqlCode::NoConnection};
  if (Status status = checkPackage(); !status.ok()) return status;
  switch (call.type) {
    case CallType::Prepare:
      if (Status status = prepareSection(call.section); !status.ok()) return status;
      // Output list 0 means that no description is wanted.
      return call.output ? describeInto(call.output, *state(call.section).statement) : Status();
    case CallType::Open: return open(call.section, call.input);
    case CallType::Fetch: return fetch(call.section, call.output);
    case CallType::Close: return close(call.section);
    case CallType::ExecuteImmediate: return executeImmediate(rows);
    case CallType::Execute: return execute(call.section, call.input, call.output, rows);
    default: return {SqlCode::BadArgument, {"call type"}};
  }
}

// Makes sure that the package of the running program is loaded and carries the program's own
// consistency token. A match lets the calls that follow skip the search.
Status Session::checkPackage() {
  if (!program_) return {SqlCode::BadArgument, {"program"}};
  if (checked_) return {};
  const std::string& key = packageKey();
  const std::string token(fieldText(program_->consistencyToken).substr(0, 8));
  // The package may be loaded from an earlier turn of this program; with the same token it serves
  // again without a query.
  if (const auto known = packages_.find(key);
      known != packages_.end() && known->second.token == token)
    return {};
  Outcome<Package> package =
      findPackage(*connection_, paddedText(program_->creator), paddedText(program_->packageName));
  if (!package) {
    if (package.status().code() == SqlCode::UnknownPackage) return {SqlCode::UnknownPackage, {key}};
    return package.status();
  }
  // The program and the stored package do not belong together. Both tokens are reported, the
  // program's first.
  if (package->token != token) return {SqlCode::TimestampConflict, {key, token, package->token}};
  packages_[key] = std::move(*package);
  checked_ = true;
  return {};
}

// The declaration of a section in the running program's package, or null. It points into
// packages_, so it ends with forgetPackages.
const Section* Session::section(int number) const {
  const auto package = packages_.find(packageKey());
  if (package == packages_.end()) return nullptr;
  const auto found = package->second.sections.find(number);
  return found == package->second.sections.end() ? nullptr : &found->second;
}

Session::SectionState& Session::state(int number) {
  // Repeated calls on one section skip the lookup. The number alone is enough, because start
  // clears lastSection_ whenever the program changes.
  if (lastSection_ && lastNumber_ == number) return *lastSection_;
  // A section used for the first time gets an empty state here: no statement, not open.
  lastSection_ = &sections_[{packageKey(), number}];
  lastNumber_ = number;
  return *lastSection_;
}

// Reads the values of a list, or of the descriptor for kDescriptorList, in order. List 0 gives no
// values, and the first variable that cannot be read ends it with its error.
Outcome<std::vector<Value>> Session::inputs(uint16_t list) const {
  std::vector<Value> values;
  if (list == 0) return values;
  if (list == kDescriptorList) {
    if (!descriptor_) return Status(SqlCode::BadArgument, {"sqlda"});
    // sqld may be larger than sqln after a describe that found too little room, and only sqln
    // entries exist.
    for (int i = 0; i < std::min(descriptor_->sqld, descriptor_->sqln); ++i) {
      Outcome<Value> value = readHostVariable(descriptorVariable(*descriptor_, i));
      if (!value) return value.status();
      values.push_back(std::move(*value));
    }
    return values;
  }
  const auto found = lists_.find({packageKey(), list});
  if (found == lists_.end()) return Status(SqlCode::BadArgument, {"list"});
  for (const HostVariable& variable : found->second.variables) {
    if (isSecondHalf(variable)) continue;
    Outcome<Value> value = readHostVariable(variable);
    if (!value) return value.status();
    values.push_back(std::move(*value));
  }
  return values;
}

// The current row into an output list or the descriptor. A warning of one value does not stop
// the others; an error does.
Status Session::outputs(uint16_t list, Statement& statement) {
  Status result;
  const auto put = [&](int column, const HostVariable& variable) {
    // write is called only for a value that writeDirectly declines. The result of put tells the
    // loops below whether to go on.
    if (statement.writeDirectly(column, variable)) return true;
    Status status = statement.write(column, variable);
    if (status.ok()) return true;
    const bool error = status.code() < 0;
    // A later warning replaces an earlier one, so the last is returned; an error ends the loop and
    // is therefore what remains.
    result = std::move(status);
    return !error;
  };
  const int columns = static_cast<int>(statement.columns().size());
  if (list == kDescriptorList) {
    if (!descriptor_) return {SqlCode::BadArgument, {"sqlda"}};
    // A descriptor that describe found too small has sqld above sqln: only sqln entries exist.
    const int count = std::min({int{descriptor_->sqld}, int{descriptor_->sqln}, columns});
    for (int i = 0; i < count; ++i) {
      const sqlvar& v = descriptor_->sqlvar[i];
      uint32_t length = static_cast<uint16_t>(v.sqllen);
      // A floating-point value has 4 bytes or 8; any length other than 4 is taken as 8.
      if (SqlType::withoutIndicator(v.sqltype) == SqlType::Float) length = v.sqllen == 4 ? 4 : 8;
      if (!put(i, {v.sqltype, length, v.sqldata, v.sqlind, nullptr})) break;
    }
    return result;
  }
  if (list == 0) return {};
  const auto found = lists_.find({packageKey(), list});
  if (found == lists_.end()) return {SqlCode::BadArgument, {"list"}};
  const std::vector<HostVariable>& variables = found->second.variables;
  // The shorter side decides: with three variables and two columns, the third variable is left
  // untouched.
  for (int i = 0; i < static_cast<int>(variables.size()) && i < columns; ++i) {
    if (isSecondHalf(variables[i])) continue;
    if (!put(i, variables[i])) break;
  }
  return result;
}

Status Session::describeInto(uint16_t list, const Statement& statement) {
  if (list != kDescriptorList || !descriptor_) return {SqlCode::BadArgument, {"sqlda"}};
  const std::vector<Column>& columns = statement.columns();
  // Set before the size is tested, so that after DescriptorTooSmall the program can read how many
  // entries it needs.
  descriptor_->sqld = static_cast<int16_t>(columns.size());
  if (static_cast<size_t>(descriptor_->sqln) < columns.size())
    return {SqlCode::DescriptorTooSmall, {std::to_string(columns.size())}};
  for (size_t i = 0; i < columns.size(); ++i) {
    sqlvar& v = descriptor_->sqlvar[i];
    const Column& c = columns[i];
    v.sqltype = c.nullable ? SqlType::withIndicator(c.shape.type) : c.shape.type;
    v.sqllen = sqllenOf(c.shape);
    v.sqlname.length = static_cast<int16_t>(std::min(c.name.size(), sizeof v.sqlname.data));
    // The name has no terminating zero; its length says where it ends, and a name longer than the
    // field is cut. Type, length and name are all that is filled in: the data pointers are left to
    // the program.
    std::memcpy(v.sqlname.data, c.name.data(), v.sqlname.length);
  }
  return {};
}

Status Session::prepareSection(int number) {
  SectionState& s = state(number);
  // Drops the former statement and cursor state first, so a failed prepare leaves the section
  // unprepared and not with its old statement.
  s = {};
  return prepareInto(s, text_);
}

// Bound and prepared statements alike: a cursor for update also reads its rows' ROWIDs, and a
// positioned change finds its row by it.
Status Session::prepareInto(SectionState& s, const std::string& text) {
  const Outcome<CursorForms> forms = cursorForms(text);
  if (!forms) return forms.status();
  Outcome<std::unique_ptr<Statement>> statement = connection_->prepare(forms->text);
  if (!statement) return statement.status();
  // The state is changed only after both steps have succeeded.
  s.statement = std::move(*statement);
  s.positionedOn = forms->positionedOn;
  s.readsRowid = forms->readsRowid;
  return {};
}

// Chooses between two ways to find a cursor's row. If the cursor reads ROWID, an update is
// positioned by it; otherwise CURRENT OF is replaced by a condition on the row's values and the
// new text is rewritten once more. A positioned DELETE names no positionedOn, so it takes the
// second way too.
Outcome<CursorForms> Session::cursorForms(const std::string& text) {
  Outcome<CursorForms> forms = rewriteCursorForms(connection_->db(), text, connection_->naming());
  if (!forms || (!forms->positionedOn.empty() && readsRowid(forms->positionedOn))) return forms;
  if (!containsIgnoreCase(text, "CURRENT")) return forms;  // No cursor's current row is named.
  const Outcome<std::string> resolved = resolveCurrentOf(text);
  if (!resolved) return resolved.status();
  // CURRENT was there in another sense, as in CURRENT DATE.
  if (*resolved == text) return forms;
  return rewriteCursorForms(connection_->db(), *resolved, connection_->naming());
}

// False also for a cursor that has no state yet, because the flag is set when its statement is
// prepared.
bool Session::readsRowid(const std::string& cursor) {
  for (auto& [key, s] : sections_) {
    const Section* declared = key.first == packageKey() ? section(key.second) : nullptr;
    if (declared && declared->cursor == cursor) return s.readsRowid;
  }
  return false;
}

// The ROWID of the row on which a cursor for update stands: its last column.
// `found`, when given, keeps the cursor's state between calls; a section's state lives as long
// as the package that declares it.
Outcome<Value> Session::currentRowid(const std::string& cursor, SectionState** found) {
  // With a state found by an earlier call the search is skipped; a null found, or one that holds
  // null, means searching.
  SectionState* s = found ? *found : nullptr;
  for (auto entry = sections_.begin(); !s && entry != sections_.end(); ++entry) {
    const auto& [number, state] = *entry;
    const Section* declared = number.first == packageKey() ? section(number.second) : nullptr;
    if (declared && declared->cursor == cursor) s = &entry->second;
  }
  if (!s) return Status(SqlCode::CursorNotOpen, {cursor});
  if (found) *found = s;
  // The cursor's state is tested on every call, also for a remembered section, since it may have
  // been closed or moved since.
  if (!s->open || !s->hasRow || s->fresh || s->statement->columns().empty()) {
    return Status(SqlCode::CursorNotOpen, {cursor});
  }
  return s->statement->value(static_cast<int>(s->statement->columns().size()) - 1);
}

// Binds the inputs and steps to the first row at once, so that errors of the query show here and
// not at the first fetch. A static section is prepared at its first open and keeps its statement;
// a dynamic one must have been prepared before.
Status Session::open(int number, uint16_t input) {
  const Section* declared = section(number);
  if (!declared || declared->cursor.empty())
    return {SqlCode::UndefinedName, {"cursor " + std::to_string(number)}};
  SectionState& s = state(number);
  if (s.open) return {SqlCode::CursorOpen, {declared->cursor}};
  if (!declared->dynamic && !s.statement) {
    // The error is also kept in openError, so that a fetch which follows the failed open reports
    // the cause and not just a cursor that is not open.
    if (Status status = prepareInto(s, declared->text); !status.ok()) return s.openError = status;
  }
  if (!s.statement) return {SqlCode::NotPrepared, {declared->cursor}};
  const Outcome<std::vector<Value>> values = inputs(input);
  if (!values) return values.status();
  if (Status status = s.statement->bind(*values); !status.ok()) return s.openError = status;
  const Outcome<bool> row = s.statement->step();
  if (!row) return s.openError = row.status();
  s.openError = {};
  // fresh tells fetch that the first row is already there and must not be stepped over.
  s.open = s.fresh = true;
  s.hasRow = *row;
  return {};
}

Status Session::fetch(int number, uint16_t output) {
  SectionState& s = state(number);
  if (!s.open) {
    if (!s.openError.ok()) return s.openError;
    return {SqlCode::CursorNotOpen,
            {section(number) ? section(number)->cursor : std::to_string(number)}};
  }
  // With two rows, open steps to the first and fetch 1 delivers it, fetch 2 steps to the second,
  // and fetch 3 steps to the end and gives NoRow. Later fetches do not step, because SQLite may
  // start a finished statement anew.
  if (!s.fresh && s.hasRow) {
    const Outcome<bool> row = s.statement->step();
    if (!row) {
      s.hasRow = false;
      return row.status();
    }
    s.hasRow = *row;
  }
  s.fresh = false;
  if (!s.hasRow) return {SqlCode::NoRow};
  return outputs(output, *s.statement);
}

Status Session::close(int number) {
  SectionState& s = state(number);
  s.openError = {};
  if (!s.open)
    return {SqlCode::CursorNotOpen,
            {section(number) ? section(number)->cursor : std::to_string(number)}};
  // The statement is reset but kept, so the next open need not prepare it. hasRow and fresh keep
  // old values, which is why open is always tested before them.
  s.statement->reset();
  s.open = false;
  return {};
}

Status Session::runStatement(Statement& statement, int64_t& rows) {
  Outcome<bool> row = statement.step();
  while (row && *row) row = statement.step();
  // Reset on failure as well, so that the statement holds nothing open; the result is already in
  // row.
  statement.reset();
  if (!row) return row.status();
  rows = statement.changes();
  // rows is already 0 here, so the caller gets both the count and the NoRow warning.
  if (statement.kind() == StatementKind::Change && rows == 0) return {SqlCode::NoRow};
  return {};
}

Status Session::executeImmediate(int64_t& rows) {
  // Service statements are tried first, since they are carried out there and never prepared. When
  // one has run, the status is Ok and there is nothing left to do.
  if (const Outcome<bool> ran = runServiceStatement(*connection_, text_); !ran || *ran) {
    return ran.status();
  }
  const Outcome<CursorForms> forms = cursorForms(text_);
  if (!forms) return forms.status();
  Outcome<std::unique_ptr<Statement>> statement = connection_->prepare(forms->text);
  if (!statement) return statement.status();
  if (!forms->positionedOn.empty()) {
    Outcome<Value> rowid = currentRowid(forms->positionedOn);
    if (!rowid) return rowid.status();
    // An immediate statement takes no input variables, so the ROWID is the only value that is
    // bound.
    if (Status status = (*statement)->bind({std::move(*rowid)}); !status.ok()) return status;
  }
  switch ((*statement)->kind()) {
    // Goes through endUnitOfWork and not the statement itself, so that locators and cursors are
    // dealt with as for a commit call.
    case StatementKind::Commit: return endUnitOfWork(true);
    case StatementKind::Rollback: return endUnitOfWork(false);
    case StatementKind::Connect: return {SqlCode::QueryNotAllowed, {"CONNECT"}};
    default: break;
  }
  if ((*statement)->isQuery()) return {SqlCode::QueryNotAllowed, {"SELECT"}};
  return runStatement(**statement, rows);
}

Status Session::execute(int number, uint16_t input, uint16_t output, int64_t& rows) {
  SectionState& s = state(number);
  const Section* declared = section(number);
  // A CALL is tested before anything is prepared, because its text never is: callProcedure takes
  // the name and values from the input list and prepares the stored body.
  if (declared && isCall(declared->text)) {
    const Outcome<std::vector<Value>> arguments = inputs(input);
    return arguments ? callProcedure(*arguments, rows) : arguments.status();
  }
  if (declared && !declared->dynamic && !s.statement) {
    if (Status status = prepareInto(s, declared->text); !status.ok()) return status;
  }
  if (!s.statement) return {SqlCode::NotPrepared, {std::to_string(number)}};
  // A kept statement is not prepared again, and it is preparing that otherwise opens the unit of
  // work.
  if (Status status = connection_->begin(); !status.ok()) return status;
  Outcome<std::vector<Value>> values = inputs(input);
  if (!values) return values.status();
  if (!s.positionedOn.empty()) {
    // The ROWID goes last, to match the marker after those of the SET list: input 5 and row 7 are
    // bound as 5, 7. s.cursor remembers the cursor's section for the next execution.
    Outcome<Value> rowid = currentRowid(s.positionedOn, &s.cursor);
    if (!rowid) return rowid.status();
    values->push_back(std::move(*rowid));
  }
  if (Status status = s.statement->bind(*values); !status.ok()) return status;
  switch (s.statement->kind()) {
    case StatementKind::Commit: return endUnitOfWork(true);
    case StatementKind::Rollback: return endUnitOfWork(false);
    default: break;
  }
  if (!s.statement->isQuery()) return runStatement(*s.statement, rows);
  // A query run without a cursor must give exactly one row: none is NoRow, and a second step finds
  // out whether there are more.
  const Outcome<bool> row = s.statement->step();
  if (!row) return row.status();
  if (!*row) {
    s.statement->reset();
    return {SqlCode::NoRow};
  }
  // Must come before the second step, which leaves the current row behind. With more than one row
  // the variables have therefore been filled with the first.
  Status status = outputs(output, *s.statement);
  const Outcome<bool> more = s.statement->step();
  s.statement->reset();
  if (more && *more) return {SqlCode::MoreThanOneRow};
  return status;
}

void Session::closeCursors(bool all) {
  for (auto& [key, s] : sections_) {
    if (!s.open) continue;
    // Looks up each section by its own key and not through section(), because cursors of other
    // packages must be closed too.
    const auto package = packages_.find(key.first);
    const Section* declared = nullptr;
    if (package != packages_.end()) {
      const auto found = package->second.sections.find(key.second);
      if (found != package->second.sections.end()) declared = &found->second;
    }
    // A cursor whose declaration cannot be found counts as one without hold.
    if (all || !declared || !declared->hold) {
      s.statement->reset();
      s.open = false;
    }
  }
}

Status Session::endUnitOfWork(bool commit) {
  if (!connection_) return {};
  freeLocators();
  // A commit spares the cursors declared with hold; a rollback closes all of them before the
  // changes are taken back.
  closeCursors(!commit);
  if (commit) {
    // A held cursor keeps reading; SQLite lets the unit of work end around it.
    Status status = connection_->commit();
    if (!status.ok()) closeCursors(true);
    return status;
  }
  return connection_->rollback();
}

// Gives a successful connect its four tokens, in the order code page, authorization id, server
// signature, alias. A failure, or a session without a connection, passes through unchanged.
Status Session::connectTokens(Status status) const {
  if (!status.ok() || !connection_) return status;
  return {SqlCode::Ok,
          {kCodePage, connection_->authorizationId(), kServerSignature, connection_->alias()}};
}

Status Session::connect(const Call& call) {
  // A plain CONNECT changes nothing and describes the present connection, if there is one.
  if (call.section == ConnectForm::Plain) return connectTokens({});
  if (call.section == ConnectForm::Reset) {
    if (!connection_) return {};
    closeCursors(true);
    // The order matters: cursors are closed before the commit, and the section states with their
    // statements go before the connection that they were prepared on.
    Status status = connection_->commit();
    forgetPackages();
    connection_.reset();
    return status;
  }
  if (call.section != ConnectForm::To && call.section != ConnectForm::ToUserUsing) {
    return {SqlCode::BadArgument, {"section"}};
  }
  const Outcome<std::vector<Value>> values = inputs(call.input);
  if (!values) return values.status();
  const auto text = [&](size_t i) {
    return i < values->size() ? textOf((*values)[i]) : std::string();
  };
  // Input 0 is the alias, 1 and 2 the parts of the login. Inputs not given read as empty, and an
  // alias longer than 8 characters is cut.
  const std::string alias = std::string(trim(text(0))).substr(0, kAliasWidth);
  std::optional<Login> login;
  if (call.section == ConnectForm::ToUserUsing) login = Login{text(1), text(2), ""};
  // Tested before anything is closed, so a refused connect leaves the session as it was.
  if (connection_ && connection_->changed()) return {SqlCode::UnitOfWorkOpen};
  closeCursors(true);
  forgetPackages();
  connection_.reset();
  Outcome<std::unique_ptr<Connection>> opened = Connection::open(alias, login);
  // The old connection is already gone here, so after a failed open the session has none.
  if (!opened) return opened.status();
  connection_ = std::move(*opened);
  return connectTokens({});
}

Status Session::bind(const std::string& path, const sqlopt* options,
                     std::vector<std::string>& messages, Connection* other) {
  // The session's own connection comes first; other serves only when there is none.
  Connection* connection = connection_ ? connection_.get() : other;
  if (!connection) return {SqlCode::NoConnection};
  const std::optional<std::string> text = readFile(path);
  if (!text) {
    messages.push_back("the bind file cannot be read: " + std::string(std::strerror(errno)));
    return {SqlCode::NoBindFile, {path}};
  }
  Outcome<BindFile> file = parseBindFile(*text, messages);
  if (!file) return file.status();
  std::string grantee;
  for (uint32_t i = 0; options && i < options->header.used; ++i) {
    if (options->option[i].type != BindOption::Grant || !options->option[i].val) continue;
    const auto* value = reinterpret_cast<const char*>(options->option[i].val);
    uint16_t length = 0;
    // The value starts with its length in two bytes, followed by that many characters without a
    // terminating zero. It is copied because the address need not be aligned. If there are several
    // Grant options, the last one counts.
    std::memcpy(&length, value, sizeof length);
    grantee.assign(value + sizeof length, length);
  }
  // Binding may replace a package that is loaded here, so everything loaded is dropped and the
  // next call looks it up again. A file that cannot be read or parsed has returned above, with the
  // cursors still open.
  closeCursors(true);
  forgetPackages();
  return bindPackage(*connection, *file, grantee, messages);
}

}  // namespace vyr::standin
