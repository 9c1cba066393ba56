// libjbind: the native methods of the SQLJ profile installer class
// COM.qor.vyr.sqlj.VYRSQLJInstaller.
//
// jsqlGetTotalStmts counts the statement slots of a profile: one for each entry, and for a
// compound block its statements. jsqlPrep precompiles the profile into a package and its bind
// file, writes the listing, and fills the output arrays: per entry its call type, section and
// statement count; per statement slot its kind and its number of host variables; per host
// variable its usage code and what the describe step found. It returns 0, or -1 when the listing
// holds errors, with no bind file then. jsqlGetProcName gives the procedure that a CALL entry
// names. The library's own failures are thrown as java.sql.SQLException.
#pragma once

#include <jni.h>

#include "platform/api.h"

VYR_API_BEGIN

JNIEXPORT jint JNICALL Java_COM_qor_vyr_sqlj_VYRSQLJInstaller_jsqlGetTotalStmts(
    JNIEnv* env, jclass installerClass, jobject profile, jint entryCount);

JNIEXPORT jint JNICALL Java_COM_qor_vyr_sqlj_VYRSQLJInstaller_jsqlPrep(
    JNIEnv* env, jobject installer, jobject connection, jobject profile, jint entryCount,
    jint statementCount, jint hostVariableCount, jstring options, jstring profileName,
    jbyteArray programId, jintArray callTypes, jintArray sections, jintArray statementCounts,
    jintArray statementKinds, jintArray variableCounts, jintArray usageCodes,
    jintArray describedTypes, jintArray precisions, jintArray scales);

JNIEXPORT jstring JNICALL Java_COM_qor_vyr_sqlj_VYRSQLJInstaller_jsqlGetProcName(
    JNIEnv* env, jclass installerClass, jobject profile, jint entry, jobject result);

VYR_API_END
