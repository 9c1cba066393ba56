// The registration of an entry's host variables, against a small stand-in of the virtual
// machine that answers only the calls made here, and a precompiler that records what it is told.
#include <gmock/gmock.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "extensions/libjbind/profile_state.h"
#include "platform/libvyr.h"

namespace {

std::vector<std::string> declared;  // "NAME TYPE LENGTH", in the order of the calls

}  // namespace

extern "C" int sqlaalhv(uint16_t nameLength, const char* name, int16_t sqlType, uint32_t length,
                        uint16_t* id, sqlca*) {
  declared.push_back(std::string(name, nameLength) + " " + std::to_string(sqlType) + " " +
                     std::to_string(length));
  *id = static_cast<uint16_t>(declared.size());
  return 0;
}

namespace vyr::sqlj {
namespace {

using testing::ElementsAre;

struct Parameter {
  jint type;
  std::u16string name;
};

// What the entry object stands for: its parameters, one TypeInfo each.
struct Entry {
  std::vector<Parameter> parameters;
};

char methods[4];
jmethodID method(int i) { return reinterpret_cast<jmethodID>(&methods[i]); }

jint callInt(JNIEnv*, jobject object, jmethodID id, va_list) {
  if (id == method(0))
    return static_cast<jint>(reinterpret_cast<Entry*>(object)->parameters.size());
  return reinterpret_cast<Parameter*>(object)->type;  // getSQLType
}

jobject callObject(JNIEnv*, jobject object, jmethodID id, va_list arguments) {
  if (id == method(1)) {  // getParamInfo, 1-based
    const jint position = va_arg(arguments, jint);
    return reinterpret_cast<jobject>(&reinterpret_cast<Entry*>(object)->parameters[position - 1]);
  }
  return reinterpret_cast<jobject>(&reinterpret_cast<Parameter*>(object)->name);  // getName
}

jsize stringLength(JNIEnv*, jstring text) {
  return static_cast<jsize>(reinterpret_cast<std::u16string*>(text)->size());
}

void stringRegion(JNIEnv*, jstring text, jsize start, jsize length, jchar* out) {
  const std::u16string& units = *reinterpret_cast<std::u16string*>(text);
  for (jsize i = 0; i < length; ++i) out[i] = units[start + i];
}

jboolean noException(JNIEnv*) { return JNI_FALSE; }
void keepReference(JNIEnv*, jobject) {}

class HostVariablesTest : public testing::Test {
 protected:
  HostVariablesTest() {
    functions.CallIntMethodV = callInt;
    functions.CallObjectMethodV = callObject;
    functions.GetStringLength = stringLength;
    functions.GetStringRegion = stringRegion;
    functions.ExceptionCheck = noException;
    functions.DeleteLocalRef = keepReference;
    env.functions = &functions;
    call.env = &env;
    call.classes.getParamCount = method(0);
    call.classes.getParamInfo = method(1);
    call.classes.getSQLType = method(2);
    call.classes.getName = method(3);
    call.classes.roleValues = kValues;
    call.classes.roleCall = kCall;
    call.profile.codePage = sqloGetCodePage();
    EXPECT_TRUE(call.buffers.init());
    declared.clear();
  }

  // Registers the entry's parameters; the slots' identifiers, in slot order.
  std::vector<uint16_t> registerEntry(Entry& entry, jint role) {
    const jsqlStmtInfo statement{reinterpret_cast<jobject>(&entry), 0, 0, role, 1};
    jsqlHvarInfo variables;
    EXPECT_EQ(jsqlProcessHVAR(call, statement, variables), 0);
    std::vector<uint16_t> ids;
    for (int i = 0; i < variables.slots()->count; i += 2)
      ids.push_back(variables.slots()->slot[i].id);
    return ids;
  }

  static constexpr jint kValues = 7;
  static constexpr jint kCall = 8;
  JNINativeInterface_ functions{};
  JNIEnv env{};
  NativeCall call{};
};

constexpr jint kInteger = 4;
constexpr jint kSmallint = 5;
constexpr jint kBigint = -5;
constexpr jint kOther = 1111;
constexpr int32_t kTypeNotSupported = -4911;

TEST_F(HostVariablesTest, AValuesResultIsRegisteredAfterTheOthersInTheLastPair) {
  Entry entry{{{kInteger, u"result"}, {kSmallint, u"a"}, {kBigint, u""}}};
  const std::vector<uint16_t> ids = registerEntry(entry, kValues);
  EXPECT_THAT(declared, ElementsAre("a 500 2", "i*0 500 2", "thvname 492 8", "i*2 500 2",
                                    "result 496 4", "i*4 500 2"));
  EXPECT_THAT(ids, ElementsAre(1, 3, 5));  // the pairs hold 2, 3 and then 1
  EXPECT_EQ(call.ca.sqlcode, 0);
  EXPECT_EQ(call.profile.hostIndex, 3);

  Entry plain{{{kInteger, u"x"}, {kSmallint, u"y"}}};
  declared.clear();
  registerEntry(plain, 0);
  EXPECT_THAT(declared, ElementsAre("x 496 4", "i*0 500 2", "y 500 2", "i*2 500 2"));
}

TEST_F(HostVariablesTest, AValuesResultWithoutAMappingStopsOnlyItself) {
  Entry entry{{{kOther, u"result"}, {kSmallint, u"a"}, {kInteger, u"b"}}};
  registerEntry(entry, kValues);
  EXPECT_THAT(declared, ElementsAre("a 500 2", "i*0 500 2", "b 496 4", "i*2 500 2"));
  EXPECT_EQ(call.ca.sqlcode, kTypeNotSupported);

  Entry single{{{kOther, u"result"}}};
  declared.clear();
  call.ca = {};
  registerEntry(single, kValues);
  EXPECT_THAT(declared, ElementsAre());
  EXPECT_EQ(call.ca.sqlcode, kTypeNotSupported);
}

}  // namespace
}  // namespace vyr::sqlj
