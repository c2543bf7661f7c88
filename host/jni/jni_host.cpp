/*
 * The public calls and queries each pick a JNI signature and pass withMethod a small lambda that
 * makes the actual Java call. withMethod checks the method table, attaches the thread, finds the
 * class and method, runs the lambda and clears what was thrown. Queries bring their text out
 * through a captured optional, which stays empty whenever the lambda is not reached.
 */
#include "host/jni/jni_host.h"

#include <utility>

#include "engine/core/log.h"
#include "host/jni/host_methods.h"
#include "host/jni/java_text.h"
#include "host/jni/local_ref.h"

namespace jni {
namespace {

// The key holds the method but not the reason, so different failures of one method share it.
void warnOnce(const std::string& method, const std::string& why) {
  eng::log::warnOnce("jni-host:" + method, "host method " + method + ": " + why);
}

// Clears a pending exception; true when there was one.
bool cleared(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// The text a host method returned (a local reference, let go here); none
// when it threw or returned null.
std::optional<std::string> returnedText(JNIEnv* env, jobject returned) {
  // An exception is left pending here, so that withMethod can still see it after the lambda, clear
  // it and warn.
  LocalRef<jobject> result(env, returned);
  if (env->ExceptionCheck() || !result) return std::nullopt;
  return gameText(env, static_cast<jstring>(result.get()));
}

}  // namespace

JniHost::JniHost(JavaVM* vm, HostClasses classes) : vm_(vm), classes_(std::move(classes)) {}

template <class Invoke>
void JniHost::withMethod(const std::string& method, const char* signature, Invoke invoke) {
  // The table is checked before the VM is touched, so a wrong name or argument list is reported
  // even without a VM. Calling "showIconAd" with one int stops here, as (I)V is not (IIII)V.
  const HostMethod* row = findHostMethod(method);
  if (!row) return warnOnce(method, "the host has no such method");
  if (row->signature != signature)
    return warnOnce(method, std::string("called as ") + signature + ", the host's is " +
                                std::string(row->signature));
  // Declared before the class reference and therefore destroyed after it: the reference must be
  // deleted while the thread is still attached.
  AttachedEnv attached(vm_);
  JNIEnv* env = attached.get();
  if (!env) return warnOnce(method, "no Java VM to call");
  const std::string& className =
      row->owner == HostClass::Activity ? classes_.activity : classes_.adService;
  LocalRef<jclass> cls(env, env->FindClass(className.c_str()));
  // The exception has to be cleared before the next JNI lookup, which may not run with one
  // pending.
  if (cleared(env) || !cls) return warnOnce(method, "class " + className + " not found");
  const jmethodID id = env->GetStaticMethodID(cls.get(), method.c_str(), signature);
  if (cleared(env) || !id)
    return warnOnce(method, "no static method " + method + signature + " in " + className);
  invoke(env, cls.get(), id);
  if (cleared(env)) warnOnce(method, "the host method threw an exception");
}

void JniHost::call(const std::string& method) {
  withMethod(method, kNoArgs,
             [](JNIEnv* env, jclass cls, jmethodID id) { env->CallStaticVoidMethod(cls, id); });
}

void JniHost::call(const std::string& method, int value) {
  withMethod(method, kOneInt, [value](JNIEnv* env, jclass cls, jmethodID id) {
    // The arguments travel as a variable argument list that the VM reads by the signature, so
    // their types must match it exactly.
    env->CallStaticVoidMethod(cls, id, static_cast<jint>(value));
  });
}

void JniHost::call(const std::string& method, const std::string& text) {
  withMethod(method, kOneText, [&text, &method](JNIEnv* env, jclass cls, jmethodID id) {
    LocalRef<jstring> arg(env, newJavaString(env, text));
    // Clearing here keeps withMethod from also reporting this as an exception of the host method,
    // which has not been called.
    if (cleared(env) || !arg) return warnOnce(method, "the text could not be passed");
    env->CallStaticVoidMethod(cls, id, arg.get());
  });
}

void JniHost::call(const std::string& method, int a, int b, int c, int d) {
  withMethod(method, kFourInts, [=](JNIEnv* env, jclass cls, jmethodID id) {
    env->CallStaticVoidMethod(cls, id, static_cast<jint>(a), static_cast<jint>(b),
                              static_cast<jint>(c), static_cast<jint>(d));
  });
}

std::optional<std::string> JniHost::query(const std::string& method) {
  std::optional<std::string> answer;
  withMethod(method, kTextResult, [&answer](JNIEnv* env, jclass cls, jmethodID id) {
    answer = returnedText(env, env->CallStaticObjectMethod(cls, id));
  });
  return answer;
}

std::optional<std::string> JniHost::query(const std::string& method, int value) {
  std::optional<std::string> answer;
  withMethod(method, kIntToText, [&answer, value](JNIEnv* env, jclass cls, jmethodID id) {
    answer = returnedText(env, env->CallStaticObjectMethod(cls, id, static_cast<jint>(value)));
  });
  return answer;
}

}  // namespace jni
