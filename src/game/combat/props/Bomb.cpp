/*
 * Counts bombs in and out of the level: ItemBoom adds one when a squad member touches it, and
 * TargetBoom spends one to start its countdown and explode. In both, hasTarget lets only the first
 * accepted touch count.
 */
#include "game/combat/props/Bomb.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/combat/SquadContact.h"
#include "game/framework/AudioManager.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/ZombieModeManager.h"

namespace ragtag {
namespace {

constexpr int FuseSeconds = 5;

}  // namespace

void ItemBoom::OnTriggerEnter(Collider& other) {
    // The squad test runs first, so a touch by anything else does not use up the item.
    if (!IsSquadMember(other) || std::exchange(hasTarget, true)) return;
    ZombieModeManager::Instance().CollectBoom(1);
    SetActive(false);
}

void TargetBoom::OnTriggerEnter(Collider& other) {
    auto& level = ZombieModeManager::Instance();
    if (hasTarget || !IsSquadMember(other) || level.boomCollect <= 0) return;
    hasTarget = true;
    level.CollectBoom(-1);
    StartRoutine(CountDown());
}

Routine TargetBoom::CountDown() {
    imgBoom->color = Color::White();
    txt_CountDown->SetActive(true);
    // Shows 5, 4, 3, 2 and 1 for a second each, so the blast comes five seconds after the bomb is
    // placed.
    for (int left = FuseSeconds; left > 0; --left) {
        txt_CountDown->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    txt_CountDown->SetText("0");
    compeledBoom();
    SpawnEffect(NamePrefabPool::Explosion, Position(), 2);
    PlaySound("DynamicExplosion");
    SetActive(false);
}

}  // namespace ragtag
