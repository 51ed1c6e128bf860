/// An enemy's death, what it drops, and the pieces that the kinds build their death sequences from.
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/enemies/DynamiteController.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/pickups/CoinIngameController.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/combat/presentation/PartBodyCharacterController.h"
#include "game/config/StatTables.h"
#include "game/framework/PoolingManager.h"
#include "game/level/parts/SeeThrough.h"
#include "game/level/room/RoomController.h"
#include "game/meta/achievements/AchivementController.h"
#include "game/services/VibrationManager.h"

namespace ragtag {
namespace {

// Dead() does what all deaths share and then hands over to the kind's ActionDeadPrivate(), which
// builds its own ending from the helpers here: the die animation, dynamite, the fades and the
// report to the room. LeavePlay() runs early in both Dead() and Vanish() and sets isDead, so later
// hits and physics steps are ignored. Vanish() is the quiet exit, without blood, coins or
// achievements.
constexpr float ClearDebuffsDelay = 0.5f;
constexpr float ShadowFadeSeconds = 1;
constexpr float ModelFadeSeconds = 2;
constexpr float BuffChance = 0.01f;
constexpr int BloodKinds = 3;
constexpr Vec2 BloodOffset{0, 2};
constexpr float BloodSeconds = 2;

}  // namespace

void ZombieBase::Dead() {
    // LeavePlay() sets isDead, so a second call ends here, and the coins, achievements and room
    // report happen once per death.
    if (isDead) return;
    VibrationManager::Instance().VibrateOnZombieDie(HapticType::MediumImpact);
    LeavePlay();

    // The body falls forwards, and the shadow goes with it.
    const float fall = type == ZombieType::Boss ? 1 : 0.5f;
    shadow->SetPosition(shadow->Position() + Vec2{FacesLeft() ? -fall : fall, 0});
    SpawnEffect(EnumOffset(NamePrefabPool::BloodGreen, Random::Cosmetic().Range(0, BloodKinds)),
                Position() + BloodOffset, BloodSeconds);

    SpawnCoinDead();
    if (partBodyCharacterController) partBodyCharacterController->ForcePart();
    ActionDeadPrivate();
    CheckAchievementOnDead();
}

void ZombieBase::LeavePlay() {
    CancelAllCalls();
    StopAllRoutines();
    isDead = true;
    isRunning = false;
    SetPresent(false);
    // A body on the floor is no threat, and the controls need not make way for it.
    sight->SetEnabled(false);
    // Has to follow CancelAllCalls(), which would otherwise drop this call too.
    CallAfter("ClearAllDebuff", ClearDebuffsDelay, [this] { ClearAllDebuff(); });
    StopFlame();
}

void ZombieBase::Vanish() {
    // Uses ForgetEnemy() in place of ReportDeathToRoom(), so the room is not asked to respawn it.
    if (roomController && !isIdleZombieInHome) roomController->ForgetEnemy(*this);
    LeavePlay();
    PlayIdle();
    characterAnimationControl->SetOrderLayer(0);
    FadeAway();
}

void ZombieBase::CheckAchievementOnDead() {
    // One death can advance several entries: a tank counts for 18, 21 and 19, a jump zombie for
    // 18, 21 and 20, and a boss for none.
    if (isIdleZombieInHome || type == ZombieType::Boss) return;
    AchivementController::AddAchievementProgress("18", 1);
    AchivementController::AddAchievementProgress("21", 1);
    if (type == ZombieType::TankZombie) AchivementController::AddAchievementProgress("19", 1);
    if (type == ZombieType::JumpZombie) AchivementController::AddAchievementProgress("20", 1);
}

void ZombieBase::ReportDeathToRoom() {
    if (isIdleZombieInHome || !roomController) return;
    type == ZombieType::Boss ? roomController->RemoveBossInList(*this)
                             : roomController->RespawZombie(*this, waveID);
}

bool ZombieBase::RollCoinChance() const {
    // With a coinPercentage of 25, rolls up to 0.25 pass. An idle zombie at home fails before a
    // number is drawn.
    return !isIdleZombieInHome && Random::Value() <= info->coinPercentage / 100;
}

void ZombieBase::SpawnCoinDead() {
    if (RollCoinChance()) SpawnCoin(1, 2);
}

void ZombieBase::SpawnCoin(int min, int max) {
    if (isIdleZombieInHome) return;
    // The upper bound is left out, as in the Range(0, 2) picks between two: SpawnCoin(2, 5) drops
    // two to four coins and SpawnCoin(1, 2) drops one.
    for (int count = Random::Range(min, max); count > 0; --count) {
        if (type == ZombieType::Boss) {
            Spawn<CoinIngameController>(NamePrefabPool::BossCoinIngame, Position()).SetFollow();
        } else {
            DropPickup(NamePrefabPool::CoinIngame);
        }
    }
}

void ZombieBase::SpawnBuffHealth() {
    if (!isIdleZombieInHome && Random::Value() <= BuffChance) DropPickup(NamePrefabPool::BuffHealthItem);
}

void ZombieBase::SpawnBuffSpeed() {
    if (!isIdleZombieInHome && Random::Value() <= BuffChance) DropPickup(NamePrefabPool::BuffSpeedItem);
}

void ZombieBase::DropPickup(NamePrefabPool pickup) {
    const Vec2 here = Position();
    Spawn<ItemIngameControllerBase>(pickup, here).EffectMoveItem(here.x, here.y);
}

void ZombieBase::SpawnDynamite(bool attachDamage) {
    auto& dynamite = Spawn<DynamiteController>(NamePrefabPool::Dynamite, Position());
    // The damage is set first so that it is in place when Detonate() runs. The pool gets the
    // dynamite back only after its particles have had their time.
    dynamite.SetDame(dame);
    if (attachDamage) dynamite.Detonate();
    PoolingManager::Instance().DisableObject(dynamite.GetEntity(), dynamite.GetDurationParticle());
}

void ZombieBase::PlayDie(Callback<> onComplete) {
    characterAnimationControl->SetAnimation(CharacterState::ZombieDie, false, 1, std::move(onComplete));
    characterAnimationControl->SetOrderLayer(0);
}

void ZombieBase::FadeShadow(float delay, Callback<> onComplete) {
    // Ends an earlier fade, so that two tweens do not write the alpha in turn. The callback comes
    // delay plus 1 s after the call, and the death sequences hang their next step on it.
    Tween::Kill(*shadow);
    Tween::Value(*shadow, shadow->color.a, 0, ShadowFadeSeconds,
                 [this](float alpha) { shadow->color.a = alpha; })
        .SetDelay(delay)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(onComplete));
}

void ZombieBase::FadeAway() {
    characterAnimationControl->SetFadeOpacity(0);
    FadeShadow(0, {*this, [this] { SetActive(false); }});
}

void ZombieBase::FadeAwayLingering() {
    characterAnimationControl->SetFadeOpacity(0);
    // The model is told to fade at once, but the shadow waits CorpseSeconds and then fades for 1
    // s, and the entity goes back to its pool 2 s after that.
    FadeShadow(CorpseSeconds, {*this, &ZombieBase::ReturnToPoolSoon});
}

void ZombieBase::ReturnToPoolSoon() {
    PoolingManager::Instance().DisableObject(GetEntity(), ModelFadeSeconds);
}

}  // namespace ragtag
