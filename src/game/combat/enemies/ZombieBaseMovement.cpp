/// How an enemy chases, wanders and decides to strike.
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGrid.h"
#include "engine/physics/RigidBody.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/framework/Nearest.h"
#include "game/level/flow/ZombieModeManager.h"

namespace ragtag {
namespace {

// Each physics step runs one of three modes: walking to the ground spawn, following playerTrans,
// or wandering. The mode flags say what the zombie is doing, and RefreshAgent() turns mayWalk, the
// push, pull and jump flags and the speed factors into what the agent may do, so it must run after
// a change to any of them. A melee attack ends the chase through SetFollowPlayer(false), and the
// end of its animation leads through EndMeleeAttack() to DelayFollowPlayer(), which resumes it or
// goes back to wandering.
constexpr float WanderRadius = 20;
constexpr float VanishDistance = 1;
constexpr float StandingSpeed = 0.1f;
constexpr float MostHeightGapForBlow = 1;
/// As a fraction of the attack range.
constexpr float StandOff = 0.6f;
constexpr float PauseAfterAttack = 0.2f;
/// Straight above or below its target, a jostled enemy would otherwise flip from side to side.
constexpr float TurningMargin = 0.15f;

}  // namespace

void ZombieBase::OnPhysicsStep() {
    if (isDead || isSpawning) return;
    if (isMoveToGroundSpawn) {
        if (posGroundSpawn && Distance(Position(), posGroundSpawn->Position()) <= VanishDistance)
            return Vanish();
        SetScale(agent->Velocity().x);
    } else if (isFollowPlayer) {
        FindPlayer();
        // FindPlayer() may just have cleared playerTrans and ended the chase because nobody is
        // left, so it is checked again.
        if (playerTrans) CheckEnemyFollowPlayer();
        CheckScaleWithFollow();
    } else if (moveRandom && agent->CanMove()) {
        Wander();
    }
}

void ZombieBase::Wander() {
    // Asks for a new point only when no search is pending and no path is left to walk; a new
    // destination on every step would keep the zombie from following any path to its end.
    if (!agent->IsPathPending() && (agent->ReachedEndOfPath() || !agent->HasPath())) {
        agent->SetDestination(PickRandomPoint());
        agent->SearchPath();
    } else {
        SetScale(agent->Velocity().x);
    }
    if (!canFindPlayer) return;
    FindPlayer();
    // Takes effect on the next step. The agent is already allowed to walk here, so the flag alone
    // is enough.
    if (playerTrans) isFollowPlayer = true;
}

Vec2 ZombieBase::PickRandomPoint() const { return Position() + Random::InsideUnitSphere() * WanderRadius; }

void ZombieBase::FindPlayer() {
    SetPlayerTrans(GetClosestEnemy(ZombieModeManager::Instance().listCharacterAliveTrans));
}

Entity* ZombieBase::GetClosestEnemy(const std::vector<Ref<Entity>>& candidates) const {
    return Nearest(candidates, Position());
}

void ZombieBase::SetPlayerTrans(Entity* target) {
    playerTrans = destinationSetter->target = target;
    destinationSetter->offset = target ? PlaceBeside(target->Position()) : Vec2{};
    if (target) return;
    isFollowPlayer = false;
    SetMoveRandom();
}

/// Blows go sideways, so it closes in from the side that it is on, unless a wall is there.
Vec2 ZombieBase::PlaceBeside(Vec2 target) const {
    // With a range of 2, a target at x 5 and the zombie at x 3, the offset is -1.2, so it makes
    // for x 3.8, well within reach. If that line is blocked, it heads for the target itself.
    const Vec2 side{std::copysign(rangeCanAttackPlayer * StandOff, Position().x - target.x), 0};
    return Navigation::IsLineClear(target, target + side, agent->GetFootprint()) ? side : Vec2{};
}

void ZombieBase::TriggerPlayer() {
    if (isDead || isFollowPlayer) return;
    moveRandom = false;
    SetFollowPlayer(true);
}

void ZombieBase::SetFollowPlayer(bool value) {
    isFollowPlayer = value;
    SetMayWalk(value);
}

// Shares its routine name with SetMoveToGroundSpawn(), so the later of two requests replaces one
// that still waits for an attack to end.
void ZombieBase::SetMoveRandom() { RestartRoutine("WalkAfterAttack", WalkAfterAttack(nullptr)); }

void ZombieBase::SetMoveToGroundSpawn() {
    if (!posGroundSpawn) return;
    canFindPlayer = false;
    playerTrans = nullptr;
    RestartRoutine("WalkAfterAttack", WalkAfterAttack(posGroundSpawn));
}

/// Walks home to `hole`, or without one wanders.
Routine ZombieBase::WalkAfterAttack(Ref<Entity> hole) {
    co_await Until([this] { return !isAttacking; });
    isMoveToGroundSpawn = hole != nullptr;
    isFollowPlayer = false;
    destinationSetter->target = hole;
    destinationSetter->offset = {};
    moveRandom = true;
    SetMayWalk(true);
}

void ZombieBase::SetMayWalk(bool value) {
    mayWalk = value;
    RefreshAgent();
}

void ZombieBase::RefreshAgent() {
    // The end of a push or a pull must not set it walking in mid-blow: the run would replace the attack's
    // animation, whose end is what resumes the chase.
    agent->SetCanMove(mayWalk && !isPushing && !isSuckIn && !isJumping);
    // The stronger of the two slows counts, not their product: speedMove 2, slowFactor 0.6,
    // speedChangeFactor 0.5 and sprintFactor 1.5 give 2 * 0.5 * 1.5 = 1.5.
    agent->maxSpeed = speedMove * std::min(slowFactor, speedChangeFactor) * sprintFactor;
}

void ZombieBase::SetZombieSpeed(float speed) {
    speedMove = speed;
    RefreshAgent();
}

void ZombieBase::SetSprintFactor(float factor) {
    sprintFactor = factor;
    RefreshAgent();
    // SetAnimationMove() sets the playback speed only when a run starts, so a run already under
    // way is adjusted here.
    if (isRunning) characterAnimationControl->SetTimeScaleCurrentAnim(RunAnimationSpeed());
}

void ZombieBase::AddForceWithDirection(Vec2 direction, float force) { body->AddImpulse(direction * force); }

Vec2 ZombieBase::GroundNear(Vec2 from, Vec2 point) const {
    return Navigation::NearestReachable(from, point, agent->GetFootprint());
}

float ZombieBase::GetDistance(Vec2 point) const { return Distance(Position() + Vec2{0, 0.5f}, point); }

bool ZombieBase::IsTargetWithin(float range) const {
    return playerTrans && Distance(Position(), playerTrans->Position()) <= range;
}

bool ZombieBase::IsTargetInReach() const {
    // IsTargetWithin() goes first because it rules out a null playerTrans. With a range of 2, a
    // target 0.5 across and 1.5 up is near enough at about 1.58, but too high for a blow.
    return IsTargetWithin(rangeCanAttackPlayer) &&
           std::abs(Position().y - playerTrans->Position().y) <= MostHeightGapForBlow;
}

void ZombieBase::CheckEnemyFollowPlayer() {
    if (IsTargetInReach()) {
        Attack();
    } else if (type == ZombieType::JumpZombie && IsTargetWithin(rangeCanJumpPlayer)) {
        JumpToPlayer();
    }
}

// The overrides call this first and then play their animation. Ending the chase here keeps
// OnPhysicsStep() from striking again on the next step.
void ZombieBase::Attack() {
    FaceTarget();
    isRunning = false;
    isAttacking = true;
    SetFollowPlayer(false);
}

void ZombieBase::JumpToPlayer() {
    if (!playerTrans) return;
    isRunning = false;
    isJumping = true;
    SetFollowPlayer(false);
    FaceTarget();
}

void ZombieBase::PlayMeleeAttack(std::string_view animation, float speed, std::string_view sound) {
    characterAnimationControl->SetAnimation(animation, false, speed, {*this, &ZombieBase::EndMeleeAttack});
    characterAudioControl->ShotAudioClip(sound);
}

void ZombieBase::EndMeleeAttack() {
    if (isDead) return;
    PlayIdle();
    CallAfter("DelayFollowPlayer", PauseAfterAttack, [this] { DelayFollowPlayer(); });
}

void ZombieBase::DelayFollowPlayer() { playerTrans ? SetFollowPlayer(true) : SetMoveRandom(); }

void ZombieBase::CheckScaleWithFollow() {
    if (playerTrans && std::abs(playerTrans->Position().x - Position().x) > TurningMargin) FaceTarget();
}

void ZombieBase::FaceTarget() {
    if (playerTrans) SetScale(playerTrans->Position().x - Position().x);
}

void ZombieBase::SetScale(float posX) {
    // Zero keeps the present facing; copysign would otherwise turn a zombie that stands still to
    // the right.
    if (posX != 0) mainSkeleton->GetEntity().SetLocalScale({std::copysign(scaleValue, posX), scaleValue});
}

bool ZombieBase::FacesLeft() const { return mainSkeleton->GetEntity().LocalScale().x < 0; }

void ZombieBase::SetAnimationMove() {
    if (!agent->CanMove()) return;
    const Vec2 velocity = agent->Velocity();
    const bool isMoving = std::abs(velocity.x) >= StandingSpeed || std::abs(velocity.y) >= StandingSpeed;
    // Stores the new state and compares it with the old one, so the animation changes only at a
    // start or a stop; setting it on every call would keep restarting it.
    if (std::exchange(isRunning, isMoving) == isMoving) return;
    isMoving ? characterAnimationControl->SetAnimation(CharacterState::ZombieRun, true, RunAnimationSpeed())
             : PlayIdle();
}

float ZombieBase::RunAnimationSpeed() const {
    return std::clamp(speedMove * sprintFactor * valueCoreMoveSpeedAnim, 1.0f, 2.0f);
}

void ZombieBase::PlayIdle() {
    isRunning = false;
    characterAnimationControl->SetAnimation(CharacterState::Idle, true, 1);
}

}  // namespace ragtag
