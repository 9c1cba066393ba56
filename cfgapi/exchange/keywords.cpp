#include "cfgapi/exchange/keywords.h"

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "cfgapi/exchange/exchange.h"
#include "cfgapi/exchange/profile_text.h"
#include "common/field.h"
#include "common/text.h"

namespace vyr {
namespace {

struct PlatformWord {
  int platform;
  std::string_view keyword;
};

// The one table of ServerType keywords: one per platform code that has its own.
constexpr PlatformWord kKeywords[] = {
    {1, "VYR_SVR4"},    {2, "VYR_DESKOS"},   {3, "VYR_DESKNET"},  {4, "VYR_UNIXA"},
    {5, "VYR_WINDOWS"}, {6, "VYR_UNIXB"},    {7, "VYR_UNIXC"},    {8, "VYR_HOSTA"},
    {9, "VYR_HOSTB"},   {10, "VYR_HOSTC"},   {11, "VYR_HOSTD"},   {12, "VYR_HOST"},
    {13, "VYR_UNIXD"},  {14, "VYR_CLUSTER"}, {15, "VYR_WINDESK"}, {16, "VYR_UNIXE"},
    {17, "VYR_UNIXF"},  {18, "VYR_UNIX"},    {19, "VYR_UNIXG"},   {24, "VYR_LINUXZ"},
    {27, "VYR_UNIXH"},
};
// Codes 20 to 23 are written as the 32-bit platforms they extend.
constexpr struct {
  int platform;
  int writtenAs;
} kWrittenAs[] = {{20, 4}, {21, 7}, {22, 6}, {23, 5}};
// What the reader knows besides the table: a second keyword for codes 1 and 4, one for each of
// the codes that are written as others, and the word of no platform.
constexpr PlatformWord kAlsoRead[] = {
    {1, "VYR_SYSV"},     {4, "VYR_UNIXAX"},     {20, "VYR_UNIXAX64"}, {21, "VYR_UNIXC64"},
    {22, "VYR_UNIXB64"}, {23, "VYR_WINDOWS64"}, {0, kUnknownWord},
};
static_assert(std::size(kKeywords) == 21 && std::size(kKeywords) + std::size(kAlsoRead) == 28);

constexpr std::string_view kAuthentication[] = {
    CFG_AUTHENTICATION_SERVER,      CFG_AUTHENTICATION_CLIENT,   CFG_AUTHENTICATION_DCS,
    CFG_AUTHENTICATION_DCE,         CFG_AUTHENTICATION_SVR_ENC,  CFG_AUTHENTICATION_DCS_ENC,
    CFG_AUTHENTICATION_DCE_SVR_ENC, CFG_AUTHENTICATION_KERBEROS, CFG_AUTHENTICATION_KRB_SVR_ENC,
};
constexpr std::string_view kNotSpecified = CFG_AUTHENTICATION_NOTSPEC;

// Searched in this order.
constexpr PlatformWord kServerIdentifiers[] = {
    {1, "QVYR/SVR4"},       {5, "QVYR/WINDOWS"},  {15, "QVYR/WIN DESK"}, {4, "QVYR/UNIXA"},
    {6, "QVYR/UNIXB"},      {7, "QVYR/UNIXC"},    {13, "QVYR/UNIXD"},    {17, "QVYR/UNIXF"},
    {16, "QVYR/UNIXE"},     {27, "QVYR/UNIXH"},   {24, "QVYR/LINUXZ"},   {18, "QVYR/UNIX"},
    {19, "QVYR/UNIXG"},     {21, "QVYR/UNIXC64"}, {20, "QVYR/UNIXA64"},  {22, "QVYR/UNIXB64"},
    {23, "QVYR/WINDOWS64"},
};
constexpr char kIdentifierLetter = 'Q';
constexpr int kWindowsPlatform = 5;
constexpr int kWindowsDeskPlatform = 15;
constexpr size_t kComparedOfTwoWords = 12;

// The host platforms, searched in this order, each by the keyword of a platform of the table or
// by one of its own. Its data sources gather under "!" and the keyword's tag.
constexpr struct {
  int keywordOf;  // 0: the row's own keyword.
  int platform;
} kHostRows[] = {{8, 8}, {11, 10}, {9, 9}, {0, 0}};
constexpr std::string_view kOwnHostKeyword = "VYR_HOSTX";
constexpr std::string_view kProductPrefix = "VYR_";

std::string_view hostKeyword(size_t row) {
  return kHostRows[row].keywordOf ? platformKeyword(kHostRows[row].keywordOf) : kOwnHostKeyword;
}

std::string_view pseudoWorkstation(size_t row) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> made;
    for (size_t i = 0; i < std::size(kHostRows); ++i) {
      made.push_back("!" + std::string(hostKeyword(i).substr(kProductPrefix.size())));
    }
    return made;
  }();
  return names[row];
}

}  // namespace

