/// The timed good effects on a squad member: `SpeedBuff(5, 0.15f).Clone()->Apply(member, nullptr)`.
#pragma once

#include <memory>

#include "game/combat/buffs/TimedEffect.h"

namespace ragtag {

class Buff : public TimedEffect, public std::enable_shared_from_this<Buff> {
public:
    using TimedEffect::TimedEffect;

    virtual std::shared_ptr<Buff> Clone() const = 0;
    /// The enemy is ignored.
    void Apply(CharacterZombieBase* member, ZombieBase* enemy) override;
    void Remove() override;
};

/// Heals at once, and then `totalTurn` times over its duration.
class HealthBuff final : public Buff {
public:
    HealthBuff(float duration, int totalTurn, float tickHealthPercent);

    BuffDebuffType Type() const override { return BuffDebuffType::HealthBuff; }
    std::string_view Name() const override { return "Health"; }
    std::shared_ptr<Buff> Clone() const override { return std::make_shared<HealthBuff>(*this); }

private:
    void Begin() override;
    void Tick() override;

    float TickHealthPercent;
};

/// Adds units a second to the base speed.
class SpeedBuff final : public Buff {
public:
    SpeedBuff(float duration, float tickSpeed) : Buff(duration), TickSpeed(tickSpeed) {}

    BuffDebuffType Type() const override { return BuffDebuffType::SpeedBuff; }
    std::string_view Name() const override { return "Speed"; }
    std::shared_ptr<Buff> Clone() const override { return std::make_shared<SpeedBuff>(*this); }

private:
    void Begin() override;
    void End() override;

    float TickSpeed;
};

/// Adds a fraction of the base damage.
class DamageBuff final : public Buff {
public:
    DamageBuff(float duration, float tickDamage) : Buff(duration), TickDamage(tickDamage) {}

    BuffDebuffType Type() const override { return BuffDebuffType::DamageBuff; }
    std::string_view Name() const override { return "Damage"; }
    std::shared_ptr<Buff> Clone() const override { return std::make_shared<DamageBuff>(*this); }

private:
    void Begin() override;
    void End() override;

    float TickDamage;
};

}  // namespace ragtag
