/*
 * Switches the flame's particles, collider, sound and damage trigger on and off as one, and shifts
 * the particles along with whoever carries them. SetDame hands the damage to the trigger and sets
 * the bearer that OnFrame follows; with a null bearer the particles stay where they are.
 * EnableFlame and DisableFlame then bound each burst.
 */
#include "game/combat/projectiles/FlameThrowerBulletController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Entity.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/projectiles/TriggerDamageEnemyController.h"
#include "game/combat/squad/CharacterZombieBase.h"

namespace ragtag {

// StartHitStay does nothing unless this flag is already set, so without it the first burst would
// not pulse.
void FlameThrowerBulletController::OnCreate() { flameTriggerDame->SetCanHitStay(true); }

void FlameThrowerBulletController::SetDame(std::int64_t value, bool valueCrit,
                                           CharacterZombieBase* charBase) {
    flameTriggerDame->SetDame(value, valueCrit, charBase);
    bearer = charBase;
    if (bearer) bearerWasAt = bearer->Position();
}

// The fire walks with its bearer, or running into it would make it look shorter than it burns.
void FlameThrowerBulletController::OnFrame() {
    if (!bearer) return;
    flameThrowerParticle->Shift(bearer->Position() - bearerWasAt);
    bearerWasAt = bearer->Position();
}

void FlameThrowerBulletController::EnableFlame() {
    flameThrowerParticle->Play();
    colliderFlame->SetActive(true);
    flameAudioSource->Play();
    flameTriggerDame->StartHitStay();
}

void FlameThrowerBulletController::DisableFlame() {
    flameThrowerParticle->Stop();
    colliderFlame->SetActive(false);
    flameAudioSource->StopAudioClip();
    // Sets the stay flag again, which lets the next StartHitStay through.
    flameTriggerDame->EndHitStay();
}

}  // namespace ragtag