std::string_view platformKeyword(int platform) {
  for (const auto& code : kWrittenAs) {
    if (code.platform == platform) platform = code.writtenAs;
  }
  for (const PlatformWord& word : kKeywords) {
    if (word.platform == platform) return word.keyword;
  }
  return kUnknownWord;
}

int platformOfKeyword(std::string_view keyword) {
  for (const auto& words :
       {std::span<const PlatformWord>(kKeywords), std::span<const PlatformWord>(kAlsoRead)}) {
    for (const PlatformWord& word : words) {
      if (equalsIgnoreCase(word.keyword, keyword)) return word.platform;
    }
  }
  return 0;
}

std::string_view authenticationKeyword(int authentication) {
  if (authentication < 0 || authentication >= static_cast<int>(std::size(kAuthentication))) {
    return kNotSpecified;
  }
  return kAuthentication[authentication];
}

int authenticationOfKeyword(std::string_view keyword) {
  for (size_t i = 0; i < std::size(kAuthentication); ++i) {
    if (equalsIgnoreCase(kAuthentication[i], keyword)) return static_cast<int>(i);
  }
  return kNoAuthentication;
}

int platformOfServerIdentifier(std::string_view identifier) {
  for (const PlatformWord& word : kServerIdentifiers) {
    if (word.keyword == identifier) return word.platform;
  }
  return 0;
}

std::string_view serverIdentifier(int platform) {
  for (const PlatformWord& word : kServerIdentifiers) {
    if (word.platform == platform) return word.keyword;
  }
  return {};
}

int platformOfApplication(std::string_view application) {
  std::string text(1, kIdentifierLetter);
  text += application.substr(0, application.find(' '));
  // The one identifier of two words is known by its first.
  const std::string_view twoWords = serverIdentifier(kWindowsDeskPlatform);
  const std::string_view first = twoWords.substr(0, twoWords.find(' '));
  if (std::strncmp(text.c_str(), std::string(first).c_str(), kComparedOfTwoWords) == 0) {
    text += twoWords.substr(first.size());
  }
  return platformOfServerIdentifier(text);
}

bool isDriveLetterServer(std::string_view application) {
  for (const int platform : {kWindowsPlatform, kWindowsDeskPlatform}) {
    if (application.find(serverIdentifier(platform).substr(1)) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

bool databasePath(std::string_view application, std::string_view drive, std::string* path) {
  *path = drive;
  if (!isDriveLetterServer(application)) return true;
  for (const std::string_view piece : split(drive, ':')) {
    if (piece.empty()) continue;
    *path = piece;
    return piece.size() == 1;
  }
  return false;
}

bool findHostPlatform(std::string_view value, HostPlatform* found) {
  if (value.empty()) return false;
  for (size_t i = 0; i < std::size(kHostRows); ++i) {
    if (hostKeyword(i).starts_with(value)) {
      *found = HostPlatform{kHostRows[i].platform, pseudoWorkstation(i)};
      return true;
    }
  }
  return false;
}

}  // namespace vyr

char* cfgPlatformInt2Str(int platform, char** text) {
  const std::string_view keyword = vyr::platformKeyword(platform);
  std::memcpy(*text, keyword.data(), keyword.size());
  (*text)[keyword.size()] = '\0';
  return *text;
}

char* cfgAuthInt2Str(int authentication, char** text) {
  const std::string_view keyword = vyr::authenticationKeyword(authentication);
  std::memcpy(*text, keyword.data(), keyword.size());
  (*text)[keyword.size()] = '\0';
  return *text;
}

int cfgPlatformStr2Int(const char* keyword) { return vyr::platformOfKeyword(vyr::textOf(keyword)); }

int cfgAuthStr2Int(const char* keyword) {
  return vyr::authenticationOfKeyword(keyword ? keyword : "");
}
