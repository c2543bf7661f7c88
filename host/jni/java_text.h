// Game text (UTF-8) to and from Java strings (UTF-16). Bytes that are not
// UTF-8, and lone surrogates, become U+FFFD rather than reaching the VM,
// whose own "modified UTF-8" differs from UTF-8.
#pragma once

#include <jni.h>

#include <string>

namespace jni {

// A new local Java string holding `text`; null if the VM could not make one.
jstring newJavaString(JNIEnv* env, const std::string& text);
// The text of a Java string; empty for null.
std::string gameText(JNIEnv* env, jstring string);

std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

}  // namespace jni
