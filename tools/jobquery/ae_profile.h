// A profile file of the product: a keyed store of applications, each holding named keys with data
// of any length. Other programs of the product share these files, so their layout is fixed to the
// byte (profile_layout.h). The file is read whole when the object is made, changed in memory, and
// written back whole when the object goes, if anything changed.
//
// A null name stands for the empty name. A profile whose file could not be opened, or whose file
// is damaged, is invalid: it works as an empty profile, and its file is never written.
#pragma once

#include <cstdint>

#include "platform/libvyr/files.h"
#include "tools/jobquery/profile_cells.h"

namespace vyr {

class AEProfile {
 public:
  // Opens "<install path>/<name>.prf", or "./<name>.prf" without an install path, made when
  // missing. `location` selects nothing. With `backup`, the file is first copied to ".bak".
  AEProfile(const char* profileName, int location, int backup);
  AEProfile(const AEProfile&) = delete;
  AEProfile& operator=(const AEProfile&) = delete;
  virtual ~AEProfile();

  int isValid() const { return valid_; }

  // Copies the data into `buffer`, which must hold it. Returns its length, 0 without such a key.
  uint32_t getData(void* buffer, const char* keyName, const char* applName);
  // Stores a copy made with new[], which the caller deletes with delete[].
  uint32_t getData(void** buffer, const char* keyName, const char* applName);
  // The first 4 bytes of the data; missing bytes count as 0.
  long getLong(const char* keyName, const char* applName);

  // Makes the application, the names and the key as needed; replaces what the key held. Returns 1,
  // or 0 when memory ran out, and then nothing changed.
  int putData(const void* data, uint32_t length, const char* keyName, const char* applName);
  int putData(long value, const char* keyName, const char* applName);

  int containsKeyName(const char* keyName, const char* applName);
  int containsApplication(const char* applName);
  // Each returns 1 when there was something to delete.
  int deleteElementWithKey(const char* keyName, const char* applName);
  int deleteElementWithApplication(const char* applName);
  uint32_t numberOfKeys(const char* applName);
  uint32_t numberOfApplications() const;

  // Copies the file to ".bak" with `backup`, then deletes it. Returns the delete's result.
  static int deleteProfile(const char* profileName, int location, int backup);

  // Walks the keys of an application, or with no name the applications, in list order.
  class Cursor {
   public:
    Cursor(AEProfile& profile, const char* applName = nullptr);
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;
    ~Cursor();

    void setToFirst();
    void setToNext();
    int isValid() const { return overKeys_ ? key_ != nullptr : appl_ != nullptr; }
    // The current element's name; empty without one.
    const char* name() const;

   private:
    AEProfile& profile_;
    AEKey* key_ = nullptr;
    AEAppl* appl_ = nullptr;
    char* applName_ = nullptr;
    bool overKeys_;
  };

 private:
  enum class Mode { Find, Create, Remove };

  AEName* findName(const char* name, bool create);
  AEAppl* findAppl(const char* applName, Mode mode, bool* existed = nullptr);
  AEKey* findKey(const char* keyName, const char* applName, Mode mode, uint32_t length = 0,
                 bool* existed = nullptr);
  void removeKey(AEAppl* appl, AEKey* key);
  void removeAppl(AEAppl* appl);

  bool readProfile();
  bool takeCells();
  bool writeProfile();
  void freeProfile();
  void freeStorage();

  sqlo_file file_ = -1;
  bool open_ = false;
  ProfileHeader header_{};
  AEName* names_ = nullptr;
  AEAppl* appls_ = nullptr;
  uint32_t blockLength_ = 0;
  uint8_t* block_ = nullptr;
  NameIndex index_;
  bool changed_ = false;
  bool valid_ = false;
};

}  // namespace vyr
