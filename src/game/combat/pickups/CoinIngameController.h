/// The coin that zombies, bosses and chests drop.
#pragma once

#include "game/combat/pickups/CoinPickups.h"

namespace ragtag {

/// It can be caught in mid-hop, and it is lost if it hops into a wall. When a bonus level's time is up it
/// flies to the squad.
class CoinIngameController : public CoinPickup {
public:
    CoinIngameController() : CoinPickup(1) {}

    void SetupStart() override;
    void EffectMoveItem(float x, float y) override;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Land(Vec2 origin);
    void OnBonusTimeUp();

    bool isEffectMoving = false;
};

}  // namespace ragtag
