// The command templates. Each %s takes one value; the values are quoted where they land in a
// shell line (see command_line.h). A line of several steps of the instance programs keeps the
// status of the first real step that fails, so the closing "vyr terminate" cannot hide it.
#include "installer/engine/tables.h"

namespace vyr {

namespace {

using C = TypeCommandCode;

const CommandRow kCommands[] = {
    {C::PackageAdd, 3, "/usr/sbin/pkgadd -a %s -d %s %s"},
    {C::PackageAdd, Platform::This, "/usr/sbin/pkgadd -n -a %s -d %s %s"},
    {C::MediaCheck, Platform::This, "/bin/ls -d %s/%s"},
    {C::HtmlInstall, Platform::All, "%s/doc/vyrinsthtml %s"},
    {C::PackageQuery, Platform::This, "/usr/bin/pkginfo -q %s"},
    {C::Links, Platform::All, "%s/cfg/vyrln"},
    {C::LibraryLink, Platform::This, "/bin/ls -L /usr/lib/libvyr.so"},
    {C::PackageRemove, Platform::This, "/usr/sbin/pkgrm -n -a %s %s"},
    {C::HtmlRemove, Platform::This, "/bin/rm -rf %s/doc/%s/html"},
    {C::LinksRemove, Platform::All, "%s/cfg/vyrrmln"},
    {C::CreateInstance, Platform::All, "%s/instance/vyricrt -a %s -u %s %s"},
    {C::MakeHome, Platform::AllButOld,
     "ksh -c \"mkdir -p %s; touch %s/.profile; chown -R %s:%s %s\""},
    {C::RestartInstance, Platform::All, "./vyriexec %s . sqllib/vyrprofile; vyrstop; vyrstart"},
    {C::StopInstance, Platform::All, "./vyriexec %s . sqllib/vyrprofile; vyrstop"},
    {C::DropInstance, Platform::All, "%s/instance/vyridrop %s"},
    {C::CreateAdmin, Platform::All, "%s/instance/vasicrt %s"},
    {C::StartAdmin, Platform::All, "./vyriexec %s . sqllib/vyrprofile; vyradmin start"},
    {C::StopAdmin, Platform::All, "./vyriexec %s . sqllib/vyrprofile; vyradmin stop"},
    {C::DropAdmin, Platform::All, "%s/instance/vasidrop %s"},
    {C::CreateDataLink, Platform::All, "%s/instance/txmgcrt -p %s %s %s"},
    {C::DataLinkSetup, Platform::All, "./vyriexec %s . sqllib/vyrprofile; txmg setup"},
    {C::DataLinkStart, Platform::All, "./vyriexec %s . sqllib/vyrprofile; txmg start"},
    {C::DataLinkStop, Platform::All, "./vyriexec %s . sqllib/vyrprofile; txmg stop"},
    {C::DropDataLink, Platform::All, "%s/instance/txmgdrop %s"},
    {C::DfsServer, Platform::AllButOld,
     "/usr/bin/ksh -c \". %s/sqllib/vyrprofile; txmg server_conf %s\""},
    {C::DfsClient, Platform::AllButOld,
     "/usr/bin/ksh -c \". %s/sqllib/vyrprofile; txmg client_conf %s %s %s\""},
    {C::ControlDatabase, Platform::All, "./vyriexec %s . sqllib/vyrprofile; vyrcdbcr -n %s"},
    {C::DropDatabase, Platform::All, "./vyriexec %s . sqllib/vyrprofile; vyr drop db %s"},
    {C::ProfileUpdateSet, Platform::All, "%s/bin/vyrfupdt -f %s -p %s -v \"%s\" -s %s"},
    {C::ProfileUpdate, Platform::All, "%s/bin/vyrfupdt -f %s -p %s -v \"%s\""},
    {C::CatalogNode, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vyr catalog tcpip node %s remote %s server %s; "
     "rc=$?; vyr terminate; exit $rc"},
    {C::UncatalogNode, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vyr uncatalog node %s; rc=$?; vyr terminate; exit $rc"},
    {C::CatalogDatabase, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vyr catalog database %s at node %s; rc=$?; "
     "vyr terminate; exit $rc"},
    {C::UncatalogDatabase, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vyr uncatalog database %s; rc=$?; vyr terminate; "
     "exit $rc"},
    {C::OracleLink, Platform::All, "%s/bin/fedxlink"},
    {C::OlapSetup, Platform::All, "%s/instance/vyrolset %s"},
    {C::GovernorAgent, Platform::All, "%s/instance/vqgcrt -a -p %s %s"},
    {C::GovernorDrop, Platform::All, "%s/instance/vqgdrop %s"},
    {C::GovernorServerUse, Platform::All, "%s/instance/vqgcrt -s -p %s %s"},
    {C::GovernorSetupUse, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vqgsetup -D %s -g %s -n %s -t %s -r %s -l %s%s%s"},
    {C::GovernorSetup, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vqgsetup -D %s -t %s -r %s -l %s%s%s"},
    {C::GovernorDropUse, Platform::All, "%s/instance/vqgdrop %s"},
    {C::GovernorServer, Platform::All, "%s/instance/vqgcrt -s -p %s %s"},
    {C::GovernorDropServer, Platform::All, "%s/instance/vqgdrop %s"},
    {C::InstanceTcp, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vyr update dbm cfg using svcename %s && "
     "vyrset -i %s vyrcomm=%s; rc=$?; vyr terminate; exit $rc"},
    {C::InstanceIpx, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vyr update dbm cfg using fileserver '%s' objectname "
     "'%s' ipx_socket '%s' && vyrset -i %s vyrcomm=%s; rc=$?; vyr terminate; exit $rc"},
    {C::AdminIpx, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vyr update admin cfg using fileserver '%s' objectname "
     "'%s' && vyrset -i %s vyrcomm=%s; rc=$?; vyr terminate; exit $rc"},
    {C::SampleDatabase, Platform::All, "./vyriexec %s . sqllib/vyrprofile; vyrsampl"},
    {C::AutoStart, Platform::All, "%s/instance/vyriset VYRAUTOSTART=TRUE -i %s"},
    {C::IpxRegister, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vyr register nwbindery user '%s' password %s; rc=$?; "
     "vyr terminate; exit $rc"},
    {C::IpxDeregister, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vyr deregister nwbindery user '%s' password %s; "
     "rc=$?; vyr terminate; exit $rc"},
    {C::InstanceRegistry, Platform::All, "%s/instance/vyriset -i %s %s=%s"},
    {C::GlobalRegistry, Platform::All, "%s/instance/vyriset -g %s=%s"},
    {C::InstanceConfig, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vyr update dbm cfg using %s %s; rc=$?; "
     "vyr terminate; exit $rc"},
    {C::AdminConfig, Platform::All,
     "./vyriexec %s . sqllib/vyrprofile; vyr update admin cfg using %s %s; rc=$?; "
     "vyr terminate; exit $rc"},
    {C::PrintNotice, Platform::All, "./prt/vyriprt %s"},
    {C::True, Platform::All, "true"},
    {C::None, 0, "true"},
};

}  // namespace

std::vector<CommandRow>& commandTable() {
  static std::vector<CommandRow> rows(std::begin(kCommands), std::end(kCommands));
  return rows;
}

}  // namespace vyr
