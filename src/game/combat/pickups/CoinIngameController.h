/// The coin that zombies, bosses and chests drop. It can fly to the squad.
#pragma once

#include "game/combat/pickups/CoinPickups.h"

namespace ragtag {

/// A trigger on `Layers::Magnet` that touches it draws it in; the magnet needs no code of its own.
class CoinIngameController : public CoinPickup {
public:
    CoinIngameController() : CoinPickup(1) {}

    float followSpeed = 50;

    void SetupStart() override;
    void EffectMoveItem(float x, float y) override;
    /// Flies to the nearest living squad member, if there is one.
    void SetFollow();

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    void OnBonusTimeUp();

    Ref<Entity> followTrans;
    bool isEffectMoving = false;
};

}  // namespace ragtag
