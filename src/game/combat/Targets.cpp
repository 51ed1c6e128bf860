/*
 * Lets shooting code treat enemies and breakable boxes alike, by looking for either component on
 * the collider. The functions keep no state, and where the two kinds differ the enemy is tried
 * first.
 */
#include "game/combat/Targets.h"

#include "engine/physics/Physics.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/props/BreakableBox.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/Layers.h"

namespace ragtag::Targets {

bool IsTarget(const Collider& collider) { return collider.Get<ZombieBase>() || collider.Get<BreakableBox>(); }

bool IsOnScreen(const Collider& collider) {
    if (const auto* enemy = collider.Get<ZombieBase>()) return enemy->onBecamVisible;
    const auto* box = collider.Get<BreakableBox>();
    return box && box->onBecamVisible;
}

Vec2 AimPoint(const Entity& target) {
    // Goes by the entity's tag rather than its components, so only what is tagged as an enemy is
    // aimed at above its position.
    return target.Position() + (target.tag == Tags::Enemy ? CharacterZombieBase::ToChest : Vec2{});
}

bool IsWallBetween(Vec2 from, Vec2 to) {
    return Physics::Linecast(from, to, MaskOf(Layers::Wall)).has_value();
}

void Hit(const Collider& collider, std::int64_t damage, bool isCritical) {
    if (auto* enemy = collider.Get<ZombieBase>()) return enemy->Hit(damage, isCritical);
    // A box takes the damage but is not told whether it was critical.
    if (auto* box = collider.Get<BreakableBox>()) box->Hit(damage);
}

}  // namespace ragtag::Targets
