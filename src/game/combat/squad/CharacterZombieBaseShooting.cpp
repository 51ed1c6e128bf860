/// How a squad member picks its target, and the shot cycle that all weapons share.
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/combat/Damage.h"
#include "game/combat/Targets.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/Layers.h"
#include "game/framework/Nearest.h"
#include "game/level/flow/ZombieModeManager.h"

namespace ragtag {
namespace {

constexpr float maxTimeUpdateFindEnemy = 0.2f;
/// Without a target, a member aims this far along the joystick.
constexpr float AimAheadDistance = 5;
constexpr std::string_view EndShootingRoutine = "WaitEndAnimShooting";

}  // namespace

// Distance is measured from Position(), while the sight line runs from chest to chest. A search
// that finds nobody sets zombieTransformTarget to null, so a target that has left range or gone
// behind a wall is dropped here.
void CharacterZombieBase::FindEnemy() {
    const Vec2 eyes = Position() + ToChest;
    Physics::OverlapCircle(eyes, rangeFindEnemy, MaskOf(Layers::Character), nearby);
    const Collider* nearest = Nearest(nearby, Position(), [&](const Collider& each) {
        // Weapons whose BreaksWood() is false, such as the flame and the lightning, must not lock
        // on to a box they cannot destroy.
        if (each.HasTag(Tags::WoodBoxBuff) && !BreaksWood()) return false;
        return (onBecamVisible ? Targets::IsOnScreen(each) : Targets::IsTarget(each)) &&
               !Targets::IsWallBetween(eyes, each.Position() + ToChest);
    });
    zombieTransformTarget = nearest ? &nearest->GetEntity() : nullptr;
}

Entity* CharacterZombieBase::GetClosestEnemy(const std::vector<Ref<Entity>>& candidates) const {
    return Nearest(candidates, Position());
}

void CharacterZombieBase::StartFindEnemy() { RestartRoutine("DelayTimeFindEnemy", DelayTimeFindEnemy()); }

// Between two searches, 0.2 seconds apart, the target is kept as it is, so the rest of the code
// may aim at a choice that is up to that old.
Routine CharacterZombieBase::DelayTimeFindEnemy() {
    while (true) {
        if (IsOutOfPlay()) co_await NextFrame();
        FindEnemy();
        co_await Seconds(maxTimeUpdateFindEnemy);
    }
}

// A target wins over the joystick. With neither, aimTrans stays where it was last put. A joystick
// of (1, 0) puts it 5 units to the right of the chest.
void CharacterZombieBase::RotatePosShot() {
    if (HaveZombieTarget()) {
        aimTrans->SetPosition(Targets::AimPoint(*zombieTransformTarget));
    } else if (directionMoveJoystick != Vec2{}) {
        aimTrans->SetPosition(Position() + ToChest + directionMoveJoystick * AimAheadDistance);
    }
}

// Either Shoot() or StopShoot() runs on each call, so every weapon's override has to bear being
// repeated.
void CharacterZombieBase::ShootEnemy() {
    const auto& level = ZombieModeManager::Instance();
    const bool wantsToShoot = level.isShoot || (level.isIdleShootInHome && HaveZombieTarget());
    canShoot&& wantsToShoot ? Shoot() : StopShoot();
}

void CharacterZombieBase::BeginShotCycle(float speed, bool withShots) {
    isShooting = true;
    endAnimShooting = false;
    auto& animation = *characterAnimationControl;
    animation.ClearTrackAdd();
    if (canMove && !isRunning) IdleUpdate();
    // Stopping is delayed on purpose: EndShotCycle() only clears isShooting, and the arms finish
    // their loop before this sets endAnimShooting and empties the track.
    const auto onLoopEnd = [this] {
        if (isShooting) return;
        endAnimShooting = true;
        characterAnimationControl->ClearTrackAdd();
    };
    // Without shots the animation gets no spawn callback. The witch relies on that, since her
    // SpawnBulletShoot() builds beams.
    animation.AddAnimationWithEvent(animation.shootZombieAnimationReference, true, ArmsTrack, speed,
                                    {*this, onLoopEnd},
                                    withShots ? Callback<>(*this, [this] { SpawnBulletShoot(); }) : nullptr);
}

void CharacterZombieBase::EndShotCycle() {
    isShooting = false;
    zombieTransformTarget = nullptr;
    Idle();
}

void CharacterZombieBase::Idle() { RestartRoutine(EndShootingRoutine, WaitEndAnimShooting()); }

void CharacterZombieBase::StopWaitIdleEndAnimShooting() { StopRoutine(EndShootingRoutine); }

// If a new cycle begins during the wait, BeginShotCycle() sets endAnimShooting back to false, and
// the wait goes on until that cycle has run out too.
Routine CharacterZombieBase::WaitEndAnimShooting() {
    co_await Until([this] { return endAnimShooting; });
    // A runner keeps its stride; its arms have already joined in.
    if (canMove && isRunning) co_return;
    characterAnimationControl->ClearTrack();
    characterAnimationControl->SetAnimation(
        isWin ? Random::Game().Pick(CharacterState::Dances) : CharacterState::Idle, true);
    if (isWin) characterAudioControl->ShotAudioClip("Yeah");
}

std::int64_t CharacterZombieBase::RandomDame() const { return Damage::Roll(dameShoot); }

bool CharacterZombieBase::IsBulletCritical() const { return Damage::RollCritical(percentCriticalDamage); }

}  // namespace ragtag
