// The node, database and DCS directories of the current instance.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"

namespace Protocol {
enum Value : uint8_t {
  Appc = 0,
  Netbios = 1,
  Appn = 2,
  Tcpip = 3,
  Cpic = 4,
  Ipxspx = 5,
  Local = 6,
  NamedPipe = 7,
  Socks = 8,  // Only when cataloguing. The node reads back as Tcpip with security 1.
};
}  // namespace Protocol

enum class NodeKind : uint8_t { Ordinary = 1, Administration = 2 };

namespace DatabaseType {
enum Value : char { Indirect = '0', Remote = '1', Home = '2', Dce = '3', Ldap = '4' };
}  // namespace DatabaseType

inline constexpr uint16_t kNodeRecordId = 512;
inline constexpr uint16_t kDcsRecordId = 256;
inline constexpr int kScanWithDcs = 8;
inline constexpr char kCatalogedMark = 'C';

// What describes a new node. Texts end with a NUL.

struct sqle_node_record {
  uint16_t id;  // kNodeRecordId
  uint16_t codePage;
  char comment[31];
  char name[9];
  uint8_t protocol;
};
static_assert(sizeof(sqle_node_record) == 46);
static_assert(offsetof(sqle_node_record, name) == 35);
static_assert(offsetof(sqle_node_record, protocol) == 44);

struct sqle_system_record {
  char instanceName[9];
  char systemName[22];
  uint16_t platform;
};
static_assert(sizeof(sqle_system_record) == 34);
static_assert(offsetof(sqle_system_record, platform) == 32);

struct sqle_netbios_address {
  uint16_t adapter;
  char nname[9];
};

struct sqle_tcpip_address {
  char hostName[256];
  char serviceName[15];  // Or a port number.
};
static_assert(sizeof(sqle_tcpip_address) == 271);

struct sqle_cpic_address {
  char symDestName[9];
  uint16_t security;
};
static_assert(sizeof(sqle_cpic_address) == 12);

struct sqle_ipxspx_address {
  char fileServer[49];
  char objectName[49];  // The internetwork address, when the file server is "*".
};
static_assert(sizeof(sqle_ipxspx_address) == 98);

struct sqle_local_address {
  char instanceName[9];
};

struct sqle_npipe_address {
  char computerName[16];
  char instanceName[9];
};
static_assert(sizeof(sqle_npipe_address) == 25);

// What a scan hands back. Texts are padded with blanks.

struct sqle_node_entry {
  char name[8];
  char reserved1[8];
  char nname[8];
  char reserved2[92];
  char comment[30];
  uint16_t codePage;
  uint16_t adapter;
  char reserved3[8];
  uint8_t protocol;
  char symDestName[8];
  uint16_t security;  // CPI-C: the security type. TCP/IP: 1 for SOCKS.
  char hostName[255];
  char serviceName[14];
  char fileServer[48];
  char objectName[48];
  char instanceName[8];
  char computerName[15];
  char systemName[21];
  char remoteInstanceName[8];
  char mark;
  uint16_t platform;
};
static_assert(offsetof(sqle_node_entry, nname) == 16);
static_assert(offsetof(sqle_node_entry, comment) == 116);
static_assert(offsetof(sqle_node_entry, adapter) == 148);
static_assert(offsetof(sqle_node_entry, protocol) == 158);
static_assert(offsetof(sqle_node_entry, hostName) == 170);
static_assert(offsetof(sqle_node_entry, fileServer) == 439);
static_assert(offsetof(sqle_node_entry, instanceName) == 535);
static_assert(offsetof(sqle_node_entry, systemName) == 558);
static_assert(offsetof(sqle_node_entry, platform) == 588);

struct sqle_database_entry {
  char alias[8];
  char name[8];
  char path[215];
  char reserved1[8];
  char nodeName[8];
  char reserved2[20];
  char comment[30];
  char reserved3[3];
  char type;
  uint16_t authentication;
  char reserved4[255];
  char principalName[1024];
  char reserved5[5];
  // Only sqledgne_dx fills these, from the DCS entry of the same database name. They end with a
  // NUL.
  char dcsArLibrary[33];
  char dcsTargetName[19];
  char dcsParameters[513];
  char dcsComment[31];
};
static_assert(offsetof(sqle_database_entry, nodeName) == 239);
static_assert(offsetof(sqle_database_entry, comment) == 267);
static_assert(offsetof(sqle_database_entry, type) == 300);
static_assert(offsetof(sqle_database_entry, authentication) == 302);
static_assert(offsetof(sqle_database_entry, principalName) == 559);
static_assert(offsetof(sqle_database_entry, dcsArLibrary) == 1588);
static_assert(offsetof(sqle_database_entry, dcsTargetName) == 1621);
static_assert(offsetof(sqle_database_entry, dcsParameters) == 1640);
static_assert(offsetof(sqle_database_entry, dcsComment) == 2153);

// Texts end with a NUL.
struct sqle_dcs_record {
  uint16_t id;  // kDcsRecordId
  uint16_t release;
  uint16_t codePage;
  char comment[31];
  char localName[9];  // The key.
  char targetName[19];
  char arLibrary[33];
  char parameters[513];
};
static_assert(sizeof(sqle_dcs_record) == 612);
static_assert(offsetof(sqle_dcs_record, localName) == 37);
static_assert(offsetof(sqle_dcs_record, parameters) == 98);

VYR_API_BEGIN

// Names are stored in upper case. Entries keep the order in which they were added. A scan sees
// the directory as it was when opened; an entry stays valid until the next step.

// `address` is the sqle_*_address of the node's protocol.
int sqlex_catalog_node_dx(const sqle_node_record* node, const void* address, NodeKind kind,
                          const sqle_system_record* system, sqlca* ca);
int sqleuncn_api(const char* name, sqlca* ca);

// SqlCode::NoNodeDirectory opens no scan. NodeDirectoryEmpty and NoNodesOfKind give a handle that
// may be closed, but need not be.
int sqlenops_dx(uint16_t* scan, NodeKind kind, uint16_t* count, sqlca* ca);
int sqlengne_dx(uint16_t scan, const sqle_node_entry** entry, sqlca* ca);
int sqlencls_dx(uint16_t scan, sqlca* ca);

int sqlecadb_api(const char* name, const char* alias, char type, const char* nodeName,
                 const char* path, const char* comment, uint16_t authentication,
                 const char* principalName, sqlca* ca);
int sqleuncd_api(const char* alias, sqlca* ca);

// The system database directory with its DCS data. `path` is null and `form` is kScanWithDcs.
// SqlCode::DatabaseDirectoryEmpty opens no scan.
int sqledosd_dx(const char* path, uint16_t* scan, int form, uint16_t* count, sqlca* ca);
int sqledgne_dx(uint16_t scan, const sqle_database_entry** entry, sqlca* ca);
int sqledcls_dx(uint16_t scan, sqlca* ca);

// The databases that lie under `path`, or with a null path the system database directory.
int sqledosd_api(const char* path, uint16_t* scan, uint16_t* count, sqlca* ca);
int sqledgne_api(uint16_t scan, const sqle_database_entry** entry, sqlca* ca);
int sqledcls_api(uint16_t scan, sqlca* ca);

// Add, delete and get a DCS entry.
int sqlegdad_api(const sqle_dcs_record* record, sqlca* ca);
int sqlegdel_api(const sqle_dcs_record* record, sqlca* ca);
int sqlegdge_api(sqle_dcs_record* record, sqlca* ca);

VYR_API_END
