#include "game/combat/props/WoodBoxBuffController.h"

#include "engine/core/Random.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {

/// Until play starts it cannot be hit, so the squad does not shoot it from the home screen.
void WoodBoxBuffController::OnCreate() {
    SetCollidersEnabled(false);
    RegisterListener(EventID::StartGame, {*this, &WoodBoxBuffController::OnStartGame});
}

void WoodBoxBuffController::OnStartGame() { SetCollidersEnabled(canAim); }

void WoodBoxBuffController::BreakPrivate() {
    const auto buff =
        Random::Range(0, 2) == 0 ? NamePrefabPool::BuffHealthItem : NamePrefabPool::BuffSpeedItem;
    PoolingManager::Instance().GetObject(buff, boxAnimation->Position());
    SpawnEffect(NamePrefabPool::DustDirtySmoke, Position(), 3);
}

}  // namespace ragtag
