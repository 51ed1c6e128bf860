/// Coroutines that wait on the frame clock: `co_await Seconds(1)`, `RealSeconds`, `NextFrame`, `Until`,
/// or another routine.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/Time.h"

namespace ragtag {

/// Does nothing until `Component::StartRoutine` or a `co_await` takes it. Pass its arguments by value:
/// the caller's locals are gone after the first wait, and so are the captures of a coroutine lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// What the routine waits for: `isOver(awaiter)`, asked once a frame from the next frame on.
        bool (*isOver)(void*) = nullptr;
        void* awaiter = nullptr;
        std::int64_t suspendedInFrame = -1;

        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs on if the wait is over. True once the routine has finished.
    bool Advance() const;

    bool await_ready() const { return Advance(); }
    void await_suspend(Handle caller) { Suspend<&Routine::Advance>(caller, *this); }
    void await_resume() const {}

    template <auto IsOver, class Awaiter>
    static void Suspend(Handle routine, Awaiter& awaiter) {
        promise_type& promise = routine.promise();
        promise.isOver = [](void* self) -> bool { return (static_cast<Awaiter*>(self)->*IsOver)(); };
        promise.awaiter = &awaiter;
        promise.suspendedInFrame = Time::Frame();
    }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Frame times are sums of rounded steps, so a wait counts as over a hair early.
inline constexpr double TimeTolerance = 1e-5;

/// Waits at least one frame.
template <double (*Now)()>
class TimedWait {
public:
    explicit TimedWait(double seconds) : end(Now() + seconds - TimeTolerance) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) { Routine::Suspend<&TimedWait::IsOver>(routine, *this); }
    void await_resume() const {}

private:
    bool IsOver() const { return Now() >= end; }

    double end;
};

using Seconds = TimedWait<Time::Now>;
using RealSeconds = TimedWait<Time::RealNow>;
inline RealSeconds NextFrame() { return RealSeconds(0); }

/// Goes on at once when the condition already holds, else asks once a frame.
template <class Condition>
class Until {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "g++ 12 destroys such a lambda twice inside co_await: capture by reference instead");

public:
    explicit Until(Condition condition) : condition(condition) {}

    bool await_ready() { return static_cast<bool>(condition()); }
    void await_suspend(Routine::Handle routine) { Routine::Suspend<&Until::await_ready>(routine, *this); }
    void await_resume() const {}

private:
    Condition condition;
};

}  // namespace ragtag
