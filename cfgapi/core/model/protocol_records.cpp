/*
 * Implements the longer members of the protocol records: two groups of APPC settings, each written
 * and read as a whole, and the access to single parameters in the comma-separated string of a DCS
 * entry. The APPC getters test their pointers first and return 1 before writing anything,
 * otherwise 0. getParm and setParm both locate a slot through slotStart, which counts commas, so
 * an empty slot has to keep its comma or the later ones would move. Slot 8 is stored with a prefix
 * that setParm adds and getParm strips, so callers deal with the bare value.
 */
#include "cfgapi/core/model/protocol_records.h"

#include <string>
#include <string_view>

#include "platform/libvyr.h"

using namespace vyr;

// Replaces the whole server group; the local group, symDestName_ and security_ keep their values.
// To change one value, pass the others again, for instance as read by getServer.
void cfgAPPC::setServer(char linkType, const char* linkAddress, const char* partnerExtra1,
                        const char* partnerExtra2, const char* partnerCpNetId,
                        const char* partnerCpName, const char* partnerLuNetId,
                        const char* partnerLuName, const char* tcpipServerName,
                        const char* sessionMode, const char* sessionLimit, const char* maxRuSize,
                        const char* tpName, unsigned int tpNameHex, unsigned int quietMode) {
  linkType_ = static_cast<uint8_t>(linkType);
  storeText(linkAddress_, linkAddress);
  storeText(partnerExtra1_, partnerExtra1);
  storeText(partnerExtra2_, partnerExtra2);
  storeText(partnerCpNetId_, partnerCpNetId);
  storeText(partnerCpName_, partnerCpName);
  storeText(partnerLuNetId_, partnerLuNetId);
  storeText(partnerLuName_, partnerLuName);
  storeText(tcpipServerName_, tcpipServerName);
  storeText(sessionMode_, sessionMode);
  storeText(sessionLimit_, sessionLimit);
  storeText(maxRuSize_, maxRuSize);
  storeText(tpName_, tpName);
  tpNameHex_ = tpNameHex;
  quietMode_ = quietMode;
}

// No buffer sizes are passed, so each buffer should be as large as its field: 256 bytes for
// tcpipServerName, 65 for tpName, 13 for linkAddress, 6 for sessionLimit and maxRuSize, 9 for the
// other texts.
int cfgAPPC::getServer(char* linkType, char* linkAddress, char* partnerExtra1, char* partnerExtra2,
                       char* partnerCpNetId, char* partnerCpName, char* partnerLuNetId,
                       char* partnerLuName, char* tcpipServerName, char* sessionMode,
                       char* sessionLimit, char* maxRuSize, char* tpName, unsigned int* tpNameHex,
                       unsigned int* quietMode) const {
  // The text pointers are tested in a loop and the remaining three after it, all before the first
  // write, so a result of 1 leaves every output as it was.
  char* const texts[] = {linkAddress,   partnerExtra1,  partnerExtra2, partnerCpNetId,
                         partnerCpName, partnerLuNetId, partnerLuName, tcpipServerName,
                         sessionMode,   sessionLimit,   maxRuSize,     tpName};
  for (const char* text : texts) {
    if (!text) return 1;
  }
  if (!linkType || !tpNameHex || !quietMode) return 1;
  *linkType = static_cast<char>(linkType_);
  copyOut(linkAddress, linkAddress_);
  copyOut(partnerExtra1, partnerExtra1_);
  copyOut(partnerExtra2, partnerExtra2_);
  copyOut(partnerCpNetId, partnerCpNetId_);
  copyOut(partnerCpName, partnerCpName_);
  copyOut(partnerLuNetId, partnerLuNetId_);
  copyOut(partnerLuName, partnerLuName_);
  copyOut(tcpipServerName, tcpipServerName_);
  copyOut(sessionMode, sessionMode_);
  copyOut(sessionLimit, sessionLimit_);
  copyOut(maxRuSize, maxRuSize_);
  copyOut(tpName, tpName_);
  *tpNameHex = tpNameHex_;
  *quietMode = quietMode_;
  return 0;
}

void cfgAPPC::setLocal(const char* localCpNetId, const char* localCpName, const char* localLuNetId,
                       const char* localLuName, const char* localXidBlock,
                       const char* localXidNumber, unsigned int defaultLu, unsigned int localFlag) {
  storeText(localCpNetId_, localCpNetId);
  storeText(localCpName_, localCpName);
  storeText(localLuNetId_, localLuNetId);
  storeText(localLuName_, localLuName);
  storeText(localXidBlock_, localXidBlock);
  storeText(localXidNumber_, localXidNumber);
  defaultLu_ = defaultLu;
  localFlag_ = localFlag;
}

