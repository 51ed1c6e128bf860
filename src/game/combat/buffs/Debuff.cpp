/*
 * Puts damage over time on a member, an enemy or both, using the same steps for each. The target
 * keeps the debuff and updates it until its time is up, when Remove detaches it.
 */
#include "game/combat/buffs/Debuff.h"

#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"

namespace ragtag {

Debuff::Debuff(float duration, int totalTurn, std::int64_t tickDame)
    : TimedEffect(duration), TickDamage(tickDame) {
    // 3 seconds in 3 turns means 1 second between ticks, after the hit in Begin.
    interval = duration / static_cast<float>(totalTurn);
}

void Debuff::Apply(CharacterZombieBase* member, ZombieBase* enemy) {
    character = member;
    zombie = enemy;
    const auto afflict = [this](auto& victim) {
        victim.SetActiveVFXBuffDebuff(Type(), true);
        victim.ApplyDebuff(shared_from_this());
    };
    if (member) afflict(*member);
    if (enemy) afflict(*enemy);
}

void Debuff::Remove() {
    TimedEffect::Remove();
    if (character) character->RemoveDebuff(*this);
    if (!zombie) return;
    // The base class switches off only the member's visual, so the enemy's is switched off here.
    zombie->SetActiveVFXBuffDebuff(Type(), false);
    zombie->RemoveDebuff(*this);
}

void FlameDebuff::Tick() {
    if (character) character->Hit(TickDamage);
    if (zombie) zombie->Hit(TickDamage);
}

void PoisonDebuff::Begin() {
    Tick();
    if (character) character->ShowBuffDebuff(Type(), Duration);
}

void PoisonDebuff::Tick() {
    if (character) character->Hit(TickDamage);
}

}  // namespace ragtag
