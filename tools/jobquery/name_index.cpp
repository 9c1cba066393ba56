/*
 * Indexes name records by text in a hash table whose chains run through the records themselves, so
 * the index owns its buckets but not the names. add and reserve enlarge the table through grow,
 * which moves each record by its stored hash. When growth fails, an existing table stays in use
 * and its chains get longer.
 */
#include <cstring>
#include <new>

#include "tools/jobquery/profile_cells.h"

namespace vyr {
namespace {

// Must be a power of two: `hash & (count - 1)` picks the bucket, and growth only doubles this
// value.
constexpr size_t kFirstBuckets = 64;

}  // namespace

size_t NameIndex::hash(const char* text, size_t length) {
  size_t value = 14695981039346656037ULL;  // FNV-1a.
  for (size_t i = 0; i < length; ++i) {
    value = (value ^ static_cast<unsigned char>(text[i])) * 1099511628211ULL;
  }
  return value;
}

AEName* NameIndex::find(const char* text, size_t length) const {
  return find(text, length, hash(text, length));
}

AEName* NameIndex::find(const char* text, size_t length, size_t hash) const {
  if (!buckets_) return nullptr;
  for (AEName* name = buckets_[hash & (bucketCount_ - 1)]; name; name = name->sameHash) {
    if (name->hash == hash && name->length == length &&
        std::memcmp(name->text, text, length) == 0) {
      return name;
    }
  }
  return nullptr;
}

void NameIndex::add(AEName* name) {
  name->hash = hash(name->text, name->length);
  if (count_ >= bucketCount_) grow(bucketCount_ ? 2 * bucketCount_ : kFirstBuckets);
  if (!buckets_) {
    // A later add may get its table, but this name stays out of it, so only clear() resets the
    // flag.
    complete_ = false;
    return;
  }
  if (find(name->text, name->length, name->hash)) return;
  AEName*& bucket = buckets_[name->hash & (bucketCount_ - 1)];
  name->sameHash = bucket;
  bucket = name;
  ++count_;
}

void NameIndex::reserve(size_t count) {
  size_t buckets = bucketCount_ ? bucketCount_ : kFirstBuckets;
  while (buckets < count) buckets *= 2;
  if (buckets > bucketCount_) grow(buckets);
}

void NameIndex::clear() {
  delete[] buckets_;
  buckets_ = nullptr;
  bucketCount_ = count_ = 0;
  complete_ = true;
}

void NameIndex::grow(size_t count) {
  AEName** buckets = new (std::nothrow) AEName*[count]();
  if (!buckets) return;
  for (size_t i = 0; i < bucketCount_; ++i) {
    for (AEName* name = buckets_[i]; name;) {
      // Read first, since sameHash is overwritten below. Hashes 1 and 65 share bucket 1 of 64, but
      // part into buckets 1 and 65 of 128.
      AEName* next = name->sameHash;
      AEName*& bucket = buckets[name->hash & (count - 1)];
      name->sameHash = bucket;
      bucket = name;
      name = next;
    }
  }
  delete[] buckets_;
  buckets_ = buckets;
  bucketCount_ = count;
}

}  // namespace vyr
