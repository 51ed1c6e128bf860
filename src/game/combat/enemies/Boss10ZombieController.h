/// The charging boss: now and then it rushes its target from afar and rams it.
#pragma once

#include "game/combat/enemies/BossBase.h"

namespace ragtag {

class Boss10ZombieController final : public BossBase {
private:
    void InitZombiePrivate() override;
    void CheckEnemyFollowPlayer() override;
    void Attack() override;

    void Charge();
    void ChooseNextAttack();

    bool chargesNext = false;
};

}  // namespace ragtag
