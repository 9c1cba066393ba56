// The communication settings that a node or an instance holds, one record per protocol, and the
// host-connection (DCS) record of a database. The records own nothing; whoever points to one
// releases it.
#pragma once

#include <cstdint>

#include "cfgapi/core/export.h"
#include "cfgapi/core/model/field_access.h"

// APPC and CPI-C.
class CFGAPI_EXPORT cfgAPPC {
 public:
  // Leaves the groups of setServer and setLocal alone, so the three setters can be called in any
  // order.
  void set(const char* symDestName, unsigned short security) {
    vyr::storeText(symDestName_, symDestName);
    security_ = security;
  }
  int get(char* symDestName, unsigned short* security) const {
    // The text is copied before security is written, so when either pointer is null or the copy
    // fails, security is not changed.
    if (!security || vyr::copyOut(symDestName, symDestName_)) return 1;
    *security = security_;
    return 0;
  }
  void setSymDestName(const char* name) { vyr::storeText(symDestName_, name); }
  int getSymDestName(char* buffer) const { return vyr::copyOut(buffer, symDestName_); }
  void setSecurity(unsigned short security) { security_ = security; }
  unsigned short getSecurity() const { return security_; }
  void setType(int type, int subType) {
    type_ = type;
    subType_ = subType;
  }
  void setProtocol(int protocol) { protocol_ = protocol; }
  void setServerType(int serverType) { serverType_ = serverType; }

  void setServer(char linkType, const char* linkAddress, const char* partnerExtra1,
                 const char* partnerExtra2, const char* partnerCpNetId, const char* partnerCpName,
                 const char* partnerLuNetId, const char* partnerLuName, const char* tcpipServerName,
                 const char* sessionMode, const char* sessionLimit, const char* maxRuSize,
                 const char* tpName, unsigned int tpNameHex, unsigned int quietMode);
  // Returns 1 and writes nothing when any pointer is null. setServer and getServer take their
  // values in the same order, and many neighbours share a type, so a swapped pair of arguments
  // would compile unnoticed.
  int getServer(char* linkType, char* linkAddress, char* partnerExtra1, char* partnerExtra2,
                char* partnerCpNetId, char* partnerCpName, char* partnerLuNetId,
                char* partnerLuName, char* tcpipServerName, char* sessionMode, char* sessionLimit,
                char* maxRuSize, char* tpName, unsigned int* tpNameHex,
                unsigned int* quietMode) const;
  void setLocal(const char* localCpNetId, const char* localCpName, const char* localLuNetId,
                const char* localLuName, const char* localXidBlock, const char* localXidNumber,
                unsigned int defaultLu, unsigned int localFlag);
  int getLocal(char* localCpNetId, char* localCpName, char* localLuNetId, char* localLuName,
               char* localXidBlock, char* localXidNumber, unsigned int* defaultLu,
               unsigned int* localFlag) const;

 private:
  // The record holds its data by value, in fixed arrays and integers, so the implicit copy
  // constructor that copyProtocolRecord relies on yields an independent record. A pointer member
  // would be shared by both copies.
  int32_t type_ = 0;
  int32_t subType_ = 0;
  int32_t protocol_ = 0;
  int32_t serverType_ = 0;
  // Text sizes include the terminator: 9 bytes hold 8 characters. Enlarging a field also enlarges
  // the buffer that callers of its getter have to supply.
  char symDestName_[9] = {};
  uint16_t security_ = 0;
  uint8_t linkType_ = 0;
  uint32_t quietMode_ = 0;
  char localCpNetId_[9] = {};
  char localCpName_[9] = {};
  char localLuNetId_[9] = {};
  char localLuName_[9] = {};
  char localXidBlock_[9] = {};
  char localXidNumber_[9] = {};
  uint32_t defaultLu_ = 0;
  uint32_t localFlag_ = 0;
  char linkAddress_[13] = {};
  char tcpipServerName_[256] = {};
  char partnerExtra1_[9] = {};
  char partnerExtra2_[9] = {};
  char partnerCpNetId_[9] = {};
  char partnerCpName_[9] = {};
  char partnerLuNetId_[9] = {};
  char partnerLuName_[9] = {};
  char sessionMode_[9] = {};
  // This limit and the size after it are kept as text of up to five characters, not as numbers.
  char sessionLimit_[6] = {};
  char maxRuSize_[6] = {};
  char tpName_[65] = {};
  uint32_t tpNameHex_ = 0;
};

