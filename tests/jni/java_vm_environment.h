// The one Java VM of a JNI test process, started with -Xcheck:jni before any
// test runs (the test command fails on any warning it prints), on the example
// host's classes and the tests' own odd hosts.
#pragma once

#include <jni.h>

#include <string>

namespace test {

inline constexpr const char* kJavaClassPath = PINECAMP_JAVA_TEST_CLASSPATH;

// The process's VM; the environment has started it.
JavaVM* testJavaVM();
// The main thread's JNI environment.
JNIEnv* mainEnv();

// Has the example host answer `text` (null: a null string) to `method`.
void setJavaAnswer(const std::string& method, const char* text);

}  // namespace test
