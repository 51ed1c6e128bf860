/// Stops and restarts game time when a screen pauses the level.
#pragma once

#include <vector>

#include "game/framework/EventDispatcher.h"

namespace ragtag {

/// Pauses are not counted: one `ContinueGame` ends them all. A screen that is still open then pauses anew.
class TimeManager : public Component {
public:
    float slowdownFactor = 0.5f;

    void OnStart() override;
    void OnLateFrame() override;
    /// The time scale outlives the scene, and a pause must not.
    void OnDestroy() override { DoNormal(); }

    void SetPause(bool paused) { SetTimeScale(paused ? 0 : 1); }
    void SetTimeScale(float scale) { Time::SetScale(scale); }
    void Slomotion() { Slomotion(slowdownFactor); }
    /// Shortens the physics step too, so that slow motion stays smooth.
    void Slomotion(float scale);
    void DoNormal() { SetPause(false); }

private:
    void OnPauseGame(const Event& event);
    void OnContinueGame();

    std::vector<Ref<Component>> haltingScreens;
    bool continuedThisFrame = false;
};

}  // namespace ragtag
