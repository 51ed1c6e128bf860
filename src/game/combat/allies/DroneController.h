/// A drone that hovers over a squad member, shoots at the nearest enemy and now and then sweeps its lasers.
#pragma once

#include "game/combat/allies/EnemySight.h"

namespace ragtag {

class CharacterAudioController;
class CharacterZombieBase;
class LaserDroneController;
class ParticleSystem;
class RigidBody;

/// It waits where it was placed until it comes into view, and moves on to another member when its own dies.
class DroneController : public Component {
public:
    /// From the feet of the member that it follows.
    static constexpr Vec2 Hover{0, 3.5f};

    Ref<RigidBody> myBody;
    Ref<Entity> posSpawnBullet;
    Ref<CharacterAudioController> characterAudioControl;
    Ref<ParticleSystem> laserBeamStartVFX;
    /// The lasers sweep round the floor below this.
    Ref<Entity> rotateTrans;

    float moveSpeed = 400;
    float rangeFindEnemy = 20;
    float maxTimeUpdateFindEnemy = 0.2f;
    float timeDelayBulletShoot = 0.1f;
    int dame = 10;
    float percentCriticalDamage = 10;
    /// How far a shot may stray to either side, in degrees.
    float angleInscreaseRandomBullet = 5;

    int countLaserSpawner = 3;
    int dameLaserBeam = 50;
    bool isLaserBeamCrit = false;
    float timeSkillLaserBeam = 10;
    float minRandomTimeUseSkillLaserBeam = 5;
    float maxRandomTimeUseSkillLaserBeam = 10;

    bool canShoot = true;
    bool usingSkill = false;

    void SetCharacterFollow(Entity& followTrans);
    void SetDame(int value) { dame = value; }
    void UseSkill();
    void StopUsingSkill();

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnBecameVisible() override { hasBeenSeen = true; }

private:
    void FindMemberToFollow();
    void Fire();
    Routine WaitTimeUseSkill();

    Ref<Entity> transFollow;
    Ref<CharacterZombieBase> characterZombieBase;
    std::vector<Ref<LaserDroneController>> listLaser;
    EnemySight sight;
    float currentTimeFindEnemy = 0;
    float currentTimeBulletShoot = 0.1f;
    bool hasBeenSeen = false;
};

}  // namespace ragtag
