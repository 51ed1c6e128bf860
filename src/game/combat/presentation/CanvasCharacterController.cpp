/*
 * Adds a low-health look, status icons and a link to the boss bar to the plain health bar.
 * UpdateDisplayHealth decides isLow when it is given new values, and OnLateFrame only reads it to
 * drive the pulse.
 */
#include "game/combat/presentation/CanvasCharacterController.h"

#include "engine/render/SpriteRenderer.h"
#include "game/combat/presentation/StatsCharacterItemSlotController.h"
#include "game/combat/presentation/WoundTint.h"
#include "game/level/hud/GamePlayUI.h"

namespace ragtag {

using Slot = StatsCharacterItemSlotController;

namespace {

/// How much a low bar swells at the top of its pulse, in step with the body's throb.
constexpr float PulseSwell = 0.18f;

}  // namespace

void CanvasCharacterController::OnCreate() {
    HealthBar::OnCreate();
    DeactiveAll();
}

void CanvasCharacterController::UpdateDisplayHealth(float current, float max) {
    HealthBar::UpdateDisplayHealth(current, max);
    // Without a low sprite isLow stays false, so such a bar never pulses either.
    if (!lowHealthSprite.empty()) {
        isLow = WoundTint::IsLow(current, max);
        fillHealthImage->SetSprite(isLow ? lowHealthSprite : healthySprite);
        // OnLateFrame stops setting the scale once health is no longer low, and the bar would stay
        // at whatever size the pulse had reached.
        if (!isLow) healthParentObj->SetLocalScale(1);
    }
    if (isBoss && GamePlayUI::Exists()) GamePlayUI::Instance().CheckBossProgress(current, max);
}

void CanvasCharacterController::OnLateFrame() {
    if (!isLow) return;
    // A throb of 0.5 gives a scale of 1.09.
    healthParentObj->SetLocalScale(1 + PulseSwell * WoundTint::Throb());
}

void CanvasCharacterController::ActiveBuffAndDebuff(BuffDebuffType type, float time) {
    for (Slot* slot : listStatsSlot) {
        // A slot has both a buff type and an item type, so its kind must match too, or an item's
        // slot could answer for a buff.
        if (slot->typeStatus == Slot::TypeStatus::BuffAndDebuff && slot->type == type)
            return slot->Active(time);
    }
}

void CanvasCharacterController::ActiveItem(ItemIngameType type, float time) {
    for (Slot* slot : listStatsSlot) {
        if (slot->typeStatus == Slot::TypeStatus::Item && slot->itemIngameType == type)
            return slot->Active(time);
    }
}

void CanvasCharacterController::DeactiveAll() {
    for (Slot* slot : listStatsSlot) slot->Deactive();
}

}  // namespace ragtag
