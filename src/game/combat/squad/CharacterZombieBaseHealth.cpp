/// A squad member's health and shields, its death and revival, and the end of the level.
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Damage.h"
#include "game/combat/items/ItemIngameStatsConfig.h"
#include "game/combat/presentation/CanvasCharacterController.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/presentation/WoundTint.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/missions/MissionIngameManager.h"
#include "game/meta/achievements/AchivementController.h"
#include "game/services/VibrationManager.h"

namespace ragtag {
namespace {

// Takes a member from hit to corpse and back. A hit is met by the timed shield, then by the
// single-hit shield, and only then by health; at zero, `Dead` shuts the member down through
// `DisableAllStatus`, and `Revive` starts it again through `ActiveAllStatus`. Both of those cancel
// pending calls and routines, so shield timers and delayed clearing have to be started after the
// cancelling.
constexpr float BlinkSeconds = 1;
/// The guard also turns away whatever follows the hit that it absorbs within this time.
constexpr float GuardSeconds = 0.2f;
constexpr float ShieldBreakSeconds = 2;
constexpr std::string_view ShieldEndCall = "DeativeShield";

constexpr Vec2 BloodOffset{0, 2};
constexpr float BloodSeconds = 3;
constexpr int BloodKinds = 3;
/// The corpse falls forwards, and its shadow with it.
constexpr float FallDistance = 0.5f;
constexpr float ClearEffectsDelay = 0.5f;
constexpr std::array DeathAchievements{"01", "02", "03"};

Routine Blink(Ref<Entity> target) {
    target->SetActive(false);
    co_await RealSeconds(BlinkSeconds);
    // The target may have been destroyed during the wait, so the reference is tested again.
    if (target) target->SetActive(true);
}

}  // namespace

void CharacterZombieBase::Hit(std::int64_t dame, Entity* targetToActive) {
    if (targetToActive) StartRoutine(Blink(targetToActive));
    // This covers the guard after an absorbed hit, and also death, the end of the level and the
    // teleport, which all lower `canAim`.
    if (!canAim) return;
    if (isTimeShield) {
        SpawnEffect(NamePrefabPool::ShieldBreak, Position() + ToChest, ShieldBreakSeconds);
        characterAudioControl->ShotAudioClip("DodgeHit");
    } else if (std::exchange(shieldActivated, false)) {
        // The condition has already spent the shield, so the next hit after the guard reaches
        // health.
        StartRoutine("DelayCanAim", DelayCanAim(GuardSeconds));
    } else {
        SetCurrentHealth(currentHealth - dame);
        if (dame > 0) woundTint->Flash();
        if (currentHealth > 0) return;
        VibrationManager::Instance().Vibrate(HapticType::MediumImpact);
        Dead();
    }
}

// If death or revival stops this routine midway, `DisableAllStatus` or `ActiveAllStatus` sets
// `canAim` itself, so an old guard can't make a corpse open to hits again.
Routine CharacterZombieBase::DelayCanAim(float time) {
    canAim = false;
    co_await Seconds(time);
    canAim = true;
}

void CharacterZombieBase::SetCurrentHealth(std::int64_t value) {
    // With a maximum of 100, a hit of 50 at 30 health gives -20 and is stored as 0; healing 20 at
    // 90 gives 110 and is stored as 100.
    currentHealth = std::max<std::int64_t>(0, std::min(value, maxHealth));
    const auto [current, max] = std::pair(static_cast<float>(currentHealth), static_cast<float>(maxHealth));
    canvasCharacterController->UpdateDisplayHealth(current, max);
    woundTint->ShowHealth(current, max);
}

void CharacterZombieBase::SetMaxHealth(std::int64_t value) {
    maxHealth = value;
    ReviveFullHealth();
}

void CharacterZombieBase::InscreaseMaxHealth(std::int64_t value) {
    // The maximum must rise first, or the clamp would swallow the gain: 100 of 100 plus 20 becomes
    // 120 of 120, but in the other order it would stay at 100 of 120.
    maxHealth += value;
    InscreaseCurrentHealth(value);
}

void CharacterZombieBase::InscreaseMaxHealthWithPercent(float p) {
    InscreaseMaxHealth(Damage::Portion(maxHealth, p));
}

void CharacterZombieBase::InscreaseCurrentHealth(std::int64_t value) {
    SetCurrentHealth(currentHealth + value);
}

void CharacterZombieBase::InscreaseCurrentHealthWithPercent(float percent) {
    // `Portion` takes a fraction, hence the division. The share is of the maximum, not of the
    // current health: 50 with a maximum of 200 heals 100, less whatever the clamp cuts off.
    InscreaseCurrentHealth(Damage::Portion(maxHealth, percent / 100));
}

void CharacterZombieBase::ActiveShieldTime(bool isRevive) {
    // The timer lowers only `isTimeShield`. `shieldActivated` stays up until a hit spends it.
    shieldActivated = isTimeShield = true;
    SetActiveVFXBuffDebuff(BuffDebuffType::PoisonDebuff, false);
    ActiveShield();
    const float time = isRevive ? ItemIngameStatsConfig::ShieldReviveTimeActive
                                : ItemIngameStatsConfig::ShieldNormalTimeActive;
    ShowItemUI(ItemIngameType::Shield, time);
    // Without this, the timer of an earlier shield would end the new one too soon.
    CancelCall(ShieldEndCall);
    CallAfter(ShieldEndCall, time, [this] { DeativeShield(); });
}

void CharacterZombieBase::ActiveShield() {
    // A shield that is already showing is left as it is, so a renewal doesn't replay the spawn
    // animation or its sound.
    if (skeletonShield->GetEntity().IsActiveSelf() || isTransitionTeleport) return;
    skeletonShield->SetActive(true);
    skeletonShield->Play("spawn");
    skeletonShield->Queue("idle", {.loop = true});
    characterAudioControl->ShotAudioClip("ShieldBattle");
}

void CharacterZombieBase::DestroyShield() {
    if (!skeletonShield->GetEntity().IsActiveSelf()) return;
    skeletonShield->SetActive(false);
    SpawnEffect(NamePrefabPool::ShieldBreak, Position() + ToChest, ShieldBreakSeconds);
    characterAudioControl->ShotAudioClip("DestroyShield");
}

void CharacterZombieBase::DeativeShield() {
    // This removes only the visible shield, and does nothing if that is already hidden.
    DestroyShield();
    isTimeShield = false;
}

void CharacterZombieBase::ShowItemUI(ItemIngameType item, float time) {
    if (item == ItemIngameType::Shield) canvasCharacterController->ActiveItem(item, time);
}

void CharacterZombieBase::Dead() {
    // Only the first call counts until `ActiveAllStatus` lowers the flag, so one death is not
    // announced or counted twice.
    if (std::exchange(isDead, true)) return;
    DisableAllStatus();
    SetSolid(false);
    // The scale carries the facing, so the corpse lies the way the member was looking.
    deadSkeleton->GetEntity().SetLocalScale(mainSkeleton->GetEntity().LocalScale());
    ShowCorpse(true);
    SetAnimationForSkeletonDead();

    SpawnEffect(EnumOffset(NamePrefabPool::Blood0, Random::Cosmetic().Range(0, BloodKinds)),
                Position() + BloodOffset, BloodSeconds);
    PlaySound("Blood");
    PlaySound("Die");

    Entity& shadow = shadowFakeSpriteRender->GetEntity();
    // Saved before the shadow moves, so that `Revive` can put it back. Facing left, the shadow
    // shifts by -0.5.
    posShadowFakeSaved = shadow.LocalPosition();
    shadow.SetLocalPosition(posShadowFakeSaved + Vec2{FacesRight() ? FallDistance : -FallDistance, 0});

    SetDeadPrivate();
    ZombieModeManager::Instance().RemovePlayerToList(*this);
    for (const char* key : DeathAchievements) AchivementController::AddAchievementProgress(key, 1);
    PostEvent(EventID::PlayerDead, this, static_cast<Component*>(this));
}

void CharacterZombieBase::ShowCorpse(bool show) {
    mainSkeleton->SetActive(!show);
    deadSkeleton->SetActive(show);
    canvasCharacterController->DeactiveAll();
    canvasCharacterController->SetActive(!show);
    coll_Magnet->SetEnabled(!show);
}

void CharacterZombieBase::SetAnimationForSkeletonDead() { deadSkeleton->Play("die_red"); }

void CharacterZombieBase::Revive() {
    // A member that is still alive is only healed; its buffs and shields stay as they are.
    if (!isDead) return ReviveFullHealth();
    ShowCorpse(false);
    shadowFakeSpriteRender->GetEntity().SetLocalPosition(posShadowFakeSaved);
    ReviveFullHealth();
    // This must come before the shield: it cancels all calls, and without its end call the timed
    // shield would never run out.
    ActiveAllStatus();
    ActiveShieldTime(true);
    // Death drops buffs without ending them, and leaves the arms in whatever they were doing.
    ClearAllBuff();
    // A revival within half a second of death has just cancelled the clearing that
    // `DisableAllStatus` scheduled, so the lists are emptied directly.
    ClearAllDebuff();
    ResetFirepower();
    ResetSpeed();
    IdleUpdate();
    RevivePrivate();
}

void CharacterZombieBase::FollowNotDead() {
    // Someone who has begun to teleport out must not become solid and movable again.
    if (isTransitionTeleport) return;
    ActiveAllStatus();
    ReviveFullHealth();
    ActiveShieldTime(false);
}

void CharacterZombieBase::DisableAllStatus() {
    // Cancelling comes first, or it would also drop the two clearing calls scheduled below.
    CancelAllCalls();
    StopAllRoutines();
    agent->SetCanMove(false);
    canMove = canShoot = isShooting = canAim = false;
    CallAfter("ClearAllDebuff", ClearEffectsDelay, [this] { ClearAllDebuff(); });
    CallAfter("ClearAllBuff", ClearEffectsDelay, [this] { ClearAllBuff(); });
    charRigidBody->velocity = {};
    SetBodyType(BodyType::Kinematic);
    DisableAllVFX();
    DisableStatusPrivate();
    MissionIngameManager::Instance().RemoveCurrentMission();
}

void CharacterZombieBase::ActiveAllStatus() {
    CancelAllCalls();
    StopAllRoutines();
    // `isWin` is not lowered, so a win is final as far as this method goes.
    isDead = isLose = false;
    SetSolid(true);
    SetBodyType(BodyType::Dynamic);
    charRigidBody->velocity = {};
    canMove = canShoot = canAim = endAnimShooting = true;
    // `DisableAllStatus` halted the agent; following the squad's centre again sets it moving.
    if (isBot) SetTargetMainPlayerBot();
    StartFindEnemy();
}

void CharacterZombieBase::Win() {
    // The win is recorded even on the way to the gate, but the walk goes on: `DisableAllStatus`
    // would stop the agent and the routine that waits for arrival.
    if (std::exchange(isWin, true) || isMoveToGate) return;
    DisableAllStatus();
    Idle();
}

void CharacterZombieBase::Lose() {
    if (std::exchange(isLose, true)) return;
    DisableAllStatus();
    Idle();
}

}  // namespace ragtag
