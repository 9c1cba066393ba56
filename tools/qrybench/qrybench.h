// qrybench: runs SQL statements from a file or a prompt against one database, and times them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/sqlca.h"

namespace vyr::qrybench {

inline constexpr char kVersion[] = "1.1";
inline constexpr size_t kMaxStatement = 65535;

enum Timing : int { TIMING_LONG = 0, TIMING_SHORT = 1, TIMING_COMPLETE = 2, TIMING_NONE = 3 };

enum StmtKind : int {
  STMT_END = 10,
  STMT_QUERY = 20,
  STMT_OTHER = 30,
  STMT_BLOCK_END = 40,
  STMT_BLOCK_BEGIN = 50,
  STMT_REFUSED = 60,  // Too long to run: it is not sent, but it is a statement with its number.
  STMT_FAILED = 70,   // A CONNECT or COMMIT line left the run unable to go on.
};

struct comm_line_opt {
  std::string outfile;
  std::string outfile2;
  std::string infile;
  int autocommit = 1;
  int timing = TIMING_LONG;
  int summary = 0;
  int two_outputs = 0;
};

struct stmt_info {
  int32_t rows_fetch = -1;
  int32_t rows_out = -1;
  int32_t stmt_no = 1;
  double total = -1.0;
  double prepare = -1.0;
  double execute = -1.0;
  double fetch = -1.0;
  std::string text;
  stmt_info* next = nullptr;
};

struct ctrl_flags {
  int eof = 0;
  int in_block = 0;
};

// Process-wide state.
extern std::string dbname;  // 8 characters at most
extern std::string userid;  // 1024 at most
extern std::string passwd;  // 8 at most
extern int fileinput;
extern int verbose;
extern std::string sql_authid;
extern FILE* instream;
extern FILE* outstream;
extern FILE* outstream2;
extern sqlca ca;

// Writes to the results, and to standard error when verbose.
[[gnu::format(printf, 1, 2)]] void echo(const char* format, ...);
void echoText(std::string_view text);

// How a run ends before its time: the usage was asked for or was wrong, or a failure that the
// tool cannot go past, after its message. 0 is a run that goes on.
inline constexpr int kUsageShown = 1;
inline constexpr int kRunFailed = -1;

// Command line and start-up: 0 to go on, or the exit status to end with.
[[nodiscard]] int comm_line_parse(int argc, char** argv, comm_line_opt& options, stmt_info& first);
[[nodiscard]] int init_setup(int argc, char** argv, comm_line_opt& options, stmt_info& first);
// Prints the usage; the run ends with the status it gives.
[[nodiscard]] int display_usage();
void online_help();

// The statement reader.
int Get_SQL_stmt(comm_line_opt& options, stmt_info& current, ctrl_flags& flags);

// SQL through the run time. A CONNECT line connects once; the start-up connect also starts a
// stopped database manager.
void connect_to(int section);
void first_connect(int section);
// Reports the start-up connect, and binds the tool's package when the database lacks it; 0, or
// kRunFailed when the package could not be bound.
[[nodiscard]] int connect_check();
int error_check();
void commit();
void connect_reset();
// Fills the sqlca with a refusal -104 and its tokens, cut to the token area.
void refuse(std::initializer_list<std::string_view> tokens);

// Running and output: the run's exit status.
[[nodiscard]] int dyn_process(const comm_line_opt& options, stmt_info& first);
void get_time_stamp();

}  // namespace vyr::qrybench
