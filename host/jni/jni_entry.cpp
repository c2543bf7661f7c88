/*
 * JNI_OnLoad stores the VM in an atomic, and startJniHost reads it back to register the
 * notifications and build the host, so the load must come first.
 */
#include "host/jni/jni_entry.h"

#include <atomic>

#include "engine/core/log.h"
#include "host/jni/local_ref.h"
#include "host/jni/reward_natives.h"

namespace jni {
namespace {

std::atomic<JavaVM*> javaVM{nullptr};

}  // namespace

JavaVM* loadedJavaVM() {
  return javaVM.load();
}

std::unique_ptr<JniHost> startJniHost(const HostClasses& classes) {
  JavaVM* vm = loadedJavaVM();
  if (!vm) {
    eng::log::warn("no Java VM has loaded the game: the Java host is not started");
    return nullptr;
  }
  AttachedEnv attached(vm);
  // The result is not used: a host whose notifications could not be registered still takes calls.
  if (attached.get()) registerRewardNatives(attached.get(), classes.adService);
  return std::make_unique<JniHost>(vm, classes);
}

}  // namespace jni

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  jni::javaVM.store(vm);
  return JNI_VERSION_1_6;
}
