/*
 * Drops a fireball on the object's position and strikes what lies within the radius when it lands.
 * OnEnable sets the damage that Detonate deals, so the object must be enabled before Active is
 * called.
 */
#include "game/combat/items/RocketItemIngameController.h"

#include "engine/physics/Physics.h"
#include "game/combat/items/FallingItem.h"
#include "game/combat/items/ItemDamage.h"
#include "game/combat/items/ItemIngameStatsConfig.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/framework/Layers.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

constexpr float FallSpeed = 100;
constexpr float ExplosionSeconds = 2;

}  // namespace

void RocketItemIngameController::OnEnable() {
    // Worked out anew at each enabling, as a pooled rocket can come back after the total has
    // changed. A total of 150 gives 300.
    dame = ItemDamage(ItemIngameStatsConfig::RocketItemDamePercent);
}

void RocketItemIngameController::Active() {
    FallingItem::Drop(NamePrefabPool::Fireball, Position(), FallSpeed, Ease::InOutQuart,
                      {*this, &RocketItemIngameController::Detonate});
}

void RocketItemIngameController::Detonate() {
    characterAudioController->ShotAudioClip("RocketRainExplosion");
    Physics::OverlapCircle(Position(), radius, MaskOf(Layers::Character), struck);
    for (Collider* target : struck) StrikeWithItem(*target, dame, false);
    SpawnEffect(NamePrefabPool::FireballExplosion, Position(), ExplosionSeconds);
    PoolingManager::Instance().DisableObject(GetEntity(), ExplosionSeconds);
}

}  // namespace ragtag
