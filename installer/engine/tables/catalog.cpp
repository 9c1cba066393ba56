#include "installer/engine/tables/catalog.h"

#include <array>
#include <string>
#include <vector>

namespace vyr {
namespace {

// Hidden controls: packages that every product of a kind needs, chosen through the products.
constexpr int kClientCarrier = kClientCarrierPanel;
constexpr int kBaseFiles = toInt(TypePanelID::BaseFiles);
constexpr int kJavaRuntime = toInt(TypePanelID::ClientRuntimeJava);
constexpr int kServerRuntime = toInt(TypePanelID::ServerRuntime);
constexpr int kCopyServices = 261;
constexpr int kSampleFiles = 269;
constexpr int kAdminServer = 271;

// The product packages. Panels of component windows are their first control of the package.
constexpr PackageSpec kProductPackages[] = {
    {1, "P_KLN", "cl", kClientCarrier, 100},
    {22, nullptr, "bas", kBaseFiles, 101, "P_KLNBAS"},
    {2, "P_JDBC", "jdbc", 89, 106},
    {12, "P_ADMCON", "acon", 614, 116},
    {13, "P_CTLSRV", "ctl", 281, 117},
    {14, "P_DFSCL", "dfs", 510, 118},
    {4, "P_SRVRTS", "srv", kServerRuntime, 108},
    {5, "P_DKX", "pe", 170, 109},
    {6, "P_HDKX", "hpe", 212, 110},
    {7, "P_GATEWAY", "gw", 210, 111},
    {8, "P_WSE", "ws", 273, 112},
    {9, "P_ESE", "es", 340, 113},
    {10, "P_DMSE", "dm", 382, 114},
    {11, "P_COPYSV", "cps", kCopyServices, 115},
    {15, "P_GSE", "gse", 437, 119},
    {16, "P_PSE", "pse", 504, 120},
    {17, "P_DAS", "das", kAdminServer, 121},
    {18, "P_DLFM", "dlfm", 559, 122},
    {19, "P_QGC", "qgc", 567, 124},
    {20, "P_QGS", "qgs", 573, 125},
    {21, "P_QGA", "qga", 570, 126},
    {23, "P_CONVJA", "cvja", 91, 102},
    {24, "P_CONVKO", "cvko", 93, 103},
    {25, "P_CONVZS", "cvzs", 128, 104},
    {26, "P_CONVZT", "cvzt", 130, 105},
    {27, "P_WHCDB", "wcdb", 356, 127},
    {28, "P_WHAGT", "wagt", 730, 151},
    {39, "P_WHTRN", "wtrn", 715, 152},
    {29, "P_JOIN", "join", 358, 128},
    {30, "P_CONN", "conn", 533, 129},
    {31, "P_BIODL", "bio", 535, 130},
    {32, "P_FEDORA", "fdor", 537, 132},
    {33, "P_FEDSYB", "fdsy", 539, 133},
    {34, "P_FEDINF", "fdin", 541, 134},
    {35, "P_FEDTER", "fdte", 543, 135},
    {36, "P_MDWEB", "mdw", 597, 136},
    {37, "P_FSTEPS", "fsg", kSampleFiles, 137},
    {3, "P_JAVA", "jre", kJavaRuntime, 107},
    {38, "P_LDAP", "ldap", 95, 138},
    {43, "P_GEOSRV", "geo", 659, 142},
    {50, "P_SDK", "sdk", 709, 147},
    {51, "P_SAMPLE", "smp", 688, 148},
    {52, "P_PARTNER", "pkit", 576, 149},
    {53, "P_ROUTINE", "rtb", 582, 150},
    {54, "P_GEOCL", nullptr, 638, 153},
    {55, "P_MAPVIEW", nullptr, 642, 154},
    {56, "P_GEOEXT", nullptr, 644, 155},
    {57, "P_GEOTOOL", nullptr, 660, 156},
    {58, "P_GEOREF", nullptr, 662, 157},
    {59, "P_OLAP", nullptr, 665, 158},
};

constexpr const char* kMessageLanguages[] = {
    "EN",  "FR",  "FRI", "DE",  "DEI", "ES", "ESI", "IT", "ITI", "PTB", "JA",
    "JAE", "KO",  "ZHS", "ZHT", "ZTE", "DA", "DAI", "FI", "FII", "NO",  "NOI",
    "SV",  "SVI", "CS",  "HU",  "PL",  "TR", "RU",  "BG", "SL",  "NL",  "NLI"};

static_assert(std::size(kMessageLanguages) == kMessageLanguageCount);

// The message catalogues that this platform has.
constexpr bool messageCatalogueExists(int k) {
  return k == 2 || k == 4 || k == 6 || k == 9 || k == 11 || k == 32;
}

constexpr const char* kDocumentLanguages[] = {"en", "fr", "de", "es", "it", "br", "ja", "ko",
                                              "cn", "tw", "da", "fi", "no", "sv", "cs", "hu",
                                              "pl", "tr", "ru", "bg", "sl", "nl"};

static_assert(std::size(kDocumentLanguages) == kHtmlLanguageCount);

struct CatalogText {
  std::string label;
  std::string stem;
};

std::vector<PackageSpec> buildPackages() {
  static std::vector<CatalogText> texts;  // owns the labels and stems of the generated rows
  texts.reserve(kMessageLanguageCount + kDocumentCount);
  std::vector<PackageSpec> packages(std::begin(kProductPackages), std::end(kProductPackages));
  // Packages 60 to 92: message catalogues, before the documentation.
  for (int k = 0; k < kMessageLanguageCount; ++k) {
    texts.push_back(
        {std::string("P_MSG_") + kMessageLanguages[k], std::string("ms") + kMessageLanguages[k]});
    for (char& c : texts.back().stem) c = static_cast<char>(c | 0x20);
    packages.push_back({60 + k, texts.back().label.c_str(),
                        messageCatalogueExists(k) ? texts.back().stem.c_str() : nullptr,
                        kFirstMessagePanel + 2 * k, 159 + k});
  }
  for (int k = 0; k < kDocumentCount; ++k) {
    const bool html = k < kHtmlLanguageCount;
    const char* language = kDocumentLanguages[html ? k : k - kHtmlLanguageCount];
    std::string upper = language;
    for (char& c : upper) c = static_cast<char>(c & ~0x20);
    texts.push_back({std::string(html ? "P_DOC_HT_" : "P_DOC_WH_") + upper,
                     std::string(html ? "ht" : "wh") + language});
    packages.push_back(
        {93 + k, texts.back().label.c_str(), texts.back().stem.c_str(), documentPanel(k), 192 + k});
  }
  return packages;
}

// Components of the product windows. Every server edition needs the client, the run time, the
// administration server and the base files.
#define SERVER_NEEDS                                                                \
  {kClientCarrier, ComponentKind::Required}, {kBaseFiles, ComponentKind::Required}, \
      {kServerRuntime, ComponentKind::Required}, {                                  \
    kAdminServer, ComponentKind::Required                                           \
  }

constexpr ComponentSpec kClient[] = {
    {kBaseFiles, ComponentKind::Required}, {89, ComponentKind::Default},
    {91, ComponentKind::Optional},         {93, ComponentKind::Optional},
    {95, ComponentKind::Default},          {97, ComponentKind::Optional}};
constexpr ComponentSpec kPersonal[] = {{kClientCarrier, ComponentKind::Required},
                                       {kBaseFiles, ComponentKind::Required},
                                       {kServerRuntime, ComponentKind::Required},
                                       {122, ComponentKind::Default},
                                       {124, ComponentKind::Default},
                                       {126, ComponentKind::Optional},
                                       {128, ComponentKind::Optional},
                                       {130, ComponentKind::Optional},
                                       {134, ComponentKind::Optional},
                                       {138, ComponentKind::Optional}};
constexpr ComponentSpec kPersonalGateway[] = {{kClientCarrier, ComponentKind::Required},
                                              {kBaseFiles, ComponentKind::Required},
                                              {kServerRuntime, ComponentKind::Required},
                                              {210, ComponentKind::Required},
                                              {174, ComponentKind::Default},
                                              {176, ComponentKind::Optional},
                                              {184, ComponentKind::Optional}};
constexpr ComponentSpec kWorkgroup[] = {SERVER_NEEDS,
                                        {216, ComponentKind::Default},
                                        {218, ComponentKind::Default},
                                        {220, ComponentKind::Optional},
                                        {222, ComponentKind::Optional},
                                        {232, ComponentKind::Optional},
                                        {234, ComponentKind::Optional}};
constexpr ComponentSpec kEnterprise[] = {SERVER_NEEDS,
                                         {210, ComponentKind::Default},
                                         {kCopyServices, ComponentKind::Default},
                                         {277, ComponentKind::Default},
                                         {279, ComponentKind::Optional},
                                         {281, ComponentKind::Optional},
                                         {283, ComponentKind::Optional},
                                         {295, ComponentKind::Optional},
                                         {297, ComponentKind::Optional}};
constexpr ComponentSpec kWarehouse[] = {SERVER_NEEDS,
                                        {344, ComponentKind::Default},
                                        {354, ComponentKind::Default},
                                        {356, ComponentKind::Optional},
                                        {358, ComponentKind::Optional},
                                        {360, ComponentKind::Optional}};
constexpr ComponentSpec kGatewayMulti[] = {SERVER_NEEDS,
                                           {210, ComponentKind::Required},
                                           {kCopyServices, ComponentKind::Default},
                                           {386, ComponentKind::Default},
                                           {388, ComponentKind::Optional},
                                           {398, ComponentKind::Optional}};
constexpr ComponentSpec kPartitioned[] = {SERVER_NEEDS,
                                          {kCopyServices, ComponentKind::Default},
                                          {441, ComponentKind::Default},
                                          {443, ComponentKind::Optional},
                                          {445, ComponentKind::Optional},
                                          {457, ComponentKind::Optional}};
constexpr ComponentSpec kDataLinks[] = {SERVER_NEEDS,
                                        {508, ComponentKind::Default},
                                        {510, ComponentKind::Optional},
                                        {516, ComponentKind::Optional}};
constexpr ComponentSpec kConnector[] = {{kClientCarrier, ComponentKind::Required},
                                        {kBaseFiles, ComponentKind::Required}};
constexpr ComponentSpec kGovernorAgent[] = {{567, ComponentKind::Required},
                                            {kBaseFiles, ComponentKind::Required}};
constexpr ComponentSpec kGovernorServer[] = {{567, ComponentKind::Required},
                                             {kBaseFiles, ComponentKind::Required},
                                             {576, ComponentKind::Optional},
                                             {582, ComponentKind::Optional}};
constexpr ComponentSpec kSpatialClient[] = {{kClientCarrier, ComponentKind::Required},
                                            {617, ComponentKind::Default},
                                            {619, ComponentKind::Optional}};
// The server's features bring the client too: the server run time's programs are the client's.
constexpr ComponentSpec kSpatialServer[] = {{kClientCarrier, ComponentKind::Required},
                                            {kBaseFiles, ComponentKind::Required},
                                            {kServerRuntime, ComponentKind::Required},
                                            {642, ComponentKind::Default},
                                            {644, ComponentKind::Optional}};
constexpr ComponentSpec kOlap[] = {{kClientCarrier, ComponentKind::Required},
                                   {kBaseFiles, ComponentKind::Required},
                                   {kServerRuntime, ComponentKind::Required}};
constexpr ComponentSpec kDevelopment[] = {{kClientCarrier, ComponentKind::Required},
                                          {678, ComponentKind::Default},
                                          {680, ComponentKind::Default},
                                          {682, ComponentKind::Optional},
                                          {688, ComponentKind::Optional},
                                          {690, ComponentKind::Optional}};
constexpr ComponentSpec kAgent[] = {{kClientCarrier, ComponentKind::Required},
                                    {715, ComponentKind::Default},
                                    {717, ComponentKind::Optional}};

#undef SERVER_NEEDS

constexpr ProductSpec kProducts[] = {
    {16, kClientCarrier, 88, kClient},
    {19, 170, 121, kPersonal},
    {22, 212, 173, kPersonalGateway},
    {25, 273, 215, kWorkgroup},
    {28, 340, 276, kEnterprise},
    {31, 382, 343, kWarehouse},
    {34, 533, 0, kConnector},
    {36, 535, 0, kConnector},
    {38, 537, 0, kConnector},
    {40, 539, 0, kConnector},
    {42, 541, 0, kConnector},
    {44, 543, 0, kConnector},
    {46, 437, 385, kGatewayMulti},
    {49, 504, 440, kPartitioned},
    {52, 559, 507, kDataLinks},
    {55, 567, 0, kConnector},
    {57, 570, 0, kGovernorAgent},
    {59, 573, 0, kGovernorServer},
    {61, 638, 616, kSpatialClient},
    {64, 659, 641, kSpatialServer},
    {67, 665, 664, kOlap},
    {70, 709, 677, kDevelopment},
    {73, 730, 712, kAgent},
};

// Further controls that choose a package of the table above, in other windows. With the
// package's own control they form a ring: choosing any of them chooses the package.
constexpr PackageCopy kCopies[] = {
    {97, 12},  {122, 2},  {124, 38}, {126, 23}, {134, 36}, {138, 12}, {174, 2},  {176, 38},
    {184, 12}, {216, 2},  {218, 38}, {220, 23}, {222, 24}, {232, 12}, {234, 36}, {277, 2},
    {279, 38}, {283, 14}, {295, 12}, {297, 36}, {344, 2},  {354, 39}, {360, 36}, {386, 2},
    {388, 38}, {398, 12}, {441, 2},  {443, 38}, {445, 14}, {457, 12}, {508, 2},  {516, 12},
    {617, 38}, {619, 58}, {678, 2},  {680, 38}, {682, 52}, {690, 12}, {717, 27},
};

}  // namespace

std::span<const PackageCopy> packageCopies() { return kCopies; }

TypePackageCode packageOfPanel(int panel) {
  for (const PackageSpec& package : packageCatalog()) {
    if (package.panel == panel) return package.code;
  }
  for (const PackageCopy& copy : kCopies) {
    if (copy.panel == panel) return copy.package;
  }
  return 0;
}

std::span<const PackageSpec> packageCatalog() {
  static const std::vector<PackageSpec> packages = buildPackages();
  return packages;
}

const PackageSpec* findPackage(TypePackageCode code) {
  for (const PackageSpec& package : packageCatalog()) {
    if (package.code == code) return &package;
  }
  return nullptr;
}

std::span<const ProductSpec> productCatalog() { return kProducts; }

}  // namespace vyr
