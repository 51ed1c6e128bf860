/// From a collider that was touched or found to the squad member that it is the body of.
#pragma once

#include "engine/physics/Collider.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/Layers.h"

namespace ragtag {

/// Null for any other collider.
inline CharacterZombieBase* MemberOf(const Collider& collider) {
    return collider.HasTag(Tags::Player) ? collider.Get<CharacterZombieBase>() : nullptr;
}

}  // namespace ragtag
