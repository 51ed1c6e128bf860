/*
 * Slows zombies while they stand in the field, with isFreeze to remember which have been slowed.
 * Entering sets the flag and the speed factor, and leaving resets both.
 */
#include "game/combat/items/FreezeAreaItemController.h"

#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/items/ItemIngameStatsConfig.h"

namespace ragtag {

FreezeAreaItemController::FreezeAreaItemController()
    : ItemField({.ball = NamePrefabPool::FreezeAreaBall,
                 .explosion = NamePrefabPool::FreezeAreaExplosion,
                 .landingSound = "FreezeExplosion",
                 .loopingSound = "FreezeAreaActive",
                 .timeActive = ItemIngameStatsConfig::FreezeAreaItemTimeActive}) {}

void FreezeAreaItemController::OnTriggerEnter(Collider& other) {
    if (ZombieBase* zombie = Caught(other)) {
        zombie->isFreeze = true;
        zombie->ChangeSpeedMoveWithPercent(false, ItemIngameStatsConfig::FreezeAreaItemFreezeForcePecent);
    }
}

void FreezeAreaItemController::OnTriggerStay(Collider& other) {
    // Where two patches overlap, leaving one must not thaw a zombie that stands on the other.
    const ZombieBase* zombie = Caught(other);
    // The flag also keeps the factor from being set again on every stay event.
    if (zombie && !zombie->isFreeze) OnTriggerEnter(other);
}

// Lifts the frost even if another patch still covers the zombie; the next stay event from that
// patch puts it back.
void FreezeAreaItemController::OnTriggerExit(Collider& other) {
    if (ZombieBase* zombie = Caught(other)) {
        zombie->isFreeze = false;
        zombie->ResetSpeedMove();
    }
}

}  // namespace ragtag
