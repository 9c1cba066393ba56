// Text between Java strings and the client's code page. Both directions pass through code page
// 13488, two bytes a character, big-endian.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string_view>

#include "common/memory_block.h"

namespace vyr::sqlj {

inline constexpr size_t kConversionBufferSize = 65400;

// The two buffers of one native call, from the memory service. They grow for a longer string.
class jsqlMemBuffer {
 public:
  // False when the memory service has none.
  [[nodiscard]] bool init();

  // Room for a string of `characters`; false when it cannot be had.
  [[nodiscard]] bool reserve(size_t characters);

  char* wide() { return wide_.get(); }
  char* client() { return client_.get(); }
  size_t clientCapacity() const { return clientSize_; }

 private:
  MemoryBlock<char> wide_;
  MemoryBlock<char> client_;
  size_t wideSize_ = 0;
  size_t clientSize_ = 0;
};

// The application's client code page, 0 when it cannot be had.
uint32_t jsqlFindCodePage();

// A Java string in the client code page, pointing into `buffers` (no terminator after
// `length` bytes, though one is there). Null for a null string, a failed conversion (which
// throws nothing) or a pending exception.
const char* jsqlConvertFromUCS2(JNIEnv* env, jstring text, uint32_t codePage, size_t* length,
                                jsqlMemBuffer& buffers);

// A new Java string from client text. Null when the conversion fails (throwing nothing) or the
// virtual machine throws.
jstring jsqlConvertToUCS2(JNIEnv* env, std::string_view text, uint32_t codePage,
                          jsqlMemBuffer& buffers);

}  // namespace vyr::sqlj
