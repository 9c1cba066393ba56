#include "tools/jobquery/ae_profile.h"

#include <gmock/gmock.h>

#include <new>

#include "tests/support/faults.h"
#include "tests/support/scratch_machine.h"
#include "tests/tools/jobquery/profile_bytes.h"

// Memory runs out when a test says so.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  if (vyr::test::Faults::strikes("new")) return nullptr;
  return ::operator new(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  if (vyr::test::Faults::strikes("new[]")) return nullptr;
  return ::operator new[](size);
}

namespace vyr::test {
namespace {

using testing::ElementsAre;

constexpr char kFile[] = "home/inst1/sqllib/test.prf";

std::string text(AEProfile& profile, const char* key, const char* appl) {
  void* data = nullptr;
  const uint32_t length = profile.getData(&data, key, appl);
  std::string value(static_cast<const char*>(data), length);
  delete[] static_cast<uint8_t*>(data);
  return value;
}

std::vector<std::string> namesOf(AEProfile& profile, const char* appl = nullptr) {
  std::vector<std::string> names;
  AEProfile::Cursor cursor(profile, appl);
  for (cursor.setToFirst(); cursor.isValid(); cursor.setToNext()) names.emplace_back(cursor.name());
  return names;
}

class Profile : public testing::Test {
 protected:
  std::string file() const { return machine_.read(kFile); }

