/*
 * Shows 3, 2 and 1 for 0.55 seconds each, then restores the time scale, hides the panel and posts
 * ContinueGame.
 */
#include "game/level/hud/CountdownContinue.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UIText.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"

namespace ragtag {
namespace {

constexpr int FirstNumber = 3;
constexpr float BeatSeconds = 0.55f;
constexpr float EntryScale = 1.7f;

}  // namespace

Routine CountdownContinue::Count() {
    Entity& label = number->GetEntity();
    for (int left = FirstNumber; left > 0; --left) {
        number->SetText(std::to_string(left));
        label.SetLocalScale(EntryScale);
        Tween::Scale(label, 1, BeatSeconds / 2).SetEase(Ease::OutBack).RealTime();
        PlaySound("SpinTick");
        // Real time, as in the tween above, because the pause sets the time scale to 0.
        co_await RealSeconds(BeatSeconds);
    }
    Continue();
}

void CountdownContinue::Continue() {
    Time::SetScale(1);
    SetActive(false);
    PostEvent(EventID::ContinueGame, this);
}

}  // namespace ragtag
