/// A pooled projectile: it flies along its rotation and strikes the first enemy, box or wall that it meets.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Entity.h"
#include "game/framework/NamePrefabPool.h"

namespace ragtag {

class CharacterAudioController;
class ParticleSystem;
class RigidBody;
class ZombieBase;

/// `Muzzle::Launch` fires one. Each prepared projectile already names its own hit effect.
class BulletBase : public Component {
public:
    enum class BulletEffect { None, Slow, Flame };
    enum class TypeBulletTrigger { None, Body, Wall, Decor };

    // Set on the prepared object.
    CharacterAudioController* characterAudioController = nullptr;
    RigidBody* rb = nullptr;
    Collider* myCollider = nullptr;
    /// What flies: shown from the launch to the strike.
    Entity* spriteObj = nullptr;
    std::vector<ParticleSystem*> listParticle;
    /// Clear it for a trail that should linger after the strike.
    bool setActiveParticle = true;
    BulletEffect bulletEffect = BulletEffect::None;
    /// A struck enemy is knocked back.
    bool isPush = false;
    float speed = 50;
    NamePrefabPool nameHit = NamePrefabPool::PistolBulletHit0;

    /// Arms it.
    void SetDame(std::int64_t value, bool valueCrit);
    void MoveBullet();
    void SetHitVFXName(NamePrefabPool pool) { nameHit = pool; }
    /// `percent` is the fraction of its speed that the enemy keeps. How long is up to the enemy.
    void SetSlowEffectConfig(float percent, float /*time*/) { slowPercent = percent; }
    void SetFlameEffectConfig(float seconds, int turns, std::int64_t damagePerTick);

    void OnTriggerEnter(Collider& other) override;

protected:
    virtual void SetStatusBullet();
    /// Stops it, shows its hit effect and sends it back to its pool.
    virtual void DestroyBullet(TypeBulletTrigger struck);
    virtual void SetAudioForBulletTrigger(TypeBulletTrigger /*struck*/) {}
    /// The hit effect is turned like this, so that its sparks fly back along the shot.
    virtual float HitRotation() const { return GetEntity().Rotation(); }

    std::int64_t dame = 1;
    bool isCritical = false;

private:
    void Afflict(ZombieBase& enemy) const;
    void SwitchParticles(bool on) const;

    bool bulletTakeDame = true;
    float slowPercent = 0.8f;
    float duration = 5;
    int totalTurn = 5;
    std::int64_t tickDame = 100;
};

}  // namespace ragtag
