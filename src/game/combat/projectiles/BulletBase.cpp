/*
 * Carries a projectile from arming through flight and strike to its release. `SetDame` comes
 * before `MoveBullet`, since it stops the particles that the launch starts. The first contact that
 * counts disarms the bullet, deals the damage and its side effects, and leaves the spent object in
 * place for a second before it is deactivated.
 */
#include "game/combat/projectiles/BulletBase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/Targets.h"
#include "game/combat/buffs/Debuff.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/framework/Layers.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

constexpr float HitEffectSeconds = 3;
/// Long enough for its sound and its trail to fade.
constexpr float SpentSeconds = 1;
/// Longer than any room takes to cross.
constexpr float LongestFlight = 6;

BulletBase::TypeBulletTrigger KindOf(const Collider& other) {
    using enum BulletBase::TypeBulletTrigger;
    // Tags are asked before the layer, so a tagged box counts as decor even on the wall layer.
    if (other.HasTag(Tags::Enemy)) return Body;
    if (other.HasTag(Tags::WoodBoxBuff) || other.HasTag(Tags::DynamiteBox)) return Decor;
    return other.Layer() == Layers::Wall ? Wall : None;
}

Routine ReleaseAfter(Entity& projectile, float seconds) {
    co_await Seconds(seconds);
    projectile.SetActive(false);
}

}  // namespace

void BulletBase::SetDame(std::int64_t value, bool valueCrit) {
    bulletTakeDame = true;
    dame = value;
    isCritical = valueCrit;
    // `DestroyBullet` switched the collider off, so a reused projectile needs it back on.
    myCollider->SetEnabled(true);
    SwitchParticles(false);
}

void BulletBase::SetFlameEffectConfig(float seconds, int turns, std::int64_t damagePerTick) {
    duration = seconds;
    totalTurn = turns;
    tickDame = damagePerTick;
}

void BulletBase::MoveBullet() {
    SetStatusBullet();
    rb->AddImpulse(GetEntity().Right() * speed);
    // One that left a muzzle beyond a wall would otherwise fly for ever.
    StartRoutine(ReleaseAfter(GetEntity(), LongestFlight));
}

void BulletBase::SetStatusBullet() {
    spriteObj->SetActive(true);
    SwitchParticles(true);
}

void BulletBase::SwitchParticles(bool on) const {
    for (ParticleSystem* particle : listParticle) {
        // With `setActiveParticle` clear, the particle's entity stays active and is only told to
        // stop, which lets a trail linger.
        if (setActiveParticle) particle->SetActive(on);
        on ? particle->Play() : particle->Stop();
    }
}

void BulletBase::OnTriggerEnter(Collider& other) {
    const TypeBulletTrigger struck = KindOf(other);
    // Contact with anything else leaves the bullet armed and flying.
    if (!bulletTakeDame || struck == TypeBulletTrigger::None) return;
    // Disarmed before the hit is dealt, so a bullet that touches two colliders at once strikes
    // only the first.
    bulletTakeDame = false;
    Targets::Hit(other, dame, isCritical);
    if (auto* enemy = other.Get<ZombieBase>()) Afflict(*enemy);
    DestroyBullet(struck);
}

void BulletBase::Afflict(ZombieBase& enemy) const {
    // The damage has been dealt by now, and an enemy that is dead is neither pushed, burnt nor
    // slowed.
    if (enemy.IsDead()) return;
    if (isPush) enemy.PushHit(GetEntity().Right());
    if (bulletEffect == BulletEffect::Flame)
        FlameDebuff(duration, totalTurn, tickDame).Clone()->Apply(nullptr, &enemy);
    if (bulletEffect == BulletEffect::Slow) enemy.Slowdown(slowPercent);
}

void BulletBase::DestroyBullet(TypeBulletTrigger struck) {
    myCollider->SetEnabled(false);
    // The entity stays active for `SpentSeconds`, so it must stand still where it struck.
    rb->velocity = {};
    spriteObj->SetActive(false);
    SwitchParticles(false);
    SetAudioForBulletTrigger(struck);
    SpawnEffect(nameHit, Position(), HitEffectSeconds).SetRotation(HitRotation());
    StartRoutine(ReleaseAfter(GetEntity(), SpentSeconds));
}

}  // namespace ragtag
