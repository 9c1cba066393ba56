/*
 * Checks the object model behind the configuration calls: the linked lists of nodes, databases,
 * instances and systems, the entries in them, the DCS parameter string, the control block and the
 * database listing. Much of it is about ownership, that is, which calls copy an object, take it
 * over, or leave it with the caller. The lists are filled through listOf, and expectConsistent
 * walks them after removals and moves.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "cfgapi/cfgapi.h"

namespace vyr::test {
namespace {

using testing::ElementsAre;

std::vector<std::string> aliases(const cfgDatabaseList& list) {
  std::vector<std::string> found;
  for (const cfgDatabase* d = list.getFirstDatabase(); d; d = d->next())
    found.emplace_back(d->getAlias());
  return found;
}

// Walks both ways and checks that the links agree with the count.
void expectConsistent(const cfgDatabaseList& list) {
  int count = 0;
  const cfgDatabase* previous = nullptr;
  // The step keeps the old entry before it advances, so after the loop `previous` is the last
  // entry visited, or null for an empty list, which must then have no last entry either.
  for (const cfgDatabase* d = list.getFirstDatabase(); d; previous = d, d = d->next()) {
    EXPECT_EQ(d->previous(), previous);
    ++count;
  }
  EXPECT_EQ(previous, list.getLastDatabase());
  EXPECT_EQ(count, list.getNumberOfEntries());
}

cfgDatabaseList& listOf(cfgDatabaseList& list, std::initializer_list<const char*> names) {
  for (const char* name : names) list.add()->setAlias(name);
  return list;
}

TEST(Lists, FindByTheRulesOfEachList) {
  cfgNodeList nodes;
  nodes.add()->setName("ABC");
  nodes.add()->setName("NODE2");
  cfgNode* found = nullptr;
  // The keys are writable arrays because find may shorten the text that it is given.
  char key[] = "ABC DEF";
  nodes.find(key, &found);
  EXPECT_STREQ(key, "ABC");  // The key is cut in place.
  EXPECT_EQ(found, nodes.getFirstNode());
  char lower[] = "abc";
  nodes.find(lower, &found);
  EXPECT_NE(found, nullptr);
  // A blank at the front is neither skipped nor cut, so this key matches nothing.
  char leading[] = " ABC";
  nodes.find(leading, &found);
  EXPECT_EQ(found, nullptr);
  EXPECT_STREQ(leading, " ABC");
  // Nine characters: a stored name that is only the beginning of the key is no match.
  char longKey[] = "NODE2XXXX";
  nodes.find(longKey, &found);
  EXPECT_EQ(found, nullptr);

  cfgDatabaseList databases;
  listOf(databases, {"MYDB"});
  cfgDatabase* database = nullptr;
  // Databases are found in any case, but a trailing blank counts, unlike the blank in a node key.
  // Instances below are matched with their exact case.
  databases.find("mydb", &database);
  EXPECT_NE(database, nullptr);
  databases.find("MYDB ", &database);
  EXPECT_EQ(database, nullptr);

  cfgInstanceList instances;
  instances.add()->setLocal("INST1");
  cfgInstance* instance = nullptr;
  instances.find("inst1", &instance);
  EXPECT_EQ(instance, nullptr);
  EXPECT_EQ(instances.getFirstInstance()->getNodeType(), cfgInstance::kNoNodeType);

  cfgWorkstationList systems;
  systems.add()->set("SYS1", nullptr);
  systems.getFirstWorkstation()->setNodeName("NODEA");
  systems.add()->set("SYS1", nullptr);
  systems.getLastWorkstation()->setNodeName("NODEB");
  cfgWorkstation* system = nullptr;
  // Both systems have the same name, so the node name, in any case, picks one; with a null node
  // name the first match wins.
  systems.find("SYS1", "nodeb", &system);
  EXPECT_EQ(system, systems.getLastWorkstation());
  systems.find("SYS1", nullptr, &system);
  EXPECT_EQ(system, systems.getFirstWorkstation());
}

TEST(Lists, RemoveKeepsTheLinksInBothDirections) {
  // Covers the head, the middle and the tail, where different links have to be mended, and a name
  // that is absent, which must leave the list as it was.
  for (const char* removed : {"A", "C", "E", "X"}) {
    cfgDatabaseList list;
    listOf(list, {"A", "B", "C", "D", "E"});
    EXPECT_EQ(list.remove(removed), std::string(removed) == "X" ? Result::NotInList : 0);
    expectConsistent(list);
  }
  cfgDatabaseList single;
  listOf(single, {"ONLY"});
  EXPECT_EQ(single.remove("only"), 0);
  EXPECT_EQ(single.getFirstDatabase(), nullptr);
  EXPECT_EQ(single.getLastDatabase(), nullptr);

  // These objects live on the stack and were never added, so only the calls that do not delete are
  // tried on them. Each list has its own code for an unknown entry.
  cfgDatabase stranger;
  EXPECT_EQ(single.removeNoDelete(&stranger), Result::DatabaseNotInList);
  cfgNode outsider;
  cfgNodeList nodes;
  EXPECT_EQ(nodes.removeNoDelete(&outsider), cfgNodeList::kNotInList);
  EXPECT_EQ(nodes.addOld(nullptr), 1);
}

TEST(Lists, MoveEntriesOneByOneFollowingTheirOldLinks) {
  cfgDatabaseList from, to;
  listOf(from, {"A", "B", "C"});
  for (cfgDatabase* d = from.getFirstDatabase(); d;) {
    ASSERT_EQ(from.removeNoDelete(d), 0);
    // Must be read between the two calls: removal keeps the entry's old link, but addOld makes the
    // entry part of the other list.
    cfgDatabase* next = d->next();  // Still where it pointed before.
    ASSERT_EQ(to.addOld(d), 0);
    d = next;
  }
  EXPECT_THAT(aliases(to), ElementsAre("A", "B", "C"));
  EXPECT_EQ(to.getLastDatabase()->next(), nullptr);
  EXPECT_EQ(from.getNumberOfEntries(), 0);
  expectConsistent(to);
}

TEST(Entries, CutTheirTextsAndMoveOrCopyTheirRecords) {
  cfgDatabase database;
  database.setAlias(std::string(40, 'a').c_str());
  EXPECT_STREQ(database.getAlias(), "aaaaaaaa");
  // The 300 characters of the path are cut to 215, as the alias above is cut from 40 to 8.
  database.set("N", "A", "C", std::string(300, 'p').c_str(), '1', 0, 0, 0, nullptr, new cfgDCS,
               nullptr, nullptr);
  EXPECT_EQ(std::strlen(database.getPath()), 215u);
  EXPECT_EQ(cfgDatabase().getAuthentication(), 10);
  EXPECT_EQ(cfgDatabase().getType(), '0');

  cfgDatabase copy;
  copy = database;
  EXPECT_NE(copy.getDCS(), database.getDCS());  // Each releases its own.

  cfgNode source;
  auto* tcpip = new cfgTCPIP;
  tcpip->set("host", std::string(20, '9').c_str());
  source.set("SRC", "", Protocol::Tcpip, 0, 1, 1, 0, tcpip);
  auto* databases = new cfgDatabaseList;
  listOf(*databases, {"A", "B", "C"});
  source.setDBList(databases);
  // Unlike the assignment of a database, this copy takes the records over and leaves null in the
  // source, so that two nodes do not both release them.
  cfgNode moved(source);
  EXPECT_EQ(moved.getTCPIP(), tcpip);
  EXPECT_EQ(moved.getDBList(), databases);
  EXPECT_EQ(source.getTCPIP(), nullptr);
  EXPECT_EQ(source.getDBList(), nullptr);
  // The port's 20 digits are cut to 14, which with the terminator fill this buffer exactly.
  char host[256], port[15];
  tcpip->get(host, port);
  EXPECT_EQ(std::string(port), std::string(14, '9'));

  cfgAPPC appc;
  appc.setServer(1, "", "", "", "", "", "", "", std::string(300, 's').c_str(), nullptr, "", "", "",
                 0, 0);
  char texts[12][256] = {};
  char linkType = 0;
  unsigned int hex = 0, quiet = 0;
  EXPECT_EQ(
      appc.getServer(&linkType, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5],
                     texts[6], texts[7], texts[8], texts[9], texts[10], texts[11], &hex, &quiet),
      0);
  // Index 7 is the text given as 300 characters, cut to what a 256-byte field holds; index 8 was
  // given as null and comes back empty.
  EXPECT_EQ(std::strlen(texts[7]), 255u);
  EXPECT_STREQ(texts[8], "");
  unsigned short adapter = 0;
  EXPECT_EQ(cfgNETBIOS().get(&adapter, nullptr), 1);
  cfgNETBIOS().get(&adapter, texts[0]);
  EXPECT_EQ(adapter, cfgNETBIOS::kNoAdapter);
}

TEST(DcsParameters, ReadAndWriteOneSlot) {
  const auto read = [](const char* parameters, int slot) {
    cfgDCS dcs;
    dcs.set("", "", parameters);
    // The preset text shows whether getParm wrote at all, which tells an absent slot from an empty
    // one.
    char buffer[513] = "untouched";
    dcs.getParm(slot, buffer);
    return std::string(buffer);
  };
  EXPECT_EQ(read("A,B", 1), "A");
  EXPECT_EQ(read("A, B", 2), "B");
  EXPECT_EQ(read("A,B", 3), "untouched");
  // Slots count from 1. The empty slot between two commas is written as empty text, whereas slot 3
  // of "A,B" does not exist and leaves the buffer alone.
  EXPECT_EQ(read("A,,C", 2), "");
  // Slot 8 is read by keyword: only the part behind CHGPWD_SDN= is returned, in either case of the
  // keyword. Without the keyword, or with nothing behind it, the buffer stays as it was.
  EXPECT_EQ(read(",,,,,,,CHGPWD_SDN=SDN1", 8), "SDN1");
  EXPECT_EQ(read(",,,,,,,chgpwd_sdn=SDN1", 8), "SDN1");
  EXPECT_EQ(read(",,,,,,,CHGPWD_SDN=", 8), "untouched");
  EXPECT_EQ(read(",,,,,,,SDN1", 8), "untouched");

  const auto write = [](const char* parameters, int slot, const char* value) {
    cfgDCS dcs;
    dcs.set("", "", parameters);
    dcs.setParm(slot, value);
    return std::string(dcs.getPSTR());
  };
  EXPECT_EQ(write("", 8, "SDN1"), ",,,,,,,CHGPWD_SDN=SDN1");
  // Slot 8 needs seven commas before it; "A,B" has one, so six are added.
  EXPECT_EQ(write("A,B", 8, "SDN1"), "A,B,,,,,,CHGPWD_SDN=SDN1");
  // Only the eighth slot is replaced, and the ninth keeps its place behind it.
  EXPECT_EQ(write("1,2,3,4,5,6,7,8,9", 8, "S"), "1,2,3,4,5,6,7,CHGPWD_SDN=S,9");
  EXPECT_EQ(write("A,B", 1, "X"), "X,B");
  EXPECT_EQ(write("", 1, "X"), "X");
  EXPECT_EQ(write("A,B", 0, "X"), "A,B");
  // 500 characters, two commas and 40 more would make 542, so the result is cut to 512.
  EXPECT_EQ(write(std::string(500, 'p').c_str(), 3, std::string(40, 'v').c_str()).size(), 512u);
}

TEST(ControlBlock, HoldsOneTreeOfEachKind) {
  cfgIntCB cb;
  auto* first = new cfgWorkstationList;
  auto* second = new cfgWorkstationList;
  EXPECT_EQ(cb.setDiscoverTree(nullptr), 1);
  EXPECT_EQ(cb.setDiscoverTree(first), 0);
  // A refused tree stays with the caller, which is why `second` can be offered again once the
  // first is deleted, and why `another` below has to be deleted here.
  EXPECT_EQ(cb.setDiscoverTree(second), Result::TreeHeld);
  EXPECT_EQ(cb.getDiscoverTree(), first);
  cb.deleteDiscoverTree();
  EXPECT_EQ(cb.setDiscoverTree(second), 0);
  EXPECT_EQ(cb.setInstanceList(new cfgInstanceList), 0);
  auto* another = new cfgInstanceList;
  EXPECT_EQ(cb.setInstanceList(another), Result::ListHeld);
  delete another;
  cb.setAvailableProtocols(1);
  cb.setAvailableProtocols(2);
  // The calls add up as bits: 1 and then 2 give 3.
  EXPECT_EQ(cb.getAvailableProtocols(), 3u);
}

TEST(DatabaseListing, NewestFirstAndTakenApartWithoutRecursion) {
  cfgNode node;
  auto* databases = new cfgDatabaseList;
  listOf(*databases, {"A", "B"});
  node.setDBList(databases);
  cfgDBListing listing;
  cfgBldDBList(nullptr, &node, &listing);
  EXPECT_EQ(listing.GetCount(), 2u);
  // B was added to the node's list last and stands first here. An index past the end gives null.
  EXPECT_STREQ(listing[0]->getAlias(), "B");
  EXPECT_EQ(listing[2], nullptr);
  // The listing refers to the node's own entries, so the pointers are equal.
  EXPECT_EQ(listing.findDB("a"), databases->getFirstDatabase());

  // A chain of a million cells would overflow the stack if each destroyed the next.
  auto* head = new cfgNodule;
  for (int i = 0; i < 1'000'000; ++i) head->InsertAfter(new cfgNodule(new cfgDatabase));
  delete head;
}

}  // namespace
}  // namespace vyr::test
