/// The prepared coins, buffs, items and skins that lie on a level's floor.
#pragma once

#include "engine/scene/Entity.h"
#include "game/config/GameTypes.h"

namespace ragtag {

class SkinIngameItemController;

void RegisterPickups();
/// One of the six usable items.
void BuildItemPickup(Entity& root, ItemIngameType item);
SkinIngameItemController& BuildSkinPickup(Entity& root);

}  // namespace ragtag
