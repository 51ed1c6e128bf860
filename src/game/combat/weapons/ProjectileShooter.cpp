/*
 * Runs the shot cycle for weapons that fire projectiles. The animation's events call
 * SpawnBulletShoot(), which builds one Shot and passes it through the virtual steps NextMuzzle(),
 * ShowFlash() and Fire(). Subclasses override those steps and name their pools with SetPools().
 */
#include "game/combat/weapons/ProjectileShooter.h"

#include "game/combat/Damage.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/projectiles/BulletBase.h"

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
    // Without the check, repeated calls would clear the target and restart the idle wait each
    // time.
    if (isShooting) EndShotCycle();
}

void ProjectileShooter::SpawnBulletShoot() {
    Entity& muzzle = NextMuzzle();
    Shot shot{.from = muzzle.Position(),
              .angle = Muzzle::ShotAngle(Position() + ToChest, muzzle.Position(), aimTrans->Position()),
              .damage = RandomDame(),
              .isCritical = IsBulletCritical()};
    // Rolled once per event, so all that Fire() launches from this shot shares its damage and
    // critical flag.
    if (shot.isCritical) shot.damage = Damage::Critical(shot.damage);
    ShowFlash(muzzle, shot.angle);
    Fire(shot);
    characterAudioControl->ShotAudioClip(shotSound);
}

void ProjectileShooter::ShowFlash(Entity& muzzle, float /*angle*/) {
    Muzzle::PuffSmoke(muzzle);
    Muzzle::Flash(flashBulletNamePrefab, muzzle);
}

BulletBase& ProjectileShooter::Launch(const Shot& shot) const {
    BulletBase& bullet = Muzzle::Launch(bulletNamePrefab, shot);
    // With None, the bullet's own hit effect is left alone.
    if (bulletHitNamePrefab != NamePrefabPool::None) bullet.SetHitVFXName(bulletHitNamePrefab);
    return bullet;
}

}  // namespace ragtag
