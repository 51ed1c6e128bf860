#include "game/level/parts/TimeManager.h"

#include "game/framework/BaseUIMenu.h"

namespace ragtag {

void TimeManager::OnStart() {
    RegisterListener(EventID::PauseGame, {*this, &TimeManager::OnPauseGame});
    RegisterListener(EventID::ContinueGame, {*this, &TimeManager::OnContinueGame});
}

void TimeManager::OnPauseGame(const Event& event) {
    SetPause(true);
    if (!dynamic_cast<BaseUIMenu*>(event.sender)) return;
    std::erase(haltingScreens, event.sender);
    haltingScreens.emplace_back(event.sender);
}

void TimeManager::OnContinueGame() {
    DoNormal();
    continuedThisFrame = true;
}

/// A crate, a mission and the settings can all open in one frame, and then they close one by one. This waits
/// for the frame's end, so that the new pause reaches every listener after the event that ended the old one.
void TimeManager::OnLateFrame() {
    if (!std::exchange(continuedThisFrame, false)) return;
    std::erase_if(haltingScreens,
                  [](const Component* screen) { return !screen || !screen->IsActiveAndEnabled(); });
    if (!haltingScreens.empty()) PostEvent(EventID::PauseGame, haltingScreens.back());
}

void TimeManager::Slomotion(float scale) {
    SetTimeScale(scale);
    Time::SetFixedStep(scale * FrameClock().fixedStep);
}

}  // namespace ragtag
