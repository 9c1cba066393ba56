// The shipped texts: every key that the engine uses has one, and its conversions fit the
// values that the engine fills in.
#include <gmock/gmock.h>
#include <nl_types.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "common/file.h"
#include "installer/engine/control.h"
#include "installer/engine/tables/parameters.h"
#include "tests/support/command.h"

namespace vyr {
namespace {

// The keys that the engine fills with values, and the kinds of those values.
const std::map<std::string, std::string> kConversions = {
    {"L_NOT_NULL", "s"},
    {"L_LOG_START", "s"},
    {"L_SUMMARY_LOG", "s"},
    {"L_LOG_TERMINATE_FAILURE", "d"},
    {"L_LOG_ELAPSE_TIME", "ss"},
    {"L_STATUS_UPDATE_DBM", "s"},
    {"L_DEFAULT_SYSTEM", "s"},
    {"L_HOME_CHANGED", "s"},
    {"L_HOME_IS_LINK", "s"},
    {"L_HOME_NOT_EMPTY", "s"},
    {"L_HOME_NOT_FOLDER", "s"},
    {"L_HOME_NOT_ROOTS", "s"},
    {"L_HOME_OTHERS_ABOVE", "s"},
    {"L_LOG_ADD_SERVICE", "ss"},
    {"L_LOG_SET_PASSWORD", "s"},
    {"L_HOME_SYSTEM_FOLDER", "s"},
    {"L_SUMMARY_INSTANCE_D", "s"},
    {"L_SUMMARY_INSTANCE_D_A", "s"},
    {"L_SUMMARY_CDB_CREATE", "s"},
    {"L_SUMMARY_DWA_FUPDT_VYRCODEPAGE", "s"},
    {"L_SUMMARY_DWA_FUPDT_LANG", "s"},
    {"L_SUMMARY_DWA_FUPDT_LC_ALL", "s"},
    {"L_SUMMARY_DWA_FUPDT_VYRINSTANCE", "s"},
    {"L_SUMMARY_DWA_CAT_NODE", "sss"},
    {"L_SUMMARY_DWA_CAT_TDB", "ss"},
    {"L_SUMMARY_FEDO_FUPDT_ORACLEHOME", "s"},
    {"L_SUMMARY_QGA", "s"},
    {"L_SUMMARY_QGS_NEW", "s"},
    {"L_SUMMARY_QGS_USE", "s"},
    {"L_SUMMARY_TOOL_D", "s"},
    {"L_SUMMARY_DATALINK_D", "s"},
    {"L_SUMMARY_DATALINK_BACKUP_DIR_D", "s"},
    {"VYI1502E", "s"},
    {"VYI1651E", "s"},
    {"VYI1652E", "s"},
    {"VYI1653E", "s"},
    {"VYI1701E", "s"},
    {"VYI1702E", "s"},
    {"VYI1711E", "s"},
    {"VYI1760E", "s"},
    {"VYI1657E", "s"},
};

// Looks up shipped texts in both places where they live: keys that start with VYI come from the
// message catalog, all others from the string table that load fills.
class Texts : public VYRIControl {
 public:
  void load() {
    // The string table is shared by the process, so a text stored by an earlier test could
    // otherwise hide a key that the shipped file lacks.
    ClearStringTable();
    VYRIIO resources;
    // A failed ASSERT leaves only this function. The test goes on with an empty table and then
    // reports the missing keys one by one.
    ASSERT_TRUE(resources.Open(test::buildPath("media/install/menuset.rcx").c_str(), "r"));
    LoadResources(resources);
  }

