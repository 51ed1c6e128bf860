/// How the things on a level's floor know that the squad has touched them.
#pragma once

#include "engine/physics/Collider.h"
#include "game/framework/Layers.h"

namespace ragtag {

/// A member's body, as opposed to its coin magnet or a wall.
inline bool IsSquadMember(const Collider& collider) { return collider.HasTag(Tags::Player); }

}  // namespace ragtag
