/// The six usable items as they lie on the floor. Each adds one to the player's stock.
#pragma once

#include "game/combat/pickups/ItemIngameControllerBase.h"

namespace ragtag {

class ItemPickup : public ItemIngameControllerBase {
protected:
    void CollectPrivate() override;
};

class HealIngameController : public ItemPickup {};
class ShockwareIngameController : public ItemPickup {};
class RocketRainIngameController : public ItemPickup {};
class BlackHoleIngameController : public ItemPickup {};
class FreezeAreaIngameController : public ItemPickup {};

/// Comes with a coin.
class ShieldIngameController : public ItemPickup {
protected:
    void CollectPrivate() override;
};

}  // namespace ragtag
