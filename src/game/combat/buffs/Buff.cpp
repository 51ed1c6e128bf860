/*
 * Ties a buff to one squad member, whose updates then drive it through the clock in TimedEffect.
 * Begin applies the bonus and shows the icon; End takes back speed or damage, while healing has
 * nothing to undo.
 */
#include "game/combat/buffs/Buff.h"

#include "game/combat/squad/CharacterZombieBase.h"

namespace ragtag {

void Buff::Apply(CharacterZombieBase* member, ZombieBase* /*enemy*/) {
    if (!member) return;
    character = member;
    member->SetActiveVFXBuffDebuff(Type(), true);
    // Needs a shared owner, which Clone provides; a buff on the stack would throw here.
    member->ApplyBuff(shared_from_this());
}

void Buff::Remove() {
    TimedEffect::Remove();
    if (character) character->RemoveBuff(*this);
}

HealthBuff::HealthBuff(float duration, int totalTurn, float tickHealthPercent)
    : Buff(duration), TickHealthPercent(tickHealthPercent) {
    // 5 seconds in 5 turns gives a tick a second, besides the heal in Begin.
    interval = duration / static_cast<float>(totalTurn);
}

void HealthBuff::Begin() {
    Tick();
    character->ShowBuffDebuff(Type(), Duration);
}

void HealthBuff::Tick() { character->InscreaseCurrentHealthWithPercent(TickHealthPercent); }

void SpeedBuff::Begin() {
    character->InscreaseSpeed(TickSpeed);
    character->ShowBuffDebuff(Type(), Duration);
}

void SpeedBuff::End() { character->ResetSpeed(); }

void DamageBuff::Begin() {
    character->InscreaseCurrentDameShootWithPercent(TickDamage);
    character->ShowBuffDebuff(Type(), Duration);
}

void DamageBuff::End() { character->ResetDamage(); }

}  // namespace ragtag
