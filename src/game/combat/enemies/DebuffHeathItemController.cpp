/*
 * Poisons a squad member on entering the trigger, for three seconds in four ticks of tickHealth
 * each; other colliders are ignored.
 */
#include "game/combat/enemies/DebuffHeathItemController.h"

#include "game/combat/SquadContact.h"
#include "game/combat/buffs/Debuff.h"
#include "game/combat/squad/CharacterZombieBase.h"

namespace ragtag {
namespace {

constexpr float PoisonSeconds = 3;
constexpr int PoisonTicks = 4;

}  // namespace

void DebuffHeathItemController::OnTriggerEnter(Collider& other) {
    if (CharacterZombieBase* member = MemberOf(other)) Collect(member, nullptr);
}

void DebuffHeathItemController::Collect(CharacterZombieBase* character, ZombieBase* zombie) {
    // The debuff built here dies with this statement, so a clone is applied in its place.
    PoisonDebuff(PoisonSeconds, PoisonTicks, tickHealth).Clone()->Apply(character, zombie);
}

}  // namespace ragtag
