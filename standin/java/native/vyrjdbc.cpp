// The native half of the stand-in's Java driver: connect, run and describe through the
// stand-in's SQL.
#include <jni.h>

#include <memory>
#include <string>

#include "common/text.h"
#include "platform/api.h"
#include "platform/sqlda.h"
#include "standin/java/native/parameter_types.h"
#include "standin/machine/messages.h"
#include "standin/sql/connection.h"

using namespace vyr;
using namespace vyr::standin;

namespace {

// java.sql.Types, and the product's codes for its LOBs.
int jdbcType(const SqlShape& shape) {
  switch (shape.type) {
    case SqlType::Date: return 91;
    case SqlType::Time: return 92;
    case SqlType::Timestamp: return 93;
    case SqlType::Blob: return -98;
    case SqlType::Clob: return -99;
    case SqlType::Dbclob: return -350;
    case SqlType::Varchar: return 12;
    case SqlType::Char: return 1;
    case SqlType::LongVarchar: return -1;
    case SqlType::Float: return shape.length == 4 ? 7 : 8;
    case SqlType::Decimal: return 3;
    case SqlType::Bigint: return -5;
    case SqlType::Integer: return 4;
    case SqlType::Smallint: return 5;
    default: return 1111;
  }
}

std::string describeLine(char kind, const SqlShape& shape, const std::string& name) {
  const bool decimal = shape.type == SqlType::Decimal;
  uint32_t precision = decimal ? (shape.length & 0xFF) : shape.length;
  // A number's precision is its digits.
  if (shape.type == SqlType::Smallint) precision = 5;
  if (shape.type == SqlType::Integer) precision = 10;
  if (shape.type == SqlType::Bigint) precision = 19;
  if (shape.type == SqlType::Float) precision = shape.length == 4 ? 7 : 15;
  const uint32_t scale = decimal ? (shape.length >> 8) & 0xFF : 0;
  return formatText("%c\t%d\t%u\t%u\t%d\t%s\n", kind, jdbcType(shape), precision, scale, shape.type,
                    name.c_str());
}

std::string javaText(JNIEnv* env, jstring text) {
  if (!text) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  std::string value = chars ? chars : "";
  if (chars) env->ReleaseStringUTFChars(text, chars);
  return value;
}

void throwStatus(JNIEnv* env, const Status& status) {
  jclass exception = env->FindClass("java/sql/SQLException");
  if (exception) env->ThrowNew(exception, messageFor(status).c_str());
}

// A connection of the driver, and what it has learnt of the schema.
struct DriverConnection {
  std::unique_ptr<Connection> connection;
  ShapeCache shapes;
};

DriverConnection* connectionOf(jlong handle) { return reinterpret_cast<DriverConnection*>(handle); }

}  // namespace

VYR_API_BEGIN

JNIEXPORT jlong JNICALL Java_COM_qor_vyr_jdbc_app_VYRNative_connect(JNIEnv* env, jclass,
                                                                    jstring database) {
  Outcome<std::unique_ptr<Connection>> opened = Connection::open(javaText(env, database), {});
  if (!opened) return throwStatus(env, opened.status()), 0;
  return reinterpret_cast<jlong>(new DriverConnection{std::move(*opened), {}});
}

JNIEXPORT void JNICALL Java_COM_qor_vyr_jdbc_app_VYRNative_disconnect(JNIEnv*, jclass,
                                                                      jlong handle) {
  std::unique_ptr<DriverConnection> closed(connectionOf(handle));
  if (closed) (void)closed->connection->commit();
}

JNIEXPORT void JNICALL Java_COM_qor_vyr_jdbc_app_VYRNative_execute(JNIEnv* env, jclass,
                                                                   jlong handle, jstring sql) {
  DriverConnection& driver = *connectionOf(handle);
  driver.shapes.clear();  // The statement may change the schema.
  Outcome<std::unique_ptr<Statement>> statement = driver.connection->prepare(javaText(env, sql));
  if (!statement) return throwStatus(env, statement.status());
  Outcome<bool> row = (*statement)->step();
  while (row && *row) row = (*statement)->step();
  if (!row) throwStatus(env, row.status());
}

JNIEXPORT jstring JNICALL Java_COM_qor_vyr_jdbc_app_VYRNative_describe(JNIEnv* env, jclass,
                                                                       jlong handle, jstring sql) {
  DriverConnection& driver = *connectionOf(handle);
  Connection& connection = *driver.connection;
  const std::string text = javaText(env, sql);
  Outcome<std::unique_ptr<Statement>> statement = connection.prepare(text);
  if (!statement) return throwStatus(env, statement.status()), nullptr;
  std::string description;
  for (const std::optional<SqlShape>& shape : parameterTypes(connection, driver.shapes, text)) {
    description += shape ? describeLine('P', *shape, "") : "P?\n";
  }
  for (const Column& column : (*statement)->columns()) {
    description += describeLine('C', column.shape, column.name);
  }
  return env->NewStringUTF(description.c_str());
}

VYR_API_END
