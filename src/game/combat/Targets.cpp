#include "game/combat/Targets.h"

#include "engine/physics/Physics.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/props/DynamiteBoxController.h"
#include "game/combat/props/WoodBoxBuffController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/Layers.h"

namespace ragtag::Targets {
namespace {

/// Calls `visit` with the target's component, and tells whether there is one.
template <class Visit>
bool WithTarget(const Collider& collider, Visit visit) {
    const auto found = [&](auto* target) {
        if (target) visit(*target);
        return target != nullptr;
    };
    if (collider.HasTag(Tags::Enemy)) return found(collider.Get<ZombieBase>());
    if (collider.HasTag(Tags::WoodBoxBuff)) return found(collider.Get<WoodBoxBuffController>());
    if (collider.HasTag(Tags::DynamiteBox)) return found(collider.Get<DynamiteBoxController>());
    return false;
}

}  // namespace

bool IsTarget(const Collider& collider) {
    return WithTarget(collider, [](const auto&) {});
}

bool IsOnScreen(const Collider& target) {
    bool isVisible = false;
    WithTarget(target, [&](const auto& found) { isVisible = found.onBecamVisible; });
    return isVisible;
}

Vec2 AimPoint(const Entity& target) {
    return target.Position() + (target.tag == Tags::Enemy ? CharacterZombieBase::ToChest : Vec2{});
}

bool IsWallBetween(Vec2 from, Vec2 to) { return Physics::Linecast(from, to, MaskOf(Layers::Wall)).has_value(); }

void Hit(const Collider& collider, std::int64_t damage, bool isCritical) {
    WithTarget(collider, [&]<class Target>(Target& target) {
        if constexpr (std::same_as<Target, ZombieBase>) {
            target.Hit(damage, isCritical);
        } else {
            target.Hit(damage);
        }
    });
}

}  // namespace ragtag::Targets
