/// A chain drawn as one line with a marker on each enemy. Walls do not stop it.
#pragma once

#include <cstdint>

#include "game/combat/projectiles/EnemyChain.h"

namespace ragtag {

class CharacterZombieBase;
class LineRenderer;
class TriggerDamageEnemyController;

class LightningController final : public EnemyChain {
public:
    LightningController() { stopsAtWalls = false; }

    // Set on the prepared object.
    LineRenderer* laserLinerender = nullptr;
    TriggerDamageEnemyController* triggerDamageEnemyController = nullptr;

    void SetDame(std::int64_t dame, bool isCrit, CharacterZombieBase* charBase);
    void ClearLine();
    void OnLateFrame() override;

private:
    Vec2 PointOf(const Entity& member) const override;
    /// On the line's points after the first.
    void ShowMarkers(size_t count);

    std::vector<Ref<Entity>> listLightningTriggerVfx;
};

}  // namespace ragtag
