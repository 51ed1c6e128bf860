/// What the three boss classes share: their voices, their entrance and the record of their defeat.
#pragma once

#include <string_view>

#include "game/combat/enemies/ZombieBase.h"

namespace ragtag {

struct BossInfoConfig;

class BossBase : public ZombieBase {
public:
    // Set on the prepared object.
    ragtag::BossType BossType = ragtag::BossType::Boss_1;
    /// The reach of "attack2", where it differs from that of "attack".
    ZombieAttackCollider* bossCollider2 = nullptr;

    void OnCreate() override;
    void SpawInRoom(RoomController* room, int level, bool tutorialZombie, bool idleInHomeZombie,
                    int waveID) override;

protected:
    void SetDamePrivate(std::int64_t value) override;
    /// Either attack, at random.
    void Attack() override;
    void ActionDeadPrivate() override;
    void OnLose() override;

    /// Plays "die" and whatever goes with it.
    virtual void Fall();
    virtual bool ShouldTrackDefeat() const { return true; }
    /// 0 for "attack", 1 for "attack2".
    std::string_view AttackSound(int attack) const;

    const BossInfoConfig* bossInfoConfig = nullptr;
};

}  // namespace ragtag
