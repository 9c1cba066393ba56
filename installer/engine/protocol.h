// The TCP/IP service and IPX/SPX address of one instance or server, proposed, checked and set up
// through the product's protocol-interface library.
#pragma once

#include <string>

#include "installer/engine/definition.h"

namespace vyr {

// The port of an instance's FCM service lies this far above the instance's own port.
inline constexpr int kFcmPortOffset = 10000;

class VYRIProtocol : public VYRIDefinition {
 public:
  static void Initialize();
  static void Shutdown();
  static int IsTCPRunning();
  static int IsIPXRunning();

  void Register(std::string_view instance);
  void Deregister() { Register(""); }
  int IsRegistered() const { return !instance_.empty(); }

  void SelectTCP() { selectedTcp_ = 1; }
  void DeselectTCP();
  int IsSelectedTCP() const { return selectedTcp_; }
  int IsNewTCP() const { return newTcp_; }
  void AssignServiceName(std::string_view name) { service_ = name; }
  void AssignPortNumber(std::string_view port) { port_ = port; }
  const char* GetServiceName() const { return service_.c_str(); }
  const char* GetPortNumber() const { return port_.c_str(); }
  const char* GenerateServiceName();
  const char* GeneratePortNumber();
  int VerifyTCP(std::string_view service, std::string_view port);
  int VerifyTCP(std::string_view instance, std::string_view service, std::string_view port);
  // Adds or deletes the service entry when this object made it new; 1 on success.
  int CreateTCP();
  int RemoveTCP();
  // The library's answer to the last add: 0, its failure code, or -1 when it never started.
  int GetAddResult() const { return addResult_; }

  void SelectIPX() { selectedIpx_ = 1; }
  void DeselectIPX();
  int IsSelectedIPX() const { return selectedIpx_; }
  int IsRegisteredIPX() const { return registeredIpx_; }
  void AssignSocketName(std::string_view socket) { socket_ = socket; }
  void AssignFileServer(std::string_view server) { fileServer_ = server; }
  void AssignObjectName(std::string_view object) { objectName_ = object; }
  const char* GetSocketName() const { return socket_.c_str(); }
  const char* GetFileServer() const { return fileServer_.c_str(); }
  const char* GetObjectName() const { return objectName_.c_str(); }
  const char* GetUserName() const { return ipxUser_.c_str(); }
  const char* GetPassword() const { return ipxPassword_.c_str(); }
  const char* GenerateSocketName();
  const char* GenerateFileServer();
  const char* GenerateObjectName();
  int VerifyIPX(std::string_view socket, std::string_view server, std::string_view object,
                int doRegister, std::string_view user, std::string_view password);
  void DisableSocketName(std::string_view socket, std::string_view server, std::string_view object);

  const char* GetVerifyMessage() const { return verifyMessage.c_str(); }
  int IsVerifyMessage() const { return !verifyMessage.empty(); }

 private:
  void emptyField(const char* labelKey);
  bool generateIpx(std::string* member, int field);

  std::string instance_;
  std::string service_;
  std::string port_;
  std::string socket_;
  std::string fileServer_;
  std::string objectName_;
  std::string ipxUser_;
  std::string ipxPassword_;
  int newTcp_ = 0;
  int registeredIpx_ = 0;
  int selectedTcp_ = 0;
  int selectedIpx_ = 0;
  bool createdTcp_ = false;
  int addResult_ = 0;
  std::string verifyMessage;
};

}  // namespace vyr
