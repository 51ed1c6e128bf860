/// What every zombie and boss shares: stats by level, spawning, chasing, taking damage, dying and drops.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Entity.h"
#include "game/combat/buffs/TimedEffects.h"
#include "game/config/GameTypes.h"

namespace ragtag {

class CanvasCharacterController;
class CapsuleCollider;
class CharacterAnimationController;
class CharacterAudioController;
class Debuff;
class DestinationSetter;
class InSight;
class NavAgent;
class ParticleSystem;
class PartBodyCharacterController;
class RigidBody;
class RoomController;
class SkeletonModel;
class SpriteRenderer;
class ZombieAttackCollider;
enum class BuffDebuffType;
enum class NamePrefabPool;
struct ZombieStatsBaseData;
struct ZombieStatsInfo;

/// It sits on a pooled entity with the tag "Enemy" on the layer `Character`, beside the capsule that shots
/// and searches find: `collider.Get<ZombieBase>()`. The capsule is off while it spawns and once it is dead.
class ZombieBase : public Component {
public:
    // Set on the prepared object.
    ZombieType type = ZombieType::Normal;
    const ZombieStatsBaseData* zombieStatsBaseData = nullptr;
    SkeletonModel* mainSkeleton = nullptr;
    CharacterAnimationController* characterAnimationControl = nullptr;
    CharacterAudioController* characterAudioControl = nullptr;
    CanvasCharacterController* canvasCharacterController = nullptr;
    SpriteRenderer* shadow = nullptr;
    RigidBody* body = nullptr;
    CapsuleCollider* bodyCollider = nullptr;
    /// The child whose solid capsule bumps into walls and which other enemies steer round.
    Entity* dynamicObstacle = nullptr;
    NavAgent* agent = nullptr;
    DestinationSetter* destinationSetter = nullptr;
    /// Fades the controls over it while it lives.
    InSight* sight = nullptr;
    /// Both are optional.
    ZombieAttackCollider* zombieAttackCollider = nullptr;
    PartBodyCharacterController* partBodyCharacterController = nullptr;

    /// The hole it came from; the spawner writes it after `SpawInRoom`.
    Ref<Entity> posGroundSpawn;
    /// Its model is on screen.
    bool onBecamVisible = false;
    /// Kept by the freeze area.
    bool isFreeze = false;

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnBecameVisible() override { onBecamVisible = true; }
    void OnBecameInvisible() override { onBecamVisible = false; }

    // Spawning and stats.

    /// Makes it another kind, with that kind's stats, until it returns to its pool. Call it before
    /// `SpawInRoom`.
    void SetZombieType(ZombieType value);
    /// `room` may be null, and `level` counts from 1.
    virtual void SpawInRoom(RoomController* room, int level, bool tutorialZombie, bool idleInHomeZombie,
                            int waveID);
    /// `row` counts from 0; past the end of the table the last row holds.
    void SetupStatsData(bool tutorialZombie, int row);
    void SetSkin(int id);
    void SetDame(std::int64_t value);
    void SetHealth(std::int64_t value);
    void SetAttackSpeed(float value) { attackSpeed = value; }
    void SetZombieSpeed(float speed);
    void SetJumpRange(float value) { rangeCanJumpPlayer = value; }

    ZombieType GetZombieType() const { return type; }
    std::int64_t GetZombieDamage() const { return dame; }
    std::int64_t GetZombieMaxHeath() const { return health; }
    std::int64_t CurrentHealth() const { return currentHealth; }
    float GetZombieSpeed() const { return speedMove; }
    int GetZombieScore() const;
    bool IsDead() const { return isDead; }
    bool IsSpawning() const { return isSpawning; }
    bool IsAttacking() const { return isAttacking; }
    /// From its middle to a point.
    float GetDistance(Vec2 point) const;

    // Movement.

    void TriggerPlayer();
    void SetFollowPlayer(bool value);
    /// Wanders once no attack is under way.
    void SetMoveRandom();
    /// Walks back to `posGroundSpawn` and vanishes there.
    void SetMoveToGroundSpawn();
    /// Adds `direction * force` to the body as one impulse.
    void AddForceWithDirection(Vec2 direction, float force);

    // What the squad does to it.

    void Hit(std::int64_t damage, bool isCritical = false);
    /// Like `Hit`, but at most once in a tenth of a second.
    void HitWithStay(int damage, bool isCritical = false);
    /// Knocks it back by half of `direction`, or as far as the walls allow. Bosses stand firm.
    void PushHit(Vec2 direction);
    /// Leaves it that fraction of its speed for a second. Over a `ChangeSpeedMoveWithPercent` the slower of
    /// the two holds, and neither undoes the other.
    void Slowdown(float percent);
    /// `percent` is from 0 to 100, and holds until `ResetSpeedMove`.
    void ChangeSpeedMoveWithPercent(bool isInscrease, float percent);
    void ResetSpeedMove();
    /// While it is sucked in it does not walk, and `SuckInForce` on each physics step draws it to `pos`.
    void SetSuckIn(bool value, Vec2 pos);
    void SuckInForce(float force);
    /// A second call does nothing.
    virtual void Dead();