  ScratchMachine machine_;
};

TEST_F(Profile, WritesTheLayoutByteForByte) {
  {
    AEProfile profile("test", 0, 0);
    ASSERT_TRUE(profile.isValid());
    EXPECT_EQ(profile.putData(0x04030201L, "K", "A"), 1);
  }
  // Names made later stand before older ones: "K" was made after "A".
  const std::string expected = profileFile(nameCell(12, 1, "K") + nameCell(0, 1, "A") +
                                           applCell(0, 12, 36) + keyCell(0, 0, "\1\2\3\4"));
  EXPECT_EQ(expected.size(), 68U);
  EXPECT_EQ(file(), expected);

  {
    AEProfile profile("test", 0, 0);
    EXPECT_EQ(profile.getLong("K", "A"), 0x04030201L);
    EXPECT_EQ(profile.putData("data", 4, "NAME", "A"), 1);  // A four-letter name: 16 bytes.
    EXPECT_EQ(profile.putData("x", 1, "K", "Second"), 1);
  }
  const std::string names = nameCell(16, 1, "Second") + nameCell(32, 1, "NAME") +
                            nameCell(44, 2, "K") + nameCell(0, 1, "A");
  EXPECT_EQ(file(),
            profileFile(names + applCell(88, 0, 68) + keyCell(0, 32, "x") + applCell(0, 44, 100) +
                        keyCell(120, 16, "data") + keyCell(0, 32, "\1\2\3\4")));
}

TEST_F(Profile, ReadsWhatItWroteInTheSameOrder) {
  {
    AEProfile profile("test", 0, 0);
    for (const char* appl : {"1", "2", "3"}) {
      for (const char* key : {"a", "b"}) {
        const std::string value = std::string(appl) + key;
        ASSERT_EQ(profile.putData(value.c_str(), value.size() + 1, key, appl), 1);
      }
    }
    EXPECT_EQ(profile.putData(nullptr, 0, "empty", "2"), 1);
    EXPECT_EQ(profile.putData("", 1, nullptr, "2"), 1);  // The empty key name.
  }
  AEProfile profile("test", 0, 0);
  ASSERT_TRUE(profile.isValid());
  EXPECT_THAT(namesOf(profile), ElementsAre("3", "2", "1"));
  EXPECT_THAT(namesOf(profile, "2"), ElementsAre("", "empty", "b", "a"));
  EXPECT_THAT(namesOf(profile, "missing"), ElementsAre());
  EXPECT_EQ(text(profile, "b", "3"), std::string("3b\0", 3));
  EXPECT_TRUE(profile.containsKeyName("empty", "2")) << "empty data is stored";
  EXPECT_EQ(profile.numberOfKeys("2"), 4U);
  EXPECT_EQ(profile.numberOfApplications(), 3U);
  EXPECT_FALSE(profile.containsKeyName("b", "4"));
  EXPECT_FALSE(profile.containsApplication("4"));
  EXPECT_EQ(profile.getLong("missing", "1"), 0);

  char buffer[8] = {};
  EXPECT_EQ(profile.getData(buffer, "a", "1"), 3U);
  EXPECT_STREQ(buffer, "1a");
}

TEST_F(Profile, ReplacingAndDeletingChangeTheSizeByTheirCells) {
  {
    AEProfile profile("test", 0, 0);
    ASSERT_EQ(profile.putData("1234", 4, "K", "A"), 1);
    ASSERT_EQ(profile.putData("x", 1, "L", "B"), 1);
  }
  const size_t before = file().size();
  {
    AEProfile profile("test", 0, 0);
    ASSERT_EQ(profile.putData("123456789", 9, "K", "A"), 1);  // A 20-byte cell becomes 28.
  }
  EXPECT_EQ(file().size(), before + 8);
  {
    AEProfile profile("test", 0, 0);
    EXPECT_EQ(profile.deleteElementWithKey("K", "A"), 1);
    EXPECT_EQ(profile.deleteElementWithKey("K", "A"), 0);
    EXPECT_EQ(profile.deleteElementWithApplication("B"), 1);
    EXPECT_EQ(profile.deleteElementWithApplication("B"), 0);
  }
  // Only "A" is left, without keys; the names nothing refers to are gone.
  EXPECT_EQ(file(), profileFile(nameCell(0, 1, "A") + applCell(0, 0, 0)));
  AEProfile profile("test", 0, 0);
  EXPECT_TRUE(profile.containsApplication("A"));
  EXPECT_EQ(profile.numberOfKeys("A"), 0U);
}

TEST_F(Profile, ShortDataIsReadAsFarAsItGoes) {
  AEProfile profile("test", 0, 0);
  ASSERT_EQ(profile.putData("\7", 1, "K", "A"), 1);
  EXPECT_EQ(profile.getLong("K", "A"), 7);
}

TEST_F(Profile, ADamagedFileIsInvalidAndNeverOverwritten) {
  const std::string name = nameCell(0, 1, "A");
  const std::string good = profileFile(name + applCell(0, 0, 24) + keyCell(0, 0, "data"));
  const std::string cases[] = {
      "\1\0\3\4",                                                       // Short header.
      u32(0x03010001) + u32(0) + u32(0),                                // Another magic.
      good.substr(0, good.size() - 1),                                  // Cut short.
      profileFile(u32(0) + u32(1) + "ABCD"),                            // A name without its NUL.
      profileFile(name + applCell(0, 4, 24) + keyCell(0, 0, "data")),   // No name there.
      profileFile(name + applCell(0, 0, 24) + keyCell(24, 0, "data")),  // A key refers back.
      profileFile(name + applCell(0, 0, 16) + keyCell(0, 0, "data")),   // A key inside the cell.
      profileFile(name + applCell(0, 0, 24) + keyCell(0, 0, "data") + u32(0)),  // Bytes behind.
      profileFile(name + applCell(1, 0, 24) + keyCell(0, 0, "data")),  // A missing application.
      profileFile(name + applCell(0, 0, 24) + u32(0) + u32(0) + u32(500) + u32(0)),  // Length.
      profileFile(nameCell(4, 1, "A") + applCell(0, 0, 0)),  // Names overlap.
  };
  for (const std::string& bytes : cases) {
    machine_.write(kFile, bytes);
    {
      AEProfile profile("test", 0, 0);
      EXPECT_FALSE(profile.isValid()) << testing::PrintToString(bytes);
      EXPECT_EQ(profile.numberOfApplications(), 0U);
      EXPECT_EQ(profile.putData("new", 3, "K", "B"), 1);  // Works on the empty profile...
      EXPECT_EQ(text(profile, "K", "B"), "new");
    }
    EXPECT_EQ(file(), bytes) << "...and is never written";
  }
  machine_.write(kFile, good);
  EXPECT_TRUE(AEProfile("test", 0, 0).isValid());
}

TEST_F(Profile, AShortageOfMemoryChangesNothing) {
  {
    AEProfile profile("test", 0, 0);
    ASSERT_EQ(profile.putData("old", 3, "K", "A"), 1);
  }
  const std::string original = file();
  const auto underShortage = [&](const char* key, const char* appl) {
    for (int call = 1;; ++call) {
      int stored = 0;
      bool struck = false;
      {
        AEProfile profile("test", 0, 0);
        ASSERT_TRUE(profile.isValid());
        {
          Faults faults(call);
          stored = profile.putData("new value", 9, key, appl);
          struck = faults.victim() != nullptr;
        }
        if (!stored) {
          EXPECT_EQ(text(profile, "K", "A"), "old") << "call " << call;
          EXPECT_EQ(profile.containsApplication(appl), std::string(appl) == "A");
        } else {  // Only an index that could not grow failed, and that is no failure.
          EXPECT_EQ(text(profile, key, appl), "new value") << "call " << call;
        }
      }
      if (!stored) {
        EXPECT_EQ(file(), original) << "call " << call;
      }
      machine_.write(kFile, original);
      if (!struck) return;
    }
  };
  underShortage("K", "A");  // Replacing a key.
  underShortage("L", "B");  // Making an application, its name, the key and its name.
}

TEST_F(Profile, BacksUpAndDeletes) {
  {
    AEProfile profile("test", 0, 0);
    ASSERT_EQ(profile.putData("first", 5, "K", "A"), 1);
  }
  const std::string first = file();
  {
    AEProfile profile("test", 0, 1);  // The backup is of the file as it was.
    ASSERT_EQ(profile.putData("second", 6, "K", "A"), 1);
  }
  EXPECT_EQ(machine_.read("home/inst1/sqllib/test.bak"), first);
  const std::string second = file();
  EXPECT_EQ(AEProfile::deleteProfile("test", 0, 1), 0);
  EXPECT_EQ(machine_.read("home/inst1/sqllib/test.bak"), second);
  EXPECT_EQ(access(machine_.path(kFile).c_str(), F_OK), -1);
  EXPECT_NE(AEProfile::deleteProfile("test", 0, 0), 0);
}

TEST_F(Profile, TheJobProfileMakesItsHistoryProfileWhenMissing) {
  const std::string history = "home/inst1/sqllib/vyrjobht.prf";
  machine_.write("home/inst1/sqllib/vyrjobsm.prf", "");
  { AEProfile profile("vyrjobsm", 0, 0); }
  EXPECT_EQ(access(machine_.path(history).c_str(), F_OK), 0);
  EXPECT_EQ(machine_.read(history), "");
  { AEProfile profile("vyrjobht", 0, 0); }
  EXPECT_EQ(machine_.read(history), "") << "an unchanged profile is not written";
}

}  // namespace
}  // namespace vyr::test
