/// The buffs and debuffs on a squad member, and how they show.
#include "engine/render/ParticleSystem.h"
#include "game/combat/buffs/Buff.h"
#include "game/combat/buffs/Debuff.h"
#include "game/combat/presentation/CanvasCharacterController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {

// Passes timed effects to two lists that take nothing new once the member is out of play, updates
// those lists, and shows effects as particles on the body and countdown icons on the head bar. The
// particles are spawned when first needed and kept for reuse. A shield hides new poison from both
// displays.
void CharacterZombieBase::ApplyBuff(std::shared_ptr<Buff> buff) {
    if (!IsOutOfPlay()) buffs.Add(std::move(buff));
}

void CharacterZombieBase::ApplyDebuff(std::shared_ptr<Debuff> debuff) {
    if (!IsOutOfPlay()) debuffs.Add(std::move(debuff));
}

void CharacterZombieBase::HandleDebuffs() { debuffs.Update(); }

void CharacterZombieBase::HandleBuffs() {
    // A debuff may have killed it a moment ago.
    if (!isDead) buffs.Update();
}

void CharacterZombieBase::SetActiveVFXBuffDebuff(BuffDebuffType kind, bool active) {
    // The effect is refused then, so nothing would ever switch its particles off.
    if (active && IsOutOfPlay()) return;
    // The shield blocks only switching on. Switching off must pass, because `ActiveShieldTime`
    // raises both shield flags before it stops the poison particles.
    if (kind == BuffDebuffType::PoisonDebuff && !(active && IsShielded()))
        SwitchParticle(poisonDebuffVFX, NamePrefabPool::PoisonDebuffVFX, ToChest, active);
    if (kind == BuffDebuffType::PowBuff)
        SwitchParticle(buffPowVFX, NamePrefabPool::BuffPowOnceVFX, {}, active);
    if (kind == BuffDebuffType::HealthBuff)
        SwitchParticle(buffHealthVFX, NamePrefabPool::BuffHealthVFX, {}, active);
}

void CharacterZombieBase::SwitchParticle(Ref<ParticleSystem>& particle, NamePrefabPool pool, Vec2 offset,
                                         bool active) {
    if (!active) {
        if (particle) particle->Stop();
        return;
    }
    if (!particle) particle = Spawn<ParticleSystem>(pool, Position() + offset, &GetEntity());
    // A second effect of the same kind leaves particles that are already playing alone, so they
    // don't start over.
    if (!particle->IsPlaying()) particle->Play();
}

void CharacterZombieBase::ShowBuffDebuff(BuffDebuffType kind, float time) {
    using enum BuffDebuffType;
    if (kind == HealthBuff || kind == SpeedBuff || kind == DamageBuff ||
        (kind == PoisonDebuff && !IsShielded()))
        canvasCharacterController->ActiveBuffAndDebuff(kind, time);
}

void CharacterZombieBase::DisableAllVFX() {
    // A particle that was never needed is still null here. The others are only stopped, so
    // `SwitchParticle` can play them again.
    for (ParticleSystem* particle : {buffHealthVFX, poisonDebuffVFX, buffPowVFX}) {
        if (particle) particle->Stop();
    }
}

}  // namespace ragtag
