/// How a turret or a drone picks the enemy to shoot at.
#pragma once

#include <vector>

#include "engine/scene/Entity.h"

namespace ragtag {

class ZombieBase;

class EnemySight {
public:
    /// Of the enemies on screen within `range` of `eye` that no wall hides, takes the nearest to `position`.
    void Search(Vec2 position, Vec2 eye, float range);
    /// Null when there is none, or it has died since the search.
    ZombieBase* Target() const;

private:
    Ref<ZombieBase> target;
    /// Kept for its capacity.
    std::vector<Collider*> nearby;
};

}  // namespace ragtag
