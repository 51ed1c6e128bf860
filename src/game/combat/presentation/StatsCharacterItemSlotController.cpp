/*
 * Runs an icon's countdown by scaling its fill from 1 to 0, and lays the row out again whenever an
 * icon appears or goes.
 */
#include "game/combat/presentation/StatsCharacterItemSlotController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace ragtag {

void StatsCharacterItemSlotController::Active(float time) {
    // Without this, the countdown of an earlier call would go on writing the fill and hide the
    // renewed icon too soon.
    Tween::Kill(*this);
    SetFillAmount(1);
    SetActive(true);
    GetEntity().SetSiblingIndex(0);
    LayOutRow();
    Tween::Value(*this, 1, 0, time, [this](float amount) { SetFillAmount(amount); })
        .SetEase(Ease::Linear)
        .OnComplete({*this, &StatsCharacterItemSlotController::Deactive});
}

void StatsCharacterItemSlotController::Deactive() {
    Tween::Kill(*this);
    SetFillAmount(0);
    SetActive(false);
    LayOutRow();
}

void StatsCharacterItemSlotController::SetFillAmount(float amount) {
    fillCountdownImage->GetEntity().SetLocalScale({amount, 1});
}

void StatsCharacterItemSlotController::LayOutRow() const {
    constexpr float spacing = 0.54f;
    const std::vector<Entity*>& row = GetEntity().Parent()->Children();
    // Three shown icons start at -0.54 * 2 / 2 = -0.54 and stand at -0.54, 0 and 0.54. Hidden ones
    // take no place.
    float x = -spacing * static_cast<float>(std::ranges::count_if(row, &Entity::IsActiveSelf) - 1) / 2;
    for (Entity* icon : row) {
        if (!icon->IsActiveSelf()) continue;
        icon->SetLocalPosition({x, 0});
        x += spacing;
    }
}

}  // namespace ragtag
