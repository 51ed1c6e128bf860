/// One member of the squad: stats, movement, targeting, health and skins. Each hero's class adds a weapon.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SortingLayer.h"
#include "engine/scene/Entity.h"
#include "game/combat/buffs/BuffDebuffType.h"
#include "game/combat/buffs/TimedEffects.h"
#include "game/config/GameTypes.h"
#include "game/framework/NamePrefabPool.h"

namespace ragtag {

class Buff;
class CanvasCharacterController;
class CapsuleCollider;
class CharacterAnimationController;
class CharacterAudioController;
class CircleCollider;
class Debuff;
class DestinationSetter;
class NavAgent;
class ParticleSystem;
class RigidBody;
class SkeletonModel;
class SpriteRenderer;
class WoundTint;
enum class BodyType;
struct CharConfig;
struct CharacterStatsBaseData;
struct Event;

/// It sits on the prepared object "Heroes/<key>", with the tag "Player" on the layer `CharacterMain`, beside
/// its capsule: `collider.Get<CharacterZombieBase>()`. The coin magnet is the child "Magnet", a trigger on
/// the layer `Magnet`. Stats and the skin are read in `OnStart`.
class CharacterZombieBase : public Component {
public:
    /// From a walker's feet to the middle of its body.
    static constexpr Vec2 ToChest{0, 1};
    /// The scale of the live and the dead model; a negative x faces left.
    static constexpr float ModelScale = 0.6f;
    static constexpr int LastSkin = 3;

    // Set on the prepared object, most of them by `SetupReference`.
    CharacterNameType type = CharacterNameType::Pistol;
    const CharacterStatsBaseData* characterData = nullptr;
    CharacterAnimationController* characterAnimationControl = nullptr;
    CharacterAudioController* characterAudioControl = nullptr;
    CanvasCharacterController* canvasCharacterController = nullptr;
    SkeletonModel* mainSkeleton = nullptr;
    WoundTint* woundTint = nullptr;
    SkeletonModel* deadSkeleton = nullptr;
    SkeletonModel* skeletonShield = nullptr;
    SpriteRenderer* shadowFakeSpriteRender = nullptr;
    CapsuleCollider* charCollider = nullptr;
    /// Wider than the body, to keep big heads apart in the pack without sticking in doorways.
    Collider* elbowRoom = nullptr;
    CircleCollider* coll_Magnet = nullptr;
    RigidBody* charRigidBody = nullptr;
    NavAgent* agent = nullptr;
    DestinationSetter* destinationSetter = nullptr;
    Entity* posSpawnBullet = nullptr;
    Entity* aimTrans = nullptr;
    /// How far a shot may stray to either side, in degrees.
    float angleInscreaseRandomBullet = 15;

    // For others to read.
    int characterID = 0;
    int skinID = 0;
    bool isDead = false;
    bool isWin = false;
    bool isLose = false;
    bool canMove = false;
    bool canShoot = false;
    /// While it is false, hits are ignored.
    bool canAim = false;
    bool isShooting = false;
    bool isRunning = false;
    /// It follows a path instead of the joystick.
    bool isBot = false;
    bool isStopBotMoveCenter = false;
    bool isMoveToGate = false;
    bool isTransitionTeleport = false;
    bool onBecamVisible = false;
    /// The timed shield is up.
    bool isTimeShield = false;
    /// Outlasts the timed shield, and then absorbs one hit.
    bool shieldActivated = false;

    // The stats in force. Buffs and the power-up change these and restore them from the base values.
    std::int64_t dameShoot = 10;
    float percentCriticalDamage = 0;
    float moveSpeed = 5;
    /// The time scale of the shot animation, which sets the rate of fire.
    float shootSpeed = 1;
    float rangeFindEnemy = 20;

    /// Finds the parts of the prepared object, by type and by name.
    void SetupReference();

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnBecameVisible() override { onBecamVisible = true; }
    void OnBecameInvisible() override { onBecamVisible = false; }

    // Stats. `Set` writes the base value too, `Change` only the current one. Each `p` is a fraction.

