/*
 * GetEnv tells whether the thread is already attached; a detached one is attached and flagged, so
 * the destructor leaves alone a thread that was attached before.
 */
#include "host/jni/local_ref.h"

namespace jni {

AttachedEnv::AttachedEnv(JavaVM* vm) : vm_(vm) {
  if (!vm_) return;
  void* env = nullptr;
  const jint state = vm_->GetEnv(&env, JNI_VERSION_1_6);
  if (state == JNI_OK) {
    env_ = static_cast<JNIEnv*>(env);
  } else if (state == JNI_EDETACHED && vm_->AttachCurrentThread(&env, nullptr) == JNI_OK) {
    env_ = static_cast<JNIEnv*>(env);
    attachedHere_ = true;
  }
}

AttachedEnv::~AttachedEnv() {
  if (attachedHere_) vm_->DetachCurrentThread();
}

}  // namespace jni
