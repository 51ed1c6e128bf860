#include "engine/scene/Routine.h"

#include <memory_resource>

namespace ragtag {
namespace {

/// Recycles coroutine frames, as steady play starts routines all the time.
std::pmr::memory_resource& Frames() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();  // Recycling would hide a use after free.
#else
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) { return Frames().allocate(size); }
void Routine::promise_type::operator delete(void* frame, size_t size) { Frames().deallocate(frame, size); }

bool Routine::Advance() const {
    // Starting further routines can move this object, but never the coroutine.
    const Handle running = handle;
    const promise_type& promise = running.promise();
    if (promise.isOver && (promise.suspendedInFrame == Time::Frame() || !promise.isOver(promise.awaiter)))
        return false;
    running.resume();
    return running.done();
}

}  // namespace ragtag