    void SetDameShoot(std::int64_t value) { dameShoot = originalDameShoot = value; }
    void SetPercentCriticalDamage(float value) {
        percentCriticalDamage = originalPercentCriticalDamage = value;
    }
    void SetShootSpeed(float value) { shootSpeed = originalShootSpeed = value; }
    void SetMoveSpeed(float value) { ChangeMoveSpeed(originalSpeed = value); }
    void SetRangeFindEnemy(float value) { rangeFindEnemy = originalRangeFindEnemy = value; }
    void ChangeDameShoot(float value) { dameShoot = static_cast<std::int64_t>(value); }
    void ChangePercentCriticalDamage(float value) { percentCriticalDamage = value; }
    void ChangeShootSpeed(float value) { shootSpeed = value; }
    void ChangeRangeFindEnemy(float value) { rangeFindEnemy = value; }
    void ChangeMoveSpeed(float value);
    void InscreaseSpeed(float value) { ChangeMoveSpeed(originalSpeed + value); }
    void ResetSpeed() { ChangeMoveSpeed(originalSpeed); }
    void InscreaseCurrentDameShootWithPercent(float p);
    void ResetDamage() { dameShoot = originalDameShoot; }
    /// These two raise the base value, for the rest of the level.
    void InscreaseMaxSpeedWithPercent(float p);
    void InscreaseDameShootWithPercent(float p);
    /// Takes the stats of the hero's saved level, at full health.
    void UpdateCharacterStats();
    void FXUpgrade();
    /// The power-up, on and off.
    void Pow();
    void DePow();

    // Control.

    void CharacterCanMove(bool value);
    void CharacterCanShoot(bool value) { canShoot = value; }
    void SetCanAim(bool value) { canAim = value; }
    void ActiveStatus();
    void DisableStatus();
    void SetDefautNotGun();
    void SetSortingLayer(SortingLayer layer);
    void SetTag(std::string_view tag) { GetEntity().tag = tag; }
    void SetBodyType(BodyType bodyType);
    CharacterNameType GetCharacterType() const { return type; }
    const CharacterStatsBaseData* GetCharcterData() const { return characterData; }

    // Movement.

    void SetBot(bool value);
    void SetTargetMainPlayerBot();
    void StopBotMoveCenter();
    void SetFollowMoveDoor(Entity& door, float endReachedDistance);
    /// Walks into the exit gate, dances and teleports out.
    void SetBotMoveToPos(Entity& gate);
    void MoveVelocity();
    void CheckMoveVelocity();
    Vec2 GetDirectionMove() const { return directionMoveJoystick; }
    bool FacesRight() const;

    // Targeting and shooting.

    void FindEnemy();
    void StartFindEnemy();
    Entity* GetClosestEnemy(const std::vector<Ref<Entity>>& candidates) const;
    bool HaveZombieTarget() const { return zombieTransformTarget != nullptr; }
    Vec2 GetPosEnemyTarget() const { return HaveZombieTarget() ? zombieTransformTarget->Position() : Vec2{}; }
    Entity* GetEnemyTransformTarget() const { return zombieTransformTarget; }
    virtual void Shoot() = 0;
    virtual void StopShoot() = 0;
    virtual void SpawnBulletShoot() = 0;
    /// Lets the shot animation finish its loop, then stands at ease, or dances after a win.
    void Idle();
    void StopWaitIdleEndAnimShooting();
    /// The damage of one shot: up to 3 below `dameShoot`, and at least 1.
    std::int64_t RandomDame() const;
    bool IsBulletCritical() const;

    // Health and shields.

    /// `targetToActive` is switched off for a second, whatever becomes of the hit.
    void Hit(std::int64_t dame, Entity* targetToActive = nullptr);
    std::int64_t MaxHealth() const { return maxHealth; }
    std::int64_t CurrentHealth() const { return currentHealth; }
    bool IsFullHealth() const { return currentHealth >= maxHealth; }
    void SetMaxHealth(std::int64_t value);
    void InscreaseMaxHealth(std::int64_t value);
    void InscreaseMaxHealthWithPercent(float p);
    void InscreaseCurrentHealth(std::int64_t value);
    /// 50 heals half of the maximum.
    void InscreaseCurrentHealthWithPercent(float percent);
    void ReviveFullHealth() { SetCurrentHealth(maxHealth); }
    void ActiveShieldTime(bool isRevive);
    void ActiveShield();
    void DestroyShield();
    void DeativeShield();
    void ShowItemUI(ItemIngameType item, float time);

    // Life and the end of the level.

    void Dead();
    void Revive();
    /// For those who still stand when the squad revives.
    void FollowNotDead();
    void Win();
    void Lose();
    void DisableAllStatus();
    void ActiveAllStatus();

    // Skins.

    virtual void SetSkin(int id);
    /// The corpse follows `skinID`, which is first lowered to the last skin that corpses have.
    virtual void SetSkinForSkeletonDead(int skinId);
    std::string NameSkinSkeletonDead(int skinId);
    void SetAnimationForSkeletonDead();
    /// Takes the skin from the saved game again.
    void UpdateSkin();

