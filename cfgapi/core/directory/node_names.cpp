// Names for new nodes.
#include <string>

#include "cfgapi/core/operations.h"
#include "common/text.h"
#include "platform/libvyr.h"

using namespace vyr;

namespace {

// Six characters of the seed and a two-digit counter fill the eight of a node name: "SAMPLEDB"
// with counter 7 starts out as "SAMPLE07".
constexpr size_t kSeedLength = 6;

const char* prefixOf(unsigned char protocol) {
  static const char* const prefixes[] = {"APPC", "NETB", "APPN", "TCP",
                                         "CPIC", "IPX",  "LOCL", "NPIP"};
  return protocol < std::size(prefixes) ? prefixes[protocol] : nullptr;
}

}  // namespace

namespace vyr {

// Letters, digits, "@", "#" and "$" may stand in a node name; a digit may not lead it.
void makeNodeNameValid(std::string& name) {
  for (char& c : name) {
    if (!isLetter(c) && !isDigit(c) && c != '@' && c != '#' && c != '$') c = '#';
  }
  // The leading digit is replaced, not prefixed, so the length never grows: "1AB-C" becomes
  // "#AB#C".
  if (!name.empty() && isDigit(name[0])) name[0] = '#';
}

}  // namespace vyr

void cfgGenerateNodeName(cfgIntCB*, const char* seed, unsigned char protocol, int counter,
                         char* name) {
  if (!name) return;
  // Without a seed the name is the protocol's prefix and four digits, such as "TCP0007" for
  // counter 7. A protocol outside the table leaves the caller's buffer untouched.
  if (!seed) {
    if (const char* prefix = prefixOf(protocol)) {
      copyText(name, 9, std::string(prefix) + formatText("%04d", counter));
    }
    return;
  }
  std::string generated(textOf(seed).substr(0, kSeedLength));
  generated += formatText("%02d", counter);
  sqlotoup(0, 0, generated.data());
  makeNodeNameValid(generated);
  copyText(name, 9, generated);
}
