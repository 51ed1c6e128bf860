/// Plays one named state at a time: a pose that is a function of the state's progress, and timed events.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace ragtag {

struct AnimatorEvent {
    /// From 0, the moment the state is played, to 1, its end.
    float progress;
    Callback<> call;
};

struct AnimatorState {
    /// A string literal.
    std::string_view name;
    float seconds = 1;
    bool loop = false;
    /// Gets the progress from 0 to 1.
    std::function<void(float)> pose;
    /// In the order of their progress.
    std::vector<AnimatorEvent> events;
};

/// Stands still while it is disabled or inactive.
class Animator : public Component {
public:
    /// Runs on while the game is paused.
    bool realTime = false;
    /// Played from its start whenever the animator is enabled, if set.
    std::string_view stateOnEnable;

    /// Only while the object is being built.
    void AddState(AnimatorState state) { states.push_back(std::move(state)); }
    /// Poses the state's start and raises the events there before it returns. An unknown name is an error.
    void Play(std::string_view name);
    bool IsPlaying(std::string_view name) const { return current && current->name == name; }

    void OnEnable() override;
    void OnLateFrame() override;

private:
    void Show();

    std::vector<AnimatorState> states;
    const AnimatorState* current = nullptr;
    float elapsed = 0;
    size_t nextEvent = 0;
    /// Tells whether an event has played another state.
    unsigned plays = 0;
};

}  // namespace ragtag
