/*
 * Supplies the blast for a breaking box: damage to everything on the Character layer within the
 * radius, always as a critical, then fire, sound and a camera shake.
 */
#include "game/combat/props/DynamiteBoxController.h"

#include "engine/physics/Physics.h"
#include "game/combat/Targets.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Layers.h"
#include "game/framework/PoolingManager.h"
#include "game/level/parts/CameraController.h"

namespace ragtag {

void DynamiteBoxController::BreakPrivate() {
    std::vector<Collider*> caught;
    Physics::OverlapCircle(Position(), radius, MaskOf(Layers::Character), caught);
    // If a hit breaks another dynamite box, that blast can run inside this loop; a box breaks only
    // once, so the chain ends.
    for (const Collider* collider : caught) Targets::Hit(*collider, dame, true);
    SpawnEffect(NamePrefabPool::ExplosionFire, Position(), 3);
    PlaySound("DynamicExplosion");
    CameraController::Instance().ShakeCamera();
}

}  // namespace ragtag
