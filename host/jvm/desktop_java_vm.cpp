/*
 * desktopJavaVM guards one process-wide record with a mutex and fills it on the first call.
 * Filling it means opening a VM library from the candidate paths, creating the VM with the class
 * path and extra options, and calling JNI_OnLoad, so that the game's bridge knows the VM before
 * the caller gets it.
 */
#include "host/jvm/desktop_java_vm.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

#include "host/jni/jni_entry.h"

namespace jvm {
namespace {

using CreateJavaVM = jint (*)(JavaVM**, void**, void*);

struct ProcessVm {
  std::mutex mutex;
  JavaVM* vm = nullptr;
  std::string error;
};

ProcessVm& processVm() {
  static ProcessVm p;
  return p;
}

CreateJavaVM openCreateJavaVM(std::string& error) {
  std::string tried;
  for (const std::string& path : libjvmCandidates()) {
    // The library handle is not closed, as the VM's code must stay loaded. A library without the
    // symbol counts as tried and the search goes on.
    if (void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) {
      if (void* create = dlsym(lib, "JNI_CreateJavaVM"))
        return reinterpret_cast<CreateJavaVM>(create);
    }
    tried += (tried.empty() ? "" : ", ") + path;
  }
  error = "no Java VM library could be opened (tried " + tried + ")";
  return nullptr;
}

JavaVM* createVm(const VmOptions& options, std::string& error) {
  CreateJavaVM create = openCreateJavaVM(error);
  if (!create) return nullptr;
  std::vector<std::string> texts{"-Djava.class.path=" + options.classPath};
  texts.insert(texts.end(), options.extra.begin(), options.extra.end());
  std::vector<JavaVMOption> vmOptions;
  // The options point into the strings of texts, so that vector must be complete before this loop
  // and outlive the create call.
  for (std::string& text : texts) vmOptions.push_back({text.data(), nullptr});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  // An option the VM does not know makes the start fail instead of being skipped.
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  void* env = nullptr;
  if (create(&vm, &env, &args) != JNI_OK || !vm) {
    error = "the Java VM did not start";
    return nullptr;
  }
  JNI_OnLoad(vm, nullptr);
  return vm;
}

}  // namespace

std::vector<std::string> libjvmCandidates() {
  std::vector<std::string> paths;
  if (const char* home = std::getenv("JAVA_HOME"); home && *home)
    paths.push_back(std::string(home) + "/lib/server/libjvm.so");
  paths.emplace_back(PINECAMP_LIBJVM);
  return paths;
}

JavaVM* desktopJavaVM(const VmOptions& options, std::string& error) {
  ProcessVm& p = processVm();
  std::lock_guard lock(p.mutex);
  // A failure is remembered too: later calls return null with the same error and do not try again.
  if (!p.vm && p.error.empty()) p.vm = createVm(options, p.error);
  error = p.error;
  return p.vm;
}

}  // namespace jvm
