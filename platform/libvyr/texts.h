// Letter case, code pages and message catalogs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"
#include "platform/sqlca.h"

namespace CodePage {
enum Value : uint32_t {
  Latin1 = 819,
  Utf8 = 1208,
  Ucs2 = 13488,  // Two bytes a character, big-endian.
};
}  // namespace CodePage

// What the message services answer when they have no text.
namespace MessageError {
enum Value : int { NoBuffer = -1, NoError = -2, NoSuchMessage = -3 };
}  // namespace MessageError

inline constexpr char kSqlTextCatalog[] = "vyrsql.mo";
inline constexpr char kSqlHelpCatalog[] = "vyrsqlh.mo";

VYR_API_BEGIN

// Compares like strncmp, without regard to case. Length 0 compares the whole texts.
int sqlomcpi(const char* a, const char* b, size_t length);

// Upper-cases `length` bytes in place, or with length 0 the whole text. `codePage` is 0.
void sqlotoup(size_t length, uint32_t codePage, char* text);

// The client's code page: the registry variable VYRCODEPAGE, else UTF-8.
uint32_t sqloGetCodePage();

// Converts text between two code pages. Writes no terminator.
int sqloConvertText(uint32_t from, uint32_t to, const char* text, size_t length, char* buffer,
                    size_t capacity, size_t* written);

// The message for an sqlca, with its tokens put in, broken into lines of `lineWidth` (0: not
// broken), ended by a line feed and cut to the buffer. Returns its length or a MessageError. For a
// code that the catalog lacks, the buffer still receives a line that names the code.
int sqlaintp_api(char* buffer, int size, int lineWidth, const char* catalog, const sqlca* ca);

// A message by its number, with `tokenCount` tokens put in. Returns 0 or a MessageError.
int sqlogmsg(const char* catalog, int32_t number, int tokenCount, const char* const* tokens,
             char* buffer, int size, int16_t* length, int lineWidth);

VYR_API_END
