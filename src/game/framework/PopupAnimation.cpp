/*
 * Enabling the component starts the opening routine and `Close` the closing one, both under the
 * name "Animate", so that the later takes over. Each sets fade and scale frame by frame, then
 * lifts the blocker and tells the owner.
 */
#include "game/framework/PopupAnimation.h"

#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "game/framework/BaseUIMenu.h"

namespace ragtag {
namespace {

constexpr float SmallScale = 0.75f;
/// The popup is opaque well before it has settled.
constexpr float FadeInPace = 2.5f;

}  // namespace

void PopupAnimation::OnEnable() { RestartRoutine("Animate", OpenPopup()); }

void PopupAnimation::Close() {
    if (!std::exchange(closing, true)) RestartRoutine("Animate", ClosePopup());
}

Routine PopupAnimation::OpenPopup() {
    Block(true);
    for (float t = 0; t < 1; t += Time::RealDelta() / OpenSeconds) {
        // At a pace of 2.5 the alpha is full at t = 0.4, about 0.11 of the 0.28 seconds.
        Pose(Clamp01(t * FadeInPace), Lerp(SmallScale, 1, Eased(Ease::OutBack, t)));
        co_await NextFrame();
    }
    Pose(1, 1);
    Block(false);
    owner->OnOpened();
}

Routine PopupAnimation::ClosePopup() {
    Block(true);
    // Closing starts from the present pose, so a half-open popup does not jump.
    const float alpha = canvasGroup->alpha;
    const float scale = panel->LocalScale().x;
    for (float t = 0; t < 1; t += Time::RealDelta() / CloseSeconds) {
        Pose(alpha * (1 - t * t), Lerp(scale, SmallScale, Eased(Ease::InBack, t)));
        co_await NextFrame();
    }
    Pose(0, SmallScale);
    Block(false);
    owner->OnClosed();
}

void PopupAnimation::Block(bool blocked) {
    blockClickObj->SetAsLastSibling();
    blockClickObj->SetActive(blocked);
}

void PopupAnimation::Pose(float alpha, float scale) {
    canvasGroup->alpha = alpha;
    panel->SetLocalScale(scale);
}

}  // namespace ragtag
