// A Java VM started inside the desktop program, standing in for the phone's
// app process: libjvm is opened only when asked for, the VM is created once
// per process (a second VM cannot be made after the first), and the game's
// JNI_OnLoad is then called as a VM loading the game's library would.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace jvm {

struct VmOptions {
  std::string classPath;
  // Further VM options, e.g. "-Xcheck:jni".
  std::vector<std::string> extra;
};

// The process's VM, created with `options` on the first call; later calls
// return the same VM whatever they ask. Null with `error` set when libjvm
// cannot be opened or the VM does not start.
JavaVM* desktopJavaVM(const VmOptions& options, std::string& error);

// Where libjvm is looked for: $JAVA_HOME/lib/server/libjvm.so when JAVA_HOME is
// set, then the library found when the program was built.
std::vector<std::string> libjvmCandidates();

}  // namespace jvm
