// vyrql: the query window. The governor hook starts it with the port of a link on the loopback
// address; it shows the query that the hook holds back and its cost, and on the user's word
// submits it as a job and waits for the job's result, or cancels it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "common/file.h"
#include "common/text.h"
#include "platform/libvyr.h"
#include "standin/governor/cost.h"
#include "standin/programs/program.h"

namespace vyr::standin {
namespace {

namespace Command {
enum Value : uint8_t {
  GetAuthId = 3,
  GetStatementText = 4,
  GetRunMode = 6,
  GetQueryHash = 11,
  GetSecurityHash = 12,
  GetUserSettings = 14,
  GetJobSequenceNumber = 16,
  GetServerTime = 17,
  GetJobStatus = 18,
  GetDatabaseAlias = 19,
  GetResultDestination = 20,
  InsertJob = 41,
  SetResultSql = 43,
  CancelJob = 44,
  ExceptionThrown = 99,
  EndSession = 100,
};
}  // namespace Command

constexpr int32_t kLongestText = 1 << 20;
constexpr std::chrono::milliseconds kStatusPause{200};

// The child's end of the link: requests go out whole, replies are read as they come.
class Link {
 public:
  explicit Link(UniqueFd socket) : socket_(std::move(socket)) {}

  Link& command(uint8_t number) { return put(&number, 1); }
  Link& int16(int16_t value) { return put16(htons(static_cast<uint16_t>(value))); }
  Link& int32(int32_t value) {
    const uint32_t wire = htonl(static_cast<uint32_t>(value));
    return put(&wire, sizeof wire);
  }
  Link& real(double value) {
    uint64_t wire = std::bit_cast<uint64_t>(value);
    if constexpr (std::endian::native == std::endian::little) wire = __builtin_bswap64(wire);
    return put(&wire, sizeof wire);
  }
  Link& boolean(bool value) { return command(value ? 1 : 0); }
  Link& string(std::string_view text) {
    int32(static_cast<int32_t>(text.size()));
    out_ += text;
    return *this;
  }
  bool send() {
    const bool sent = writeAll(socket_.get(), out_);
    out_.clear();
    return sent;
  }

  bool getByte(uint8_t& value) { return take(&value, 1); }
  bool getBoolean(bool& value) {
    uint8_t byte = 0;
    return take(&byte, 1) && ((value = byte != 0), true);
  }
  bool getInt16(int16_t& value) {
    uint16_t wire = 0;
    return take(&wire, 2) && ((value = static_cast<int16_t>(ntohs(wire))), true);
  }
  bool getInt32(int32_t& value) {
    uint32_t wire = 0;
    return take(&wire, 4) && ((value = static_cast<int32_t>(ntohl(wire))), true);
  }
  bool getReal(double& value) {
    uint64_t wire = 0;
    if (!take(&wire, 8)) return false;
    if constexpr (std::endian::native == std::endian::little) wire = __builtin_bswap64(wire);
    value = std::bit_cast<double>(wire);
    return true;
  }
  bool getString(std::string& text) {
    int32_t length = 0;
    if (!getInt32(length) || length < 0 || length > kLongestText) return false;
    text.resize(length);
    return take(text.data(), text.size());
  }
  // A unicode string, in the client's code page.
  bool getText(std::string& text) {
    std::string wide;
    if (!getString(wide)) return false;
    // A two-byte character takes at most three bytes in the client's code page.
    text.assign(wide.size() / 2 * 3 + 1, '\0');
    size_t written = 0;
    if (sqloConvertText(CodePage::Ucs2, sqloGetCodePage(), wide.data(), wide.size(), text.data(),
                        text.size(), &written) != 0) {
      written = 0;
    }
    text.resize(written);
    return true;
  }
  // The sqlcode block: true with the sqlcode when it could be read.
  bool getSqlcode(int32_t& sqlcode, std::string& message) {
    std::string tokens;
    message.clear();
    return getInt32(sqlcode) && (sqlcode >= 0 || (getString(tokens) && getString(message)));
  }

 private:
  Link& put(const void* bytes, size_t count) {
    out_.append(static_cast<const char*>(bytes), count);
    return *this;
  }
  Link& put16(uint16_t wire) { return put(&wire, sizeof wire); }
  bool take(void* target, size_t count) {
    auto* bytes = static_cast<char*>(target);
    while (count > 0) {
      const ssize_t got = read(socket_.get(), bytes, count);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      bytes += got;
      count -= static_cast<size_t>(got);
    }
    return true;
  }

