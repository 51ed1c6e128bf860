/*
 * Keeps a mutex-guarded queue of functions, which running and dropping first take out whole, so
 * that no work runs or is destroyed under the lock.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace ragtag::MainThread {
namespace {

// Not an AppLocal, which only the main thread may touch.
constinit std::mutex mutex;
constinit std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

}  // namespace

void Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(work));
}

// Work may post more work without a deadlock; it lands in the emptied queue and waits for the next
// call.
void RunPosted() {
    for (const auto& work : TakePosted()) Survive("posted work", work);
}

void DropPosted() { TakePosted(); }

}  // namespace ragtag::MainThread
