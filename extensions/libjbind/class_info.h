// The classes, methods and static fields of the Java side that the natives use, looked up once
// at the start of every native call.
#pragma once

#include <jni.h>

namespace vyr::sqlj {

struct jsqlClassInfo {
  jclass sqlException;
  jmethodID exceptionToString;
  jclass connection;
  jmethodID nativeSQL, createStatement, prepareStatement;
  jclass statement;
  jmethodID execute, close;
  jclass preparedStatement;
  jmethodID getResultSetMetaData, getParameterMetaData;
  jclass resultSetMetaData;
  jmethodID getColumnType, getPrecision, getScale, getColumnCount, getColumnLabel;
  jclass parameterMetaData;
  jmethodID getParamType, getParamPrecision, getParamScale, getParameterCount;
  jclass profileData;
  jmethodID getEntryInfo, getSourceFile;
  jclass entryInfo;
  jmethodID getExecuteType, getLineNumber, getRole, getParamCount, getParamInfo, getSQLString;
  jint roleCall, roleBlock, rolePositioned, roleQueryForUpdate, roleValues;
  jint executeUpdate, executeQuery;
  jclass typeInfo;
  jmethodID getName, getSQLType;
};

// Fills `info` in the order of its fields. False at the first lookup that fails, which leaves a
// Java exception pending. The classes are local references of the caller's frame.
bool jsqlGetClassInfo(JNIEnv* env, jsqlClassInfo& info);

}  // namespace vyr::sqlj
