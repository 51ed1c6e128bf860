/// A hole in the floor that zombies climb out of.
#pragma once

#include "engine/scene/Component.h"
#include "game/config/GameTypes.h"

namespace ragtag {

class SkeletonModel;
class ZombieBase;

class GroundPosSpawnZombieController : public Component {
public:
    Ref<SkeletonModel> mainSkeleton;

    /// A zombie of that kind from its pool, standing here and ready for `SpawInRoom`.
    ZombieBase& TakeZombie(ZombieType type) const;
    void PlaySpawnAnim();

private:
    void EndSpawnAnim();

    bool isRunningAnim = false;
};

}  // namespace ragtag
