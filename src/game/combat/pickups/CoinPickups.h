/// What all coins share, and the two sizes that the level lays out on its coin points.
#pragma once

#include "game/combat/pickups/ItemIngameControllerBase.h"

namespace ragtag {

/// A trigger on `Layers::Magnet` that touches a coin draws it in; the magnet needs no code of its own.
class CoinPickup : public ItemIngameControllerBase {
public:
    /// Optional; a mark on the floor while the coin lies.
    Ref<Entity> displayRangeObj;
    float followSpeed = 50;

    void SetupStart() override;
    /// Flies to the nearest living squad member, if there is one.
    void SetFollow();

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// `worth` counts in the level's coin value.
    explicit CoinPickup(int worth) : worth(worth) {}
    void CollectPrivate() override;

    Ref<Entity> followTrans;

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