// The node directory takes the first bytes of this record as its TCP/IP address: the host, then
// the service name or port.
class cfgTCPIP {
 public:
  // Changes the host and port only. serviceName_, ipAddress_ and socksSecurity_ keep their former
  // values, so a record reused for another host needs those set as well.
  void set(const char* hostName, const char* port) {
    vyr::storeText(hostName_, hostName);
    vyr::storeText(port_, port);
  }
  int get(char* hostName, char* port) const {
    // The single | is deliberate in effect: both copies run even if the first reports a failure,
    // and the result is nonzero if either did. With || a failed host name would leave port
    // unfilled.
    return vyr::copyOut(hostName, hostName_) | vyr::copyOut(port, port_);
  }
  int getHostName(char* buffer) const { return vyr::copyOut(buffer, hostName_); }
  // Points into the record, so it is valid only while the record lives, and a later set changes
  // the text behind it. Use getHostName for a copy.
  const char* getTcpipHostName() const { return hostName_; }
  void setServiceName(const char* name) { vyr::storeText(serviceName_, name); }
  int getServiceName(char* buffer) const { return vyr::copyOut(buffer, serviceName_); }
  // Length of the stored text, not the 15-byte capacity of the field; 0 when no name has been set.
  int findServiceNameLen() const { return static_cast<int>(vyr::fieldText(serviceName_).size()); }
  void setIpAddress(const char* address) { vyr::storeText(ipAddress_, address); }
  void setSocksSecurity(unsigned short security) { socksSecurity_ = security; }
  int getSocksSecurity(unsigned short* security) const {
    if (!security) return 1;
    *security = socksSecurity_;
    return 0;
  }

 private:
  // hostName_ must stay first and port_ directly behind it, at offset 256, because the directory
  // reads these bytes in place. A field added before them, or a virtual method, which puts a
  // hidden pointer in front, would shift the address.
  char hostName_[256] = {};
  char port_[15] = {};
  char serviceName_[15] = {};
  char ipAddress_[18] = {};
  uint16_t socksSecurity_ = 0;
};

// IPX/SPX settings. The file server and object name are set together, the internetwork address on
// its own, so neither setter disturbs the other's fields.
class cfgIPXSPX {
 public:
  void set(const char* fileServer, const char* objectName) {
    vyr::storeText(fileServer_, fileServer);
    vyr::storeText(objectName_, objectName);
  }
  int get(char* fileServer, char* objectName) const {
    // Both copies are attempted whatever the first returns, so one output may be filled although
    // the result is nonzero.
    return vyr::copyOut(fileServer, fileServer_) | vyr::copyOut(objectName, objectName_);
  }
  void setInterNetworkAddress(const char* address) {
    vyr::storeText(interNetworkAddress_, address);
  }
  int getInterNetworkAddress(char* buffer) const {
    return vyr::copyOut(buffer, interNetworkAddress_);
  }
  int getFileServer(char* buffer) const { return vyr::copyOut(buffer, fileServer_); }
  // The overload without a buffer gives a pointer into the record instead of a copy; it must not
  // be used after the record is released.
  const char* getFileServer() const { return fileServer_; }
  const char* getObjectName() const { return objectName_; }

 private:
  char fileServer_[49] = {};
  char objectName_[49] = {};
  char interNetworkAddress_[49] = {};
};

// NetBIOS settings: an adapter number and a name, which can be set together or one at a time.
class cfgNETBIOS {
 public:
  // Marks a record whose adapter has not been set, which keeps it distinct from adapter 0. get
  // still returns 0 for such a record and hands out 65535, so callers have to compare with this
  // constant.
  static constexpr unsigned short kNoAdapter = 0xFFFF;

