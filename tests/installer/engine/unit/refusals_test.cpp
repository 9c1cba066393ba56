// A refused value is told with the shipped texts: the message names the field that was refused
// and what that field takes, and keeps its key.
#include <gmock/gmock.h>
#include <nl_types.h>

#include <functional>
#include <string>
#include <vector>

#include "installer/engine/control.h"
#include "installer/engine/protocol.h"
#include "installer/engine/security.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr {
namespace {

// Fills the shared string table with the shipped texts for as long as the object lives. The table
// is emptied first and again at the end, because other tests expect bare keys as messages.
class ShippedTexts : public VYRIControl {
 public:
  ShippedTexts() {
    ClearStringTable();
    VYRIIO resources;
    EXPECT_TRUE(resources.Open(test::buildPath("media/install/menuset.rcx").c_str(), "r"));
    LoadResources(resources);
    const nl_catd catalog = catopen(test::buildPath("media/install/menuset.cat").c_str(), 0);
    for (const char* key :
         {"VYI1651E", "VYI1652E", "VYI1653E", "VYI1655E", "VYI1701E", "VYI1702E"}) {
      // The message number is cut out of the key: VYI1651E gives 651, looked up in set 1. catgets
      // hands back its last argument, here the key, when it finds no message, and the checks for
      // the wording would then fail.
      SetStringCode(key, catgets(catalog, 1, std::stoi(std::string(key).substr(4, 3)), key));
    }
    catclose(catalog);
  }
  ~ShippedTexts() { ClearStringTable(); }
};

// One refused input. Calling refuse runs the check and returns its message; says lists the parts
// that the expanded message must contain, and never lists those that would point at the wrong
// field.
struct Refusal {
  const char* what;
  std::function<std::string()> refuse;
  std::vector<const char*> says;
  std::vector<const char*> never;
};

TEST(Refusals, NameTheFieldAndWhatItTakes) {
  test::ScratchMachine machine;
  VYRIDefinition::SetPlatform(Platform::This);
  VYRIProtocol::Initialize();
  ASSERT_TRUE(VYRIProtocol::IsTCPRunning());
  const ShippedTexts texts;
  // This object holds vyrtaken on port 51234 while the rows are checked, which gives the rows for
  // a name and a port in use something to collide with.
  VYRIProtocol taken;
  taken.Register("inst7");
  taken.SelectTCP();
  ASSERT_TRUE(taken.VerifyTCP("vyrtaken", "51234"));
  ASSERT_TRUE(taken.CreateTCP());

  auto service = [](const char* name, const char* port) {
    // The arguments are captured by copy and the check runs only when the loop reaches the row, on
    // a new object that carries no message from an earlier one.
    return [=] {
      VYRIProtocol protocol;
      protocol.Register("inst8");
      protocol.SelectTCP();
      EXPECT_FALSE(protocol.VerifyTCP(name, port)) << name << " " << port;
      return std::string(protocol.GetVerifyMessage());
    };
  };
  // The first password is fixed as pw, so the default for again matches it and only the row that
  // passes another value fails on the passwords.
  auto account = [](const char* user, const char* uid, const char* group, const char* gid,
                    const char* again = "pw") {
    return [=] {
      VYRISecurity security;
      EXPECT_FALSE(security.VerifyUser(user, uid, 1, group, gid, 1, "", "pw", again)) << user;
      return std::string(security.GetVerifyMessage());
    };
  };
  const Refusal refusals[] = {
      {"a port beyond the range",
       service("vyrsvc8", "99999"),
       {"VYI1701E", "port number", "1 to 65535"},
       {"service name"}},
      {"port 0", service("vyrsvc8", "0"), {"VYI1701E", "port number", "1 to 65535"}, {}},
      {"a service name with a blank",
       service("vyr svc", "51300"),
       {"VYI1701E", "service name", "blanks"},
       {"port number"}},
      {"a port in use",
       service("vyrsvc8", "51234"),
       {"VYI1702E", "port number", "in use"},
       {"service name"}},
      {"a name in use", service("vyrtaken", "51300"), {"VYI1702E", "service name", "in use"}, {}},
      {"a user id below 100",
       account("owner", "99", "group", ""),
       {"VYI1651E", "user ID", "100"},
       {}},
      {"a long user name",
       account("ninechars", "", "group", ""),
       {"VYI1652E", "user name", "1 to 8 characters"},
       {"group"}},
      {"a long group name",
       account("owner", "", "ninechars", ""),
       {"VYI1653E", "group name", "1 to 8 characters"},
       {}},
      {"a group id below 100",
       account("owner", "", "group", "99"),
       {"VYI1653E", "group ID", "100"},
       {}},
      {"two passwords", account("owner", "", "group", "", "other"), {"VYI1655E", "password"}, {}},
  };
  for (const Refusal& refusal : refusals) {
    // The windows and the response-file installer show the message as its key's text.
    const std::string message = VYRIMessage().ExpandString(refusal.refuse());
    for (const char* text : refusal.says) {
      EXPECT_THAT(message, testing::HasSubstr(text)) << refusal.what;
    }
    for (const char* text : refusal.never) {
      EXPECT_THAT(message, testing::Not(testing::HasSubstr(text))) << refusal.what;
    }
  }
  // The entry is taken out while the library is still running, so this comes before Shutdown.
  taken.RemoveTCP();
  VYRIProtocol::Shutdown();
}

}  // namespace
}  // namespace vyr
