#include "game/level/hud/PassingBanner.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace ragtag {
namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float EntryScale = 1.6f;

}  // namespace

Routine PassingBanner::Pass() {
    CanvasGroup& group = *Ref(GetEntity().Get<CanvasGroup>());
    Tween::Kill(group);
    group.alpha = 0;
    GetEntity().SetLocalScale(EntryScale);
    Tween::Fade(group, 1, FadeSeconds / 2).RealTime();
    Tween::Scale(GetEntity(), 1, FadeSeconds).SetEase(Ease::OutBack).RealTime();
    co_await RealSeconds(seconds - FadeSeconds);
    Tween::Fade(group, 0, FadeSeconds).RealTime();
}

}  // namespace ragtag
