// A JNI local reference deleted when it goes out of scope, so no path of a
// host call leaves one behind in a thread that never returns to Java.
#pragma once

#include <jni.h>

#include <utility>

namespace jni {

template <class T>
class LocalRef {
 public:
  LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  ~LocalRef() {
    if (ref_) env_->DeleteLocalRef(ref_);
  }
  T get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  JNIEnv* env_;
  T ref_;
};

// The calling thread's JNI environment, attached to the VM for the scope
// when it was not attached already.
class AttachedEnv {
 public:
  explicit AttachedEnv(JavaVM* vm);
  AttachedEnv(const AttachedEnv&) = delete;
  AttachedEnv& operator=(const AttachedEnv&) = delete;
  ~AttachedEnv();
  JNIEnv* get() const { return env_; }

 private:
  JavaVM* vm_;
  JNIEnv* env_ = nullptr;
  bool attachedHere_ = false;
};

}  // namespace jni
