/*
 * Runs the bridge's calls through a JniHost and then reads back what the Java side recorded. Each
 * call or query goes to host_ first and then to collect, which takes the recorded lines, parses
 * them and appends them to log_ until takeLog empties it. Settings, raw answers and notifications
 * go the other way, through callStatic, straight to the example classes. start must bring up the
 * VM before the JniHost, because the latter depends on JNI_OnLoad having run.
 */
#include "host/jvm/example_java_host.h"

#include <charconv>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/runtime/director.h"
#include "host/jni/java_text.h"
#include "host/jni/jni_entry.h"
#include "host/jni/local_ref.h"
#include "host/jvm/desktop_java_vm.h"

namespace jvm {
namespace {

using jni::LocalRef;

// Turns a backslash with t or n into a tab or newline and drops the backslash before any other
// character, so two backslashes give one. A lone backslash at the end is kept.
std::string unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
  }
  return out;
}

using Arg = std::variant<int, std::string>;

// Calls a static method of the example host with int and text arguments; warns once
// when it is not there (a host other than the example one) or throws. A
// returned object is the caller's local reference.
jobject callStatic(JNIEnv* env, const char* className, const char* name, const char* signature,
                   bool returnsObject, const std::vector<Arg>& given = {}) {
  LocalRef<jclass> cls(env, env->FindClass(className));
  // With no class, the lookup is skipped: FindClass has then left an exception pending, and the
  // block below clears it.
  const jmethodID id = cls ? env->GetStaticMethodID(cls.get(), name, signature) : nullptr;
  if (env->ExceptionCheck() || !id) {
    env->ExceptionClear();
    eng::log::warnOnce(std::string("example-host:") + name,
                       std::string("the Java host has no ") + className + "." + name);
    return nullptr;
  }
  // Holds the string references until the call has been made, since args carries bare handles.
  // LocalRef can be neither copied nor moved, hence the pointers.
  std::vector<std::unique_ptr<LocalRef<jstring>>> strings;
  std::vector<jvalue> args;
  for (const Arg& arg : given) {
    jvalue v{};
    if (const int* number = std::get_if<int>(&arg)) {
      // The union member set here must agree with the signature, which is what the VM reads the
      // array by.
      v.i = *number;
    } else {
      const auto& text = std::get<std::string>(arg);
      strings.push_back(std::make_unique<LocalRef<jstring>>(env, jni::newJavaString(env, text)));
      v.l = strings.back()->get();
    }
    args.push_back(v);
  }
  jobject result = nullptr;
  if (returnsObject)
    result = env->CallStaticObjectMethodA(cls.get(), id, args.data());
  else
    env->CallStaticVoidMethodA(cls.get(), id, args.data());
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    eng::log::warnOnce(std::string("example-host-threw:") + name,
                       std::string("the Java host's ") + name + " threw an exception");
  }
  return result;
}

}  // namespace

