/*
 * Turns a collected drop into buffs on the squad: each handler builds one buff as a pattern, and
 * members receive clones of it.
 */
#include "game/combat/pickups/BuffPickups.h"

#include "game/combat/buffs/Buff.h"
#include "game/combat/items/ItemIngameStatsConfig.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/level/flow/ZombieModeManager.h"

namespace ragtag {

void BuffWholeSquad(const Buff& buff) {
    for (const auto& member : ZombieModeManager::Instance().listPlayer) {
        if (member) buff.Clone()->Apply(member, nullptr);
    }
}

void BuffHealthItemController::CollectPrivate() {
    using namespace ItemIngameStatsConfig;
    // The total is split evenly over the turns. The cast keeps the fraction: 50 percent over 4
    // turns would give 12.5 a turn, not 12.
    const HealthBuff buff(HealTimeItemDuration, HealTimeItemTotalTurn,
                          static_cast<float>(HealTimeItemPercentHealth) / HealTimeItemTotalTurn);
    for (const auto& member : ZombieModeManager::Instance().listPlayer) {
        // BuffWholeSquad does not fit here, since it would also buff members at full health.
        if (member && !member->IsFullHealth()) buff.Clone()->Apply(member, nullptr);
    }
}

void BuffSpeedItemController::CollectPrivate() {
    using namespace ItemIngameStatsConfig;
    BuffWholeSquad(SpeedBuff(SpeedTimeItemDuration, SpeedTimeItemValueInscrease));
}

}  // namespace ragtag
