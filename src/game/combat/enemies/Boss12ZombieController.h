/// The winged boss, whose wings beat on through whatever else it does.
#pragma once

#include "game/combat/enemies/BossBase.h"

namespace ragtag {

class Boss12ZombieController final : public BossBase {
public:
    /// Set on the prepared object.
    std::string_view wingAnimationReference;

private:
    void InitZombiePrivate() override;
    void Fall() override;
};

}  // namespace ragtag
