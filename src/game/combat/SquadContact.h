/// How the things in a level know that it is the squad that they have touched or found.
#pragma once

#include "engine/physics/Collider.h"
#include "game/framework/Layers.h"

namespace ragtag {

class CharacterZombieBase;

/// A member's body, as opposed to its coin magnet or a wall.
inline bool IsSquadMember(const Collider& collider) { return collider.HasTag(Tags::Player); }
/// The member whose body it is, or null.
CharacterZombieBase* MemberOf(const Collider& collider);

}  // namespace ragtag
