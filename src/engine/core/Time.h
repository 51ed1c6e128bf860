/// Game time, which follows the time scale, and real time, which does not. Both advance only with frames.
#pragma once

#include <cstdint>

#include "engine/core/AppLocal.h"

namespace ragtag {

/// The state behind `Time`. Only the application advances it.
struct FrameClock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    /// Game time that no physics step has covered yet.
    float unstepped = 0;
    std::int64_t frame = 0;
};

namespace Time {

inline double Now() { return AppLocal<FrameClock>().now; }
inline double RealNow() { return AppLocal<FrameClock>().realNow; }
/// The frame's game time; inside a physics step, the step's length.
inline float Delta() { return AppLocal<FrameClock>().delta; }
inline float RealDelta() { return AppLocal<FrameClock>().realDelta; }
inline std::int64_t Frame() { return AppLocal<FrameClock>().frame; }

inline float Scale() { return AppLocal<FrameClock>().scale; }
inline void SetScale(float scale) { AppLocal<FrameClock>().scale = scale; }

inline float FixedStep() { return AppLocal<FrameClock>().fixedStep; }
inline void SetFixedStep(float seconds) { AppLocal<FrameClock>().fixedStep = seconds; }
/// How far the frame lies between the last physics step and the next, from 0 to 1.
inline float StepFraction() { return AppLocal<FrameClock>().unstepped / FixedStep(); }

}  // namespace Time
}  // namespace ragtag
