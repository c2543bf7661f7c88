// The three rewarded-video notifications as native methods of the host's
// ad-service class, so the host can call them from any of its threads; the
// bridge hands each to the main thread.
#pragma once

#include <jni.h>

#include <string>

namespace jni {

// Registers QuabbitoneOnRewardADLoaded, QuabbitoneOnRewardAdFailedToLoad and
// QuabbitoneOnUserEarnedReward (static, no arguments, void) on `adServiceClass`.
// False, with one warning, when the class or its declarations are missing.
bool registerRewardNatives(JNIEnv* env, const std::string& adServiceClass);

}  // namespace jni