  std::string text(const std::string& key) {
    if (key.starts_with("VYI")) {
      const nl_catd catalog = catopen(test::buildPath("media/install/menuset.cat").c_str(), 0);
      // The catalog number is made of the last three digits of the key: VYI1502E gives 502 in set
      // 1. The empty default marks a missing message. The result is copied into a string because
      // catgets may point into the catalog, which is closed next.
      const std::string found = catgets(catalog, 1, std::stoi(key.substr(4, 3)), "");
      catclose(catalog);
      return found;
    }
    const std::string_view found = TextOf(key);
    // TextOf answers an unknown key with the key itself, so equality means that there is no text.
    return found == key ? "" : std::string(found);
  }
};

std::set<std::string> keysInSources() {
  // Matches whole string literals that look like keys. The last character must not be an
  // underscore, which leaves out prefixes such as "L_SUMMARY_" that would only become a key with
  // something appended. The first group holds the key without its quotes.
  const std::regex literal(
      "\"((L|N|VYI1|MSP|MC|CDB|DWA|QGS|QGA|DLNK|FEDO|OLAP|M|MS|MD|SUMMARY|STATUS|LOG|WARNING)"
      "(_[A-Z0-9_]*[A-Z0-9]|[0-9]{3}[EWI]))\"");
  std::set<std::string> keys;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(test::sourcePath("installer/engine"))) {
    if (entry.path().extension() != ".cpp") continue;
    // A source that cannot be read counts as empty and adds no keys.
    const std::string source = readFile(entry.path()).value_or("");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), literal);
         it != std::sregex_iterator(); ++it) {
      keys.insert((*it)[1]);
    }
  }
  return keys;
}

std::set<std::string> keysInTables() {
  std::set<std::string> keys;
  // Panels that a response keyword refers to carry a value's own name as their label, so their
  // labels must not be looked up as keys.
  const std::set<int> values = [] {
    std::set<int> panels;
    for (const ResponseRow& row : responseProperty()) panels.insert(row.reference);
    return panels;
  }();
  for (const PanelRow& row : panelProperty()) {
    if (row.label && !values.contains(row.id)) keys.insert(row.label);
  }
  for (const TaskRow& row : taskProperty()) {
    // From 2000 on, task labels are names of parameters and not keys.
    if (row.label && row.id < 2000) keys.insert(row.label);
  }
  for (const PackageRow& row : packageProperty()) {
    if (row.label) keys.insert(row.label);
  }
  return keys;
}

TEST(Texts, EveryKeyInUseHasATextThatFitsItsValues) {
  Texts texts;
  texts.load();
  std::set<std::string> keys = keysInSources();
  keys.merge(keysInTables());
  // These two literals fit the pattern of a key but are used as plain values.
  const std::set<std::string> values = {"L_YESNO", "LC_ALL"};
  int checked = 0;
  for (const std::string& key : keys) {
    if (values.contains(key) || key.starts_with("MS_R_") || key == "MSPP_R_AUTH" ||
        key == "DLNK_R_KIND") {
      continue;  // radio groups, compared, not shown
    }
    const std::string text = texts.text(key);
    EXPECT_FALSE(text.empty()) << key << " has no text";
    const auto expected = kConversions.find(key);
    // A key that is not listed in kConversions must have a text without conversions. Whoever
    // starts filling a value into a text has to add its key there, with the letters in the order
    // of the values.
    EXPECT_EQ(conversionsOf(text), expected == kConversions.end() ? "" : expected->second) << key;
    ++checked;
  }
  // Guards against a pass without substance: if the search through the sources found next to
  // nothing, the loop would have little to complain about.
  EXPECT_GT(checked, 400);
}

TEST(Texts, NoValueAndNoParameterIsAKey) {
  Texts texts;
  texts.load();
  for (const char* value : {"YES", "NO", "BLANK", "SERVER", "CLIENT"}) {
    // A value that happened to be a key would be replaced by that key's text wherever it is looked
    // up. Getting the word back unchanged shows that the table does not hold it.
    EXPECT_EQ(VYRIMessage::TextOf(value), value);
  }
  for (const auto& names : {instanceConfigNames(), instanceRegistryNames(), globalRegistryNames(),
                            dataLinkRegistryNames(), adminConfigNames()}) {
    for (const char* name : names) EXPECT_EQ(VYRIMessage::TextOf(name), name);
  }
}

}  // namespace
}  // namespace vyr
