// Finding a node of the current instance that leads where a protocol record leads.
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "cfgapi/core/directory/current_instance.h"
#include "cfgapi/core/operations.h"

using namespace vyr;

namespace {

// A text cut at its first blank, as the comparisons take it. A catalogue request compares every
// node of the directory this way, so the texts are not copied.
std::string_view cut(const char* text) {
  // The search starts at the second character, so a blank in first place does not end the text:
  // "HOST1  " gives "HOST1", while " AB CD" gives " AB". With no blank to find, find() answers
  // npos and substr() keeps the whole text, the empty one included.
  const std::string_view value = textOf(text);
  return value.substr(0, value.find(' ', 1));
}

// Lengths are compared first, so a prefix never passes for a match, and two empty texts agree
// without a call.
bool same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || sqlomcpi(a.data(), b.data(), a.size()) == 0);
}

// What a node must have to match, read from the record once.
struct Wanted {
  unsigned char protocol;
  // Their meaning follows the protocol. The name is the NetBIOS name, host, symbolic destination,
  // file server or instance; second is the TCP/IP port text or the IPX/SPX object name; third is
  // the TCP/IP service name alone.
  std::string name, second, third;
  // The adapter for NetBIOS, the security value for CPIC; the other protocols leave it 0.
  unsigned short number = 0;
  // Set by checkService() once the service name has been resolved to a port. Until then a node
  // whose port text is the service name does not match.
  bool serviceKnown = false;
};

bool matchesTcpip(const cfgTCPIP* r, const Wanted& wanted) {
  // The host decides most comparisons, so it is read in place before the record is copied out.
  if (!r || !same(cut(r->getTcpipHostName()), wanted.name)) return false;
  char host[256] = {}, port[256] = {};
  if (r->get(host, port)) return false;
  const std::string_view given = cut(port);
  // With port "50000" and service "svc1" wanted, a node giving "50000" matches at once; one giving
  // "svc1" matches only if the service was resolved.
  return same(given, wanted.second) || (wanted.serviceKnown && same(given, wanted.third));
}

// A node without a record for its protocol, or whose record cannot be read, counts as no match and
// not as an error, so the search simply moves on.
bool matches(const cfgNode& node, const Wanted& wanted) {
  if (node.getProtocol() != wanted.protocol) return false;
  if (wanted.protocol == Protocol::Tcpip) return matchesTcpip(node.getTCPIP(), wanted);
  char a[256] = {}, b[256] = {};
  switch (wanted.protocol) {
    case Protocol::Netbios: {
      const cfgNETBIOS* r = node.getNETBIOS();
      unsigned short adapter = 0;
      if (!r || r->get(&adapter, a)) return false;
      // Only the wanted side can leave the adapter open: kNoAdapter in the record accepts whatever
      // adapter the node has, but not the other way round.
      return same(cut(a), wanted.name) &&
             (adapter == wanted.number || wanted.number == cfgNETBIOS::kNoAdapter);
    }
    case Protocol::Cpic: {
      const cfgAPPC* r = node.getAPPC();
      unsigned short security = 0;
      if (!r || r->get(a, &security)) return false;
      // Unlike the other protocols, the name is compared byte for byte here, so case matters.
      return cut(a) == wanted.name && security == wanted.number;
    }
    case Protocol::Ipxspx: {
      const cfgIPXSPX* r = node.getIPXSPX();
      if (!r || r->get(a, b)) return false;
      return same(cut(a), wanted.name) && same(cut(b), wanted.second);
    }
    case Protocol::Local: {
      const cfgLOCAL* r = node.getLOCAL();
      // Nodes whose name starts with "!" are passed over. The instance tree makes such a node,
      // "!LOCAL", to hold local databases when the directory has none of that name.
      if (node.getName()[0] == '!' || !r || r->get(a)) return false;
      return same(cut(a), wanted.name);
    }
    default: return false;
  }
}

