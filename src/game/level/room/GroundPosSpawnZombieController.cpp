/*
 * Takes zombies from the pool of their kind at the hole's position and plays the hole's animation,
 * which falls back to a looping idle.
 */
#include "game/level/room/GroundPosSpawnZombieController.h"

#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/level/room/RoomController.h"

namespace ragtag {

ZombieBase& GroundPosSpawnZombieController::TakeZombie(ZombieType type) const {
    auto& zombie = Spawn<ZombieBase>(RoomController::GetNameZombiePooling(type), Position());
    zombie.SetZombieType(type);
    return zombie;
}

void GroundPosSpawnZombieController::PlaySpawnAnim() {
    // Reads the old flag and sets it in one step, so a zombie that comes out mid-animation doesn't
    // restart it.
    if (std::exchange(isRunningAnim, true)) return;
    mainSkeleton->Play("spawn", {.onComplete = {*this, &GroundPosSpawnZombieController::EndSpawnAnim}});
}

void GroundPosSpawnZombieController::EndSpawnAnim() {
    isRunningAnim = false;
    mainSkeleton->Play("idle", {.loop = true});
}

}  // namespace ragtag