// "showRectangleBanner\ti:5" becomes the method showRectangleBanner with the int 5. The line is
// split at real tabs before text is unescaped, so an escaped tab inside a text does not end its
// field.
desktop::HostCall parseRecordedCall(const std::string& line, double t) {
  desktop::HostCall call{t, {}, {}};
  std::size_t start = 0;
  bool first = true;
  // Equality is allowed so that a tab at the very end still yields a last, empty text argument; an
  // empty line yields a call with an empty method name.
  while (start <= line.size()) {
    const std::size_t tab = line.find('\t', start);
    const std::string_view field = std::string_view(line).substr(
        start, tab == std::string::npos ? std::string::npos : tab - start);
    if (first) {
      call.method = field;
      first = false;
    } else if (field.starts_with("i:")) {
      int value = 0;
      // from_chars does not throw; a field without readable digits leaves the value at 0.
      std::from_chars(field.data() + 2, field.data() + field.size(), value);
      call.args.emplace_back(value);
    } else {
      // A field with neither prefix is kept whole as text.
      call.args.emplace_back(unescape(field.substr(field.starts_with("s:") ? 2 : 0)));
    }
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return call;
}

std::unique_ptr<ExampleJavaHost> ExampleJavaHost::start(const std::string& classPath,
                                                        std::string& error) {
  JavaVM* vm = desktopJavaVM({classPath, {}}, error);
  if (!vm) return nullptr;
  // Finds the VM through loadedJavaVM, which the step above has set.
  auto host = jni::startJniHost({kExampleActivityClass, kExampleAdServiceClass});
  if (!host) {
    error = "the Java host could not be started";
    return nullptr;
  }
  std::unique_ptr<ExampleJavaHost> example(new ExampleJavaHost(vm, std::move(host)));
  jni::AttachedEnv attached(vm);
  if (JNIEnv* env = attached.get()) {
    // The VM and its static state outlast a single host object, so answers and service state left
    // by an earlier one are reset here. The recorded calls are then taken and dropped, to keep
    // them out of the new log.
    callStatic(env, kExampleRecordClass, "clearAnswers", "()V", false);
    callStatic(env, kExampleAdServiceClass, "reset", "()V", false);
    LocalRef<jobject> dropped(
        env, callStatic(env, kExampleRecordClass, "take", "()[Ljava/lang/String;", true));
  }
  return example;
}

ExampleJavaHost::ExampleJavaHost(JavaVM* vm, std::unique_ptr<jni::JniHost> host)
    : vm_(vm), host_(std::move(host)) {}

void ExampleJavaHost::configure(const desktop::HostSettings& settings) {
  const auto ready = [this](const char* method, bool yes) {
    // A raw answer wins in either order: setAnswer marks the method, and a later configure passes
    // over it.
    if (!rawAnswers_.contains(method)) answer(method, yes ? "YES" : "NO");
  };
  ready("isLoadinterstitialAd", settings.interstitial);
  // The alert shares the interstitial's setting.
  ready("isAlertLoaded", settings.interstitial);
  ready("isIconLoaded", settings.icon);
  jni::AttachedEnv attached(vm_);
  if (JNIEnv* env = attached.get())
    callStatic(env, kExampleAdServiceClass, "setBannerHeight", "(I)V", false,
               {settings.bannerHeight});
}

void ExampleJavaHost::setAnswer(const std::string& method, const std::string& text) {
  rawAnswers_.insert(method);
  answer(method, text);
}

void ExampleJavaHost::answer(const std::string& method, const std::string& text) {
  jni::AttachedEnv attached(vm_);
  if (JNIEnv* env = attached.get())
    callStatic(env, kExampleRecordClass, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V",
               false, {method, text});
}

void ExampleJavaHost::notify(const std::string& kind) {
  jni::AttachedEnv attached(vm_);
  if (JNIEnv* env = attached.get())
    callStatic(env, kExampleAdServiceClass, "notifyFromThread", "(Ljava/lang/String;)V", false,
               {kind});
}

std::vector<desktop::HostCall> ExampleJavaHost::takeLog() {
  // Swapping hands over the calls and leaves log_ empty for the next take.
  std::vector<desktop::HostCall> taken;
  taken.swap(log_);
  return taken;
}

void ExampleJavaHost::collect() {
  jni::AttachedEnv attached(vm_);
  JNIEnv* env = attached.get();
  if (!env) return;
  LocalRef<jobject> lines(
      env, callStatic(env, kExampleRecordClass, "take", "()[Ljava/lang/String;", true));
  if (!lines) return;
  const auto array = static_cast<jobjectArray>(lines.get());
  // Read once, so the lines of one batch carry the same time.
  const double t = eng::Director::instance().time();
  for (jsize i = 0, n = env->GetArrayLength(array); i < n; ++i) {
    // Released on each pass, so a long record does not pile up local references.
    LocalRef<jobject> line(env, env->GetObjectArrayElement(array, i));
    log_.push_back(parseRecordedCall(jni::gameText(env, static_cast<jstring>(line.get())), t));
  }
}

void ExampleJavaHost::call(const std::string& method) {
  host_->call(method);
  collect();
}

void ExampleJavaHost::call(const std::string& method, int value) {
  host_->call(method, value);
  collect();
}

void ExampleJavaHost::call(const std::string& method, const std::string& text) {
  host_->call(method, text);
  collect();
}

void ExampleJavaHost::call(const std::string& method, int a, int b, int c, int d) {
  host_->call(method, a, b, c, d);
  collect();
}

std::optional<std::string> ExampleJavaHost::query(const std::string& method) {
  // The answer is already a C++ string here, so collecting afterwards cannot disturb it.
  // Collecting also happens when the query answered nothing.
  auto answer = host_->query(method);
  collect();
  return answer;
}

std::optional<std::string> ExampleJavaHost::query(const std::string& method, int value) {
  auto answer = host_->query(method, value);
  collect();
  return answer;
}

}  // namespace jvm
