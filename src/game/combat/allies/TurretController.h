/// A folded gun that the squad wakes with a touch, and that then shoots at the nearest enemy in sight.
#pragma once

#include <cstdint>

#include "game/combat/allies/EnemySight.h"
#include "game/combat/allies/TypeTurret.h"
#include "game/framework/NamePrefabPool.h"
#include "game/framework/Nearest.h"

namespace ragtag {

class CharacterAnimationController;
class CharacterAudioController;

class TurretController : public Component {
public:
    TypeTurret typeTurret = TypeTurret::Normal;
    /// What the gun turns towards.
    Ref<Entity> followTargetTrans;
    Ref<Entity> posSpawnBullet;
    Ref<Collider> circleTriggerCollider;
    Ref<Entity> displayRangeObj;
    Ref<CharacterAnimationController> characterAnimationController;
    Ref<CharacterAudioController> characterAudioControl;

    float delayTimeShoot = 0.25f;
    float shootSpeed = 1;
    float rangeFindEnemy = 15;
    float maxTimeUpdateFindEnemy = 0.2f;
    /// A shot's share of the whole squad's damage, and a burn tick's share of that.
    float percentTotalDame = 0.5f;
    float percentTickDame = 0.1f;
    /// The fraction of its speed that a slowed enemy keeps.
    float slowPercent = 0.8f;
    /// A burn's seconds and ticks.
    float duration = 5;
    int totalTurn = 5;

    std::int64_t dame = 100;
    std::int64_t tickDame = 100;
    bool isWaitingActive = false;
    bool isActive = false;

    /// Folds it.
    void SetupStart();
    /// Unfolds it.
    void Active();
    void UpdateDame();
    void FindEnemy();
    Entity* GetClosestEnemy(const std::vector<Ref<Entity>>& enemies) const {
        return Nearest(enemies, Position());
    }

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnUnfolded();
    void HoldFire() { canShoot = false; }
    void OpenFire() { canShoot = true; }
    Routine DelayTimeFindEnemy();
    Routine DelayTimeShoot();
    void Fire();
    /// The pool of this kind of turret that matches one of the normal kind's.
    NamePrefabPool OwnPool(NamePrefabPool normal) const;

    EnemySight sight;
    bool canShoot = false;
    /// The pause since the last shot is over.
    bool isShoot = false;
    bool isShooting = false;
};

}  // namespace ragtag