  void set(unsigned short adapter, const char* nname) {
    adapter_ = adapter;
    vyr::storeText(nname_, nname);
  }
  int get(unsigned short* adapter, char* nname) const {
    // adapter is written only after the name was copied, so a failure leaves it unchanged.
    if (!adapter || vyr::copyOut(nname, nname_)) return 1;
    *adapter = adapter_;
    return 0;
  }
  void setNname(const char* nname) { vyr::storeText(nname_, nname); }
  void setAdapter(unsigned short adapter) { adapter_ = adapter; }

 private:
  uint16_t adapter_ = kNoAdapter;
  char nname_[9] = {};
};

// Named pipe settings: the computer name, up to 15 characters, and the instance name, up to 8.
class cfgNPIPE {
 public:
  void set(const char* computerName, const char* instanceName) {
    vyr::storeText(computerName_, computerName);
    vyr::storeText(instanceName_, instanceName);
  }
  int get(char* computerName, char* instanceName) const {
    return vyr::copyOut(computerName, computerName_) | vyr::copyOut(instanceName, instanceName_);
  }

 private:
  char computerName_[16] = {};
  char instanceName_[9] = {};
};

// Settings of a local node, which needs nothing but the instance name, up to 8 characters.
class cfgLOCAL {
 public:
  void set(const char* instanceName) { vyr::storeText(instanceName_, instanceName); }
  int get(char* instanceName) const { return vyr::copyOut(instanceName, instanceName_); }

 private:
  char instanceName_[9] = {};
};

// An instance may hold one; the library only releases it with the instance.
class cfgDCE {
 public:
  // Room for 1024 characters and the terminator. The field is public, so code that fills it has to
  // keep to that size and terminate the text itself.
  char principal[1025] = {};
};

// One entry of the DCS (host connection) directory.
class CFGAPI_EXPORT cfgDCS {
 public:
  // The slot of the parameter string that names the symbolic destination for password changes.
  static constexpr int kChangePasswordSlot = 8;

  // Replaces the whole parameter string, including slots written earlier by setParm, so call
  // setParm afterwards. The comment is kept.
  void set(const char* targetName, const char* arLibrary, const char* parmString) {
    vyr::storeText(targetName_, targetName);
    vyr::storeText(arLibrary_, arLibrary);
    vyr::storeText(parmString_, parmString);
  }
  int get(char* targetName, char* arLibrary, char* parmString) const {
    // All three copies run regardless of earlier failures; the result is nonzero if any of them
    // failed.
    return vyr::copyOut(targetName, targetName_) | vyr::copyOut(arLibrary, arLibrary_) |
           vyr::copyOut(parmString, parmString_);
  }
  const char* getTN() const { return targetName_; }
  const char* getAR() const { return arLibrary_; }
  // The raw string with all its commas and the slot 8 prefix, unlike getParm. The pointer refers
  // to the live field, so setParm changes what it shows.
  const char* getPSTR() const { return parmString_; }
  void setdcsComment(const char* comment) { vyr::storeText(comment_, comment); }
  int getdcsComment(char* buffer) const { return vyr::copyOut(buffer, comment_); }

  // Copies parameter `slot` (from 1) out; the buffer stays untouched when there is none. Slot 8
  // is handed over without its "CHGPWD_SDN=" prefix.
  void getParm(int slot, char* buffer) const;
  // Replaces or adds parameter `slot`, keeping the others; slot 8 gets its prefix.
  void setParm(int slot, const char* value);

 private:
  char targetName_[19] = {};
  char arLibrary_[33] = {};
  // Shared by all slots: 512 characters for values, commas and the slot 8 prefix together. getParm
  // uses this size as its copy limit, so its callers' buffers depend on it.
  char parmString_[513] = {};
  char comment_[31] = {};
};

class cfgODBC {
 public:
  // Points into the record and is an empty string, not null, for a new one.
  const char* getDSN() const { return dsn_; }
  int getType() const { return type_; }

 private:
  char dsn_[33] = {};
  int32_t type_ = 0;
};

// A single name of up to 32 characters, held by value; getdsName returns a pointer that lives as
// long as the record.
class cfgDSName {
 public:
  void setdsName(const char* name) { vyr::storeText(dsName_, name); }
  const char* getdsName() const { return dsName_; }

 private:
  char dsName_[33] = {};
};
