// The execution loop: each unit runs, is timed and reported, and the summary follows the run.
#include <sys/time.h>

#include <charconv>
#include <ctime>
#include <new>
#include <string>
#include <utility>

#include "platform/libvyr.h"
#include "tools/qrybench/output.h"
#include "tools/qrybench/qrybench.h"
#include "tools/qrybench/statements.h"

namespace vyr::qrybench {
namespace {

// A time as "%-*.3f" shows it, the way printf rounds it, without printf's cost.
std::string seconds(double value, int width) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr;
  std::string shown(text, end);
  if (static_cast<int>(shown.size()) < width) shown.append(width - shown.size(), ' ');
  return shown;
}

struct Timer {
  timeval start{};
};

// False, after its message, when there is no time to start from: the run ends.
[[nodiscard]] bool get_start_time(Timer& timer) {
  if (gettimeofday(&timer.start, nullptr) == 0) return true;
  std::fputs("Timer call failed, aborting test\n", stderr);
  return false;
}

// Whole seconds and microseconds, always both.
double get_elapsed_time(const Timer& timer) {
  timeval now{};
  if (gettimeofday(&now, nullptr) != 0) {
    std::fputs("Bad return from gettimer, don't trust timer results...\n", stderr);
    return -1.0;
  }
  return static_cast<double>(now.tv_sec - timer.start.tv_sec) +
         static_cast<double>(now.tv_usec - timer.start.tv_usec) / 1000000.0;
}

struct Unit {
  const comm_line_opt& options;
  stmt_info& info;
  Timer timer;
  bool first = true;
  int32_t rows = 0;
  // A failure that the run cannot go past: the unit stops where it is, and the run ends.
  bool stopped = false;
};

// Starts the unit's timer; false when the run ends.
bool startTimer(Unit& unit) {
  if (!get_start_time(unit.timer)) unit.stopped = true;
  return !unit.stopped;
}

bool within(int32_t count, int32_t limit) {
  return static_cast<uint32_t>(count) < static_cast<uint32_t>(limit);
}

void printRowCounts(const stmt_info& info, int32_t rows) {
  std::fprintf(outstream, "\n\nNumber of rows retrieved is: %8d",
               info.rows_fetch == -1 || rows < info.rows_fetch ? rows : info.rows_fetch);
  std::fprintf(outstream, "\nNumber of rows sent to output is:   %d\n",
               within(rows, info.rows_out) ? rows : info.rows_out);
}

// Describes the query; a result wider than the descriptor gets one of its width.
sqlda* describe(Unit& unit) {
  sqlda* descriptor = new_sqlda(kDescriptorEntries);
  if (!descriptor) return nullptr;
  prepare_statement(unit.info.text, descriptor);
  if (ca.sqlcode == SqlCode::DescriptorTooSmall && descriptor->sqld > descriptor->sqln) {
    const int needed = descriptor->sqld;
    free_sqlda(descriptor);
    descriptor = new_sqlda(needed);
    if (!descriptor) return nullptr;
    prepare_statement(unit.info.text, descriptor);
  }
  return descriptor;
}

// In short mode the timer starts at the first execution of the run. False when the run ends.
bool startTimerAtFirstExecution(Unit& unit) {
  if (!unit.first) return true;
  unit.first = false;
  return unit.options.timing != TIMING_SHORT || startTimer(unit);
}

// Prepares and describes the query, and makes room for its values. Null when it cannot run, and
// then the counts are shown when the engine refused it.
sqlda* prepareQuery(Unit& unit) {
  const bool complete = unit.options.timing == TIMING_COMPLETE;
  if (complete && !startTimer(unit)) return nullptr;
  sqlda* descriptor = describe(unit);
  if (complete) unit.info.prepare = get_elapsed_time(unit.timer);
  if (!descriptor) {
    printRowCounts(unit.info, 0);
    return nullptr;
  }
  if (error_check() < 0) {
    free_sqlda(descriptor);
    printRowCounts(unit.info, 0);
    return nullptr;
  }
  const Columns columns = allocate_sqlda(descriptor);
  if (columns == Columns::Ready) return descriptor;
  unit.stopped = columns == Columns::UnknownType;
  free_sqlda(descriptor);
  return nullptr;
}

// Fetches up to the unit's limit, and shows the rows up to its output limit. False when a value
// cannot be shown: the run ends there.
bool fetchRows(Unit& unit, sqlda* descriptor) {
  const stmt_info& info = unit.info;
  do {
    fetch_row(descriptor);
    if (ca.sqlcode >= 0 && ca.sqlcode != SqlCode::NoRow) {
      ++unit.rows;
      const bool shown = !(static_cast<uint32_t>(unit.rows) > static_cast<uint32_t>(info.rows_out));
      if (shown && !echo_sqlda(descriptor)) return false;
    }
  } while (ca.sqlcode >= 0 && ca.sqlcode != SqlCode::NoRow &&
           (info.rows_fetch == -1 || unit.rows < info.rows_fetch));
  flush_rows();
  return true;
}

void run_query(Unit& unit) {
  const bool complete = unit.options.timing == TIMING_COMPLETE;
  stmt_info& info = unit.info;
  unit.rows = 0;
  sqlda* descriptor = prepareQuery(unit);
  if (!descriptor) return;
  print_headings(descriptor);
  if (!startTimerAtFirstExecution(unit) || (complete && !startTimer(unit))) return;
  run_call(CallType::Open, kQuerySection, 0, 0);
  if (complete) {
    info.execute = get_elapsed_time(unit.timer);
    if (!startTimer(unit)) return;
  }
  if (!fetchRows(unit, descriptor)) {
    unit.stopped = true;
    return;
  }
  if (complete) {
    info.fetch = get_elapsed_time(unit.timer);
    info.total += info.prepare + info.execute + info.fetch;
  }
  if (ca.sqlcode < 0 || (ca.sqlcode > 0 && unit.rows == 0)) error_check();
  run_call(CallType::Close, kQuerySection, 0, 0);
  free_sqlda(descriptor);
  printRowCounts(info, unit.rows);
}

void run_other(Unit& unit) {
  if (!startTimerAtFirstExecution(unit)) return;
  if (unit.options.timing == TIMING_COMPLETE && !startTimer(unit)) return;
  execute_immediate(unit.info.text);
  if (unit.options.timing == TIMING_COMPLETE) {
    unit.info.execute = get_elapsed_time(unit.timer);
    unit.info.total += unit.info.execute;
  }
  if (ca.sqlcode != 0) error_check();
}

// The automatic COMMIT; a failure is reported like a failed statement.
void auto_commit(const comm_line_opt& options) {
  if (!options.autocommit) return;
  commit();
  if (ca.sqlcode != 0) error_check();
}

void summary_table(FILE* stream, const stmt_info* head, const stmt_info* last) {
  std::fputs("\n\nSummary of Results\n==================\n", stream);
  std::fputs("\n  Statement #      Elapsed Time (s)\n", stream);
  double sum = 0;
  for (const stmt_info* r = head; r && r != last; r = r->next) {
    char number[16];
    const auto end = std::to_chars(number, number + sizeof number, r->stmt_no).ptr;
    std::string line = "     ";
    if (end - number < 3) line.append(3 - (end - number), ' ');
    line.append(number, end);
    line += "                " + seconds(r->total, 15) + "\n";
    fwrite_unlocked(line.data(), 1, line.size(), stream);
    sum += r->total;
  }
  std::fputs("\n", stream);
  std::fprintf(stream, "TOTAL ELAPSED TIME: %s seconds\n", seconds(sum, 15).c_str());
}

}  // namespace

