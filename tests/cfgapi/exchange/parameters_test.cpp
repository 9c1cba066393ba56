/*
 * Checks the import of registry variables, configuration parameters and local definitions from a
 * profile. import() writes a text to a file and sends the request; parameter() and variable() then
 * read the result straight from the configuration and the registry, not through the handle. The
 * cases are keys that are skipped, a value that stops the import midway, and a local definition
 * that depends on the one before it.
 */
#include <gmock/gmock.h>

#include <string>

#include "tests/cfgapi/core/handle.h"

namespace vyr::test {
namespace {

// Value has to have the width of the parameter, because the service writes through an untyped
// pointer: 16 bits for numdb, 32 for max_time_diff. Too narrow a type would be written past its
// end.
template <typename Value>
Value parameter(ConfigToken token) {
  Value value{};
  const sqlfupd entry{token, &value};
  sqlca ca{};
  sqlfxsys(1, &entry, &ca);
  EXPECT_EQ(ca.sqlcode, 0);
  return value;
}

// A variable that is not set and one that cannot be read both give an empty text.
std::string variable(const char* name) {
  char value[64] = {};
  const int rc =
      sqloLookupVariableEx(name, value, sizeof value, nullptr, kAnyPartition, kAllRegistryLevels);
  return rc == 0 ? value : "";
}

class Parameters : public testing::Test {
 protected:
  long import(const std::string& text) {
    cfgImportData request{};
    copyField(request.path, files.write("p.prf", text));
    request.importParms = 1;
    return handle.request(CFG_REQ_IMPORT_PARMS, &request);
  }

  ScratchMachine machine;
  TemporaryDirectory files;
  Handle handle;
};

TEST_F(Parameters, TheConfigurationTakesWhatItsNodeTypeHolds) {
  ASSERT_EQ(parameter<uint16_t>(ConfigToken::nodetype), 1);
  // Read before the import, so that the check below compares with the machine's own value and not
  // with a fixed number.
  const uint32_t timeDiff = parameter<uint32_t>(ConfigToken::max_time_diff);
  ASSERT_EQ(import("[REGISTRY_GLOBAL]\r\nVYRINSTDEF=nosuch\r\nVYRNOTE=kept\r\n\r\n"
                   "[DBM_CONFIG]\r\nnumdb=20\r\nDiaglevel=\r\nNodetype=5\r\n"
                   "Max_time_diff=7\r\n\r\n"),
            0)
      << handle.text();
  EXPECT_EQ(variable("VYRNOTE"), "kept");
  EXPECT_NE(variable("VYRINSTDEF"), "nosuch");             // Not an instance this machine knows.
  EXPECT_EQ(parameter<uint16_t>(ConfigToken::numdb), 20);  // Keys are matched without case.
  // An empty configuration value counts as 0, while an empty registry value stops the import, as
  // the next test shows.
  EXPECT_EQ(parameter<uint16_t>(ConfigToken::diaglevel), 0);
  EXPECT_EQ(parameter<uint16_t>(ConfigToken::nodetype), 1);
  EXPECT_EQ(parameter<uint32_t>(ConfigToken::max_time_diff), timeDiff);  // Not for this type.

  ASSERT_EQ(import("[REGISTRY_GLOBAL]\r\nVYRINSTDEF=inst1\r\n\r\n"), 0) << handle.text();
  EXPECT_EQ(variable("VYRINSTDEF"), "inst1");
}

TEST_F(Parameters, AnEmptyRegistryValueStopsTheImportThere) {
  EXPECT_EQ(import("[REGISTRY_GLOBAL]\r\nVYRFIRST=1\r\nVYREMPTY=\r\nVYRLATER=2\r\n\r\n"
                   "[DBM_CONFIG]\r\nNumdb=30\r\n\r\n"),
            Result::BadProfile);
  // Nothing is rolled back: the variable before the empty one stays set, while the later one and
  // the whole configuration group are not reached.
  EXPECT_EQ(variable("VYRFIRST"), "1");
  EXPECT_EQ(variable("VYRLATER"), "");
  EXPECT_NE(parameter<uint16_t>(ConfigToken::numdb), 30);

  cfgImportData tooLong{};
  // Fills the path to its last byte, so the field holds no terminating zero. It has to be refused,
  // with reason 35.
  std::memset(tooLong.path, 'a', sizeof tooLong.path);
  tooLong.importParms = 1;
  EXPECT_EQ(handle.request(CFG_REQ_IMPORT_PARMS, &tooLong), Result::Internal);
  EXPECT_THAT(handle.text(), ::testing::HasSubstr("35"));
}

// The local definitions go in order, and the NetBIOS one waits for the APPC one.
TEST_F(Parameters, ALocalAppcThatFailsKeepsTheNetbiosNameBack) {
  cfgImportData request{};
  copyField(request.path, files.write("l.prf",
                                      "[Local_APPC]\r\nLU_Name=LUA\r\nLU_NetID=NETA\r\n"
                                      "CP_Name=CPA\r\n\r\n[LOCAL_NETBIOS]\r\nNname=WSNEW\r\n\r\n"));
  request.importLocalAPPC = request.importLocalNetBIOS = 1;
  char before[9] = {};
  const sqlfupd entry{ConfigToken::nname, before};
  sqlca ca{};
  sqlfxsys(1, &entry, &ca);
  // This machine has no APPC stack to take the definition.
  EXPECT_NE(handle.request(CFG_REQ_IMPORT_PARMS, &request), 0);
  char after[9] = {};
  const sqlfupd again{ConfigToken::nname, after};
  sqlfxsys(1, &again, &ca);
  EXPECT_STREQ(after, before);

  // The same file and request without the APPC part now set the name, which shows that it was the
  // APPC failure that held it back.
  request.importLocalAPPC = 0;
  ASSERT_EQ(handle.request(CFG_REQ_IMPORT_PARMS, &request), 0) << handle.text();
  sqlfxsys(1, &again, &ca);
  EXPECT_STREQ(after, "WSNEW");
}

}  // namespace
}  // namespace vyr::test
