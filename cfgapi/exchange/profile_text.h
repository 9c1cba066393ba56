// The names of a profile's groups, keys and values, shared by its writer and its readers.
#pragma once

inline constexpr char CFG_FILE_COMMENT[] = ";Use BINARY file transfer";
// Carriage return and line feed, whatever the platform; a transfer that translates line ends would
// change them.
inline constexpr char CFG_LINE_END[] = "\r\n";

// Groups.
inline constexpr char CFG_PROGROUP_DESC[] = "FILE_DESCRIPTION";
// The same text as CFG_PROGROUP_DESC. Both readers of the file's kind look up FILE_CONTENT under
// this name, so the two constants have to stay equal.
inline constexpr char CFG_FILE_HEADER[] = "FILE_DESCRIPTION";
// Imported before REGISTRY_LOCAL, into the global profile. cfgGetFileType reports both registry
// groups through the single flag hasRegistry.
inline constexpr char CFG_PROGROUP_REGGLOBAL[] = "REGISTRY_GLOBAL";
inline constexpr char CFG_PROGROUP_REGLOCAL[] = "REGISTRY_LOCAL";
// importConfiguration takes its key list from this group and looks each key up in the parameter
// key table.
inline constexpr char CFG_PROGROUP_DBMCFG[] = "DBM_CONFIG";
// Contains NODE, but cfgGetFileType compares the whole part before ">", so "ADMINNODE>x" does not
// count as a NODE group.
inline constexpr char CFG_PROGROUP_ADMINNODE[] = "ADMINNODE";
inline constexpr char CFG_PROGROUP_NODE[] = "NODE";
// Differs from CFG_PROGROUP_APPC only in case. cfgGetFileType ignores case, so a group of either
// spelling sets hasLocalAPPC; an exact comparison would tell them apart.
inline constexpr char CFG_LOCAL_APPC[] = "Local_APPC";
inline constexpr char CFG_PROGROUP_APPC[] = "LOCAL_APPC";
inline constexpr char CFG_PROGROUP_NETBIOS[] = "LOCAL_NETBIOS";
// The next constant repeats this text for use as a prefix. NODE, ADMINNODE and DB are paired in
// the same way, so a changed spelling has to be changed in both.
inline constexpr char CFG_PROGROUP_INST[] = "INST";
inline constexpr char CFG_INST_PREFIX[] = "INST";
inline constexpr char CFG_ADMIN_PREFIX[] = "ADMINST";
inline constexpr char CFG_NODE_PREFIX[] = "NODE";  // A server profile's NODE>instance:node.
inline constexpr char CFG_ADMINNODE_PREFIX[] = "ADMINNODE";
inline constexpr char CFG_PROGROUP_DB[] = "DB";
inline constexpr char CFG_DB_PREFIX[] = "DB";
inline constexpr char CFG_PROGROUP_COMMON_ODBC[] = "COMMON_ODBC";
inline constexpr char CFG_PROGROUP_CLI_ODBC[] = "CLI_ODBC";
inline constexpr char CFG_HOST_DEFINITIONS[] = "DEFINITIONS";

// FILE_DESCRIPTION.
inline constexpr char CFG_FILE_APPLICATION[] = "APPLICATION";
// The value of this key alone decides which reader takes a file. It is read with a buffer of 81
// bytes, so a content text may have at most 80 characters.
inline constexpr char CFG_FILE_CONTENT[] = "FILE_CONTENT";
inline constexpr char CFG_FILE_TYPE[] = "FILE_TYPE";
inline constexpr char CFG_FILE_VERSION[] = "FILE_FORMAT_VERSION";
inline constexpr char CFG_FILE_PLATFORM[] = "Platform";
inline constexpr char CFG_SYSTEM_NAME[] = "VYRSYSTEM";
inline constexpr char CFG_FILE_INSTANCE[] = "Instance";
// kindOf compares the three content texts whole and with case. A changed letter would make
// existing files of that kind be refused with BadProfile.
inline constexpr char CFG_EXPORT_CONTENT[] = "Vyr CFA Exported Data Sources";
inline constexpr char CFG_SERVER_CONTENT[] = "Vyr Server Definitions";
inline constexpr char CFG_HOST_CONTENT[] = "Vyr Data Source Definitions";
// Shares its text with CFG_SERVER_FILETYPE, so the value alone does not tell the two uses apart.
inline constexpr char CFG_EXPORT_APPLICATION[] = "GeneralServer";
inline constexpr char CFG_SERVER_FILETYPE[] = "GeneralServer";
inline constexpr char CFG_HOST_APPLICATION[] = "Vyr Data Sources Setup";
// Versions are texts. Ordered as strings, "2.10" would come before "2.4", so an ordering has to
// compare the numbers.
inline constexpr char CFG_VERSION_1_0[] = "1.0";
inline constexpr char CFG_VERSION_2_0[] = "2.0";
inline constexpr char CFG_VERSION_2_4[] = "2.4";

