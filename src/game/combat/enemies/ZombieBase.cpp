/// An enemy's life cycle: its spawn, its stats and what it does on each frame.
#include "game/combat/enemies/ZombieBase.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonModel.h"
#include "engine/tween/Tween.h"
#include "game/combat/buffs/Debuff.h"
#include "game/combat/enemies/ZombieAttackCollider.h"
#include "game/combat/presentation/CanvasCharacterController.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/combat/presentation/PartBodyCharacterController.h"
#include "game/config/GameTables.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/parts/SeeThrough.h"
#include "game/level/room/RoomController.h"

namespace ragtag {
namespace {

constexpr int LevelsPerSkin = 2;
constexpr int LastSkin = 4;
constexpr std::int64_t HarmlessZombieHealth = 50;
constexpr float ShadowFadeInSeconds = 0.1f;

}  // namespace

void ZombieBase::OnCreate() {
    scaleValue = mainSkeleton->GetEntity().LocalScale().x;
    // Remembered because SetZombieType may change the kind for one life, and OnDisable has to
    // restore it.
    preparedType = type;
    // React drops these events while the enemy is inactive or dead, so the handlers need not check
    // for that.
    RegisterListener(EventID::Win, {*this, &ZombieBase::React<&ZombieBase::OnWin>});
    RegisterListener(EventID::Lose, {*this, &ZombieBase::React<&ZombieBase::OnLose>});
    RegisterListener(EventID::PlayerRevive, {*this, &ZombieBase::React<&ZombieBase::OnPlayerRevive>});
}

void ZombieBase::OnDisable() {
    CancelAllCalls();
    // Undoes a change of kind before the object is used again from the pool.
    SetZombieType(preparedType);
    // The pool counts an inactive flame as free, so it is handed back rather than kept for the next life.
    if (ParticleSystem* flame = std::exchange(flameDebuffVfx, nullptr)) flame->SetActive(false);
    onBecamVisible = false;
}

void ZombieBase::OnWin() {
    // Cleared before the target is dropped; InitZombie sets it again in the next life.
    canFindPlayer = false;
    SetPlayerTrans(nullptr);
}

void ZombieBase::OnPlayerRevive() {
    TriggerPlayer();
    // Only the state of the kind is reset here. InitZombie would also refill the health.
    InitZombiePrivate();
}

void ZombieBase::SetZombieType(ZombieType value) {
    // The table is consulted only when the kind really changes, so stats set on the prepared
    // object stay in force until then.
    if (std::exchange(type, value) != value) zombieStatsBaseData = &GameTables::Get().Zombie(type);
}

// Asks the stats for their kind, which need not equal the enemy's own `type`.
bool ZombieBase::HasBossStats() const { return zombieStatsBaseData->type == ZombieType::Boss; }

void ZombieBase::SpawInRoom(RoomController* room, int level, bool tutorialZombie, bool idleInHomeZombie,
                            int waveID) {
    // Must come first: the object may have lived before, and its old target, flags, debuffs and
    // speed factors would leak into this life.
    ForgetLastLife();
    roomController = room;
    this->waveID = waveID;
    // Set before SetupStatsData, which reads it to decide whether the enemy is harmless.
    isIdleZombieInHome = idleInHomeZombie;
    isSpawning = true;
    // Keeps it from moving, blocking or being hit during the spawn animation; InitZombie switches
    // it all on again.
    SetPresent(false);
    sight->SetEnabled(true);
    SetPosition(GroundNear(Position(), Position()));

    SetSkeletonDataPrivate();
    const int row = level - 1;
    // Every two levels bring a new skin up to the last: levels 1 and 2 give 0, levels 3 and 4 give
    // 1, and from level 9 (row 8, 8 / 2 = 4) it stays at 4. Coin zombies and bosses keep the skin
    // they have.
    if (type != ZombieType::CoinZombie && !HasBossStats())
        SetSkin(std::clamp(row / LevelsPerSkin, 0, LastSkin));
    if (partBodyCharacterController) partBodyCharacterController->SetID(idSkin);
    characterAnimationControl->ResetAnimationState();
    characterAnimationControl->SetOpacity(1);
    SetupStatsData(tutorialZombie, row);

    // Without this animation there would be no completion to call FinishSpawn, and the enemy would
    // stay in its spawning state.
    if (!characterAnimationControl->HasAnimation(CharacterState::ZombieSpawn)) return FinishSpawn();
    characterAnimationControl->SetAnimation(CharacterState::ZombieSpawn, false, 1,
                                            {*this, &ZombieBase::FinishSpawn});
}

void ZombieBase::ForgetLastLife() {
    StopFlame();
    ClearAllDebuff();
    SetFollowPlayer(false);
    playerTrans = destinationSetter->target = posGroundSpawn = nullptr;
    isDead = isJumping = isPushing = isSuckIn = isFreeze = false;
    sprintFactor = slowFactor = speedChangeFactor = 1;
    // Starts transparent, because InitZombie fades the shadow in.
    shadow->color.a = 0;
}

void ZombieBase::FinishSpawn() {
    PlayIdle();
    InitZombie();
    // Without a room it wanders, unless it is the idle zombie of the home screen, which needs
    // none.
    if (!canFindPlayer || (!isIdleZombieInHome && !roomController)) return SetMoveRandom();
    moveRandom = false;
    SetFollowPlayer(true);
}

void ZombieBase::InitZombie() {
    isDead = isJumping = isMoveToGroundSpawn = isRunning = isAttacking = isSuckIn = false;
    // Has to be true again before TriggerPlayer below, as a win in an earlier life may have
    // cleared it.
    canFindPlayer = true;
    InitZombiePrivate();
    SetPresent(true);
    // Sets the current health back to the maximum chosen in SetupStatsData and redraws the bar.
    SetHealth(health);
    characterAnimationControl->SetOpacity(1);
    characterAnimationControl->SetOrderLayer(0);

    shadow->SetActive(true);
    shadow->GetEntity().SetLocalPosition({});
    Tween::Value(*shadow, 0, 1, ShadowFadeInSeconds, [this](float alpha) { shadow->color.a = alpha; });

    // From here on OnFrame animates the movement and advances the debuffs.
    isSpawning = false;
    canAimStay = true;
    TriggerPlayer();
    StopFlame();
}

void ZombieBase::InitZombiePrivate() { isJumping = isAttacking = false; }

void ZombieBase::SetPresent(bool present) {
    agent->SetEnabled(present);
    destinationSetter->SetEnabled(present);
    dynamicObstacle->SetActive(present);
    canvasCharacterController->SetActive(present);
    bodyCollider->SetEnabled(present);
    // Cleared in both directions, so no leftover motion carries into the spawn or out of it.
    body->velocity = {};
}

void ZombieBase::SetupStatsData(bool tutorialZombie, int row) {
    // The table counts levels from 1, so row 0 asks for level 1.
    info = &zombieStatsBaseData->GetCharacterStatsInfoByLevel(row + 1);
    // Tutorial and home zombies deal no damage and have 50 health at any level, but keep the
    // speeds and range of their row.
    const bool isHarmless = tutorialZombie || isIdleZombieInHome;
    SetDame(isHarmless ? 0 : info->damage);
    SetHealth(isHarmless ? HarmlessZombieHealth : info->maxHealth);
    SetAttackSpeed(info->attackSpeed);
    SetZombieSpeed(info->moveSpeed);
    rangeCanAttackPlayer = info->attackRange;
    // Runs last, so that a kind can read `info` and override the values above; JumpZombie takes
    // its jump range from it.
    SetupStatsDataPrivate();
}

void ZombieBase::SetSkin(int id) {
    idSkin = id;
    // Skin 3, for example, is named "Z3" in the model.
    characterAnimationControl->SetSkin(fmt::format("Z{}", id));
}

// One call keeps the stored damage, the optional collider and any extra collider of the kind in
// step.
void ZombieBase::SetDame(std::int64_t value) {
    dame = value;
    if (zombieAttackCollider) zombieAttackCollider->SetDame(value);
    SetDamePrivate(value);
}

void ZombieBase::SetHealth(std::int64_t value) {
    // Sets the maximum as well as the current value, so calling this on a wounded enemy also heals
    // it.
    health = currentHealth = value;
    ShowHealth();
}

void ZombieBase::ShowHealth() {
    canvasCharacterController->UpdateDisplayHealth(static_cast<float>(currentHealth),
                                                   static_cast<float>(health));
}

// Before the first spawn there are no stats yet, and the score is 0.
int ZombieBase::GetZombieScore() const { return info ? info->score : 0; }

void ZombieBase::OnFrame() {
    // Debuffs stand still while the enemy spawns and after its death, so they cannot tick on a
    // body that is out of play.
    if (isDead || isSpawning) return;
    SetAnimationMove();
    debuffs.Update();
}

}  // namespace ragtag
