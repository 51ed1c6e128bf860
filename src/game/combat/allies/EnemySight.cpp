/*
 * Holds the chosen enemy between searches and checks it again whenever it is read, so callers can
 * search seldom and ask often.
 */
#include "game/combat/allies/EnemySight.h"

#include "engine/physics/Physics.h"
#include "game/combat/Targets.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/framework/Layers.h"
#include "game/framework/Nearest.h"

namespace ragtag {

void EnemySight::Search(Vec2 position, Vec2 eye, float range) {
    Physics::OverlapCircle(eye, range, MaskOf(Layers::Character), nearby);
    const Collider* nearest = Nearest(nearby, position, [eye](const Collider& collider) {
        const auto* zombie = collider.Get<ZombieBase>();
        return zombie && zombie->onBecamVisible &&
               !Targets::IsWallBetween(eye, Targets::AimPoint(zombie->GetEntity()));
    });
    // A search that finds nobody clears the earlier target.
    target = nearest ? nearest->Get<ZombieBase>() : nullptr;
}

ZombieBase* EnemySight::Target() const {
    // The enemy may have been disabled or killed since the search, so it counts only while active
    // and alive.
    return target && target->IsActiveAndEnabled() && !target->IsDead() ? target.Get() : nullptr;
}

}  // namespace ragtag