// Values.
inline constexpr char CFG_PROVALUE_YES[] = "Yes";
inline constexpr char CFG_PROVALUE_NO[] = "No";
// Not the same as CFG_UNKNOWN_STRING, which begins with an exclamation mark; code that tests for
// one does not match the other.
inline constexpr char CFG_PROVALUE_UNKNOWN[] = "Unknown";
inline constexpr char CFG_PROVALUE_NONE[] = "none";
inline constexpr char CFG_PROVALUE_SAME[] = "same";
inline constexpr char CFG_PROVALUE_PROGRAM[] = "program";
// The protocol values here are in lower case and the protocol words further down in upper case, so
// an exact comparison between the two sets fails.
inline constexpr char CFG_PROVALUE_TCPIP[] = "tcpip";
inline constexpr char CFG_PROVALUE_NETBIOS[] = "netbios";
inline constexpr char CFG_PROVALUE_IPXSPX[] = "ipxspx";
inline constexpr char CFG_PROVALUE_APPC[] = "appc";
inline constexpr char CFG_UNKNOWN_STRING[] = "!Unknown";
inline constexpr char CFG_LOCAL_NODE[] = "!Local";
inline constexpr char CFG_CLIENT_WORKSTATION[] = "WKSTN";
inline constexpr char CFG_DEFAULT_MODE[] = "QORRDB";
inline constexpr char CFG_EMPTY_STRING[] = "";

// Protocol words.
inline constexpr char CFG_PROTOCOL_NETBIOS[] = "NETBIOS";
inline constexpr char CFG_PROTOCOL_TCPIP[] = "TCPIP";
// A prefix of APPCLU, so a protocol has to be compared as a whole word; a prefix test would take
// APPCLU for APPC.
inline constexpr char CFG_PROTOCOL_APPC[] = "APPC";
inline constexpr char CFG_PROTOCOL_APPCLU[] = "APPCLU";
inline constexpr char CFG_PROTOCOL_IPXSPX[] = "IPXSPX";
inline constexpr char CFG_PROTOCOL_LOCAL[] = "LOCAL";
inline constexpr char CFG_PROTOCOL_NPIPE[] = "NPIPE";

// Node groups.
inline constexpr char CFG_COMMENT[] = "Comment";
inline constexpr char CFG_PROFIELD_SERVERTYPE[] = "ServerType";

