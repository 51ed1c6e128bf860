#include "game/combat/projectiles/FlameThrowerBulletController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Entity.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/projectiles/TriggerDamageEnemyController.h"

namespace ragtag {

void FlameThrowerBulletController::OnCreate() { flameTriggerDame->SetCanHitStay(true); }

void FlameThrowerBulletController::SetDame(std::int64_t value, bool valueCrit, CharacterZombieBase* charBase) {
    flameTriggerDame->SetDame(value, valueCrit, charBase);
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
    flameTriggerDame->EndHitStay();
}

}  // namespace ragtag
