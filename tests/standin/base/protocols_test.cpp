#include <gmock/gmock.h>

#include "common/field.h"
#include "platform/protoif.h"
#include "tests/support/command.h"
#include "tests/support/scratch_machine.h"

namespace vyr::test {
namespace {

struct Cycle {
  explicit Cycle(ProtocolSelector protocol) {
    data.protocol = protocol;
    copyField(data.instanceName, "inst1");
    started = caProIfInit(&data, &control) == 0;
  }
  ~Cycle() { caProIfTerm(&data, &control); }

  int operator()(decltype(caProIfQuery) call) { return call(&data, &control); }

  caProIf_data_t data{};
  caProIf_ctl_t control{};
  bool started;
};

TEST(Tcpip, ChecksAndEditsTheServicesFile) {
  const ScratchMachine machine;
  const std::string before = "# old\nweb 80/tcp www # two names\ntime 37/udp\nbusy 50000/tcp\n";
  machine.write("etc/services", before);
  Cycle tcpip(ProtocolSelector::Tcpip);

  const std::tuple<const char*, int, int> verdicts[] = {
      {"www", 80, TcpipResult::EntryExists}, {"web", 81, TcpipResult::NameInUse},
      {"new", 80, TcpipResult::PortInUse},   {"time", 37, 0},
      {"a\nb", 99, TcpipResult::BadEntry},   {"new", 65536, TcpipResult::BadEntry}};
  for (const auto& [name, port, verdict] : verdicts) {
    copyField(tcpip.data.tcpip.serviceName, name);
    tcpip.data.tcpip.port = port;
    EXPECT_EQ(tcpip(caProIfVerify), verdict) << name;
  }
  EXPECT_NE(tcpip(caProIfAdd), 0);

  ASSERT_EQ(tcpip(caProIfGen), 0);
  EXPECT_EQ(tcpip.data.tcpip.port, 50001);
  EXPECT_EQ(tcpip(caProIfQuery), TcpipResult::ServiceUnknown);
  EXPECT_EQ(tcpip(caProIfAdd), 0);
  EXPECT_EQ(tcpip(caProIfQuery), 0);
  EXPECT_STREQ(tcpip.data.tcpip.hostName, "alpha");

  caProIf_data_t moved = tcpip.data;
  moved.tcpip.port = 80;
  EXPECT_EQ(caProIfChange(&tcpip.data, &moved, &tcpip.control), TcpipResult::PortInUse);
  EXPECT_THAT(machine.read("etc/services"), testing::HasSubstr("vyrc_inst1\t50001/tcp"));
  EXPECT_EQ(tcpip(caProIfDelete), 0);
  EXPECT_EQ(machine.read("etc/services"), before);
}

TEST(SimulatedStacks, AreAbsentUntilSwitchedOnAndAvoidValuesInUse) {
  const ScratchMachine machine;
  EXPECT_FALSE(Cycle(ProtocolSelector::Ipxspx).started);
  EXPECT_FALSE(Cycle(ProtocolSelector::Appc).started);
  EXPECT_EQ(Cycle(ProtocolSelector::Netbios)(caProIfQuery), NetbiosResult::NotInstalled);
  shell("vyrsim stack on netbios; vyrsim stack on ipxspx");

  Cycle netbios(ProtocolSelector::Netbios), ipxspx(ProtocolSelector::Ipxspx);
  caProIf_dbm_cfg_t used{};
  netbios.data.nameList = ipxspx.data.nameList = &used;
  ASSERT_EQ(netbios(caProIfGen) | ipxspx(caProIfGen), 0);
  copyField(used.nname, netbios.data.netbios.nname);
  copyField(used.socket, ipxspx.data.ipxspx.socket);
  EXPECT_EQ(netbios(caProIfVerify), NetbiosResult::NameInUse);
  EXPECT_EQ(ipxspx(caProIfVerify), IpxspxResult::SocketInUse);
  ASSERT_EQ(netbios(caProIfGen) | ipxspx(caProIfGen), 0);
  EXPECT_EQ(netbios(caProIfVerify) | ipxspx(caProIfVerify), 0);
}

TEST(SimulatedStacks, AppcRemembersItsDestinations) {
  const ScratchMachine machine;
  shell("vyrsim stack on appc");
  Cycle first(ProtocolSelector::Appc), second(ProtocolSelector::Appc);
  for (const char* partner : {"LUONE", "LUONE", "LUTWO"}) {
    copyField(first.data.appc.partnerLuName, partner);
    ASSERT_EQ(first(caProIfGen), 0);
  }
  copyField(second.data.appc.symDestName, first.data.appc.symDestName);
  ASSERT_EQ(second(caProIfQuery), 0);
  EXPECT_STREQ(second.data.appc.partnerLuName, "LUTWO");
  EXPECT_STREQ(second.data.appc.nameList->next->name, "VYR00002");
  EXPECT_EQ(second.data.appc.nameList->next->next, nullptr);
}

}  // namespace
}  // namespace vyr::test