// Follows getServer: one null pointer gives 1 with nothing written. The six text buffers
// correspond to 9-byte fields.
int cfgAPPC::getLocal(char* localCpNetId, char* localCpName, char* localLuNetId, char* localLuName,
                      char* localXidBlock, char* localXidNumber, unsigned int* defaultLu,
                      unsigned int* localFlag) const {
  if (!localCpNetId || !localCpName || !localLuNetId || !localLuName || !localXidBlock ||
      !localXidNumber || !defaultLu || !localFlag) {
    return 1;
  }
  copyOut(localCpNetId, localCpNetId_);
  copyOut(localCpName, localCpName_);
  copyOut(localLuNetId, localLuNetId_);
  copyOut(localLuName, localLuName_);
  copyOut(localXidBlock, localXidBlock_);
  copyOut(localXidNumber, localXidNumber_);
  *defaultLu = defaultLu_;
  *localFlag = localFlag_;
  return 0;
}

namespace {

constexpr std::string_view kChangePasswordPrefix = "CHGPWD_SDN=";

// Where parameter `slot` begins: just after the (slot-1)-th comma. npos when there is none.
size_t slotStart(std::string_view parameters, int slot) {
  // With "A,B,C" and slot 3, the commas at 1 and 3 move start to 2 and then to 4. Slot 1 needs no
  // comma and gives 0 even for an empty string. "A," has an empty slot 2 that starts at 2, the
  // size of the text, which is not npos.
  size_t start = 0;
  for (int comma = 1; comma < slot; ++comma) {
    const size_t found = parameters.find(',', start);
    if (found == parameters.npos) return found;
    start = found + 1;
  }
  return start;
}

}  // namespace

void cfgDCS::getParm(int slot, char* buffer) const {
  const std::string_view parameters = fieldText(parmString_);
  // A slot below 1 has to be stopped here: slotStart would skip its loop and return 0, the start
  // of slot 1.
  const size_t start = slot < 1 || !buffer ? parameters.npos : slotStart(parameters, slot);
  if (start == parameters.npos) return;

  std::string_view text = parameters.substr(start);
  // For text that is all spaces the search gives npos, and min limits the removal to the text's
  // size. A blank slot before a comma stops at that comma and ends up empty, so nothing of the
  // next slot is taken. Trailing spaces stay.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  text = text.substr(0, text.find(','));
  if (slot == kChangePasswordSlot) {
    // Slot 8 counts as absent unless something follows the 11-character prefix: "CHGPWD_SDN=ABC"
    // gives "ABC", while "CHGPWD_SDN=" alone leaves the buffer untouched.
    if (text.size() <= kChangePasswordPrefix.size()) return;
    // A view has no terminator at its end, so the prefix is copied into a string that can be
    // passed as a C string.
    const std::string prefix(text.substr(0, kChangePasswordPrefix.size()));
    if (sqlomcpi(prefix.c_str(), kChangePasswordPrefix.data(), 0) != 0) return;
    text.remove_prefix(kChangePasswordPrefix.size());
  }
  // The limit is the size of the field, 513 bytes, not of the caller's buffer, which must
  // therefore be that large.
  copyText(buffer, sizeof parmString_, text);
}

void cfgDCS::setParm(int slot, const char* value) {
  if (slot < 1) return;
  // The value is expected without the prefix and without commas, since a comma would begin another
  // slot.
  std::string entry = slot == kChangePasswordSlot ? std::string(kChangePasswordPrefix) : "";
  entry += textOf(value);

  const std::string_view parameters = fieldText(parmString_);
  const size_t start = slotStart(parameters, slot);
  std::string result;
  if (start == parameters.npos) {
    // Too few commas for this slot, so the gap is padded. "A,B" with slot 5 has one comma and gets
    // 5 - 1 - 1 = 3 more, giving "A,B,,," and then the entry. The count is at least 1 here,
    // because npos means fewer than slot - 1 commas.
    const auto commas = std::count(parameters.begin(), parameters.end(), ',');
    result = std::string(parameters) + std::string(slot - 1 - commas, ',') + entry;
  } else {
    // "A,B,C" with slot 2 and value "X" has start 2 and end 3, which gives "A," + "X" + ",C". The
    // tail keeps its comma; the last slot has no tail.
    const size_t end = parameters.find(',', start);
    result = std::string(parameters.substr(0, start)) + entry;
    if (end != parameters.npos) result += parameters.substr(end);
  }
  copyField(parmString_, result);
}
