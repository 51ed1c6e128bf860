/// How a squad member moves: with the joystick, back to the squad, and into the gate.
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/presentation/CanvasCharacterController.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/Layers.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/ZombieModeManager.h"

namespace ragtag {
namespace {

constexpr float endReachedDistanceWithMainPlayer = 0.1f;
/// A bot stops this near to the squad's centre, or to a member that has stopped.
constexpr float GatheringDistance = 1;
constexpr float DoorWalkSpeed = 4;
/// A member has lost the squad once it is this far from the centre and makes less than this share of its
/// speed.
constexpr float StragglingDistance = 3.5f;
constexpr float BlockedPace = 0.4f;

/// From the move speed to the speed of the run animation.
constexpr float valueCoreMoveSpeedAnim = 0.28f;
/// Any slower, and a member stands; a bot does not turn round either.
constexpr float RunningSpeed = 0.5f;
constexpr float DriftingSpeed = 0.1f;

/// Each member stops somewhere between the two, so that they do not all dance on one spot.
constexpr float NearestGateStop = 1;
constexpr float FarthestGateStop = 1.5f;
constexpr Vec2 TeleportOffset{0, 0.9f};
constexpr float TeleportEffectSeconds = 2;

}  // namespace

void CharacterZombieBase::ReadJoystick() {
    if (isMoveToGate) return;
    const auto& level = ZombieModeManager::Instance();
    directionMoveJoystick = level.DirectionMoveJoystick();
    const bool isAtRest = directionMoveJoystick == Vec2{};
    if (isAtRest != isBot) {
        isStopBotMoveCenter = false;
        SetBot(isAtRest);
    }
    if (!isAtRest) return;
    if (!level.isPointFollowChange && !isStopBotMoveCenter) isStopBotMoveCenter = HasJoinedSquad();
    RefreshAgentSpeed();
}

bool CharacterZombieBase::HasJoinedSquad() {
    if (Distance(Position(), ZombieModeManager::Instance().PosCentralCharacter()) <= GatheringDistance)
        return true;
    Physics::OverlapCircle(Position() + ToChest, GatheringDistance, MaskOf(Layers::ElbowRoom), nearby);
    return std::ranges::any_of(nearby, [](const Collider* each) {
        const auto* member = each->GetEntity().GetInParents<CharacterZombieBase>();
        return member && member->isStopBotMoveCenter;
    });
}

void CharacterZombieBase::RefreshAgentSpeed() {
    agent->maxSpeed = isStopBotMoveCenter && !isMoveToGate ? 0 : moveSpeed;
}

void CharacterZombieBase::SetSolid(bool isSolid) {
    charCollider->SetEnabled(isSolid);
    elbowRoom->SetEnabled(isSolid);
}

void CharacterZombieBase::Follow(Entity* target, float endReachedDistance) {
    agent->endReachedDistance = endReachedDistance;
    destinationSetter->target = target;
    if (target) agent->SetDestination(target->Position());
    agent->SetCanMove(target != nullptr);
}

void CharacterZombieBase::SetBot(bool value) {
    isBot = value;
    isBot ? SetTargetMainPlayerBot() : Follow(nullptr, 0);
}

void CharacterZombieBase::SetTargetMainPlayerBot() {
    Follow(ZombieModeManager::Instance().centralPosCharacter, endReachedDistanceWithMainPlayer);
}

void CharacterZombieBase::StopBotMoveCenter() {
    isStopBotMoveCenter = true;
    RefreshAgentSpeed();
}

void CharacterZombieBase::SetFollowMoveDoor(Entity& door, float endReachedDistance) {
    isBot = true;
    isStopBotMoveCenter = false;
    ChangeMoveSpeed(DoorWalkSpeed);
    Follow(&door, endReachedDistance);
}

// One whom the stick only presses against a corner takes a path after the others until it is among them
// again.
void CharacterZombieBase::MoveVelocity() {
    if (canMove && IsLeftBehind()) {
        RefreshAgentSpeed();
        return SetTargetMainPlayerBot();
    }
    Follow(nullptr, 0);
    if (canMove) charRigidBody->velocity = directionMoveJoystick * moveSpeed;
}

bool CharacterZombieBase::IsLeftBehind() const {
    const Vec2 toCentre = ZombieModeManager::Instance().PosCentralCharacter() - Position();
    if (toCentre.Length() <= StragglingDistance) return false;
    const bool isCatchingUp = agent->CanMove();
    const bool isBlocked = Dot(charRigidBody->velocity, directionMoveJoystick) < BlockedPace * moveSpeed;
    return isCatchingUp || (isBlocked && Dot(toCentre, directionMoveJoystick) > 0);
}

void CharacterZombieBase::CheckMoveVelocity() {
    if (!isBot) MoveVelocity();
}

void CharacterZombieBase::Move() {
    if (!canMove) return;
    SetAnimationMove();
    Face();
}

bool CharacterZombieBase::FacesRight() const { return mainSkeleton->GetEntity().LocalScale().x >= 0; }

void CharacterZombieBase::Face() {
    float x = directionMoveJoystick.x;
    // A bot that fires at nothing also faces its aim, or its shots would leave the gun backwards.
    if (isShooting && (HaveZombieTarget() || isBot)) {
        x = aimTrans->Position().x - Position().x;
    } else if (HaveZombieTarget()) {
        x = GetPosEnemyTarget().x - Position().x;
    } else if (isBot) {
        x = std::abs(agent->Velocity().x) > RunningSpeed ? agent->Velocity().x : 0;
    }
    if (x != 0 && (x > 0) != FacesRight())
        mainSkeleton->GetEntity().SetLocalScale({std::copysign(ModelScale, x), ModelScale});
}

void CharacterZombieBase::SetAnimationMove() {
    const bool isOnPath = isBot && agent->CanMove();
    const bool isAdrift = isBot && !isOnPath;
    const Vec2 velocity = isOnPath ? agent->Velocity() : charRigidBody->velocity;
    if (std::max(std::abs(velocity.x), std::abs(velocity.y)) < (isAdrift ? DriftingSpeed : RunningSpeed)) {
        if (std::exchange(isRunning, false)) IdleUpdate();
        return;
    }

    isRunning = true;
    const float backwards = FacesRight() ? -velocity.x : velocity.x;
    const bool runsBack = backwards > (isAdrift ? 0 : DriftingSpeed) && (!isOnPath || HaveZombieTarget());
    const float speed = std::clamp(moveSpeed * valueCoreMoveSpeedAnim, 1.0f, 2.0f);
    auto& animation = *characterAnimationControl;
    animation.SetAnimation(runsBack ? CharacterState::RunBackLeg : CharacterState::RunLeg, true, speed);
    if (!isShooting && endAnimShooting)
        animation.AddAnimation(animation.runGunAnimationReference, true, ArmsTrack, speed);
}

void CharacterZombieBase::IdleUpdate() {
    if (!isShooting && endAnimShooting) characterAnimationControl->ClearTrack();
    characterAnimationControl->SetAnimation(isShooting ? CharacterState::IdleLeg : CharacterState::Idle,
                                            true);
}

void CharacterZombieBase::SetBotMoveToPos(Entity& gate) {
    if (isTransitionTeleport) return;
    isMoveToGate = isBot = true;
    canShoot = isShooting = false;
    DisableStatusPrivate();
    characterAnimationControl->SetAnimation(CharacterState::Idle, true);
    gateTrans = gate;
    // Two who keep their distance in the doorway would hold each other just short of it for ever.
    elbowRoom->SetEnabled(false);
    RefreshAgentSpeed();
    Follow(&gate, 0);
    if (Distance(Position(), gate.Position()) <= NearestGateStop) return SetStatusMoveGateCompleted();
    RestartRoutine("WaitMoveGateCompleted", WaitMoveGateCompleted());
}

Routine CharacterZombieBase::WaitMoveGateCompleted() {
    const float stop = Random::Range(NearestGateStop, FarthestGateStop);
    co_await Until([this, stop] { return Distance(Position(), gateTrans->Position()) <= stop; });
    SetStatusMoveGateCompleted();
}

void CharacterZombieBase::SetStatusMoveGateCompleted() {
    StopAllRoutines();
    CancelAllCalls();
    isTransitionTeleport = true;
    // Poison must not fell someone whom the level is counting out.
    canMove = canAim = false;
    agent->SetCanMove(false);
    SetBodyType(BodyType::Static);
    SetSolid(false);

    characterAnimationControl->ClearTrack();
    characterAudioControl->ShotAudioClip("Yeah");
    const auto gather = [this] {
        characterAnimationControl->SetAnimation(CharacterState::Idle4, false, 1,
                                                {*this, &CharacterZombieBase::TeleportOut});
    };
    characterAnimationControl->SetAnimation(Random::Game().Pick(CharacterState::Dances), false, 1,
                                            {*this, gather});
}

void CharacterZombieBase::TeleportOut() {
    SpawnEffect(NamePrefabPool::CharacterTeleportVFX, Position() + TeleportOffset, TeleportEffectSeconds)
        .GetInChildren<SkeletonModel>()
        ->Play("1");
    characterAnimationControl->SetOpacity(0);
    // With whatever rides on its bones.
    for (Entity* rider : mainSkeleton->GetEntity().Children()) rider->SetActive(false);
    shadowFakeSpriteRender->SetActive(false);
    skeletonShield->SetActive(false);
    canvasCharacterController->SetActive(false);
    DisableAllVFX();
    characterAudioControl->ShotAudioClip("TeleportCharacter");
    ZombieModeManager::Instance().CharacterTeleted();
}

}  // namespace ragtag
