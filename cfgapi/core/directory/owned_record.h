// A protocol record that is being made for a node, owned until the node takes it.
#pragma once

#include <new>

namespace vyr {

class OwnedRecord {
 public:
  OwnedRecord() = default;
  OwnedRecord(const OwnedRecord&) = delete;
  OwnedRecord& operator=(const OwnedRecord&) = delete;
  ~OwnedRecord() {
    if (record_) release_(record_);
  }

  // A new record of that type, or null without memory.
  template <typename T>
  T* make() {
    T* record = new (std::nothrow) T;
    if (!record) return nullptr;
    record_ = record;
    release_ = [](void* r) { delete static_cast<T*>(r); };
    return record;
  }

  void* get() const { return record_; }
  // The node owns it from now on.
  void* handOver() {
    void* record = record_;
    record_ = nullptr;
    return record;
  }

 private:
  void* record_ = nullptr;
  void (*release_)(void*) = nullptr;
};

}  // namespace vyr