// The record arrives untyped and is cast by wanted.protocol, so the caller must pass an object of
// exactly the class that belongs to that protocol.
int readWanted(cfgIntCB* cb, void* record, Wanted& wanted, Operation& op) {
  char a[256] = {}, b[256] = {}, c[256] = {};
  switch (wanted.protocol) {
    case Protocol::Netbios: {
      if (const int rc = static_cast<cfgNETBIOS*>(record)->get(&wanted.number, a)) {
        return op.fail(Result::Internal, rc);
      }
      wanted.name = cut(a);
      return 0;
    }
    case Protocol::Tcpip: {
      auto* r = static_cast<cfgTCPIP*>(record);
      // Both calls run, in this order, before the loop looks at either code; the first nonzero one
      // is reported.
      for (const int rc : {r->get(a, b), r->getServiceName(c)}) {
        if (rc) return op.fail(Result::Internal, rc);
      }
      wanted.name = cut(a);
      wanted.second = cut(b);
      wanted.third = cut(c);
      return 0;
    }
    case Protocol::Cpic: {
      if (const int rc = static_cast<cfgAPPC*>(record)->get(a, &wanted.number)) {
        return op.fail(Result::Internal, rc);
      }
      wanted.name = a;
      return 0;
    }
    case Protocol::Ipxspx: {
      if (const int rc = static_cast<cfgIPXSPX*>(record)->get(a, b)) {
        return op.fail(Result::Internal, rc);
      }
      wanted.name = cut(a);
      wanted.second = cut(b);
      return 0;
    }
    case Protocol::Local: {
      if (const int rc = static_cast<cfgLOCAL*>(record)->get(a)) {
        return op.fail(Result::Internal, rc);
      }
      wanted.name = cut(a);
      return 0;
    }
    default: (void)cb; return op.fail(Result::ProtocolNotSupported);
  }
}

// A TCP/IP record that names a service: the service must agree with its port text.
int checkService(cfgIntCB* cb, cfgTCPIP& record, Wanted& wanted, Operation& op) {
  char instance[kInstanceNameSize] = {};
  if (const int rc = cb->getCurrentInstance(instance)) return op.fail(Result::Internal, rc);
  // Without a service name the port text alone decides, and serviceKnown stays false.
  if (wanted.third.empty()) return 0;
  char port[16] = {};
  const int rc = cfgGetPortNumber(cb, wanted.third.c_str(), port, nullptr, op.ca());
  if (rc == Result::Ok) {
    wanted.serviceKnown = true;
    // If "svc1" resolves to "50000" but the record says "50001", the request ends here instead of
    // searching with contradictory values.
    if (!same(wanted.second, cut(port))) return op.fail(Result::ServiceUnusable);
    return 0;
  }
  // Only an unknown service goes on to the verification below; other lookup failures end the
  // request.
  if (rc != Result::ServiceUnknown) return op.passOn(rc);

  caProIf_data_t data{};
  copyField(data.tcpip.hostName, textOf(record.getTcpipHostName()));
  copyField(data.tcpip.serviceName, wanted.third);
  // Text that does not start with a number gives port 0.
  data.tcpip.port = std::atoi(wanted.second.c_str());
  switch (const int verify = cfgTCPIPVerify(cb, &data, op.ca())) {
    case Result::Ok:
    case Result::ServiceEntryExists: return 0;
    case Result::ServiceUnusable: return op.fail(Result::ServiceUnusable);
    default: return op.passOn(verify);
  }
}

}  // namespace

// The node pointer goes both ways: the search starts at the node passed in, that one included, and
// leaves the match there, or null. To look for a further match, a caller passes the successor of
// the last one. Finding nothing is a success with found at 0. If the record cannot be read or its
// service is refused, the caller's node pointer stays as it was, while found and name are already
// cleared.
int cfgIsNodeCataloged(cfgIntCB* cb, cfgNode** node, void* record, unsigned int* found,
                       unsigned char protocol, char* name, sqlca* ca) {
  Operation op(Function::IsNodeCataloged, CFG_SQLCA_CFGNCAT, ca);
  if (!node || !record || !found || !name) {
    return op.fail(Result::Internal, Reason::MissingArgument);
  }
  *found = 0;
  name[0] = '\0';
  Wanted wanted{protocol, {}, {}, {}};
  if (const int rc = readWanted(cb, record, wanted, op)) return rc;
  if (protocol == Protocol::Tcpip) {
    if (const int rc = checkService(cb, *static_cast<cfgTCPIP*>(record), wanted, op)) return rc;
  }
  cfgNode* n = *node;
  while (n && !matches(*n, wanted)) n = n->next();
  *node = n;
  if (n) {
    *found = 1;
    // Eight characters and the terminator, so the caller's buffer needs at least nine bytes.
    copyText(name, 9, directoryName(n->getName()));
  }
  return op.succeed();
}
