/*
 * Derives the version and the platform of a server from the sqlca of an attach, without a call to
 * the server. The version comes from two digits in sqlerrp, the platform from a token of sqlerrmc
 * that is looked up in a fixed table. Both functions only read the sqlca, so they may run in
 * either order.
 */
#include "cfgapi/exchange/remote/server_identity.h"

#include <string_view>

#include "platform/libvyr/remote_server.h"

namespace vyr {
namespace {

struct ProductRow {
  std::string_view product;
  int platform;
};

// The products that a server names when it is attached, and the platforms they run on.
constexpr ProductRow kProducts[] = {
    {"VYR/SRV 7 PLATFORM 01", 1},     {"VYR/SRV 7 PLATFORM 01 PE", 1},
    {"VYR/SRV 7 PLATFORM 04", 4},     {"VYR/SRV 7 PLATFORM 04 PE", 4},
    {"VYR/SRV 7 PLATFORM 05", 5},     {"VYR/SRV 7 PLATFORM 06", 6},
    {"VYR/SRV 7 PLATFORM 07", 7},     {"VYR/SRV 7 PLATFORM 08", 8},
    {"VYR/SRV 7 PLATFORM 09", 9},     {"VYR/SRV 7 PLATFORM 10", 10},
    {"VYR/SRV 7 PLATFORM 10 PE", 10}, {"VYR/SRV 7 PLATFORM 13", 13},
    {"VYR/SRV 7 PLATFORM 15", 15},    {"VYR/SRV 7 PLATFORM 16", 16},
    {"VYR/SRV 7 PLATFORM 17", 17},    {"VYR/SRV 7 PLATFORM 18", 18},
    {"VYR/SRV 7 PLATFORM 20", 20},    {"VYR/SRV 7 PLATFORM 21", 21},
    {"VYR/SRV 7 PLATFORM 22", 22},    {"VYR/SRV 7 PLATFORM 23", 23},
    {"VYR/SRV 7 PLATFORM 24", 24},    {"VYR/SRV 7 PLATFORM 27", 27},
};
static_assert(std::size(kProducts) == 22);

constexpr size_t kProductTokenAt = 4;      // Counting from 0.
constexpr size_t kProductTokenLimit = 68;  // The fifth token must start before this byte.
constexpr size_t kProductSize = 33;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int serverVersion(const sqlca& attach) {
  const char tens = attach.sqlerrp[kServerVersionAt], ones = attach.sqlerrp[kServerVersionAt + 1];
  if (!isDigit(tens) || !isDigit(ones)) return 0;
  return (tens - '0') * 10 + (ones - '0');
}

std::optional<int> serverPlatform(const sqlca& attach) {
  // The length is clamped to the buffer before it bounds the view; a negative one gives an empty
  // view and so no fifth token.
  const size_t used = std::min<size_t>(std::max<int>(attach.sqlerrml, 0), sizeof attach.sqlerrmc);
  const std::string_view tokens(attach.sqlerrmc, used);
  size_t start = 0;
  // Each pass moves start behind one more separator: with one-byte tokens it goes 2, 4, 6, 8, and
  // 8 is where the fifth begins.
  for (size_t separators = 0; separators < kProductTokenAt; ++separators) {
    const size_t at = tokens.find(kTokenSeparator, start);
    if (at == tokens.npos) return std::nullopt;
    start = at + 1;
  }
  if (start >= kProductTokenLimit) return std::nullopt;
  std::string_view product = tokens.substr(start);
  // The last token has no separator behind it; find then returns npos and the minimum picks
  // kProductSize.
  product = product.substr(0, std::min(product.find(kTokenSeparator), kProductSize));
  for (const ProductRow& row : kProducts) {
    if (row.product == product) return row.platform;
  }
  return 0;
}

}  // namespace vyr
