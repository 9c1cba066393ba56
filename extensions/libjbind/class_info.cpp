#include "extensions/libjbind/class_info.h"

#include "common/trace.h"
#include "extensions/libjbind/trace_points.h"

namespace vyr::sqlj {
namespace {

class Lookup {
 public:
  explicit Lookup(JNIEnv* env) : env_(env) {}

  bool ok() const { return ok_; }

  jclass find(const char* name, const char* failure = nullptr) {
    jclass found = ok_ ? env_->FindClass(name) : nullptr;
    fail(found, failure);
    return found;
  }
  jmethodID method(jclass owner, const char* name, const char* signature) {
    jmethodID found = ok_ ? env_->GetMethodID(owner, name, signature) : nullptr;
    fail(found, nullptr);
    return found;
  }
  jint constant(jclass owner, const char* name) {
    jfieldID field = ok_ ? env_->GetStaticFieldID(owner, name, "I") : nullptr;
    fail(field, nullptr);
    return field ? env_->GetStaticIntField(owner, field) : 0;
  }

 private:
  void fail(const void* found, const char* failure) {
    if (found || !ok_) return;
    ok_ = false;
    if (failure) TraceScope(kJbindComponent, JbindFunction::GetClassInfo).error(1, failure);
  }

  JNIEnv* env_;
  bool ok_ = true;
};

}  // namespace

bool jsqlGetClassInfo(JNIEnv* env, jsqlClassInfo& c) {
  Lookup l(env);
  c.sqlException = l.find("java/sql/SQLException");
  c.exceptionToString = l.method(c.sqlException, "toString", "()Ljava/lang/String;");
  c.connection = l.find("java/sql/Connection");
  c.nativeSQL = l.method(c.connection, "nativeSQL", "(Ljava/lang/String;)Ljava/lang/String;");
  c.createStatement = l.method(c.connection, "createStatement", "()Ljava/sql/Statement;");
  c.prepareStatement = l.method(c.connection, "prepareStatement",
                                "(Ljava/lang/String;)Ljava/sql/PreparedStatement;");
  c.statement = l.find("java/sql/Statement");
  c.execute = l.method(c.statement, "execute", "(Ljava/lang/String;)Z");
  c.close = l.method(c.statement, "close", "()V");
  c.preparedStatement =
      l.find("COM/qor/vyr/jdbc/app/VYRPreparedStatement", "Exception in prepStmt_clazz");
  c.getResultSetMetaData =
      l.method(c.preparedStatement, "getResultSetMetaData", "()Ljava/sql/ResultSetMetaData;");
  c.getParameterMetaData = l.method(c.preparedStatement, "getParameterMetaData",
                                    "()LCOM/qor/vyr/jdbc/app/VYRParameterMetaData;");
  c.resultSetMetaData = l.find("java/sql/ResultSetMetaData");
  c.getColumnType = l.method(c.resultSetMetaData, "getColumnType", "(I)I");
  c.getPrecision = l.method(c.resultSetMetaData, "getPrecision", "(I)I");
  c.getScale = l.method(c.resultSetMetaData, "getScale", "(I)I");
  c.getColumnCount = l.method(c.resultSetMetaData, "getColumnCount", "()I");
  c.getColumnLabel = l.method(c.resultSetMetaData, "getColumnLabel", "(I)Ljava/lang/String;");
  c.parameterMetaData =
      l.find("COM/qor/vyr/jdbc/app/VYRParameterMetaData", "Exception in paramMeta_clazz");
  c.getParamType = l.method(c.parameterMetaData, "getType", "(I)S");
  c.getParamPrecision = l.method(c.parameterMetaData, "getPrecision", "(I)I");
  c.getParamScale = l.method(c.parameterMetaData, "getScale", "(I)I");
  c.getParameterCount = l.method(c.parameterMetaData, "getParameterCount", "()I");
  c.profileData = l.find("sqlj/runtime/profile/ProfileData");
  c.getEntryInfo = l.method(c.profileData, "getEntryInfo", "(I)Lsqlj/runtime/profile/EntryInfo;");
  c.getSourceFile = l.method(c.profileData, "getSourceFile", "()Ljava/lang/String;");
  c.entryInfo = l.find("sqlj/runtime/profile/EntryInfo");
  c.getExecuteType = l.method(c.entryInfo, "getExecuteType", "()I");
  c.getLineNumber = l.method(c.entryInfo, "getLineNumber", "()I");
  c.getRole = l.method(c.entryInfo, "getRole", "()I");
  c.getParamCount = l.method(c.entryInfo, "getParamCount", "()I");
  c.getParamInfo = l.method(c.entryInfo, "getParamInfo", "(I)Lsqlj/runtime/profile/TypeInfo;");
  c.getSQLString = l.method(c.entryInfo, "getSQLString", "()Ljava/lang/String;");
  c.roleCall = l.constant(c.entryInfo, "CALL");
  c.roleBlock = l.constant(c.entryInfo, "BLOCK");
  c.rolePositioned = l.constant(c.entryInfo, "POSITIONED");
  c.roleQueryForUpdate = l.constant(c.entryInfo, "QUERY_FOR_UPDATE");
  c.roleValues = l.constant(c.entryInfo, "VALUES");
  c.executeUpdate = l.constant(c.entryInfo, "EXECUTE_UPDATE");
  c.executeQuery = l.constant(c.entryInfo, "EXECUTE_QUERY");
  c.typeInfo = l.find("sqlj/runtime/profile/TypeInfo");
  c.getName = l.method(c.typeInfo, "getName", "()Ljava/lang/String;");
  c.getSQLType = l.method(c.typeInfo, "getSQLType", "()I");
  return l.ok();
}

}  // namespace vyr::sqlj
