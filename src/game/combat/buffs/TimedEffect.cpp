/*
 * Runs one effect's clock: begin once, tick at intervals, then end and remove.
 */
#include "game/combat/buffs/TimedEffect.h"

#include "game/combat/squad/CharacterZombieBase.h"

namespace ragtag {

void TimedEffect::Update() {
    if (!std::exchange(hasBegun, true)) Begin();
    sinceTick += Time::Delta();
    // Ticks come before the time check, so one due in the last frame still counts.
    if (interval > 0 && sinceTick >= interval - TimeTolerance) {
        sinceTick = 0;
        Tick();
    }
    Elapsed += Time::Delta();
    if (Elapsed < Duration - TimeTolerance) return;
    End();
    Remove();
}

void TimedEffect::Remove() {
    if (character) character->SetActiveVFXBuffDebuff(Type(), false);
    Elapsed = sinceTick = 0;
}

}  // namespace ragtag
