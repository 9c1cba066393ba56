#include <gmock/gmock.h>

#include <string>

#include "tests/cfgapi/core/handle.h"

namespace vyr::test {
namespace {

// A server that another machine's discovery service would describe: one administration-server
// instance reached by TCP/IP.
const char kServerProfile[] =
    "[FILE_DESCRIPTION]\r\nFILE_CONTENT=Vyr Server Definitions\r\nFILE_TYPE=GeneralServer\r\n"
    "FILE_FORMAT_VERSION=1.0\r\nVYRSYSTEM=FARSRV\r\nAPPLICATION=VYR/UNIX 7.1.0\r\n\r\n"
    "[ADMINST>adm9]\r\nVYRCOMM=TCPIP\r\nNodeType=1\r\nhostname=farsrv\r\nportNumber=50009\r\n\r\n";

// An administration instance outlives the workstation that a tree held for it: whichever way the
// workstation goes, the instance no longer refers to it, and a node catalogued from the instance
// still works.
TEST(ProfileTree, AnAdminInstanceOutlivesItsWorkstation) {
  for (const long removal : {CFG_REQ_REMOVE_WKSTN_ENTRY, CFG_REQ_DELETE_LIST}) {
    const ScratchMachine machine;
    const TemporaryDirectory files;
    files.write("far.prf", kServerProfile);
    Handle handle;
    ASSERT_EQ(handle.opened, 0) << handle.text();
    std::string list = files.path("") + "/ far.prf";
    cfgProfile profile{1, list.data(), 0, nullptr, nullptr};
    ASSERT_EQ(handle.request(CFG_REQ_BUILD_PROFILE_TREE, &profile), 0) << handle.text();
    cfgInstance* admin = profile.firstAdminInstance;
    ASSERT_NE(admin, nullptr);
    ASSERT_EQ(admin->getWorkstation(), profile.firstWorkstation);

    cfgRemoveWkstnEntryData remove{CFG_PROFILE_TREE, profile.firstWorkstation, nullptr, nullptr};
    cfgListType tree{CFG_PROFILE_TREE};
    ASSERT_EQ(handle.request(removal, removal == CFG_REQ_DELETE_LIST ? static_cast<void*>(&tree)
                                                                     : static_cast<void*>(&remove)),
              0)
        << handle.text();
    EXPECT_EQ(admin->getWorkstation(), nullptr) << removal;

    cfgCatalogNodeData catalog{};
    catalog.instance = admin;
    catalog.protocol = Protocol::Tcpip;
    ASSERT_EQ(handle.request(CFG_REQ_CATALOG_NODE, &catalog), 0) << handle.text();
    ASSERT_NE(catalog.node, nullptr);
    EXPECT_STREQ(catalog.node->getWkstnName(), "") << removal;
  }
}

}  // namespace
}  // namespace vyr::test
