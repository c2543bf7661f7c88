// How the game meets a Java host, as on a phone: the VM loading the game's
// library calls JNI_OnLoad, which keeps the VM; the host then starts the
// game's side of the bridge with the class names of its two host classes.
#pragma once

#include <jni.h>

#include <memory>

#include "host/jni/jni_host.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

namespace jni {

// The VM that loaded the game; null before JNI_OnLoad.
JavaVM* loadedJavaVM();

// The bridge's host over the loaded VM, with the notifications registered on
// the ad-service class. Null, with a warning, when no VM has loaded the game.
// The caller owns it and hands it to bridge::setHost.
std::unique_ptr<JniHost> startJniHost(const HostClasses& classes);

}  // namespace jni
