/*
 * Hits the squad members whose colliders lie within 3 units at the moment of detonation, then
 * plays the explosion sound even if nobody was caught.
 */
#include "game/combat/enemies/DynamiteController.h"

#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/SquadContact.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/Layers.h"

namespace ragtag {

void DynamiteController::Detonate() {
    Physics::OverlapCircle(Position(), radius, MaskOf(Layers::CharacterMain), caught);
    for (const Collider* collider : caught) {
        // A collider on this layer need not belong to a squad member, in which case MemberOf gives
        // null.
        if (CharacterZombieBase* member = MemberOf(*collider)) member->Hit(dame);
    }
    characterAudioController->ShotAudioClip("DynamicExplosion");
}

float DynamiteController::GetDurationParticle() const { return mainParticle->Duration(); }

}  // namespace ragtag
