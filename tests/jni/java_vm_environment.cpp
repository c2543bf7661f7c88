/*
 * Starts the process's one Java VM ahead of the first test, then gives tests the main thread's
 * environment and a way to set the example host's answers. The later functions reach the VM
 * through testJavaVM(), which passes the same class path and options as the start-up does.
 */
#include "tests/jni/java_vm_environment.h"

#include <gtest/gtest.h>

#include "host/jni/java_text.h"
#include "host/jni/local_ref.h"
#include "host/jvm/desktop_java_vm.h"
#include "host/jvm/example_java_host.h"

namespace test {
namespace {

class JavaVmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string error;
    ASSERT_NE(jvm::desktopJavaVM({kJavaClassPath, {"-Xcheck:jni"}}, error), nullptr) << error;
  }
};

// googletest takes ownership of the environment. The variable exists so that registration happens
// during static initialisation, before the tests run.
[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

}  // namespace

JavaVM* testJavaVM() {
  std::string error;
  return jvm::desktopJavaVM({kJavaClassPath, {"-Xcheck:jni"}}, error);
}

JNIEnv* mainEnv() {
  void* env = nullptr;
  // GetEnv leaves env null on a thread that is not attached to the VM, so this is for the main
  // thread.
  testJavaVM()->GetEnv(&env, JNI_VERSION_1_6);
  return static_cast<JNIEnv*>(env);
}

void setJavaAnswer(const std::string& method, const char* text) {
  JNIEnv* env = mainEnv();
  jni::LocalRef<jclass> record(env, env->FindClass(jvm::kExampleRecordClass));
  ASSERT_TRUE(record);
  const jmethodID set =
      env->GetStaticMethodID(record.get(), "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V");
  ASSERT_NE(set, nullptr);
  jni::LocalRef<jstring> name(env, jni::newJavaString(env, method));
  jni::LocalRef<jstring> answer(env, text ? jni::newJavaString(env, text) : nullptr);
  env->CallStaticVoidMethod(record.get(), set, name.get(), answer.get());
  ASSERT_FALSE(env->ExceptionCheck());
}

}  // namespace test
