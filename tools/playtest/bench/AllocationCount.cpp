#include "playtest/bench/AllocationCount.h"

#include <dlfcn.h>

#include <cstdlib>

namespace {
// It belongs to the process, not to an application: the C library calls in before `main`.
thread_local std::uint64_t allocations = 0;
}  // namespace

std::uint64_t ragtag::AllocationCount() { return allocations; }

#ifdef __SANITIZE_ADDRESS__

/// The sanitizer owns the allocator, and reports here.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*memory*/, size_t /*size*/) { ++allocations; }

#else

// These stand in front of the C library's functions, or of a heap profiler's.
#define RAGTAG_COUNT_AND_CALL(function, ...)                                                     \
    static const auto next = reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function)); \
    ++allocations;                                                                               \
    return next(__VA_ARGS__)

extern "C" {
void* malloc(size_t size) noexcept { RAGTAG_COUNT_AND_CALL(malloc, size); }
void* calloc(size_t count, size_t size) noexcept { RAGTAG_COUNT_AND_CALL(calloc, count, size); }
void* realloc(void* memory, size_t size) noexcept { RAGTAG_COUNT_AND_CALL(realloc, memory, size); }
void* aligned_alloc(size_t alignment, size_t size) noexcept {
    RAGTAG_COUNT_AND_CALL(aligned_alloc, alignment, size);
}
int posix_memalign(void** memory, size_t alignment, size_t size) noexcept {
    RAGTAG_COUNT_AND_CALL(posix_memalign, memory, alignment, size);
}
}

#endif
