/// The off-screen pointer that gates, missions, teammates and crates carry.
#pragma once

#include "game/level/parts/Waypoint.h"

namespace ragtag {

/// Adds an inactive child that points at `owner` whenever it is activated.
Entity& AddWaypoint(Entity& owner, WaypointKind kind);
/// How far a goal's arrow bobs up and down, in world units.
inline constexpr float GoalArrowBob = 0.25f;
/// Adds an inactive arrow that bobs over a goal while it is in view.
Entity& AddGoalArrow(Entity& owner, Vec2 tip);

}  // namespace ragtag
