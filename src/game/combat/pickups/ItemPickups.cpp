/*
 * Pays a touched item into the player's stock and then posts UpdateItem, so that listeners such as
 * the item shop redraw with the new amount.
 */
#include "game/combat/pickups/ItemPickups.h"

#include "game/framework/EventDispatcher.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/savegame/GameData.h"

namespace ragtag {

void ItemPickup::CollectPrivate() {
    GameData::I()->SetAmountItemIngame(itemIngameType, valueCollect);
    PostEvent(EventID::UpdateItem, this);
}

void ShieldIngameController::CollectPrivate() {
    // The same value counts as coins and as items: a value of 1 gives one of each.
    ZombieModeManager::Instance().CollectCoin(valueCollect);
    ItemPickup::CollectPrivate();
}

}  // namespace ragtag
