// qrybench's result output on its own: a column the tool cannot show, or a value it cannot
// convert, is reported to the caller, which ends the run; the formatting never ends the process.
#include "tools/qrybench/output.cpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace vyr::qrybench {

// The included output source writes to this stream, so a definition must exist here. Each
// `Descriptor` points it at a temporary file and closes that file at its end, so any formatting
// has to happen while one is alive.
FILE* outstream = nullptr;

namespace {

struct Descriptor {
  Descriptor() {
    descriptor = new_sqlda(kDescriptorEntries);
    outstream = std::tmpfile();
  }
  ~Descriptor() {
    free_sqlda(descriptor);
    std::fclose(outstream);
  }
  sqlvar& column(int16_t type, int16_t length, const char* name) {
    // `sqld` counts the columns in use, so the new column takes the first free entry. The
    // reference stays good when further columns are added, because the entries are allocated once
    // by the constructor.
    sqlvar& v = descriptor->sqlvar[descriptor->sqld++];
    v.sqltype = type;
    v.sqllen = length;
    v.sqlname.length = static_cast<int16_t>(std::strlen(name));
    std::memcpy(v.sqlname.data, name, v.sqlname.length);
    return v;
  }
  std::string written() {
    // The order matters: rows are held back by the formatter first and by stdio second, and both
    // must be emptied before the rewind, or the text read back lacks its end.
    flush_rows();
    std::fflush(outstream);
    std::rewind(outstream);
    std::string text;
    for (int c; (c = std::fgetc(outstream)) != EOF;) text += static_cast<char>(c);
    return text;
  }
  sqlda* descriptor;
};

TEST(QrybenchOutput, AColumnOfAnUnknownTypeIsRefusedToTheCaller) {
  Descriptor d;
  d.column(SqlType::Integer, 4, "ID");
  d.column(999, 4, "ODD");
  testing::internal::CaptureStderr();
  EXPECT_EQ(allocate_sqlda(d.descriptor), Columns::UnknownType);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "--Unknown column type (999).  Aborting.\n");
}

TEST(QrybenchOutput, AValueThatIsNoPackedDecimalIsRefusedToTheCaller) {
  Descriptor d;
  d.column(SqlType::Integer, 4, "ID");
  // A decimal's length packs two numbers: the precision 5 in the low byte and the scale 2 in the
  // high byte, which makes 0x0205.
  sqlvar& amount = d.column(SqlType::Decimal, 5 | (2 << 8), "AMOUNT");
  ASSERT_EQ(allocate_sqlda(d.descriptor), Columns::Ready);
  print_headings(d.descriptor);
  *reinterpret_cast<int32_t*>(d.descriptor->sqlvar[0].sqldata) = 7;
  const unsigned char good[] = {0x12, 0x34, 0x5C};  // 123.45
  std::memcpy(amount.sqldata, good, sizeof good);
  ASSERT_TRUE(echo_sqlda(d.descriptor));
  const unsigned char bad[] = {0x1A, 0x34, 0x5C};  // a nibble that is no digit
  std::memcpy(amount.sqldata, bad, sizeof bad);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(echo_sqlda(d.descriptor));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "\nThe decimal value could not be converted.\n");
  // The row before the bad value must still come out whole.
  const std::string shown = d.written();
  EXPECT_NE(shown.find(" 123.45"), std::string::npos) << shown;
}

}  // namespace
}  // namespace vyr::qrybench
