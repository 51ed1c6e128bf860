/// The coin zombie, which runs about with its hoard and never chases.
#pragma once

#include "game/combat/enemies/ZombieBase.h"

namespace ragtag {

class ZombieCoinController final : public ZombieBase {
private:
    void InitZombie() override;
    void Attack() override;
    void SpawnCoinDead() override;
    void ActionDeadPrivate() override;
    void OnWin() override { SetMoveToGroundSpawn(); }
    void OnPlayerRevive() override { InitZombiePrivate(); }
};

}  // namespace ragtag
