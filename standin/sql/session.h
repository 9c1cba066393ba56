// The embedded-SQL run time's state in this process: its one connection, the sections of the
// packages it runs, and the host-variable lists of the statement in progress.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/libvyr/embedded_sql.h"
#include "standin/sql/connection.h"
#include "standin/sql/packages.h"
#include "standin/sql/service_statements.h"

namespace vyr::standin {

// A call of sqlacall, or a part of a compound statement.
struct Call {
  uint16_t type;
  uint16_t section;
  uint16_t input;
  uint16_t output;
};

class Session {
 public:
  static Session& get();

  // Begins a statement of `program`, which reports into `ca`.
  void start(const sqla_program_id* program, sqlca* ca);
  void stop();
  sqlca* ca() const { return ca_; }
  Connection* connection() const { return connection_.get(); }

  // Reports into the statement's sqlca; `rows` goes to its third diagnostic integer.
  int report(const Status& status, int64_t rows = -1);

  Status allocate(uint16_t list, uint16_t count, uint16_t statement);
  Status setVariable(uint16_t list, uint16_t index, const HostVariable& variable);
  void useDescriptor(sqlda* descriptor) { descriptor_ = descriptor; }
  void setText(std::string text) { text_ = std::move(text); }
  void addPart(const Call& call) { compound_.push_back(call); }

  int call(const Call& call);

  // Binds a bind file into the connected database, or into `other` when the run time has no
  // connection of its own.
  Status bind(const std::string& path, const sqlopt* options, std::vector<std::string>& messages,
              Connection* other = nullptr);

 private:
  struct List {
    uint16_t statement = 0;
    std::vector<HostVariable> variables;
  };
  struct SectionState {
    std::unique_ptr<Statement> statement;
    bool open = false;
    bool fresh = false;  // The cursor's current row is not yet fetched.
    bool hasRow = false;
    Status openError;
    std::string positionedOn;        // The cursor of a positioned update.
    bool readsRowid = false;         // A cursor for update, whose last column is ROWID.
    SectionState* cursor = nullptr;  // That cursor's state, once found: saves a search a row.
  };

  Status run(const Call& call, int64_t& rows);
  Status connect(const Call& call);
  Status endUnitOfWork(bool commit);
  Status checkPackage();
  const Section* section(int number) const;
  SectionState& state(int number);
  Outcome<std::vector<Value>> inputs(uint16_t list) const;
  Status outputs(uint16_t list, Statement& statement);
  Status describeInto(uint16_t list, const Statement& statement);
  Status prepareSection(int number);
  Status prepareInto(SectionState& s, const std::string& text);
  Status open(int number, uint16_t input);
  Status fetch(int number, uint16_t output);
  Status close(int number);
  Status executeImmediate(int64_t& rows);
  Status execute(int number, uint16_t input, uint16_t output, int64_t& rows);
  Status runStatement(Statement& statement, int64_t& rows);
  Outcome<Value> currentRowid(const std::string& cursor, SectionState** found = nullptr);
  void closeCursors(bool all);
  const std::string& packageKey() const;
  void forgetPackages();
  // In routines.cpp.
  Status runCompound(const std::vector<Call>& parts, int64_t& rows);
  Status callProcedure(const std::vector<Value>& arguments, int64_t& rows);
  // WHERE CURRENT OF a cursor without ROWID, as a condition on its current row's values.
  Outcome<std::string> resolveCurrentOf(const std::string& text);
  Outcome<std::string> currentRow(const std::string& cursor);
  // The statement as it is prepared: a positioned one on a cursor for update by the cursor's
  // ROWID, on another cursor by the values of its row.
  Outcome<CursorForms> cursorForms(const std::string& text);
  bool readsRowid(const std::string& cursor);
  Status connectTokens(Status status) const;

  std::unique_ptr<Connection> connection_;
  const sqla_program_id* program_ = nullptr;
  sqlca* ca_ = nullptr;
  std::string text_;
  sqlda* descriptor_ = nullptr;
  std::map<std::pair<std::string, uint16_t>, List> lists_;
  std::map<std::string, Package> packages_;  // Checked against this program's token.
  std::map<std::pair<std::string, int>, SectionState> sections_;
  std::vector<Call> compound_;
  // The program of the statement in progress, and what is known of it.
  sqla_program_id seen_{};
  std::string key_;
  bool checked_ = false;
  SectionState* lastSection_ = nullptr;
  int lastNumber_ = 0;
};

}  // namespace vyr::standin