    // Buffs and debuffs. To start one, call its `Apply`.

    void ApplyBuff(std::shared_ptr<Buff> buff);
    void RemoveBuff(const Buff& buff) { buffs.Remove(buff); }
    void ClearAllBuff() { buffs.Clear(); }
    void ApplyDebuff(std::shared_ptr<Debuff> debuff);
    void RemoveDebuff(const Debuff& debuff) { debuffs.Remove(debuff); }
    void ClearAllDebuff() { debuffs.Clear(); }
    void SetActiveVFXBuffDebuff(BuffDebuffType kind, bool active);
    /// A countdown icon on the head bar.
    void ShowBuffDebuff(BuffDebuffType kind, float time);
    void DisableAllVFX();

protected:
    static constexpr int ArmsTrack = 1;

    // For the weapons to fill in.
    virtual void UpdateStatsWithChangeSkin() { SetBulletNamePrefab(); }
    virtual void SetSkinPrivate() {}
    /// After the power-up has changed the damage or the rate of fire.
    virtual void UpdateStatsPrivate() {}
    virtual void SetCountBullet() {}
    virtual void SetBulletNamePrefab() {}
    virtual void SetDeadPrivate() {}
    virtual void RevivePrivate() {}
    /// When all actions stop.
    virtual void DisableStatusPrivate() {}
    /// A member never aims at what its weapon cannot break.
    virtual bool BreaksWood() const { return true; }

    /// Dead, or the level is over.
    bool IsOutOfPlay() const { return isDead || isWin || isLose; }
    /// The pool that many places after `first` as the skin's number.
    NamePrefabPool PoolForSkin(NamePrefabPool first) const {
        return EnumOffset(first, skinID >= 0 && skinID <= LastSkin ? skinID : 0);
    }
    bool MayStartShooting() const { return !IsOutOfPlay() && canShoot && !isShooting; }
    /// Loops the shot animation, whose events call `SpawnBulletShoot` if `withShots` is set.
    void BeginShotCycle(float speed, bool withShots);
    void EndShotCycle();

    NamePrefabPool bulletNamePrefab = NamePrefabPool::None;
    NamePrefabPool flashBulletNamePrefab = NamePrefabPool::None;
    NamePrefabPool bulletHitNamePrefab = NamePrefabPool::None;
    /// The last loop of the shot animation has run out.
    bool endAnimShooting = true;

private:
    void SetupStart();
    void OnUpdatePlayerStats(const Event& event);
    void ResetFirepower();
    void AnnouncePower(bool isOn);

    void ReadJoystick();
    bool HasJoinedSquad();
    bool IsLeftBehind() const;
    void RefreshAgentSpeed();
    void SetSolid(bool isSolid);
    void Move();
    void Face();
    void SetAnimationMove();
    void IdleUpdate();
    void Follow(Entity* target, float endReachedDistance);
    Routine WaitMoveGateCompleted();
    void SetStatusMoveGateCompleted();
    void TeleportOut();

    Routine DelayTimeFindEnemy();
    void RotatePosShot();
    void ShootEnemy();
    Routine WaitEndAnimShooting();

    void SetCurrentHealth(std::int64_t value);
    bool IsShielded() const { return isTimeShield || shieldActivated; }
    Routine DelayCanAim(float time);
    void ShowCorpse(bool show);

    void ReadSavedSkin();
    void WearSkin();
    void OnChangeSkin(const Event& event);
    void OnChangeSkinIngame(const Event& event);

    void HandleBuffs();
    void HandleDebuffs();
    void SwitchParticle(Ref<ParticleSystem>& particle, NamePrefabPool pool, Vec2 offset, bool active);

    const CharConfig* config = nullptr;
    std::int64_t originalDameShoot = 10;
    float originalPercentCriticalDamage = 0;
    float originalSpeed = 5;
    float originalShootSpeed = 1;
    float originalRangeFindEnemy = 20;
    std::int64_t maxHealth = 100;
    std::int64_t currentHealth = 100;
    float powValue = 2;
    bool canChangeShootSpeedAnim = true;

    Vec2 directionMoveJoystick;
    Ref<Entity> gateTrans;
    Ref<Entity> zombieTransformTarget;
    /// Kept for its capacity.
    std::vector<Collider*> nearby;
    Vec2 posShadowFakeSaved;

    TimedEffects<Buff> buffs;
    TimedEffects<Debuff> debuffs;
    Ref<ParticleSystem> buffHealthVFX;
    Ref<ParticleSystem> poisonDebuffVFX;
    Ref<ParticleSystem> buffPowVFX;
};

}  // namespace ragtag
