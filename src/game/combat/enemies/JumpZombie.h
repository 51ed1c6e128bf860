/// The zombie that leaps onto its target from afar, and strikes when it is close.
#pragma once

#include "game/combat/enemies/ZombieBase.h"

namespace ragtag {

class JumpZombie final : public ZombieBase {
public:
    /// The height of the arc.
    float jumpForce = 2;
    float jumpDuration = 0.7f;

    void Dead() override;

private:
    void SetupStatsDataPrivate() override;
    void InitZombiePrivate() override;
    void Attack() override;
    void JumpToPlayer() override;
    void ActionDeadPrivate() override;

    void Land();
    /// Ends a jump where it is, on ground that can be reached.
    void DropFromJump();
    void EndJump();

    Vec2 jumpStart;
};

}  // namespace ragtag
