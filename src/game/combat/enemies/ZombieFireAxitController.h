/// The poison zombie, which throws flasks in volleys of three instead of striking.
#pragma once

#include "game/combat/enemies/ZombieBase.h"

namespace ragtag {

class ZombieFireAxitController final : public ZombieBase {
public:
    /// Where a flask leaves the hand.
    Entity* posFire = nullptr;

    void SetRangeTargetAxit(float value) { rangeTargetAxit = value; }

    void OnFrame() override;

private:
    void SetupStatsDataPrivate() override;
    void InitZombiePrivate() override;
    void CheckEnemyFollowPlayer() override;
    void Attack() override;
    void ActionDeadPrivate() override;

    Routine AttackAxit();
    void ThrowAxit();
    void ReleaseFlask(Vec2 aim);
    void EndThrow();

    float rangeTargetAxit = 9;
    float timeCountDown = 0;
    bool isThrowing = false;
    /// A volley is under way.
    bool isThrowBoom = false;
};

}  // namespace ragtag
