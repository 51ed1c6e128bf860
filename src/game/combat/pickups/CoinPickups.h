/// What all coins share, and the two sizes that the level lays out on its coin points.
#pragma once

#include "game/combat/pickups/ItemIngameControllerBase.h"

namespace ragtag {

class CoinPickup : public ItemIngameControllerBase {
public:
    /// Optional; a mark on the floor while the coin lies.
    Ref<Entity> displayRangeObj;

    void SetupStart() override;

protected:
    /// `worth` counts in the level's coin value.
    explicit CoinPickup(int worth) : worth(worth) {}
    void CollectPrivate() override;

private:
    int worth;
};

class SmallCoinIngameController : public CoinPickup {
public:
    SmallCoinIngameController() : CoinPickup(2) {}

    /// The coin point that it lies on.
    Ref<Entity> transSpawn;
};

class BigCoinIngameController : public CoinPickup {
public:
    BigCoinIngameController() : CoinPickup(5) {}
};

}  // namespace ragtag
