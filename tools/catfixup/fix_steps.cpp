// The fix steps on packed descriptors: the index entries of every table, and the misspelt first
// column of the version table.
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "common/field.h"
#include "common/memory_block.h"
#include "common/text.h"
#include "platform/libvyr.h"
#include "tools/catfixup/catfixup.h"
#include "tools/catfixup/packed_descriptor.h"

namespace vyr::catfixup {
namespace {

namespace Section {
// Sections of the package. The piece reads have sections of their own, so they can run while the
// tables cursor is open in section 1.
enum Value : uint16_t { Tables = 1, Piece = 2, Columns = 9, VersionTable = 10, VersionPiece = 11 };
}  // namespace Section

enum Statement : uint16_t { TableRow = 10, PieceRead, ColumnName, VersionRow, ImmediateUpdate };

constexpr size_t kNameRoom = 129;
// Must agree with kPieceSize, by which read_descriptor advances: a smaller buffer would lose the
// end of each piece.
constexpr size_t kPieceRoom = 5000;
constexpr uint16_t kWriteSubcode = 1;
constexpr uint32_t kWriteLength = 280;
constexpr int kDescriptorVariables = 3;
constexpr int kSqldaProbe = 2271;  // Printed with the version table's allocation failures.
constexpr int kDescriptorProbe = 2165;

// A row of the tables catalog.
struct CatalogRow {
  int16_t name_len;
  char name[kNameRoom];
  int16_t schema_len;
  char schema[kNameRoom];
  int32_t packdesc_len;
  // Negative when the length is null; read_packed_descriptor then takes the length as 0.
  int16_t packdesc_len_null;
  // A locator, not the bytes: the descriptor itself is read through it in pieces.
  uint32_t packdesc;
  int16_t packdesc_null;
};

// Packed so that the bytes follow the 4-byte length directly, as a BLOB host variable is laid out.
struct [[gnu::packed]] Fragment {
  uint32_t length;
  char data[kPieceRoom];
};

// The current row is shared state: fetch_row fills it, and read_packed_descriptor, write_back and
// the messages use it. Another fetch between reading a descriptor and writing it back would send
// it to the wrong table.
CatalogRow row;
Fragment fragment1;
int32_t fragment1_start;

int32_t fetch_row(uint16_t section) {
  return tools::runSql(package, CallType::Fetch, section, Statement::TableRow, {},
                       {{SqlType::Smallint, sizeof row.name_len, &row.name_len, nullptr},
                        {SqlType::CString, sizeof row.name, row.name, nullptr},
                        {SqlType::Smallint, sizeof row.schema_len, &row.schema_len, nullptr},
                        {SqlType::CString, sizeof row.schema, row.schema, nullptr},
                        {SqlType::withIndicator(SqlType::Integer), sizeof row.packdesc_len,
                         &row.packdesc_len, &row.packdesc_len_null},
                        {SqlType::withIndicator(SqlType::BlobLocator), sizeof row.packdesc,
                         &row.packdesc, &row.packdesc_null}});
}

// The descriptor of the current row, piece by piece through `section`.
ReadResult read_packed_descriptor(uint16_t section) {
  // The returned view points into fragment1, which the next call overwrites. That works because
  // read_descriptor copies each piece before it asks for another.
  const PieceReader piece = [section](int32_t position) -> std::optional<std::string_view> {
    fragment1_start = position;
    tools::runSql(package, CallType::Execute, section, Statement::PieceRead,
                  {{SqlType::BlobLocator, sizeof row.packdesc, &row.packdesc, nullptr},
                   {SqlType::Integer, sizeof fragment1_start, &fragment1_start, nullptr}},
                  {{SqlType::Blob, kPieceRoom, &fragment1, nullptr}});
    if (ca.sqlcode < 0) return std::nullopt;
    // The length comes from the database, so it is held to the 5000 bytes of the buffer.
    return std::string_view(fragment1.data, std::min<uint32_t>(fragment1.length, kPieceRoom));
  };
  // read_descriptor refuses both odd cases: a null length becomes 0, too short for the first word,
  // and a negative one becomes a huge unsigned number, -1 for instance 4294967295, which is beyond
  // kMaxDescriptor.
  const uint32_t length = row.packdesc_len_null < 0 ? 0 : static_cast<uint32_t>(row.packdesc_len);
  return read_descriptor(length, piece);
}

// Writes the row's repaired descriptor back. Returns 0, the failing code or sqlcode, or nothing
// when there was no memory for the request.
std::optional<int> write_back(std::span<uint8_t> descriptor) {
  MemoryBlock<uint64_t> room;  // 64-bit words keep the pointers in it aligned.
  // Room for six entries, three variables and their three length entries, rounded up to whole
  // words: 281 bytes would take 36 words.
  if (allocate(room, (sqldaSize(2 * kDescriptorVariables) + 7) / 8) != 0) return std::nullopt;
  auto* d = reinterpret_cast<sqlda*>(room.get());
  padField(d->sqldaid, "SQLDA");
  // Marks the area as doubled, which announces the second set of entries that holds the long
  // lengths.
  d->sqldaid[kSqldaDoubledAt] = kSqldaDoubled;
  d->sqldabc = kWriteLength;
  d->sqln = d->sqld = kDescriptorVariables;
  d->sqlvar[0] = {SqlType::CString, row.schema_len, row.schema, nullptr, {}};
  d->sqlvar[1] = {SqlType::CString, row.name_len, row.name, nullptr, {}};
  // The length stays 0 here because the length of a BLOB goes into the matching entry of the
  // second set.
  d->sqlvar[2] = {SqlType::Blob, 0, reinterpret_cast<char*>(descriptor.data()), nullptr, {}};
  uint32_t actual = static_cast<uint32_t>(descriptor.size());
  auto* lengths = reinterpret_cast<sqlvar2*>(d->sqlvar + kDescriptorVariables);
  lengths[2].sqllonglen = actual;
  // This is the address of a local variable, so it is good until this function returns, which
  // covers the sqlerds call.
  lengths[2].sqldatalen = &actual;
  sqleRDSdiagInfo info = {RDS_REQ_WRITE_PACKED_DESC, kWriteSubcode, kWriteLength, d};
  const int rc = sqlerds(&info, &ca);
  // The request's own code comes first; when that is 0, a failure can still stand in the sqlca.
  return rc != 0 ? rc : ca.sqlcode;
}

// Serves the two failures that remain once walk_tables has dealt with memory and piece failures.
// When a length was refused as too large, the descriptor is still empty and the message shows 0 as
// its size.
int damaged(const ReadResult& read, int lengthProbe) {
  const std::string text =
      read.failure == ReadFailure::WrongLength
          ? formatText("CATFIXUP: pd->length != packed_desc length (%d vs %d).",
                       static_cast<int>(read.firstWord), static_cast<int>(row.packdesc_len))
          : formatText("CATFIXUP: BLOB length is incorrect (%d vs %d).",
                       static_cast<int>(read.descriptor.size()),
                       static_cast<int>(row.packdesc_len));
  dump_message(text.c_str(), true, lengthProbe);
  return kDamaged;
}

int walk_tables() {
  // Any nonzero fetch ends the loop. The sqlcode checked after it tells the normal end, NoRow,
  // from a failure.
  while (fetch_row(Section::Tables) == 0) {
    const ReadResult read = read_packed_descriptor(Section::Piece);
    if (read.failure == ReadFailure::NoMemory) {
      dump_message("CATFIXUP: Fail to allocate memory for packed descriptor", true, 101);
      return kDamaged;
    }
    if (read.failure == ReadFailure::Piece) {
      dump_message("CATFIXUP: Fail to fragmenting the pd.", true, 102);
      return ca.sqlcode;
    }
    if (read.failure) return damaged(read, read.failure == ReadFailure::WrongLength ? 106 : 104);
    const std::span<uint8_t> descriptor = read.descriptor;
    const std::optional<int> repaired = fix_index_entries(descriptor);
    if (!repaired) {
      dump_message("CATFIXUP: Index area of the pd is damaged.", true, 105);
      return kDamaged;
    }
    // Skips the write for a table without indexes or without a zero field. Repaired entries hold
    // 8, so once they are committed a later run passes over them here.
    if (*repaired == 0) continue;
    const std::optional<int> written = write_back(descriptor);
    if (!written) {
      dump_message("CATFIXUP: Unable to allocate memory for sqlda.", true, 107);
      return kDamaged;
    }
    if (const int rc = *written) {
      const std::string text = formatText("CATFIXUP: DB request error: rc = %d ", rc);
      dump_message(text.c_str(), true, 108);
      return rc;
    }
  }
  if (ca.sqlcode != SqlCode::NoRow) {
    dump_message("CATFIXUP: Fail to fetch sysqor.systables.", true, 103);
    return ca.sqlcode;
  }
  return 0;
}

int close_cursor(uint16_t section, uint16_t statement, const char* text, int probe) {
  if (tools::runSql(package, CallType::Close, section, statement) == 0) return 0;
  dump_message(text, true, probe);
  return ca.sqlcode;
}

}  // namespace

// The caller gets the step's own failure: when ROLLBACK fails too, that is recorded, but `result`
// is returned unchanged.
int end_step(int result, int commitProbe, int rollbackProbe) {
  if (result == 0) {
    if (tools::runSql(package, CallType::Commit, 0, Statement::ImmediateUpdate) == 0) return 0;
    dump_message("CATFIXUP: Fail to commit.", true, commitProbe);
    return ca.sqlcode;
  }
  if (tools::runSql(package, CallType::Rollback, 0, Statement::ImmediateUpdate) != 0) {
    dump_message("CATFIXUP: Fail to rollback.", true, rollbackProbe);
  }
  return result;
}

int fix_indexpd() {
  if (tools::runSql(package, CallType::Open, Section::Tables, Statement::TableRow) != 0) {
    dump_message("CATFIXUP: Fail to make an open scan on sysqor.systables.", true, 100);
    // The sqlcode is copied as an argument before end_step runs ROLLBACK, which sets the sqlca
    // again.
    return end_step(ca.sqlcode, 111, 110);
  }
  int result = walk_tables();
  // The cursor is closed even after a failed walk. CLOSE sets the sqlca again, so the walk's
  // result is held in a variable, and it takes precedence over a close failure.
  const int closed = close_cursor(Section::Tables, Statement::TableRow,
                                  "CATFIXUP: Fail to close sysqor.systables for update.", 109);
  if (result == 0) result = closed;
  return end_step(result, 111, 110);
}

namespace {

// The first column of the version table, as the columns catalog names it.
int version_column(std::string& name) {
  char col_name[kNameRoom] = {};
  int16_t col_name_len = 0;
  if (tools::runSql(package, CallType::Open, Section::Columns, Statement::ColumnName) != 0) {
    dump_message("CATFIXUP: Fail to open syscolumns", true, 410);
    return ca.sqlcode;
  }
  tools::runSql(package, CallType::Fetch, Section::Columns, Statement::ColumnName, {},
                {{SqlType::CString, sizeof col_name, col_name, nullptr},
                 {SqlType::Smallint, sizeof col_name_len, &col_name_len, nullptr}});
  // Without a row the code is positive, not negative: the buffers keep their zeros and the name
  // comes out empty. A failure returns with the cursor open, and the caller's ROLLBACK closes it.
  if (ca.sqlcode < 0) {
    dump_message("CATFIXUP: Fail to fetch syscolumns", true, 411);
    return ca.sqlcode;
  }
  // The length is held between 0 and 128: -1 gives an empty name, 200 gives 128 characters.
  name.assign(col_name, std::min<size_t>(std::max<int16_t>(col_name_len, 0), sizeof col_name - 1));
  return close_cursor(Section::Columns, Statement::ColumnName, "CATFIXUP: Fail to close syscolumns",
                      412);
}

// Leaves the version table's row in `row` for rename_version_column. The locator in it outlives
// the cursor but not the unit of work, so the descriptor must be read before end_step runs.
int version_table_row() {
  if (tools::runSql(package, CallType::Open, Section::VersionTable, Statement::VersionRow) != 0) {
    dump_message("CATFIXUP: Fail to open systables", true, 413);
    return ca.sqlcode;
  }
  if (fetch_row(Section::VersionTable) < 0) {
    dump_message("CATFIXUP: Fail to update systables", true, 414);
    return ca.sqlcode;
  }
  return close_cursor(Section::VersionTable, Statement::VersionRow,
                      "CATFIXUP: Fail to close systables scan", 415);
}

int execute_immediate(const char* text, const char* failure, int probe) {
  // Positive codes, such as that of an UPDATE that met no row, pass as success here; `create` in
  // routines.cpp accepts them only when they are listed.
  if (tools::runSqlText(package, CallType::ExecuteImmediate, 4, text) >= 0) return 0;
  dump_message(failure, true, probe);
  return ca.sqlcode;
}

// Says why a descriptor could not be read whole. Returns whether it was.
bool whole(const ReadResult& read) {
  if (read.failure == ReadFailure::NoMemory) {
    std::printf("%d: Unable to allocate memory for packed descriptor: pdlen = %ld.\n",
                kDescriptorProbe, static_cast<long>(row.packdesc_len));
    // Flushed so that this line comes out before what perror writes to stderr.
    std::fflush(stdout);
    std::perror("\nUnable to allocate memory for packed descriptor.\n");
  } else if (read.failure == ReadFailure::Piece) {
    std::fputs("Unable to get table descriptor.\n", stdout);
  } else if (read.failure == ReadFailure::WrongLength) {
    std::printf("pd->length != packed_desc length (%d vs %d).\n", static_cast<int>(read.firstWord),
                static_cast<int>(row.packdesc_len));
  } else if (read.failure) {
    std::printf("BLOB length incorrect (%d vs %d).\n", static_cast<int>(read.descriptor.size()),
                static_cast<int>(row.packdesc_len));
  }
  return !read.failure;
}

// Corrects the name in three places: the packed descriptor, the column's catalog row and the
// index's column row. The descriptor goes first, so a damaged one ends the step before either
// UPDATE runs.
int rename_version_column() {
  const ReadResult read = read_packed_descriptor(Section::VersionPiece);
  if (!whole(read)) return kDamaged;
  const std::span<uint8_t> descriptor = read.descriptor;
  // A descriptor that already holds the right name also counts as Corrupted. It is not expected
  // here, because the columns catalog has just given a different name.
  if (fix_version_name(descriptor) != VersionName::Repaired) {
    std::fputs("Packed descriptor is corrupted. \n", stdout);
    return kDamaged;
  }
  const std::optional<int> written = write_back(descriptor);
  if (!written) {
    std::printf("%d: Unable to allocate memory for sqlda: len = %lu.\n", kSqldaProbe,
                static_cast<unsigned long>(kWriteLength));
    std::fflush(stdout);
    std::perror("\nUnable to allocate memory for sqlda.\n");
    return kDamaged;
  }
  if (const int rc = *written) {
    const std::string text = formatText("CATFIXUP: DB reqiest error: rc = %d", rc);
    dump_message(text.c_str(), true, 488);
    return rc;
  }
  if (int rc = execute_immediate("UPDATE SYSQOR.SYSCOLUMNS SET NAME = 'VERSIONNUMBER' WHERE "
                                 "TBNAME = 'SYSVERSIONS' AND COLNO = 0",
                                 "CATFIXUP: EXECIMMD 1", 491)) {
    return rc;
  }
  return execute_immediate(
      "UPDATE SYSQOR.SYSINDEXCOLUSE SET COLNAME = 'VERSIONNUMBER' WHERE "
      "INDNAME = 'QOR140' AND COLSEQ = 1",
      "CATFIXUP: EXECIMMD 2", 492);
}

}  // namespace

// Each exit goes through end_step, so the unit of work that the catalog scans began is ended even
// when there is nothing to repair.
int fix_versionnumber() {
  std::string name;
  if (int rc = version_column(name)) return end_step(rc, 496, 494);
  // True for the right name and for any beginning of it, the empty name included. VERSIONNUNBER
  // differs at the tenth letter, so it goes on to the repair.
  if (kVersionName.starts_with(name)) return end_step(0, 496, 494);  // Also when no row came.
  if (int rc = version_table_row()) return end_step(rc, 496, 494);
  return end_step(rename_version_column(), 496, 494);
}

}  // namespace vyr::catfixup