void get_time_stamp() {
  const time_t now = std::time(nullptr);
  char text[32] = {};
  ctime_r(&now, text);
  echo("Current Timestamp:   %24.24s\n", text);
}

namespace {

// The statements of one unit: one statement, or the statements of a block. False when the
// input ended before the unit had one. A unit that stopped ends the run.
bool run_unit(Unit& unit, comm_line_opt& options, ctrl_flags& flags) {
  const int mode = options.timing;
  stmt_info& current = unit.info;
  do {
    if (flags.in_block && mode == TIMING_LONG && !startTimer(unit)) return true;
    current.prepare = current.execute = current.fetch = 0;
    int kind = Get_SQL_stmt(options, current, flags);
    while (kind == STMT_BLOCK_BEGIN) {
      echo("\nSTATEMENT NUMBER: %d IS A BLOCK.\n", current.stmt_no);
      kind = Get_SQL_stmt(options, current, flags);
    }
    if (!fileinput && mode == TIMING_LONG && !startTimer(unit)) return true;
    if (kind == STMT_END) return false;
    if (kind == STMT_FAILED) {
      unit.stopped = true;
      return true;
    }
    if (kind == STMT_BLOCK_END) {
      current.text = "BLOCK";
      return true;
    }
    if (kind == STMT_QUERY) {
      run_query(unit);
    } else if (kind == STMT_OTHER) {
      run_other(unit);
    }
    if (unit.stopped) return true;
    if (flags.in_block) {
      auto_commit(options);
      // In short mode the timer starts at the block's first execution: until then, no time.
      if (mode == TIMING_LONG || (mode == TIMING_SHORT && !unit.first))
        current.total += get_elapsed_time(unit.timer);
    }
  } while (flags.in_block && !flags.eof);
  return true;
}

// The end of a unit: its COMMIT and its time.
void finish_unit(Unit& unit, const comm_line_opt& options, const ctrl_flags& flags) {
  const int mode = options.timing;
  stmt_info& current = unit.info;
  if (mode == TIMING_SHORT && !flags.in_block && !unit.first)
    current.total += get_elapsed_time(unit.timer);
  auto_commit(options);
  if (mode == TIMING_LONG) current.total += get_elapsed_time(unit.timer);
  if (mode != TIMING_NONE) {
    echoText("\nElapsed Time is:           ");
    echoText(seconds(current.total, 10));
    echoText(" seconds  \n");
  }
  // What a unit printed is out when it ends, so that a run can be watched as it goes.
  std::fflush(outstream);
}

// The record of the next unit, behind the current one; null, after its message, when there is
// no memory for it.
stmt_info* chain_next(stmt_info& current) {
  auto* next = new (std::nothrow) stmt_info;
  if (!next) {
    std::fputs("error allocating memory. Exiting\n", stderr);
    return nullptr;
  }
  // The summary needs only the number and the time of a finished unit.
  std::string().swap(current.text);
  next->stmt_no = current.stmt_no + 1;
  next->rows_fetch = current.rows_fetch;
  next->rows_out = current.rows_out;
  next->text = " ";
  current.next = next;
  return next;
}

// Runs the units to the end of the input. False when a failure stopped the run: then nothing
// more is committed, reported or summed up.
bool runUnits(comm_line_opt& options, stmt_info& head, stmt_info*& current) {
  ctrl_flags flags;
  current = &head;
  while (!flags.eof) {
    Unit unit{options, *current, {}};
    flags.in_block = 0;
    current->total = 0;
    if (options.timing == TIMING_LONG && !startTimer(unit)) return false;
    const bool ran = run_unit(unit, options, flags);
    if (unit.stopped) return false;
    if (!ran) break;
    finish_unit(unit, options, flags);
    stmt_info* next = chain_next(*current);
    if (!next) return false;
    current = next;
  }
  return true;
}

}  // namespace

int dyn_process(const comm_line_opt& given, stmt_info& head) {
  comm_line_opt options = given;
  std::fputs("Running in Embedded Dynamic mode.\n", stderr);
  head.total = head.prepare = head.execute = head.fetch = 0;
  stmt_info* current = nullptr;
  const bool finished = runUnits(options, head, current);
  if (finished) {
    commit();
    connect_reset();
    if (options.summary && options.timing != TIMING_NONE) {
      summary_table(outstream, &head, current);
      if (options.two_outputs) summary_table(outstream2, &head, current);
    }
    std::fputs("\n\n", outstream);
  }
  for (stmt_info* r = head.next; r;) delete std::exchange(r, r->next);
  head.next = nullptr;
  if (outstream != stdout) std::fclose(outstream);
  if (instream != stdin) std::fclose(instream);
  return finished ? 0 : kRunFailed;
}

}  // namespace vyr::qrybench