    void ApplyDebuff(std::shared_ptr<Debuff> debuff);
    void RemoveDebuff(const Debuff& debuff) { debuffs.Remove(debuff); }
    void ClearAllDebuff() { debuffs.Clear(); }
    void SetActiveVFXBuffDebuff(BuffDebuffType debuffType, bool active);

protected:
    /// From the end of the fall until the shadow starts to fade.
    static constexpr float CorpseSeconds = 3;

    // For the kinds to fill in.
    virtual void SetSkeletonDataPrivate() {}
    virtual void SetupStatsDataPrivate() {}
    virtual void SetDamePrivate(std::int64_t /*value*/) {}
    virtual void InitZombie();
    /// Also runs when the squad revives.
    virtual void InitZombiePrivate();
    /// Decides on a blow or a jump, on each physics step of a chase that has a target.
    virtual void CheckEnemyFollowPlayer();
    virtual void Attack();
    virtual void JumpToPlayer();
    virtual void ActionDeadPrivate() = 0;
    virtual void SpawnCoinDead();
    /// These three only reach a living enemy that is in the level.
    virtual void OnWin();
    virtual void OnLose() { SetMoveRandom(); }
    virtual void OnPlayerRevive();

    // Chasing.
    void FindPlayer();
    Entity* GetClosestEnemy(const std::vector<Ref<Entity>>& candidates) const;
    void SetPlayerTrans(Entity* target);
    bool IsTargetWithin(float range) const;
    /// Near enough, and level enough for a sideways blow.
    bool IsTargetInReach() const;
    void FaceTarget();
    void SetScale(float posX);
    bool FacesLeft() const;
    /// Lets it walk whenever no push, pull or jump holds it.
    void SetMayWalk(bool value);
    /// Multiplies whatever speed is in force.
    void SetSprintFactor(float factor);
    /// Where it can stand that is nearest to `point`, on this side of the walls around `from`.
    Vec2 GroundNear(Vec2 from, Vec2 point) const;
    /// Also cuts a push short.
    void EndPush();

    // Attacking.
    /// Plays a blow once, with its sound, and takes up the chase again after it.
    void PlayMeleeAttack(std::string_view animation, float speed, std::string_view sound);
    void EndMeleeAttack();
    void EndAttack() { isAttacking = false; }
    void DelayFollowPlayer();
    void PlayIdle();

    // Dying.
    bool RollCoinChance() const;
    void SpawnCoin(int min, int max);
    void SpawnBuffHealth();
    void SpawnBuffSpeed();
    void DropPickup(NamePrefabPool pickup);
    void SpawnDynamite(bool attachDamage);
    void ReportDeathToRoom();
    void PlayDie(Callback<> onComplete);
    /// Takes a second.
    void FadeShadow(float delay, Callback<> onComplete);
    /// Fades the model and the shadow, then returns to the pool.
    void FadeAway();
    /// The same, but the shadow stays a while as the stain of the body.
    void FadeAwayLingering();
    /// Leaves the model's fade time to end.
    void ReturnToPoolSoon();

    const ZombieStatsInfo* info = nullptr;
    Ref<RoomController> roomController;
    Ref<Entity> playerTrans;
    std::int64_t dame = 10;
    float attackSpeed = 1;
    /// From the move speed to the speed of the run animation.
    float valueCoreMoveSpeedAnim = 0.24f;
    bool isDead = false;
    bool isIdleZombieInHome = false;
    bool isFollowPlayer = false;
    bool canFindPlayer = true;
    bool isRunning = false;
    bool isAttacking = false;
    bool isJumping = false;
    bool isSuckIn = false;

private:
    template <void (ZombieBase::*Reaction)()>
    void React() {
        if (IsActiveAndEnabled() && !isDead) (this->*Reaction)();
    }
    bool HasBossStats() const;
    void ForgetLastLife();
    void FinishSpawn();
    /// Switches everything by which it moves, blocks and is hit.
    void SetPresent(bool present);
    void LeavePlay();
    void Vanish();

    Vec2 PlaceBeside(Vec2 target) const;
    void CheckScaleWithFollow();
    void SetAnimationMove();
    float RunAnimationSpeed() const;
    void Wander();
    Vec2 PickRandomPoint() const;
    Routine WalkAfterAttack(Ref<Entity> hole);
    void RefreshAgent();

    void ShowHealth();
    Routine SetCanAimStay();
    Routine WaitTimeSlowdown(float percent);
    void StopFlame();
    void CheckAchievementOnDead();

    TimedEffects<Debuff> debuffs;
    Ref<ParticleSystem> flameDebuffVfx;
    ZombieType preparedType = ZombieType::Normal;
    std::int64_t health = 20;
    std::int64_t currentHealth = 20;
    int waveID = 0;
    int idSkin = 0;
    float scaleValue = 1;
    float speedMove = 4;
    /// The share of `speedMove` that a slowing shot leaves it, and that a frost or another lasting change
    /// does.
    float slowFactor = 1;
    float speedChangeFactor = 1;
    float sprintFactor = 1;
    float rangeCanAttackPlayer = 1;
    float rangeCanJumpPlayer = 1;
    Vec2 posSuckIn;
    bool isSpawning = true;
    bool mayWalk = false;
    bool moveRandom = true;
    bool isMoveToGroundSpawn = false;
    bool isPushing = false;
    bool canAimStay = true;
};

}  // namespace ragtag
