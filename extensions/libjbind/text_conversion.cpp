/*
 * Converts strings between Java and the client code page by way of a big-endian two-byte form held
 * in the call's reusable buffers. Each conversion first reserves room for its worst case, then
 * runs the platform's converter and packs or unpacks the 16-bit units by hand. Text bound for the
 * client is returned as a pointer into the buffers, so it must be used or copied before the next
 * conversion with them. Text bound for Java becomes a new string that no longer depends on them.
 */
#include "extensions/libjbind/text_conversion.h"

#include <vector>

#include "extensions/libjbind/exceptions.h"
#include "platform/libvyr/texts.h"

namespace vyr::sqlj {
namespace {

// UTF-8 takes at most three bytes for a character of code page 13488.
constexpr size_t kClientBytesPerCharacter = 3;
constexpr size_t kWideBytesPerCharacter = 2;

// The old contents are not carried over, and pointers taken earlier from the block are stale after
// a growth. If the allocation fails, the old block and its size stay as they were.
bool grow(MemoryBlock<char>& block, size_t& size, size_t needed) {
  if (needed <= size) return true;
  MemoryBlock<char> larger;
  if (allocate(larger, needed) != 0) return false;
  block = std::move(larger);
  size = needed;
  return true;
}

}  // namespace

// 65400 / 3 is 21800 characters, so the client buffer starts at 65401 bytes with its terminator
// and the wide one at 65400.
bool jsqlMemBuffer::init() { return reserve(kConversionBufferSize / kClientBytesPerCharacter); }

// For 30000 characters the wide buffer needs 60000 bytes and stays at its minimum of 65400, while
// the client buffer grows to 90001. Buffers never shrink.
bool jsqlMemBuffer::reserve(size_t characters) {
  const size_t wide = std::max(characters * kWideBytesPerCharacter, kConversionBufferSize);
  const size_t client = std::max(characters * kClientBytesPerCharacter + 1, kConversionBufferSize);
  return grow(wide_, wideSize_, wide) && grow(client_, clientSize_, client);
}

uint32_t jsqlFindCodePage() { return sqloGetCodePage(); }

const char* jsqlConvertFromUCS2(JNIEnv* env, jstring text, uint32_t codePage, size_t* length,
                                jsqlMemBuffer& buffers) {
  *length = 0;
  if (!text || env->ExceptionCheck()) return nullptr;
  const jsize characters = env->GetStringLength(text);
  if (!buffers.reserve(characters)) return nullptr;
  char* wide = buffers.wide();
  std::vector<jchar> units(characters);
  env->GetStringRegion(text, 0, characters, units.data());
  if (env->ExceptionCheck()) return nullptr;
  for (jsize i = 0; i < characters; ++i) {
    // The high byte goes first whatever the machine's byte order: U+20AC is stored as 20 AC.
    wide[2 * i] = static_cast<char>(units[i] >> 8);
    wide[2 * i + 1] = static_cast<char>(units[i] & 0xFF);
  }
  size_t written = 0;
  // One byte of the capacity is held back for the terminator written below.
  if (sqloConvertText(CodePage::Ucs2, codePage, wide, 2 * characters, buffers.client(),
                      buffers.clientCapacity() - 1, &written) != 0) {
    jsqlThrowException(env, Failure::FromJavaText);
    return nullptr;
  }
  buffers.client()[written] = '\0';
  *length = written;
  return buffers.client();
}

jstring jsqlConvertToUCS2(JNIEnv* env, std::string_view text, uint32_t codePage,
                          jsqlMemBuffer& buffers) {
  if (text.empty()) return env->NewString(nullptr, 0);
  // The byte count stands in for the character count; it may reserve too much, but multi-byte text
  // has fewer characters than bytes.
  if (!buffers.reserve(text.size())) return nullptr;
  size_t written = 0;
  if (sqloConvertText(codePage, CodePage::Ucs2, text.data(), text.size(), buffers.wide(),
                      std::max(text.size() * kWideBytesPerCharacter, kConversionBufferSize),
                      &written) != 0) {
    jsqlThrowException(env, Failure::ToJavaText);
    return nullptr;
  }
  std::vector<jchar> units(written / 2);
  // Read as unsigned, since a byte of 0x80 or more would otherwise be sign-extended and spoil the
  // high half of the unit.
  const auto* wide = reinterpret_cast<const uint8_t*>(buffers.wide());
  for (size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<jchar>(wide[2 * i] << 8 | wide[2 * i + 1]);
  return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

}  // namespace vyr::sqlj
