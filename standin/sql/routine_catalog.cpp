#include "standin/sql/routine_catalog.h"

#include <sqlite3.h>

#include <cstring>
#include <optional>
#include <vector>

#include "common/text.h"
#include "standin/sql/connection.h"
#include "standin/sql/errors.h"
#include "standin/sql/tokenizer.h"
#include "standin/sql/translation.h"

namespace vyr::standin {
namespace {

// Schemas compare as CHAR does: trailing blanks do not count.
constexpr char kTables[] = R"(
  CREATE TABLE "SYSQOR.SYSTABLES" (CREATOR TEXT COLLATE RTRIM, NAME TEXT COLLATE RTRIM,
                                   PACKED_DESC BLOB, PRIMARY KEY (CREATOR, NAME));
  CREATE TABLE "SYSQOR.SYSCOLUMNS" (TBCREATOR TEXT COLLATE RTRIM, TBNAME TEXT COLLATE RTRIM,
                                    NAME TEXT, COLNO INTEGER);
  CREATE TABLE "SYSQOR.SYSINDEXCOLUSE" (INDSCHEMA TEXT COLLATE RTRIM, INDNAME TEXT COLLATE RTRIM,
                                        COLNAME TEXT, COLSEQ INTEGER);
  CREATE TABLE "SYSQOR.SYSVERSIONS" (VERSIONNUMBER INTEGER, VERSION_TIMESTAMP TEXT, AUTHID TEXT);
  CREATE TABLE "SYSQOR.SYSFUNCTIONS" (FUNCTION_ID INTEGER PRIMARY KEY, SCHEMA TEXT COLLATE RTRIM,
                                      NAME TEXT COLLATE RTRIM, SIGNATURE TEXT,
                                      SPECIFICNAME TEXT COLLATE RTRIM, IMPLEMENTATION TEXT,
                                      INTERNAL_DESC BLOB);
  CREATE TABLE "SYSQOR.SYSPROCEDURES" (SCHEMA TEXT COLLATE RTRIM, NAME TEXT COLLATE RTRIM,
                                       SPECIFICNAME TEXT COLLATE RTRIM, SIGNATURE TEXT,
                                       IMPLEMENTATION TEXT, PRIMARY KEY (SCHEMA, SPECIFICNAME));
  CREATE TABLE "SYSQOR.SYSSEQUENCES" (SEQSCHEMA TEXT, SEQNAME TEXT, SEQID INTEGER, TYPE TEXT,
                                      INCREMENT INTEGER, CYCLE TEXT, CACHE INTEGER, "ORDER" TEXT,
                                      DATATYPEID INTEGER, ORIGIN TEXT, REMARKS TEXT,
                                      SEQ_DESC BLOB);
  CREATE TABLE "SYSQOR.SYSSEQPD" (SEQ_DESC BLOB, START TEXT, MAXVALUE TEXT, MINVALUE TEXT,
                                  CREATE_TIME TEXT, ALTER_TIME TEXT, SOURCETYPEID INTEGER,
                                  PRECISION INTEGER, DEFINER TEXT, OWNER TEXT);
)";

constexpr char kSequenceView[] =
    "CREATE VIEW \"SYSCAT.SEQUENCES\" AS SELECT A.SEQSCHEMA, A.SEQNAME, Q.DEFINER, Q.OWNER,"
    " A.SEQID, A.TYPE AS SEQTYPE, A.INCREMENT, CAST(Q.START AS INTEGER) AS START,"
    " CAST(Q.MAXVALUE AS INTEGER) AS MAXVALUE, CAST(Q.MINVALUE AS INTEGER) AS MINVALUE, A.CYCLE,"
    " A.CACHE, A.\"ORDER\" AS \"ORDER\", A.DATATYPEID, Q.SOURCETYPEID, Q.CREATE_TIME,"
    " Q.ALTER_TIME, Q.PRECISION, A.ORIGIN, A.REMARKS FROM \"SYSQOR.SYSSEQUENCES\" AS A,"
    " \"SYSQOR.SYSSEQPD\" AS Q WHERE Q.SEQ_DESC = A.SEQ_DESC";

constexpr const char* kCatalogTables[] = {"SYSTABLES",    "SYSCOLUMNS",    "SYSINDEXCOLUSE",
                                          "SYSFUNCTIONS", "SYSPROCEDURES", "SYSSEQUENCES"};

struct Function {
  const char* name;
  const char* signature;
  const char* implementation;  // At the current level.
  const char* oldImplementation;
};

constexpr Function kWeekFunctions[] = {
    {"WEEK_ISO", "(DATE)", "vyrclifn.a!CLI_udfWEEK_ISO1", "vyrclifn.a!CLI_udfWEEK1_ISO"},
    {"WEEK_ISO", "(TIMESTAMP)", "vyrclifn.a!CLI_udfWEEK_ISO2", "vyrclifn.a!CLI_udfWEEK2_ISO"},
    {"WEEK_ISO", "(VARCHAR(26))", "vyrclifn.a!CLI_udfWEEK_ISO2", "vyrclifn.a!CLI_udfWEEK2_ISO"},
    {"DAYOFWEEK_ISO", "(DATE)", "vyrclifn.a!CLI_udfDAYOFWEEK_ISO2", "vyrclifn.a!CLI_udfDAYOFWEEK2"},
    {"DAYOFWEEK_ISO", "(VARCHAR(26))", "vyrclifn.a!CLI_udfDAYOFWEEK_ISO1",
     "vyrclifn.a!CLI_udfDAYOFWEEK_ISO1"},
    {"DAYOFWEEK_ISO", "(TIMESTAMP)", "vyrclifn.a!CLI_udfDAYOFWEEK_ISO1",
     "vyrclifn.a!CLI_udfDAYOFWEEK_ISO1"},
};

constexpr size_t kDescriptorHead = 512;
constexpr size_t kIndexEntrySize = 256;
constexpr size_t kInternalDescriptorSize = 920;
constexpr size_t kImplementationLengthAt = 664;
constexpr size_t kImplementationArea = 254;

template <typename T>
void put(std::string& bytes, size_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// A statement with values bound to its parameters, in order.
class Query {
 public:
  using Value = std::variant<int64_t, std::string_view>;
  Query(sqlite3* db, const char* sql, std::initializer_list<Value> values, bool blobs = false)
      : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) return;
    int index = 0;
    for (const Value& value : values) {
      ++index;
      if (const auto* number = std::get_if<int64_t>(&value)) {
        sqlite3_bind_int64(statement_, index, *number);
      } else {
        const std::string_view text = std::get<std::string_view>(value);
        const auto size = static_cast<int>(text.size());
        // The last value of a query for blobs is one.
        if (blobs && index == static_cast<int>(values.size())) {
          sqlite3_bind_blob(statement_, index, text.data(), size, SQLITE_TRANSIENT);
        } else {
          sqlite3_bind_text(statement_, index, text.data(), size, SQLITE_TRANSIENT);
        }
      }
    }
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  ~Query() { sqlite3_finalize(statement_); }

  bool row() { return statement_ && sqlite3_step(statement_) == SQLITE_ROW; }
  Status run() {
    if (!statement_ || sqlite3_step(statement_) != SQLITE_DONE) return sqliteStatus(db_);
    return {};
  }
  int changes() const { return sqlite3_changes(db_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

Status addTable(sqlite3* db, const std::string& name, const std::string& descriptor) {
  Query insert(db, "INSERT INTO \"SYSQOR.SYSTABLES\" VALUES ('SYSQOR', ?1, ?2)", {name, descriptor},
               true);
  return insert.run();
}

Status addFunction(sqlite3* db, std::string_view schema, std::string_view name,
                   std::string_view signature, std::string_view specific,
                   std::string_view implementation) {
  const std::string descriptor = internalDescriptor(implementation);
  Query insert(db,
               "INSERT INTO \"SYSQOR.SYSFUNCTIONS\" (SCHEMA, NAME, SIGNATURE, SPECIFICNAME,"
               " IMPLEMENTATION, INTERNAL_DESC) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
               {schema, name, signature, specific, implementation, descriptor}, true);
  return insert.run();
}

// What the current fix level adds: the routine procedures, the sequence function and its view.
Status addCurrentRoutines(sqlite3* db) {
  constexpr const char* kProcedures[][3] = {
      {"GET_ROUTINE_SAR", "GET_SAR", "vyrudp!get_routine_sar"},
      {"GET_ROUTINE_SAR", "GET_SAR4PARM", "vyrudp!get_routine_sar_4parm"},
      {"PUT_ROUTINE_SAR", "PUT_SAR", "vyrudp!put_routine_sar"},
      {"PUT_ROUTINE_SAR", "PUT_SAR1PARM", "vyrudp!put_routine_sar_1parm"}};
  for (const auto& [name, specific, implementation] : kProcedures) {
    Query insert(db, "INSERT INTO \"SYSQOR.SYSPROCEDURES\" VALUES ('SYSFUN', ?1, ?2, '', ?3)",
                 {name, specific, implementation});
    if (Status status = insert.run(); !status.ok()) return status;
  }
  if (Status status =
          addFunction(db, "SYSCAT", "GETSEQPD", "(BLOB(64K))", "", "vyrclifn.a!CLI_udfGETSEQPD");
      !status.ok()) {
    return status;
  }
  return sqlite3_exec(db, kSequenceView, nullptr, nullptr, nullptr) == SQLITE_OK ? Status()
                                                                                 : sqliteStatus(db);
}

Status fillCatalog(sqlite3* db, bool oldLevel) {
  for (const char* table : kCatalogTables) {
    if (Status status = addTable(db, table, packedDescriptor(2, !oldLevel)); !status.ok()) {
      return status;
    }
  }
  const std::string versionColumn = oldLevel ? "VERSIONNUNBER" : "VERSIONNUMBER";
  if (Status status = addTable(db, "SYSVERSIONS", packedDescriptor(1, !oldLevel, versionColumn));
      !status.ok()) {
    return status;
  }
  Query column(db, "INSERT INTO \"SYSQOR.SYSCOLUMNS\" VALUES ('SYSQOR', 'SYSVERSIONS', ?1, 0)",
               {versionColumn});
  Query index(db, "INSERT INTO \"SYSQOR.SYSINDEXCOLUSE\" VALUES ('SYSQOR', 'QOR140', ?1, 1)",
              {versionColumn});
  Query version(db,
                "INSERT INTO \"SYSQOR.SYSVERSIONS\" VALUES (?1, strftime('%Y-%m-%d-%H.%M.%S',"
                " 'now'), 'SYSQOR')",
                {int64_t{oldLevel ? kOldLevel : kCurrentLevel}});
  for (Query* step : {&column, &index, &version}) {
    if (Status status = step->run(); !status.ok()) return status;
  }
  for (const Function& f : kWeekFunctions) {
    const Status status = addFunction(db, "SYSFUN", f.name, f.signature, "",
                                      oldLevel ? f.oldImplementation : f.implementation);
    if (!status.ok()) return status;
  }
  return oldLevel ? Status() : addCurrentRoutines(db);
}

bool isName(const Token& token) {
  return token.kind == TokenKind::Word || token.kind == TokenKind::QuotedName;
}

std::string partOf(const Token& token) {
  return token.kind == TokenKind::QuotedName ? unquote(token) : toUpper(token.text);
}

// What CREATE PROCEDURE and CREATE FUNCTION say of a routine.
struct Routine {
  std::string schema;
  std::string name;
  std::string signature;  // The parameter list, in upper case without blanks.
  std::string specific;
  std::string implementation;
};

std::optional<Routine> parseRoutine(const std::vector<Token>& tokens, const NamingContext& naming) {
  Routine routine{naming.schema, "", "", "", ""};
  size_t at = 2;
  if (at >= tokens.size() || !isName(tokens[at])) return std::nullopt;
  routine.name = partOf(tokens[at]);
  if (at + 2 < tokens.size() && tokens[at + 1].isSymbol(".") && isName(tokens[at + 2])) {
    routine.schema = routine.name;
    routine.name = partOf(tokens[at + 2]);
    at += 2;
  }
  if (++at >= tokens.size() || !tokens[at].isSymbol("(")) return std::nullopt;
  for (int depth = 0; at < tokens.size(); ++at) {
    if (tokens[at].isSymbol("(")) ++depth;
    routine.signature += toUpper(tokens[at].text);
    if (tokens[at].isSymbol(")") && --depth == 0) break;
  }
  for (size_t i = at; i + 1 < tokens.size(); ++i) {
    if (tokens[i].isWord("EXTERNAL") && tokens[i + 1].isWord("NAME") && i + 2 < tokens.size()) {
      routine.implementation = unquote(tokens[i + 2]);
    }
    if (tokens[i].isWord("SPECIFIC") && isName(tokens[i + 1])) {
      routine.specific = partOf(tokens[i + 1]);
      if (i + 3 < tokens.size() && tokens[i + 2].isSymbol("."))
        routine.specific = partOf(tokens[i + 3]);
    }
  }
  return routine;
}

Status specificTaken(sqlite3* db, const Routine& routine) {
  if (routine.specific.empty()) return {};
  for (const char* sql :
       {"SELECT 1 FROM \"SYSQOR.SYSPROCEDURES\" WHERE SCHEMA = ?1 AND SPECIFICNAME = ?2",
        "SELECT 1 FROM \"SYSQOR.SYSFUNCTIONS\" WHERE SCHEMA = ?1 AND SPECIFICNAME = ?2"}) {
    Query query(db, sql, {routine.schema, routine.specific});
    if (query.row())
      return {SqlCode::SpecificNameExists, {routine.schema + "." + routine.specific}};
  }
  return {};
}

Status createProcedure(sqlite3* db, const Routine& routine) {
  if (Status status = specificTaken(db, routine); !status.ok()) return status;
  Query insert(
      db, "INSERT INTO \"SYSQOR.SYSPROCEDURES\" VALUES (?1, ?2, ?3, ?4, ?5)",
      {routine.schema, routine.name, routine.specific, routine.signature, routine.implementation});
  return insert.run();
}

Status createFunction(sqlite3* db, const Routine& routine) {
  Query same(db,
             "SELECT 1 FROM \"SYSQOR.SYSFUNCTIONS\" WHERE SCHEMA = ?1 AND NAME = ?2"
             " AND SIGNATURE = ?3",
             {routine.schema, routine.name, routine.signature});
  if (same.row()) return {SqlCode::FunctionExists, {routine.schema + "." + routine.name}};
  if (Status status = specificTaken(db, routine); !status.ok()) return status;
  return addFunction(db, routine.schema, routine.name, routine.signature, routine.specific,
                     routine.implementation);
}

// The text after replacing every `from` (matched without regard to case) by `to`.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  const std::string upper = toUpper(text);
  const std::string wanted = toUpper(from);
  std::string result;
  size_t start = 0;
  for (size_t at; (at = upper.find(wanted, start)) != std::string::npos; start = at + from.size()) {
    result += text.substr(start, at - start) + std::string(to);
  }
  return result + text.substr(start);
}

// The view of the sequences reads the descriptor of each through the table function
// getseqpd, which the stand-in answers from its table of decoded descriptors.
Status createSequenceView(Connection& connection, std::string text) {
  sqlite3* db = connection.db();
  Query exists(db, "SELECT 1 FROM sqlite_master WHERE name = 'SYSCAT.SEQUENCES'", {});
  if (exists.row()) return {SqlCode::ObjectExists, {"SYSCAT.SEQUENCES", "VIEW"}};
  text = replaceAll(text, "table (syscat.getseqpd(a.seq_desc)) as q", "SYSQOR.SYSSEQPD AS Q");
  text = replaceAll(text, "a.order,", "a.\"ORDER\" AS \"ORDER\",");
  for (const char* column : {"start", "maxvalue", "minvalue"}) {
    text = replaceAll(text, formatText("decimal(q.%s, 31, 0)", column),
                      formatText("CAST(q.%s AS INTEGER)", column));
  }
  Outcome<std::unique_ptr<Statement>> statement =
      connection.prepare(text + " WHERE Q.SEQ_DESC = A.SEQ_DESC");
  if (!statement) return statement.status();
  const Outcome<bool> row = (*statement)->step();
  return row ? Status() : row.status();
}

}  // namespace

std::string packedDescriptor(int indexes, bool repaired, std::string_view firstColumn) {
  std::string bytes(kDescriptorHead + kIndexEntrySize * indexes, '\0');
  put<uint32_t>(bytes, 0, static_cast<uint32_t>(bytes.size()));
  put<uint32_t>(bytes, 60, indexes ? kDescriptorHead : 0);
  put<uint16_t>(bytes, 68, static_cast<uint16_t>(indexes));
  put<uint8_t>(bytes, 364, static_cast<uint8_t>(firstColumn.size()));
  firstColumn.copy(bytes.data() + 448, firstColumn.size());
  for (int i = 0; i < indexes; ++i) {
    const size_t entry = kDescriptorHead + kIndexEntrySize * i;
    put<uint16_t>(bytes, entry + 2, 200);
    put<uint16_t>(bytes, entry + 4, 56);
    put<int16_t>(bytes, entry + 8, repaired ? 8 : 0);
  }
  return bytes;
}

std::string internalDescriptor(std::string_view implementation) {
  std::string bytes(kInternalDescriptorSize, '\0');
  const std::string_view name = implementation.substr(0, kImplementationArea);
  put<uint16_t>(bytes, kImplementationLengthAt, static_cast<uint16_t>(name.size()));
  name.copy(bytes.data() + kImplementationLengthAt + 2, name.size());
  return bytes;
}

Status createRoutineCatalog(sqlite3* db, bool oldLevel) {
  if (sqlite3_exec(db, kTables, nullptr, nullptr, nullptr) != SQLITE_OK) return sqliteStatus(db);
  return fillCatalog(db, oldLevel);
}

Outcome<bool> createRoutine(Connection& connection, std::string_view text) {
  const std::vector<Token> tokens = significant(text);
  if (tokens.size() < 4 || !tokens[0].isWord("CREATE")) return false;
  if (tokens[1].isWord("VIEW") && partOf(tokens[2]) == "SYSCAT" && tokens[3].isSymbol(".") &&
      tokens.size() > 4 && partOf(tokens[4]) == "SEQUENCES") {
    const Status status = createSequenceView(connection, std::string(text));
    if (!status.ok()) return status;
    return true;
  }
  const bool procedure = tokens[1].isWord("PROCEDURE");
  if (!procedure && !tokens[1].isWord("FUNCTION")) return false;
  const std::optional<Routine> routine = parseRoutine(tokens, connection.naming());
  if (!routine) return Status(SqlCode::UnexpectedToken, {std::string(tokens[1].text)});
  if (Status status = connection.begin(); !status.ok()) return status;
  const Status status = procedure ? createProcedure(connection.db(), *routine)
                                  : createFunction(connection.db(), *routine);
  if (!status.ok()) return status;
  return true;
}

Status writePackedDescriptor(Connection& connection, std::string_view schema, std::string_view name,
                             std::string_view descriptor) {
  if (Status status = connection.begin(); !status.ok()) return status;
  Query update(connection.db(),
               "UPDATE \"SYSQOR.SYSTABLES\" SET PACKED_DESC = ?3 WHERE CREATOR = ?1 AND NAME = ?2",
               {schema, name, descriptor}, true);
  if (Status status = update.run(); !status.ok()) return status;
  if (update.changes() == 0) return {SqlCode::UndefinedName, {tableName(schema, name)}};
  return {};
}

}  // namespace vyr::standin
