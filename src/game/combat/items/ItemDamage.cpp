/*
 * Works out an item's damage from the heroes' total, and deals damage to the zombie or box that a
 * collider belongs to.
 */
#include "game/combat/items/ItemDamage.h"

#include "engine/physics/Collider.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/props/BreakableBox.h"
#include "game/savegame/GameData.h"

namespace ragtag {

// The product is made in double and the cast drops any fraction: 0.5 times a total of 5 gives 2.
std::int64_t ItemDamage(float multiple) {
    return static_cast<std::int64_t>(multiple *
                                     static_cast<double>(GameData::I()->TotalDameOfAllCharacter()));
}

void StrikeWithItem(Collider& target, std::int64_t dame, bool isCritical) {
    if (auto* zombie = target.Get<ZombieBase>()) {
        if (zombie->GetZombieType() != ZombieType::Boss) zombie->Hit(dame, isCritical);
    } else if (auto* box = target.Get<BreakableBox>()) {
        // A box has two colliders, and is hit once.
        if (&target == box->myCollider) box->Hit(dame);
    }
}

}  // namespace ragtag
