/*
 * Plays one entry and exit per showing, fading and scaling together.
 */
#include "game/level/hud/PassingBanner.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/framework/PopupAnimation.h"

namespace ragtag {
namespace {

/// Opaque well before it has settled, as a popup is.
constexpr float FadeInSeconds = PopupAnimation::OpenSeconds / 2.5f;

}  // namespace

Routine PassingBanner::Pass() {
    constexpr float in = PopupAnimation::OpenSeconds;
    constexpr float out = PopupAnimation::CloseSeconds;
    CanvasGroup& group = *Ref(GetEntity().Get<CanvasGroup>());
    // Tweens from an earlier showing would otherwise fight the new ones over alpha and scale.
    Tween::Kill(group);
    Tween::Kill(GetEntity());
    group.alpha = 0;
    GetEntity().SetLocalScale(SmallScale);
    Tween::Fade(group, 1, FadeInSeconds).RealTime();
    Tween::Scale(GetEntity(), 1, in).SetEase(Ease::OutBack).RealTime();
    // The exit is part of the total time, so the wait is shortened by its length.
    co_await RealSeconds(seconds - out);
    Tween::Fade(group, 0, out).SetEase(Ease::InQuad).RealTime();
    Tween::Scale(GetEntity(), SmallScale, out).SetEase(Ease::InBack).RealTime();
}

}  // namespace ragtag
