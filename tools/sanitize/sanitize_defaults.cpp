// Default options of the sanitizers, linked into every program of a
// sanitizer build: stop at the first fault with a stack trace, and read the
// leak suppressions of the system libraries from the repository.
//
// LeakSanitizer cannot run beside a Java VM: its check at exit stops every
// thread and faults on the VM's guard pages. A program started with
// `--host jvm` therefore runs with leak checking off; address and UB checks
// stay on.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

// Run before the sanitizers have mapped their shadow memory: not instrumented.
#define PINECAMP_BEFORE_SANITIZERS __attribute__((no_sanitize("address", "undefined")))

namespace {

// The string functions by hand, for the same reason as the system calls.
PINECAMP_BEFORE_SANITIZERS bool same(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// Whether the command line holds "--host jvm". Read with raw system calls:
// the sanitizers ask for their options before their own interceptors (of
// read and strlen among others) are set up.
PINECAMP_BEFORE_SANITIZERS bool startedWithTheJavaHost() {
  static char line[1 << 16];
  const long fd = syscall(SYS_openat, AT_FDCWD, "/proc/self/cmdline", O_RDONLY);
  if (fd < 0) return false;
  long size = 0;
  for (long got; size < static_cast<long>(sizeof line) - 1 &&
                 (got = syscall(SYS_read, fd, line + size, sizeof line - 1 - size)) > 0;)
    size += got;
  syscall(SYS_close, fd);
  line[size] = '\0';
  bool afterHost = false;
  for (const char* arg = line; arg < line + size;) {
    if (afterHost && same(arg, "jvm")) return true;
    afterHost = same(arg, "--host");
    while (*arg) ++arg;
    ++arg;
  }
  return false;
}

}  // namespace

extern "C" {

PINECAMP_BEFORE_SANITIZERS const char* __asan_default_options() {
  if (startedWithTheJavaHost())
    return "abort_on_error=1:detect_leaks=0:external_symbolizer_path=" PINECAMP_SYMBOLIZER;
  return "abort_on_error=1:detect_leaks=1:external_symbolizer_path=" PINECAMP_SYMBOLIZER;
}

const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1:external_symbolizer_path=" PINECAMP_SYMBOLIZER;
}

const char* __lsan_default_options() {
  return "suppressions=" PINECAMP_LSAN_SUPPRESSIONS;
}
}
