/*
 * Runs the tsplist command against a scratch database and checks its exit status, its two output
 * streams and the binary records it appends to a work file. The fixture starts the manager and
 * creates database T; a test then plants catalog rows with SQL, runs the command and decodes the
 * work file into records it can compare. Both tests expect status 0, so a refusal shows in the
 * error text and in a work file without records.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

using testing::ElementsAre;

struct Record {
  int32_t tablespace;
  int32_t partition;
  std::string name;
  std::string type;
  int32_t pages;
  bool operator==(const Record&) const = default;
  friend std::ostream& operator<<(std::ostream& s, const Record& r) {
    return s << r.tablespace << '/' << r.partition << ' ' << r.name << ' ' << r.type << ' '
             << r.pages;
  }
};

// 4 bytes of table space, 4 of partition, 256 of name, 8 of type and 4 of pages make 276, with no
// padding.
constexpr size_t kRecordSize = 276;

std::vector<Record> recordsOf(const std::string& file) {
  std::vector<Record> records;
  EXPECT_EQ(file.size() % kRecordSize, 0U);
  for (size_t at = 0; at + kRecordSize <= file.size(); at += kRecordSize) {
    const char* bytes = file.data() + at;
    Record r;
    std::memcpy(&r.tablespace, bytes, 4);
    std::memcpy(&r.partition, bytes + 4, 4);
    // strnlen stops at the end of the field, since a name that fills all 256 bytes has no
    // terminator.
    r.name = std::string(bytes + 8, strnlen(bytes + 8, 256));
    r.type = std::string(bytes + 264, strnlen(bytes + 264, 8));
    // The bytes after the type's text must be zero: for FILE, the last 4 of the 8 are compared.
    EXPECT_EQ(std::string(bytes + 264 + r.type.size(), 8 - r.type.size()),
              std::string(8 - r.type.size(), '\0'));
    std::memcpy(&r.pages, bytes + 272, 4);
    records.push_back(r);
  }
  return records;
}

class Tsplist : public testing::Test {
 protected:
  // Google Test builds a new fixture for each test, so the bind messages of a first run can be
  // expected again.
  void SetUp() override {
    mustRun({"vyrstart"});
    mustRun({"vyr", "create", "db", "T"});
  }

  void runSql(const std::string& statements) {
    const std::string file = machine_.write("statements.sql", statements);
    mustRun({"qrybench", "-d", "T", "-f", file});
  }

  CommandResult tsplist(std::vector<std::string> arguments, std::string home = "") {
    arguments.insert(arguments.begin(), "tsplist");
    return run(arguments, "", {.environment = {"HOME=" + (home.empty() ? machine_.root() : home)}});
  }

  std::string workFile() const { return machine_.read("vyrlook_tmpfile"); }

  // Holds for table spaces of one digit: 2 gives SQLT0002.0.
  std::string container(int tablespace) const {
    return machine_.path("home/inst1/vyrdata/inst1/T/SQLT000" + std::to_string(tablespace) + ".0");
  }

  ScratchMachine machine_;
};

TEST_F(Tsplist, AppendsTheContainersOfTheTableSpacesOfThisPartition) {
  // Table space 5 is in a group on partition 0 and is listed; 6 belongs to partition 3 and is left
  // out; 7 is listed although its group gets no NODEGROUPDEF row here. Container type 5 shows as
  // DEVICE, 2 and 6 as FILE; type 3 gets an empty type and 0 pages, not its 12.
  runSql(R"(
    INSERT INTO SYSCAT.TABLESPACES VALUES ('MIXED', 5, 'MINE');
    INSERT INTO SYSCAT.NODEGROUPDEF VALUES ('MINE', 0, 'Y');
    INSERT INTO SYSQOR.SYSCONTAINERS VALUES (5, 0, '/dev/raw1', 5, 1000), (5, 1, '/odd', 3, 12),
                                            (5, 2, '/data/file6', 6, 77);
    INSERT INTO SYSCAT.TABLESPACES VALUES ('ELSEWHERE', 6, 'OTHERS');
    INSERT INTO SYSCAT.NODEGROUPDEF VALUES ('OTHERS', 3, 'Y');
    INSERT INTO SYSQOR.SYSCONTAINERS VALUES (6, 0, '/not/here', 2, 10);
    INSERT INTO SYSCAT.TABLESPACES VALUES ('TEMP2', 7, 'QORTEMPGROUP');
    INSERT INTO SYSQOR.SYSCONTAINERS VALUES (7, 0, '/temp/file', 2, 40);
  )");
  CommandResult result = tsplist({"t"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.errors, "% Binding package automatically ... \n% Bind is successful\n");
  const std::vector<Record> first = recordsOf(workFile());
  EXPECT_THAT(
      first,
      ElementsAre(Record{0, 0, container(0), "PATH", 0}, Record{1, 0, container(1), "PATH", 0},
                  Record{2, 0, container(2), "PATH", 0}, Record{5, 0, "/dev/raw1", "DEVICE", 1000},
                  Record{5, 0, "/odd", "", 0}, Record{5, 0, "/data/file6", "FILE", 77},
                  Record{7, 0, "/temp/file", "FILE", 40}));

  result = tsplist({"T"});  // Bound now, and the file grows.
  EXPECT_EQ(result.errors, "");
  std::vector<Record> both = first;
  both.insert(both.end(), first.begin(), first.end());
  EXPECT_EQ(recordsOf(workFile()), both);
}

TEST_F(Tsplist, WhatItCannotDoChangesNothingAndEndsWithZero) {
  const std::string longHome = machine_.path(std::string(90, 'h'));
  const struct {
    std::vector<std::string> arguments;
    std::string home;
    // A substring to look for. An empty one matches every text, so the NOSUCH case leaves stderr
    // unchecked.
    std::string errors;
  } cases[] = {
      {{"NOSUCH"}, "", ""},
      {{}, "", "tsplist: usage: tsplist DATABASE\n"},
      {{std::string(19, 'D')}, "", "longer than 18 characters"},
      {{"T"}, longHome, "longer than 95 characters"},
  };
  for (const auto& [arguments, home, errors] : cases) {
    const CommandResult result = tsplist(arguments, home);
    EXPECT_EQ(result.status, 0) << result;
    EXPECT_EQ(result.output, "");
    EXPECT_THAT(result.errors, testing::HasSubstr(errors));
  }
  EXPECT_EQ(workFile(), "");

  // The tsplist() helper sets HOME on each call, so this case goes through env to remove it.
  const CommandResult result = run({"env", "-u", "HOME", "tsplist", "T"});
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.errors, testing::HasSubstr("HOME is not set"));
}

}  // namespace
}  // namespace vyr::test
