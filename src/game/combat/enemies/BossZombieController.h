/// The ten bosses that walk up to the squad and strike with either of two blows.
#pragma once

#include "game/combat/enemies/BossBase.h"

namespace ragtag {

class BossZombieController final : public BossBase {
private:
    bool ShouldTrackDefeat() const override;
};

}  // namespace ragtag
