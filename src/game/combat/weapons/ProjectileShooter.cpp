#include "game/combat/weapons/ProjectileShooter.h"

#include "engine/core/Random.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/projectiles/BulletBase.h"
#include "game/combat/weapons/Muzzle.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {

void ProjectileShooter::SetPools(NamePrefabPool bullet, NamePrefabPool flash, NamePrefabPool hit) {
    bulletNamePrefab = bullet;
    flashBulletNamePrefab = flash;
    bulletHitNamePrefab = hit;
}

void ProjectileShooter::Shoot() {
    // The loop in progress runs out first, so tapping is no faster than holding.
    if (MayStartShooting() && endAnimShooting) BeginShotCycle(shootSpeed, true);
}

void ProjectileShooter::StopShoot() {
    if (isShooting) EndShotCycle();
}

void ProjectileShooter::SpawnBulletShoot() {
    Entity& muzzle = NextMuzzle();
    Shot shot{.from = muzzle.Position(),
              .angle = Muzzle::ShotAngle(Position() + ToChest, muzzle.Position(), aimTrans->Position()),
              .damage = RandomDame(),
              .isCritical = IsBulletCritical()};
    if (shot.isCritical) shot.damage *= Random::Range(2, 4);
    ShowFlash(muzzle, shot.angle);
    Fire(shot);
    characterAudioControl->ShotAudioClip(shotSound);
}

void ProjectileShooter::ShowFlash(Entity& muzzle, float /*angle*/) {
    Muzzle::PuffSmoke(muzzle);
    Muzzle::Flash(flashBulletNamePrefab, muzzle);
}

ProjectileShooter::Shot ProjectileShooter::Scattered(Shot shot) const {
    shot.angle += Random::Range(-angleInscreaseRandomBullet, angleInscreaseRandomBullet);
    return shot;
}

BulletBase& ProjectileShooter::Launch(const Shot& shot) const {
    auto& bullet = Spawn<BulletBase>(bulletNamePrefab, shot.from);
    bullet.GetEntity().SetRotation(shot.angle);
    if (bulletHitNamePrefab != NamePrefabPool::None) bullet.SetHitVFXName(bulletHitNamePrefab);
    bullet.SetDame(shot.damage, shot.isCritical);
    bullet.MoveBullet();
    return bullet;
}

}  // namespace ragtag
