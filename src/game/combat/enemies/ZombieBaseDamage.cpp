/// What the squad can do to an enemy: hits, pushes, slows, pulls and debuffs.
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGrid.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/combat/buffs/Debuff.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

// Hit() takes health and ends in Dead(), while the push, slow and pull methods set a flag or
// factor and then call RefreshAgent(), which works out from all of them whether the zombie may
// walk and how fast. Because each of these effects has its own variable, one can end without
// undoing another.
constexpr float TimeCanAimStay = 0.1f;
constexpr float TimeCountDownSlow = 1;
constexpr float PushDistance = 0.5f;
constexpr float PushSpeed = 5;
constexpr float SuckedInDistance = 0.1f;
constexpr Vec2 FlameOffset{0, 1};

}  // namespace

void ZombieBase::Hit(std::int64_t damage, bool /*isCritical*/) {
    if (isDead || isSpawning) return;
    // Compares before it subtracts, so health stops at 0: with 50 left, a hit of 30 leaves 20 and
    // a hit of 80 leaves 0, the value that triggers Dead().
    currentHealth = damage < currentHealth ? currentHealth - damage : 0;
    ShowHealth();
    if (currentHealth == 0) Dead();
}

void ZombieBase::HitWithStay(int damage, bool isCritical) {
    if (isDead || isSpawning || !canAimStay) return;
    StartRoutine("SetCanAimStay", SetCanAimStay());
    Hit(damage, isCritical);
}

Routine ZombieBase::SetCanAimStay() {
    canAimStay = false;
    co_await Seconds(TimeCanAimStay);
    canAimStay = true;
}

void ZombieBase::PushHit(Vec2 direction) {
    if (HasBossStats() || isPushing || isJumping || !IsActiveAndEnabled()) return;
    // Set before RefreshAgent(), which reads it and halts the agent; otherwise the agent would
    // walk against the tween. At 5 units a second the push of 0.5 lasts 0.1 s at most.
    isPushing = true;
    RefreshAgent();
    const Vec2 to =
        Navigation::StopAtObstacle(Position(), Position() + direction * PushDistance, agent->GetFootprint());
    Tween::Move(GetEntity(), to, PushSpeed)
        .SpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete({*this, &ZombieBase::EndPush});
}

void ZombieBase::EndPush() {
    Tween::Kill(GetEntity());
    isPushing = false;
    RefreshAgent();
}

void ZombieBase::Slowdown(float percent) { RestartRoutine("WaitTimeSlowdown", WaitTimeSlowdown(percent)); }

// The end of a slow must not thaw a zombie that stands in a frost, nor the end of a frost lift a slow.
Routine ZombieBase::WaitTimeSlowdown(float percent) {
    // Here the value is a factor, so 0.4 leaves 40 percent of the speed. A new slow restarts the
    // routine, so the wait of 1 s begins again.
    slowFactor = percent;
    RefreshAgent();
    co_await Seconds(TimeCountDownSlow);
    slowFactor = 1;
    RefreshAgent();
}

void ZombieBase::ChangeSpeedMoveWithPercent(bool isInscrease, float percent) {
    // Here percent is out of 100: a decrease of 30 gives 0.7. It replaces the earlier factor, so
    // repeated calls do not add up.
    speedChangeFactor = 1 + (isInscrease ? percent : -percent) / 100;
    RefreshAgent();
}

void ZombieBase::ResetSpeedMove() {
    speedChangeFactor = 1;
    RefreshAgent();
}

void ZombieBase::SetSuckIn(bool value, Vec2 pos) {
    posSuckIn = pos;
    isSuckIn = value;
    if (!value) body->velocity = {};
    RefreshAgent();
}

void ZombieBase::SuckInForce(float force) {
    if (!isSuckIn || isDead) return;
    const Vec2 way = posSuckIn - body->SimulatedPosition();
    // Stops within 0.1 of the spot, where a full pull could overshoot it and swing back and forth.
    body->velocity = way.Length() > SuckedInDistance ? way.Normalized() * force * Time::Delta() : Vec2{};
}

void ZombieBase::ApplyDebuff(std::shared_ptr<Debuff> debuff) {
    if (!isDead) debuffs.Add(std::move(debuff));
}

void ZombieBase::SetActiveVFXBuffDebuff(BuffDebuffType debuffType, bool active) {
    if (debuffType != BuffDebuffType::FlameDebuff) return;
    // The shot that kills would otherwise light a flame that nothing puts out.
    if (!active || isDead) return StopFlame();
    if (!flameDebuffVfx) {
        flameDebuffVfx =
            Spawn<ParticleSystem>(NamePrefabPool::FlameDebuffVFX, Position() + FlameOffset, &GetEntity());
    }
    if (!flameDebuffVfx->IsPlaying()) flameDebuffVfx->Play();
}

void ZombieBase::StopFlame() {
    if (flameDebuffVfx) flameDebuffVfx->Stop();
}

}  // namespace ragtag
