// Preloaded into a program (LD_PRELOAD), it follows the bytes the C heap has
// handed out (malloc's usable sizes, every thread) and writes the peak to
// standard error when the program exits: "heap peak: N bytes".
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<long long> inUse{0}, peak{0};

void* taken(void* block) {
  if (!block) return block;
  const long long now = inUse += static_cast<long long>(malloc_usable_size(block));
  long long seen = peak.load(std::memory_order_relaxed);
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return block;
}

void given(void* block) {
  if (block) inUse -= static_cast<long long>(malloc_usable_size(block));
}

__attribute__((destructor)) void report() {
  char line[64];
  const int n = std::snprintf(line, sizeof line, "heap peak: %lld bytes\n", peak.load());
  if (n > 0) (void)!write(2, line, static_cast<size_t>(n));
}

}  // namespace

extern "C" {

void* malloc(size_t size) {
  return taken(__libc_malloc(size));
}
void* calloc(size_t count, size_t size) {
  return taken(__libc_calloc(count, size));
}
void* realloc(void* block, size_t size) {
  const long long before = block ? static_cast<long long>(malloc_usable_size(block)) : 0;
  void* moved = __libc_realloc(block, size);
  if (moved || size == 0) inUse -= before;
  return taken(moved);
}
void free(void* block) {
  given(block);
  __libc_free(block);
}
void* memalign(size_t alignment, size_t size) {
  return taken(__libc_memalign(alignment, size));
}
void* aligned_alloc(size_t alignment, size_t size) {
  return taken(__libc_memalign(alignment, size));
}
int posix_memalign(void** out, size_t alignment, size_t size) {
  void* block = taken(__libc_memalign(alignment, size));
  if (!block) return 12;  // ENOMEM
  *out = block;
  return 0;
}
void* valloc(size_t size) {
  return taken(__libc_memalign(static_cast<size_t>(sysconf(_SC_PAGESIZE)), size));
}

}  // extern "C"
