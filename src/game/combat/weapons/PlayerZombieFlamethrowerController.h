/// The hero with the flamethrower, whose flame burns for as long as she shoots.
#pragma once

#include "game/combat/squad/CharacterZombieBase.h"

namespace ragtag {

class FlameThrowerBulletController;

class PlayerZombieFlamethrowerController final : public CharacterZombieBase {
public:
    void OnStart() override;
    void Shoot() override;
    void StopShoot() override;
    void SpawnBulletShoot() override {}

    /// Takes the flame of her skin from its pool and seats it on the muzzle.
    void GetFlameThrower();
    void ActiveFlameThrower();
    void DisableFlameThrower();

private:
    void SetBulletNamePrefab() override {
        bulletNamePrefab = PoolForSkin(NamePrefabPool::FlameThrowerBullet0);
    }
    void UpdateStatsWithChangeSkin() override;
    void UpdateStatsPrivate() override;
    void DisableStatusPrivate() override { DisableFlameThrower(); }
    bool BreaksWood() const override { return false; }

    Ref<FlameThrowerBulletController> flameThrowerBulletControl;
};

}  // namespace ragtag
