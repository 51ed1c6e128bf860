/*
 * Turns a Shot into a pooled projectile and puts smoke and flashes at the barrel's end. A caller
 * gets the angle from ShotAngle(), may turn a copy with Scattered(), and passes the result to
 * Launch(). No state is kept between calls.
 */
#include "game/combat/weapons/Muzzle.h"

#include "engine/core/Random.h"
#include "game/combat/projectiles/BulletBase.h"
#include "game/framework/PoolingManager.h"

namespace ragtag::Muzzle {
namespace {

constexpr float SmokeSeconds = 2;
constexpr float FlashSeconds = 1;

}  // namespace

BulletBase& Launch(NamePrefabPool pool, const Shot& shot) {
    auto& bullet = Spawn<BulletBase>(pool, shot.from);
    bullet.GetEntity().SetRotation(shot.angle);
    bullet.SetDame(shot.damage, shot.isCritical);
    bullet.MoveBullet();
    return bullet;
}

Shot Scattered(Shot shot, float spread) {
    shot.angle += Random::Range(-spread, spread);
    return shot;
}

float ShotAngle(Vec2 bodyCentre, Vec2 muzzle, Vec2 aim) {
    // With the body at 0, the muzzle at 1 and the aim at 0.4, aim minus muzzle would point back at
    // the body, so the difference is reversed.
    const bool isInsideReach = Distance(bodyCentre, aim) < Distance(bodyCentre, muzzle);
    return (isInsideReach ? muzzle - aim : aim - muzzle).Angle();
}

void PuffSmoke(const Entity& muzzle) {
    SpawnEffect(NamePrefabPool::SmokePuffFlash, muzzle.Position(), SmokeSeconds);
}

Entity& Attach(NamePrefabPool pool, Entity& muzzle) {
    Entity& object = *Ref<Entity>(PoolingManager::Instance().GetObject(pool, muzzle.Position(), &muzzle));
    object.SetLocalPosition({});
    object.SetLocalRotation(0);
    object.SetLocalScale(1);
    return object;
}

void Flash(NamePrefabPool pool, Entity& muzzle, Vec2 localPosition) {
    Entity& flash = Attach(pool, muzzle);
    // Has to follow Attach(), which puts the object at the local origin.
    flash.SetLocalPosition(localPosition);
    PoolingManager::Instance().DisableObject(flash, FlashSeconds);
}

void Flash(NamePrefabPool pool, Vec2 position, float angle) {
    SpawnEffect(pool, position, FlashSeconds).SetRotation(angle);
}

}  // namespace ragtag::Muzzle