  UniqueFd socket_;
  std::string out_;
};

std::optional<Link> connectTo(std::string_view portText) {
  const std::optional<uint16_t> port = parseNumber<uint16_t>(portText);
  if (!port) return std::nullopt;
  UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{.sin_family = AF_INET,
                      .sin_port = htons(*port),
                      .sin_addr = {htonl(INADDR_LOOPBACK)},
                      .sin_zero = {}};
  if (!socket ||
      connect(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    return std::nullopt;
  }
  return Link(std::move(socket));
}

struct Query {
  std::string statement, user, alias, destination;
  double threshold = 0;
  bool hold = false;
};

bool readQuery(Link& link, Query& query) {
  link.command(Command::GetStatementText).command(Command::GetAuthId);
  link.command(Command::GetDatabaseAlias).command(Command::GetResultDestination);
  link.command(Command::GetUserSettings);
  if (!link.send() || !link.getText(query.statement) || !link.getText(query.user) ||
      !link.getText(query.alias) || !link.getText(query.destination)) {
    return false;
  }
  bool hasText = false;
  int16_t small = 0;
  double limit = 0;
  int32_t integer = 0;
  std::string text;
  return link.getBoolean(query.hold) && link.getInt16(small) && link.getInt16(small) &&
         link.getInt16(small) && link.getReal(limit) && link.getReal(query.threshold) &&
         link.getInt32(integer) && link.getInt32(integer) && link.getBoolean(hasText) &&
         (!hasText || link.getString(text));
}

// Each step's sqlcode block, told to the user when it is an error.
bool passed(Link& link) {
  int32_t sqlcode = 0;
  std::string message;
  if (!link.getSqlcode(sqlcode, message)) return false;
  if (sqlcode < 0) std::printf("%s", message.c_str());
  return sqlcode >= 0;
}

std::optional<int32_t> submit(Link& link, const Query& query) {
  int32_t hash = 0, number = 0, security = 0;
  std::string now;
  if (!link.command(Command::GetQueryHash).send() || !passed(link) || !link.getInt32(hash))
    return {};
  link.command(Command::GetJobSequenceNumber);
  if (!link.send() || !passed(link) || !link.getInt32(number)) return {};
  link.command(Command::GetSecurityHash).int32(number);
  if (!link.send() || !passed(link) || !link.getInt32(security)) return {};
  if (!link.command(Command::GetServerTime).send() || !passed(link) || !link.getString(now))
    return {};
  link.command(Command::InsertJob)
      .string(now)
      .string("S")
      .string(query.hold ? "E" : "Q")
      .string("N")
      .string("");
  link.int32(0).real(0).real(0).string("N").int32(0).int16(0).int16(0);
  link.string(now).string(now).string("").boolean(false).string(query.destination);
  if (!link.send() || !passed(link)) return {};
  return number;
}

// Waits for the job's end; the result statement then goes back to the application.
bool awaitResult(Link& link, int32_t number) {
  for (;;) {
    std::string letter, text;
    link.command(Command::GetJobStatus);
    if (!link.send() || !passed(link) || !link.getString(letter) || !link.getString(text))
      return false;
    if (letter == "D") break;
    if (std::string_view("ACHX").find(letter) != std::string_view::npos) {
      std::printf("Job %d ended with status %s: %s\n", number, letter.c_str(), text.c_str());
      return true;
    }
    std::this_thread::sleep_for(kStatusPause);
  }
  bool ready = false;
  std::string table;
  link.command(Command::SetResultSql).int32(number);
  if (!link.send() || !passed(link) || !link.getBoolean(ready)) return false;
  if (ready && !link.getString(table)) return false;
  std::printf("Job %d is done; its result is in %s.\n", number, table.c_str());
  return true;
}

bool cancel(Link& link) {
  link.command(Command::ExceptionThrown).int32(SqlCode::QueryWithdrawn).string("");
  uint8_t ack = 0;
  return link.send() && link.getByte(ack);
}

int vyrql(Arguments arguments) {
  if (arguments.size() != 1) return Exit::Usage;
  std::optional<Link> link = connectTo(arguments[0]);
  if (!link) return fail("cannot connect to port " + arguments[0]);
  Query query;
  if (!readQuery(*link, query)) return fail("the link ended early");
  const Outcome<double> cost = governor::estimateCost(query.alias, query.statement);
  std::printf("Query of %s on %s:\n  %s\n", query.user.c_str(), query.alias.c_str(),
              query.statement.c_str());
  if (cost) std::printf("Its cost is %.0f; the threshold is %.0f.\n", *cost, query.threshold);
  std::printf("Submit it as a job (s) or cancel it (c)? ");
  std::fflush(stdout);
  std::string answer;
  if (!std::getline(std::cin, answer) || trim(answer) != "s") {
    return cancel(*link) ? Exit::Ok : fail("the link ended early");
  }
  const std::optional<int32_t> number = submit(*link, query);
  if (!number) return fail("the job was not submitted");
  std::printf("Job %d is submitted.\n", *number);
  std::fflush(stdout);
  if (!awaitResult(*link, *number)) return fail("the link ended early");
  uint8_t ack = 0;
  return link->command(Command::EndSession).send() && link->getByte(ack)
             ? Exit::Ok
             : fail("the link ended early");
}

const Program kVyrql("vyrql", "PORT", vyrql);

}  // namespace
}  // namespace vyr::standin
