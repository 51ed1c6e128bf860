#include "game/combat/presentation/CanvasCharacterController.h"

#include "game/combat/presentation/StatsCharacterItemSlotController.h"
#include "game/level/hud/GamePlayUI.h"

namespace ragtag {

using Slot = StatsCharacterItemSlotController;

void CanvasCharacterController::OnCreate() {
    HealthBar::OnCreate();
    DeactiveAll();
}

void CanvasCharacterController::UpdateDisplayHealth(float current, float max) {
    HealthBar::UpdateDisplayHealth(current, max);
    if (isBoss && GamePlayUI::Exists()) GamePlayUI::Instance().CheckBossProgress(current, max);
}

void CanvasCharacterController::ActiveBuffAndDebuff(BuffDebuffType type, float time) {
    for (Slot* slot : listStatsSlot) {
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
