/// One run of the engine, stepped frame by frame. It knows no window and no wall clock.
#pragma once

#include <cstdint>

#include "engine/core/Callback.h"

namespace ragtag {

/// Only one exists at a time. Destroying it destroys every entity and resets every `AppLocal`.
class Application {
public:
    /// A longer frame is cut to this, so a stall never turns into a leap.
    static constexpr float LongestFrame = 0.1f;

    explicit Application(std::uint64_t seed = 0);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    void Step(float realSeconds);
    /// Steps at 60 frames a second for that much real time.
    void Run(float realSeconds);

    /// Both tell the components when the value changes.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    static bool IsPaused();
    static bool IsFocused();

    static const char* Version();
    /// Raised as each frame begins, before anything in it runs.
    static Signal<>& FrameStarted();
    /// Raised after each frame, and once more when the application ends: the moment to flush.
    static Signal<>& FrameEnded();

private:
    void StepPhysics();
    void EndFrame();
};

}  // namespace ragtag
