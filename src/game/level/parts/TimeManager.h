/// Stops and restarts game time when a screen pauses the level.
#pragma once

#include "game/framework/EventDispatcher.h"

namespace ragtag {

class TimeManager : public Component {
public:
    float slowdownFactor = 0.5f;

    void OnStart() override {
        RegisterListener(EventID::PauseGame, {*this, &TimeManager::Pause});
        RegisterListener(EventID::ContinueGame, {*this, &TimeManager::DoNormal});
    }

    void SetPause(bool paused) { SetTimeScale(paused ? 0 : 1); }
    void SetTimeScale(float scale) { Time::SetScale(scale); }
    void Slomotion() { Slomotion(slowdownFactor); }
    /// Shortens the physics step too, so that slow motion stays smooth.
    void Slomotion(float scale) {
        SetTimeScale(scale);
        Time::SetFixedStep(scale * FrameClock().fixedStep);
    }
    void DoNormal() { SetPause(false); }

private:
    void Pause() { SetPause(true); }
};

}  // namespace ragtag
