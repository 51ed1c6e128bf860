/*
 * Moves the current state's clock on each late frame, and `Show` turns it into a pose, due events
 * and the wrap or end.
 */
#include "engine/tween/Animator.h"

#include "engine/scene/Entity.h"

namespace ragtag {

void Animator::Play(std::string_view name) {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    if (found == states.end()) return Log::Error("{} has no animator state \"{}\"", GetEntity().name, name);
    current = &*found;
    elapsed = 0;
    nextEvent = 0;
    ++plays;
    Show();
}

void Animator::OnEnable() {
    if (!stateOnEnable.empty()) Play(stateOnEnable);
}

void Animator::OnLateFrame() {
    if (!current) return;
    elapsed += realTime ? Time::RealDelta() : Time::Delta();
    Show();
}

void Animator::Show() {
    const AnimatorState& state = *current;
    const float progress = elapsed + TimeTolerance >= state.seconds ? 1 : elapsed / state.seconds;
    if (state.pose) state.pose(progress);

    for (const unsigned play = plays;
         nextEvent < state.events.size() && state.events[nextEvent].progress <= progress;) {
        state.events[nextEvent++].call();
        // That event's `Play` has already shown the new state and reset the clock, so nothing here
        // may touch them.
        if (plays != play) return;
    }
    if (progress < 1) return;
    // Keeps the remainder so that loops do not drift: 1.05 s into a one-second state leaves 0.05.
    elapsed -= state.seconds;
    nextEvent = 0;
    if (!state.loop) current = nullptr;
}

}  // namespace ragtag