// Keys of DBM_CONFIG that other code names; the rest stand in the parameter key table.
inline constexpr char CFG_PROFIELD_NODETYPE[] = "Nodetype";
inline constexpr char CFG_PROFIELD_DBM_CFG_VERSION[] = "Version";
inline constexpr char CFG_PROFIELD_MAX_RT_DEGREE[] = "Max_querydegree";
// Checked against the key of the parameter monswitches, whose name does not resemble this one.
inline constexpr char CFG_PROFIELD_DFT_MON_BUFPOOL[] = "Dft_mon_bufpool";
inline constexpr char CFG_PROFIELD_PROTOCOL[] = "Protocol";
// CFG_NNAME has the same letters without the capital. Hostname and Portnumber have such twins too,
// CFG_HOSTNAME and CFG_PORTNUMBER, so the constant must suit the group being handled.
inline constexpr char CFG_PROFIELD_NNAME[] = "Nname";
inline constexpr char CFG_PROFIELD_ADAPTER[] = "Adapter";
inline constexpr char CFG_PROFIELD_HOSTNAME[] = "Hostname";
inline constexpr char CFG_PROFIELD_PORTNUMBER[] = "Portnumber";
inline constexpr char CFG_PROFIELD_SERVICENAME[] = "ServiceName";
inline constexpr char CFG_PROFIELD_SECURITY[] = "Security";
inline constexpr char CFG_PROFIELD_IPADDRESS[] = "IpAddress";
inline constexpr char CFG_LINK_ADDRESS[] = "LinkAddress";
inline constexpr char CFG_HOST_TCPIPSERVNAME[] = "TCPIPServerName";
inline constexpr char CFG_PARTNERLU_NETID[] = "PartnerLU_NetID";
inline constexpr char CFG_PARTNERLU_NAME[] = "PartnerLU_Name";
inline constexpr char CFG_PARTNERCP_NETID[] = "PartnerCP_NetID";
inline constexpr char CFG_PARTNERCP_NAME[] = "PartnerCP_Name";
inline constexpr char CFG_SESSION_MODE[] = "SessionMode";
inline constexpr char CFG_PROFIELD_SESSIONLIMIT[] = "SessionLimit";
inline constexpr char CFG_PROFIELD_MAXRUSIZE[] = "MaxRUSize";
// Differs from CFG_TPNAME only in the case of one letter pair, so the two are equal only to a
// lookup that ignores case.
inline constexpr char CFG_TPNAME_WRITTEN[] = "Tpname";
inline constexpr char CFG_TPNAME[] = "TPName";
inline constexpr char CFG_TPNAME_HEX[] = "TPName_Hex";
inline constexpr char CFG_HOST_QUIET_MODE[] = "RunAPPCEngineInQuietMode";
inline constexpr char CFG_HOST_SYMDESTNAME[] = "SymDestName";
inline constexpr char CFG_FILESERVER[] = "FileServer";
inline constexpr char CFG_OBJECTNAME[] = "ObjectName";
// This key and the next repeat FileServer and ObjectName with a small second capital; an exact
// comparison treats them as different keys.
inline constexpr char CFG_PROFIELD_NWFSNAME[] = "Fileserver";
inline constexpr char CFG_PROFIELD_NWOBJNAME[] = "Objectname";
inline constexpr char CFG_INSTANCE_NAME[] = "instance_name";
inline constexpr char CFG_COMPUTER_NAME[] = "computer_name";
inline constexpr char CFG_NPIPE_INSTANCE[] = "npipe_instance";
inline constexpr char CFG_PROFIELD_LOCALLU_NAME[] = "LocalLU_Name";

// Local APPC.
inline constexpr char CFG_LU_NAME[] = "LU_Name";
inline constexpr char CFG_LU_NETID[] = "LU_NetID";
inline constexpr char CFG_CP_NAME[] = "CP_Name";
inline constexpr char CFG_CP_NETID[] = "CP_NetID";
inline constexpr char CFG_XIDBLK[] = "XIDBlk";
inline constexpr char CFG_XIDNUM[] = "XIDNum";
inline constexpr char CFG_DEFAULTLLU[] = "DefaultLLU";
inline constexpr char CFG_QUIETMODE[] = "QuietMode";

// Instance groups.
inline constexpr char CFG_SERVER_NODETYPE[] = "NodeType";
inline constexpr char CFG_AUTHENTICATION[] = "Authentication";

// The Authentication keywords, by code.
inline constexpr char CFG_AUTHENTICATION_SERVER[] = "SERVER";
inline constexpr char CFG_AUTHENTICATION_CLIENT[] = "CLIENT";
inline constexpr char CFG_AUTHENTICATION_DCS[] = "DCS";
inline constexpr char CFG_AUTHENTICATION_DCE[] = "DCE";
inline constexpr char CFG_AUTHENTICATION_SVR_ENC[] = "SERVER_ENCRYPT";
inline constexpr char CFG_AUTHENTICATION_DCS_ENC[] = "DCS_ENCRYPT";
// With 18 characters this and KRB_SERVER_ENCRYPT are the longest keywords. They fit
// kAuthenticationSize, which leaves 20 characters beside the terminator; a longer keyword needs
// that size raised.
inline constexpr char CFG_AUTHENTICATION_DCE_SVR_ENC[] = "DCE_SERVER_ENCRYPT";
inline constexpr char CFG_AUTHENTICATION_KERBEROS[] = "KERBEROS";
inline constexpr char CFG_AUTHENTICATION_KRB_SVR_ENC[] = "KRB_SERVER_ENCRYPT";
inline constexpr char CFG_AUTHENTICATION_NOTSPEC[] = "NOTSPEC";
inline constexpr char CFG_INTERNETWORK_ADDRESS[] = "internetwork_address";
inline constexpr char CFG_VYRCOMM[] = "VYRCOMM";
inline constexpr char CFG_HOSTNAME[] = "hostname";
inline constexpr char CFG_IPADDRESS[] = "IpAddress";
inline constexpr char CFG_PORTNUMBER[] = "portNumber";
inline constexpr char CFG_NNAME[] = "nname";

