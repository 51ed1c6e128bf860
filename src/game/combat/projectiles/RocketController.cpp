/*
 * Ends the flight as the base class does, then hits everything on the Character layer within the
 * radius with the rocket's own dame and isCritical.
 */
#include "game/combat/projectiles/RocketController.h"

#include "engine/physics/Physics.h"
#include "game/combat/Targets.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/framework/Layers.h"

namespace ragtag {

void RocketController::DestroyBullet(TypeBulletTrigger struck) {
    BulletBase::DestroyBullet(struck);
    Detonate();
}

void RocketController::Detonate() {
    characterAudioController->ShotAudioClip("Explosion");
    Physics::OverlapCircle(Position(), radius, MaskOf(Layers::Character), caught);
    for (const Collider* each : caught) Targets::Hit(*each, dame, isCritical);
}

}  // namespace ragtag
