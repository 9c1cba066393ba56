/*
 * Keeps a profile in memory as linked lists of names, applications and keys, from an exclusive
 * open in the constructor to the write and close in the destructor. Lookups, changes and deletions
 * go through findKey and findAppl, whose mode decides whether an element is only found, made or
 * removed; both turn texts into shared name records through findName. They keep the names'
 * reference counts, the running block length in header_ and the changed_ flag in step. Records
 * that were read point into block_, so the block must outlive them.
 */
#include "tools/jobquery/ae_profile.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "common/undo.h"
#include "platform/libvyr.h"
#include "tools/jobquery/profile_paths.h"

namespace vyr {
namespace {

constexpr uint32_t kOpenOptions = 0x10F;  // Read and write, exclusive, made when missing.
constexpr uint32_t kPermissions = 0640;
constexpr int kOpenTries = 100;
constexpr useconds_t kOpenPause = 500'000;
constexpr char kJobProfile[] = "vyrjobsm";
constexpr char kJobHistoryProfile[] = "vyrjobht";
constexpr uint64_t kMaxBlock = UINT32_MAX;

const char* orEmpty(const char* name) { return name ? name : ""; }

// Makes the job history profile beside the job profile, empty, when it is missing.
void ensureJobHistory() {
  const ProfilePaths history(kJobHistoryProfile);
  if (!history.valid()) return;
  sqlo_find_handle search = nullptr;
  sqlo_find_entry entry{};
  uint32_t count = 1;
  if (sqlofindf2(history.profile(), &search, &entry, &count, kFindAnyEntry) == 0) {
    sqlofindclose(search);
    return;
  }
  sqlo_file file = -1;
  if (sqloopenp(history.profile(), kOpenOptions, kPermissions, &file) == 0) sqloclose(file);
}

}  // namespace

AEProfile::AEProfile(const char* profileName, int, int backup) {
  const ProfilePaths paths(orEmpty(profileName));
  if (!paths.valid()) return;  // A cut path could name another file.
  if (std::strcmp(orEmpty(profileName), kJobProfile) == 0) ensureJobHistory();
  if (backup) sqlocopy(paths.profile(), paths.backup());

  // Attempt 0 runs at once and attempts 1 to 100 each wait half a second first, so the pauses add
  // up to 50 seconds at most. Only a failed open is tried again; contents that readProfile rejects
  // end the loop too.
  for (int attempt = 0; attempt <= kOpenTries && !valid_; ++attempt) {
    if (attempt > 0) usleep(kOpenPause);
    if (sqloopenp(paths.profile(), kOpenOptions, kPermissions, &file_) != 0) continue;
    open_ = true;
    valid_ = readProfile();
    break;
  }
}

AEProfile::~AEProfile() {
  // The write needs the open file and the lists, so closing and freeing come after it. A damaged
  // file has open_ set but not valid_: it is closed unchanged.
  if (changed_ && valid_ && open_) writeProfile();
  if (open_) sqloclose(file_);
  freeProfile();
}

uint32_t AEProfile::getData(void* buffer, const char* keyName, const char* applName) {
  const AEKey* key = findKey(keyName, applName, Mode::Find);
  if (!key || !buffer) return 0;
  if (key->length > 0) std::memcpy(buffer, key->data, key->length);
  return key->length;
}

// On a return of 0 `*buffer` is not touched, so a caller that frees it regardless must first set
// it to null.
uint32_t AEProfile::getData(void** buffer, const char* keyName, const char* applName) {
  const AEKey* key = findKey(keyName, applName, Mode::Find);
  if (!key || !buffer || key->length == 0) return 0;
  uint8_t* copy = new (std::nothrow) uint8_t[key->length];
  if (!copy) return 0;
  std::memcpy(copy, key->data, key->length);
  *buffer = copy;
  return key->length;
}

long AEProfile::getLong(const char* keyName, const char* applName) {
  int32_t value = 0;
  const AEKey* key = findKey(keyName, applName, Mode::Find);
  if (key) std::memcpy(&value, key->data, key->length < sizeof value ? key->length : sizeof value);
  return value;
}

int AEProfile::putData(const void* data, uint32_t length, const char* keyName,
                       const char* applName) {
  if (!data && length > 0) return 0;
  // Create returns a key with a new, unfilled buffer even when the key existed. The key owns that
  // buffer, so casting the const away does not write into block_.
  AEKey* key = findKey(keyName, applName, Mode::Create, length);
  if (!key) return 0;
  if (length > 0) std::memcpy(const_cast<uint8_t*>(key->data), data, length);
  return 1;
}

int AEProfile::putData(long value, const char* keyName, const char* applName) {
  // The data is 4 bytes whatever the width of long: with a 64-bit long, 4294967297 is stored as 1.
  const int32_t stored = static_cast<int32_t>(value);
  return putData(&stored, sizeof stored, keyName, applName);
}

int AEProfile::containsKeyName(const char* keyName, const char* applName) {
  return findKey(keyName, applName, Mode::Find) != nullptr;
}

int AEProfile::containsApplication(const char* applName) {
  return findAppl(applName, Mode::Find) != nullptr;
}

int AEProfile::deleteElementWithKey(const char* keyName, const char* applName) {
  bool existed = false;
  findKey(keyName, applName, Mode::Remove, 0, &existed);
  return existed;
}

int AEProfile::deleteElementWithApplication(const char* applName) {
  bool existed = false;
  findAppl(applName, Mode::Remove, &existed);
  return existed;
}

uint32_t AEProfile::numberOfKeys(const char* applName) {
  const AEAppl* appl = findAppl(applName, Mode::Find);
  uint32_t count = 0;
  for (const AEKey* key = appl ? appl->keys : nullptr; key; key = key->next) ++count;
  return count;
}

uint32_t AEProfile::numberOfApplications() const {
  uint32_t count = 0;
  for (const AEAppl* appl = appls_; appl; appl = appl->next) ++count;
  return count;
}

int AEProfile::deleteProfile(const char* profileName, int, int backup) {
  const ProfilePaths paths(orEmpty(profileName));
  if (!paths.valid()) return OsError::BadPath;
  if (backup) sqlocopy(paths.profile(), paths.backup());
  return sqlodelete(paths.profile());
}

// The index answers first. A miss there is final only while the index is complete; otherwise the
// list is searched too, so that a name is not made twice.
AEName* AEProfile::findName(const char* name, bool create) {
  const char* text = orEmpty(name);
  const size_t length = std::strlen(text);
  AEName* found = index_.find(text, length);
  if (!found && !index_.complete()) {
    for (found = names_; found; found = found->next) {
      if (found->length == length && std::memcmp(found->text, text, length) == 0) break;
    }
  }
  if (found || !create) return found;
  // The sum is taken in 64 bits and cannot wrap. A name of 14 characters needs 4 * floor(26 / 4) =
  // 24 bytes: 8 of head, 14 of text, the NUL and 1 of padding.
  if (header_.length + nameCellSize(length) > kMaxBlock) return nullptr;

  char* copy = new (std::nothrow) char[length + 1];
  AEName* made = copy ? new (std::nothrow) AEName : nullptr;
  if (!made) {
    delete[] copy;
    return nullptr;
  }
  std::memcpy(copy, text, length + 1);
  made->text = copy;
  made->length = static_cast<uint32_t>(length);
  made->ownsText = true;
  made->next = names_;
  names_ = made;
  index_.add(made);
  // The name is counted before anything refers to it, and stays counted when its last reference
  // goes. The running length can thus exceed the one writeProfile works out afresh.
  header_.length += nameCellSize(length);
  changed_ = true;
  return made;
}

AEAppl* AEProfile::findAppl(const char* applName, Mode mode, bool* existed) {
  AEName* name = findName(applName, mode == Mode::Create);
  AEAppl* appl = name ? name->firstAppl : nullptr;
  if (existed) *existed = appl != nullptr;
  if (mode == Mode::Remove && appl) {
    removeAppl(appl);
    return nullptr;
  }
  if (mode != Mode::Create || appl || !name) return appl;
  if (header_.length + sizeof(ApplCell) > kMaxBlock) return nullptr;

  AEAppl* made = new (std::nothrow) AEAppl;
  if (!made) return nullptr;
  made->name = name;
  made->next = appls_;
  appls_ = made;
  name->firstAppl = made;
  ++name->references;
  ++name->applications;
  header_.length += sizeof(ApplCell);
  changed_ = true;
  return made;
}

// Create makes a fresh key each time, so an existing one is replaced, and the caller fills the
// data. Find and Remove make neither names nor applications, so asking for an unknown one leaves
// no trace.
AEKey* AEProfile::findKey(const char* keyName, const char* applName, Mode mode, uint32_t length,
                          bool* existed) {
  if (existed) *existed = false;
  bool applExisted = false;
  AEAppl* appl = findAppl(applName, mode == Mode::Create ? Mode::Create : Mode::Find, &applExisted);
  AEName* name = appl ? findName(keyName, mode == Mode::Create) : nullptr;
  AEKey* key = name ? appl->keys : nullptr;
  while (key && key->name != name) key = key->next;
  if (existed) *existed = key != nullptr;
  if (mode == Mode::Find) return key;
  // What a shortage stopped is taken back: the application made for the key goes again.
  Undo removeNewAppl([&] {
    if (appl && !applExisted) removeAppl(appl);
  });
  if (!name) return nullptr;
  if (mode == Mode::Remove) {
    if (key) removeKey(appl, key);
    removeNewAppl.dismiss();
    return nullptr;
  }

  // The new key is made before the old one goes, so that a shortage keeps the old one.
  const uint64_t oldSize = key ? keyCellSize(key->length) : 0;
  // The old key's cell is taken off because the new one replaces it: going from 4 to 10 bytes of
  // data turns a cell of 20 bytes into one of 28, and the block grows by 8.
  if (header_.length - oldSize + keyCellSize(length) > kMaxBlock) return nullptr;
  uint8_t* data = new (std::nothrow) uint8_t[length > 0 ? length : 1];
  AEKey* made = data ? new (std::nothrow) AEKey : nullptr;
  if (!made) {
    delete[] data;
    return nullptr;
  }
  if (key) removeKey(appl, key);
  made->name = name;
  made->length = length;
  made->flag = 1;
  made->data = data;
  made->ownsData = true;
  made->next = appl->keys;
  appl->keys = made;
  ++name->references;
  header_.length += keyCellSize(length);
  changed_ = true;
  removeNewAppl.dismiss();
  return made;
}

// `key` must be in the list of `appl`, or the walk runs off its end. The name record stays in
// names_ even at 0 references, where a later findName can reuse it.
void AEProfile::removeKey(AEAppl* appl, AEKey* key) {
  AEKey** link = &appl->keys;
  while (*link != key) link = &(*link)->next;
  *link = key->next;
  header_.length -= keyCellSize(key->length);
  --key->name->references;
  if (key->ownsData) delete[] key->data;
  delete key;
  changed_ = true;
}

void AEProfile::removeAppl(AEAppl* appl) {
  while (appl->keys) removeKey(appl, appl->keys);
  AEAppl** link = &appls_;
  while (*link != appl) link = &(*link)->next;
  *link = appl->next;

  AEName* name = appl->name;
  --name->references;
  name->firstAppl = nullptr;
  // The application is already unlinked, so the search finds the next one of that name. Of two
  // alike, deleting by name removes the first and makes the second the one found.
  if (--name->applications > 0) {  // Only a file made elsewhere names two alike.
    for (AEAppl* other = appls_; other && !name->firstAppl; other = other->next) {
      if (other->name == name) name->firstAppl = other;
    }
  }
  header_.length -= sizeof(ApplCell);
  delete appl;
  changed_ = true;
}

void AEProfile::freeStorage() {
  for (AEAppl* appl = appls_; appl;) {
    for (AEKey* key = appl->keys; key;) {
      AEKey* next = key->next;
      if (key->ownsData) delete[] key->data;
      delete key;
      key = next;
    }
    AEAppl* next = appl->next;
    delete appl;
    appl = next;
  }
  for (AEName* name = names_; name;) {
    AEName* next = name->next;
    if (name->ownsText) delete[] name->text;
    delete name;
    name = next;
  }
  appls_ = nullptr;
  names_ = nullptr;
  index_.clear();
}

// Records go before the block that their texts and data point into. readProfile also calls this
// for a damaged file; the nulled pointers leave the destructor's later call nothing to free.
void AEProfile::freeProfile() {
  freeStorage();
  delete[] block_;
  block_ = nullptr;
  blockLength_ = 0;
}

// overKeys_ follows the argument, not the copy. An empty string therefore walks the keys of the
// application with the empty name, and a failed copy gives a cursor without elements, not a walk
// over the applications.
AEProfile::Cursor::Cursor(AEProfile& profile, const char* applName)
    : profile_(profile), overKeys_(applName != nullptr) {
  if (!applName) return;
  const size_t length = std::strlen(applName);
  applName_ = new (std::nothrow) char[length + 1];
  if (applName_) std::memcpy(applName_, applName, length + 1);
}

AEProfile::Cursor::~Cursor() { delete[] applName_; }

// The cursor points straight at list records, so its current element must not be deleted, or
// replaced by putData, before setToNext. Elements made during a walk go to the head of the list
// and are not visited.
void AEProfile::Cursor::setToFirst() {
  key_ = nullptr;
  appl_ = nullptr;
  if (!overKeys_) {
    appl_ = profile_.appls_;
    return;
  }
  appl_ = applName_ ? profile_.findAppl(applName_, Mode::Find) : nullptr;
  key_ = appl_ ? appl_->keys : nullptr;
}

void AEProfile::Cursor::setToNext() {
  if (overKeys_) {
    if (key_) key_ = key_->next;
  } else if (appl_) {
    appl_ = appl_->next;
  }
}

const char* AEProfile::Cursor::name() const {
  if (overKeys_) return key_ ? key_->name->text : "";
  return appl_ ? appl_->name->text : "";
}

}  // namespace vyr
