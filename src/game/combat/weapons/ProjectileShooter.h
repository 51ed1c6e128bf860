/// A member whose weapon lets a projectile fly at each event of its shot animation.
#pragma once

#include "game/combat/squad/CharacterZombieBase.h"
#include "game/combat/weapons/Muzzle.h"

namespace ragtag {

/// Left as it is, a shot is a puff of smoke, a flash and one bullet.
class ProjectileShooter : public CharacterZombieBase {
public:
    void Shoot() override;
    void StopShoot() override;
    void SpawnBulletShoot() override;

protected:
    using Shot = Muzzle::Shot;

    explicit ProjectileShooter(std::string_view shotSound) : shotSound(shotSound) {}

    void SetPools(NamePrefabPool bullet, NamePrefabPool flash, NamePrefabPool hit);
    virtual Entity& NextMuzzle() { return *posSpawnBullet; }
    virtual void ShowFlash(Entity& muzzle, float angle);
    virtual void Fire(const Shot& shot) { Launch(Scattered(shot)); }
    Shot Scattered(const Shot& shot) const { return Muzzle::Scattered(shot, angleInscreaseRandomBullet); }
    BulletBase& Launch(const Shot& shot) const;

private:
    std::string_view shotSound;
};

}  // namespace ragtag
