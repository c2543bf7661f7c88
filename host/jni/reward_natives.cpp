/*
 * Links three Java native methods to small C++ functions that pass straight on to the bridge.
 * registerRewardNatives builds the name, signature and function table, finds the class and
 * registers the whole table in one call; the Java side can reach the functions once that has
 * succeeded.
 */
#include "host/jni/reward_natives.h"

#include "bridge/notifications.h"
#include "engine/core/log.h"
#include "host/jni/local_ref.h"

namespace jni {
namespace {

void JNICALL onRewardAdLoaded(JNIEnv*, jclass) {
  bridge::QuabbitoneOnRewardADLoaded();
}

void JNICALL onRewardAdFailedToLoad(JNIEnv*, jclass) {
  bridge::QuabbitoneOnRewardAdFailedToLoad();
}

void JNICALL onUserEarnedReward(JNIEnv*, jclass) {
  bridge::QuabbitoneOnUserEarnedReward();
}

}  // namespace

bool registerRewardNatives(JNIEnv* env, const std::string& adServiceClass) {
  const JNINativeMethod natives[] = {
      {const_cast<char*>("QuabbitoneOnRewardADLoaded"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&onRewardAdLoaded)},
      {const_cast<char*>("QuabbitoneOnRewardAdFailedToLoad"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&onRewardAdFailedToLoad)},
      {const_cast<char*>("QuabbitoneOnUserEarnedReward"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&onUserEarnedReward)},
  };
  LocalRef<jclass> cls(env, env->FindClass(adServiceClass.c_str()));
  if (env->ExceptionCheck() || !cls) {
    // Cleared before returning, since the caller goes on to use the same thread, where a pending
    // exception would upset later JNI calls.
    env->ExceptionClear();
    eng::log::warn("rewarded-video notifications: class " + adServiceClass + " not found");
    return false;
  }
  // The count must match the rows of the table above.
  if (env->RegisterNatives(cls.get(), natives, 3) != JNI_OK) {
    // A method the class does not declare leaves a NoSuchMethodError pending.
    env->ExceptionClear();
    eng::log::warn("rewarded-video notifications: " + adServiceClass +
                   " does not declare them as static native methods");
    return false;
  }
  return true;
}

}  // namespace jni
