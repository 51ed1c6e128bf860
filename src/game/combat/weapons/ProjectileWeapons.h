/// The eight heroes who fire projectiles, each told by how it differs from the plain shot.
#pragma once

#include "game/combat/weapons/ProjectileShooter.h"

namespace ragtag {

/// The pistol starts and stops the moment it is asked to.
class PlayerZombieController final : public ProjectileShooter {
public:
    PlayerZombieController() : ProjectileShooter("PlasmaGunShot") {}

    void Shoot() override;
    void SpawnBulletShoot() override;

private:
    void SetBulletNamePrefab() override;
};

class PlayerZombieAkController final : public ProjectileShooter {
public:
    PlayerZombieAkController() : ProjectileShooter("Ak47GunShot") {}

    /// Worn with the last skin only.
    Entity* akHead = nullptr;

private:
    void SetBulletNamePrefab() override;
    void SetSkinPrivate() override;
};

/// Fires from each hand in turn.
class PlayerZombieTwoPistolController final : public ProjectileShooter {
public:
    PlayerZombieTwoPistolController() : ProjectileShooter("PlasmaGunShot") {}

    Entity* posSpawnBullet2 = nullptr;

    void Shoot() override;

private:
    void SetBulletNamePrefab() override;
    Entity& NextMuzzle() override;

    bool isShootHandLeft = false;
};

class PlayerZombieArcherController final : public ProjectileShooter {
public:
    PlayerZombieArcherController() : ProjectileShooter("BowArrowShot") {}

private:
    void SetBulletNamePrefab() override;
    void ShowFlash(Entity& muzzle, float angle) override;
};

class PlayerZombieBazokaController final : public ProjectileShooter {
public:
    PlayerZombieBazokaController() : ProjectileShooter("RocketShot") {}

private:
    void SetBulletNamePrefab() override;
};

class PlayerZombieGatlingController final : public ProjectileShooter {
public:
    PlayerZombieGatlingController() : ProjectileShooter("GatlingGunShot") {}

private:
    void SetBulletNamePrefab() override;
};

/// Several pellets with one damage roll, and then the pump.
class PlayerZombieShotgunController final : public ProjectileShooter {
public:
    /// Where its flash sits on the muzzle.
    static constexpr Vec2 FlashOffset{0.5f, 0.5f};

    PlayerZombieShotgunController() : ProjectileShooter("ShotgunShot") {}

    int countBullet = 2;

private:
    void SetBulletNamePrefab() override;
    void ShowFlash(Entity& muzzle, float angle) override;
    void Fire(const Shot& shot) override;
    Routine WaitSpawnBullet(float delay, Shot pellet);
    void DelayShotPump();
};

class PlayerZombieShurikenController final : public ProjectileShooter {
public:
    PlayerZombieShurikenController() : ProjectileShooter("ShurikenThrow") {}

private:
    void SetBulletNamePrefab() override;
    void ShowFlash(Entity& /*muzzle*/, float /*angle*/) override {}
    void Fire(const Shot& shot) override;
};

}  // namespace ragtag
