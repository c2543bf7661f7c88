// Default options of the sanitizers, linked into every program of a
// sanitizer build: stop at the first fault with a stack trace, and read the
// leak suppressions of the system libraries from the repository.
extern "C" {

const char* __asan_default_options() {
  return "abort_on_error=1:detect_leaks=1:external_symbolizer_path=" PINECAMP_SYMBOLIZER;
}

const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1:external_symbolizer_path=" PINECAMP_SYMBOLIZER;
}

const char* __lsan_default_options() {
  return "suppressions=" PINECAMP_LSAN_SUPPRESSIONS;
}
}
