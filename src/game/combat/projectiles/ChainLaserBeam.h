/// A chain of straight laser links from enemy to enemy. It is only for show.
#pragma once

#include <cstdint>

#include "game/combat/projectiles/EnemyChain.h"
#include "game/combat/projectiles/LaserBeam.h"

namespace ragtag {

class CharacterZombieBase;

class ChainLaserBeam final : public EnemyChain {
public:
    std::string_view lineRendererPrefab = LaserBeam::DroneLine;
    std::int64_t dame = 0;
    bool isCrit = false;
    Ref<CharacterZombieBase> charBase;

    void SetDame(std::int64_t value, bool valueCrit, CharacterZombieBase* member);
    void OnLateFrame() override;

private:
    Vec2 PointOf(const Entity& member) const override;

    std::vector<LaserBeam> listLaserBeam;
};

}  // namespace ragtag
