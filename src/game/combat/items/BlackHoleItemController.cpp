/*
 * Turns the three trigger events into a pull: entering fixes a zombie's spot and stops its own
 * walking, staying drives it there, and leaving lets it walk again. Colliders for which Caught()
 * yields nothing are ignored.
 */
#include "game/combat/items/BlackHoleItemController.h"

#include "engine/core/Random.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/items/ItemIngameStatsConfig.h"

namespace ragtag {
namespace {

/// Each zombie is drawn to a spot of its own this near to the middle.
constexpr float HuddleRadius = 0.5f;

}  // namespace

BlackHoleItemController::BlackHoleItemController()
    : ItemField({.ball = NamePrefabPool::BlackHoleBall,
                 .explosion = NamePrefabPool::BlackHoleExplosion,
                 .landingSound = {},
                 .loopingSound = "BlackHoleActive",
                 .timeActive = ItemIngameStatsConfig::BlackHoleItemTimeActive}) {}

// The spot is drawn once per entry; a new one on every stay would keep the zombie darting about.
void BlackHoleItemController::OnTriggerEnter(Collider& other) {
    if (ZombieBase* zombie = Caught(other))
        zombie->SetSuckIn(true, Position() + Random::InsideUnitCircle() * HuddleRadius);
}

void BlackHoleItemController::OnTriggerStay(Collider& other) {
    if (ZombieBase* zombie = Caught(other))
        zombie->SuckInForce(ItemIngameStatsConfig::BlackHoleItemMagnetForce);
}

void BlackHoleItemController::OnTriggerExit(Collider& other) {
    if (ZombieBase* zombie = Caught(other)) zombie->SetSuckIn(false, {});
}

}  // namespace ragtag