// Database groups.
inline constexpr char CFG_DIR_ENTRY_TYPE[] = "Dir_entry_type";
// Contains DIRECT, the text of CFG_TYPE_DIRECT, so a search for that word inside a value would
// match this one as well.
inline constexpr char CFG_TYPE_INDIRECT[] = "INDIRECT";
inline constexpr char CFG_TYPE_REMOTE[] = "REMOTE";
// The same text as the authentication keyword DCS; only the key under which it stands tells them
// apart.
inline constexpr char CFG_TYPE_DCS[] = "DCS";
inline constexpr char CFG_DRIVE[] = "Drive";
inline constexpr char CFG_PRINCIPALNAME[] = "PrincipalName";
inline constexpr char CFG_DBNAME[] = "DBName";
inline constexpr char CFG_NODENAME[] = "NodeName";
inline constexpr char CFG_NODECOMMENT[] = "NodeComment";
inline constexpr char CFG_PROFIELD_TARGETDATABASE[] = "TargetDatabase";
inline constexpr char CFG_PROFIELD_APPLICATIONREQUESTOR[] = "ApplicationRequestor";
inline constexpr char CFG_PROFIELD_ARPARAMETERS[] = "ARParameters";

// Host data sources.
inline constexpr char CFG_HOST_SERVERTYPE[] = "ServerType";
inline constexpr char CFG_HOST_ALIAS[] = "Alias";
inline constexpr char CFG_HOST_DESCRIPTION[] = "Description";
inline constexpr char CFG_HOST_CONNECTIONTYPE[] = "ConnectionType";
inline constexpr char CFG_HOST_PRODUCT[] = "CommProduct";
inline constexpr char CFG_HOST_TDBORLOCATION[] = "TargetDatabaseOrLocationName";
inline constexpr char CFG_HOST_LOCALCPNETID[] = "LocalCP_NetID";
inline constexpr char CFG_HOST_LOCALCPNAME[] = "LocalCP_Name";
inline constexpr char CFG_HOST_LOCALLUNAME[] = "LocalLU_Name";
inline constexpr char CFG_HOST_LOCALXIDBLK[] = "LocalXIDNodeID_IDBLK";
inline constexpr char CFG_HOST_LOCALXIDNUM[] = "LocalXIDNodeID_IDNUM";
inline constexpr char CFG_HOST_LOCALLUDEFAULT[] = "LocalLU_Name_UseAsDefault";
inline constexpr char CFG_HOST_PROTOCOL[] = "Protocol";
inline constexpr char CFG_HOST_LINKADDRESS[] = "LinkAddress";
inline constexpr char CFG_HOST_PARTNERLUNETID[] = "PartnerLU_NetID";
inline constexpr char CFG_HOST_PARTNERLUNAME[] = "PartnerLU_Name";
inline constexpr char CFG_HOST_SESSIONMODE[] = "SessionMode";
inline constexpr char CFG_HOST_SESSIONLIMIT[] = "SessionLimit";
inline constexpr char CFG_HOST_MAXRU[] = "MaxRUSize";
inline constexpr char CFG_HOST_TPNAME[] = "TPName";
inline constexpr char CFG_HOST_TPNAMEHEX[] = "TPName_Hex";
inline constexpr char CFG_TYPE_DIRECT[] = "DIRECT";
inline constexpr char CFG_TYPE_SNAGATEWAY[] = "SNAGateway";
// Written with an underscore, so it does not equal the protocol word TCPIP even when case is
// ignored.
inline constexpr char CFG_HOST_TCPIP_PRODUCT[] = "TCP_IP";
