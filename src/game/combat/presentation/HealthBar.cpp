#include "game/combat/presentation/HealthBar.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace ragtag {
namespace {

constexpr float TrailDelay = 0.2f;
constexpr float TrailSeconds = 0.1f;
constexpr float ShownSeconds = 1;
constexpr std::string_view HideCall = "DelayDisableHealthParentObj";

}  // namespace

void HealthBar::UpdateDisplayHealth(float current, float max) {
    const float width = max > 0 ? std::clamp(current / max, 0.0f, 1.0f) * sizeDeltaFillHealth.x : 0;
    // A bar tells of a change: one that is only set again, as when a hero takes the stats of its level, stays
    // as it is, hidden or not.
    if (width == fillHealthImage->size->x && width == fillHealthFakeImage->size->x) return;
    CancelCall(HideCall);
    healthParentObj->SetActive(true);
    Tween::Kill(*fillHealthFakeImage);

    if (fillHealthImage->size->x > width) {
        Tween::Value(*fillHealthFakeImage, fillHealthFakeImage->size->x, width, TrailSeconds,
                     [this](float value) { SetWidth(*fillHealthFakeImage, value); })
            .SetEase(Ease::InOutSine)
            .SetDelay(isSubtract ? 0 : TrailDelay)
            // Every hit comes here, and a lambda is small enough to be stored without allocating.
            .OnComplete({*this, [this] { HideSoon(); }});
    } else {
        SetWidth(*fillHealthFakeImage, width);
        HideSoon();
    }
    SetWidth(*fillHealthImage, width);
}

void HealthBar::SetSortingOrder(int order) {
    const int change = order - std::exchange(sortingOrder, order);
    GetEntity().ForEachInChildren<Renderer>([&](Renderer& piece) { piece.sortingOrder += change; }, true);
}

void HealthBar::SetWidth(SpriteRenderer& fill, float width) const {
    fill.size = {width, sizeDeltaFillHealth.y};
}

void HealthBar::HideSoon() {
    isSubtract = false;
    CallAfter(HideCall, ShownSeconds, [this] { DelayDisableHealthParentObj(); });
}

}  // namespace ragtag
