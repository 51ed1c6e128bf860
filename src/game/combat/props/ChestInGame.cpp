/*
 * Opens on the first touch by a squad member and, when the opening animation completes, spawns ten
 * coins at the chest.
 */
#include "game/combat/props/ChestInGame.h"

#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/SquadContact.h"
#include "game/combat/pickups/ItemIngameControllerBase.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

constexpr int CoinsInside = 10;

}  // namespace

void ChestInGame::OnEnable() {
    // Cleared on each enabling, so a chest that is switched off and on again can be opened once
    // more.
    gotCoins = false;
    mainSkeleton->Play("idle", {.loop = true});
}

void ChestInGame::OnTriggerEnter(Collider& other) {
    if (!IsSquadMember(other) || std::exchange(gotCoins, true)) return;
    mainSkeleton->Play("open", {.onComplete = {*this, &ChestInGame::ScatterCoins}});
}

void ChestInGame::ScatterCoins() {
    const Vec2 here = Position();
    for (int i = 0; i < CoinsInside; ++i)
        Spawn<ItemIngameControllerBase>(NamePrefabPool::CoinIngame, here).EffectMoveItem(here.x, here.y);
}

}  // namespace ragtag
