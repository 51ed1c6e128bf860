/// What the squad shoots at: enemies, wooden boxes and dynamite boxes, all on the layer `Character`.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace ragtag {

class Collider;
class Entity;

namespace Targets {

bool IsTarget(const Collider& collider);
/// False for a collider that is no target.
bool IsOnScreen(const Collider& collider);
/// An enemy's chest, or a box's position.
Vec2 AimPoint(const Entity& target);
bool IsWallBetween(Vec2 from, Vec2 to);
/// Does nothing to a collider that is no target.
void Hit(const Collider& collider, std::int64_t damage, bool isCritical);

}  // namespace Targets
}  // namespace ragtag
